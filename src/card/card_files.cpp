#include "card/card_files.h"

#include <QDir>
#include <QFile>

#include "listfiles/list_parser.h"
#include "platform/ansi_codec.h"
#include "platform/text_file.h"

qsizetype card_file_bytes(qsizetype lines) {
    // Each line with its line end.
    return lines * (list_limits::kRecordCharacters + 2);
}

QString card_line_damage(const QString& line) {
    // An ordinary line is not looked into; a longer one as its bytes, a character a byte as
    // the files are read.
    if (line.size() <= list_limits::kFieldCharacters) return QString();
    const QByteArray bytes = line.toLatin1();
    return is_damaged_record(bytes) ? load_issue::damaged_record(bytes) : QString();
}

CardFileRead read_card_file(const QString& path, qsizetype max_bytes) {
    CardFileRead read;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return read;
    const auto too_large = [&] {
        read.refused = QStringLiteral(
                           "%1 was not read: it holds more than %2 bytes, far more "
                           "than such a file holds")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(max_bytes);
    };
    if (file.size() > max_bytes) {
        too_large();
        return read;
    }
    // A file that tells no size, or grows while it is read, stops one piece past the bound.
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    constexpr qsizetype kPiece = 64 * 1024;
    for (;;) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty()) break;
        bytes += piece;
        if (bytes.size() > max_bytes) {
            too_large();
            return read;
        }
    }
    if (file.error() != QFileDevice::NoError) return read;
    read.bytes = std::move(bytes);
    return read;
}

CardLinesRead read_card_lines(const QString& path, qsizetype max_lines) {
    CardFileRead bytes = read_card_file(path, card_file_bytes(max_lines));
    CardLinesRead read;
    read.refused = bytes.refused;
    if (bytes.bytes) read.lines = split_text_lines(decode_ansi(*bytes.bytes));
    return read;
}
