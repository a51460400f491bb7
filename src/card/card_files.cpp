#include "card/card_files.h"

#include <QDir>
#include <QFile>

#include "listfiles/list_parser.h"
#include "platform/text_file.h"

qsizetype card_file_bytes(qsizetype lines) {
    return list_limits::file_bytes(lines);
}

QString card_line_damage(const QString& line) {
    // An ordinary line is not looked into; a longer one as its bytes, a character a byte as
    // the files are read.
    if (line.size() <= list_limits::kFieldCharacters) return QString();
    const QByteArray bytes = line.toLatin1();
    return is_damaged_record(bytes) ? load_issue::damaged_record(bytes) : QString();
}

QString card_no_record_text(const QString& path) {
    return QStringLiteral("%1 holds no record: nothing in it was read")
        .arg(QDir::toNativeSeparators(path));
}

bool card_file_answers(const QString& path) {
    QFile file;
    QString refused;
    return open_regular_file(file, path, &refused) || !refused.isEmpty();
}

CardFileRead read_card_file(const QString& path, qsizetype max_bytes) {
    return read_bounded_file(path, max_bytes);
}

CardLinesRead read_card_lines(const QString& path, qsizetype max_lines) {
    return read_bounded_lines(path, card_file_bytes(max_lines));
}
