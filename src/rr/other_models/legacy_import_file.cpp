/*
 * Collects the lines of one import in memory and puts them on disk in a single call of write().
 * Lines stay in lines_ afterwards, so a second write() gives the whole file again.
 */
#include "rr/other_models/legacy_import_file.h"

#include <QDir>

#include "platform/prompter.h"
#include "platform/text_file.h"

namespace {

QString quoted_value(const QString& value) {
    QString out;
    out.reserve(value.size() + 2);
    out += u'"';
    for (const QChar c : value)
        if (c.unicode() >= 32 && c.unicode() != 127) out += c;
    out += u'"';
    return out;
}

}  // namespace

LegacyImportFile::LegacyImportFile(const QString& work_folder_copy, int system)
    : path_(work_folder_copy + QStringLiteral("/temp/temp") + QString::number(system) +
            QStringLiteral(".txt")) {}

void LegacyImportFile::line(const QString& kind, const QStringList& values) {
    QString text = kind;
    // An empty value still gives a quoted pair; with no values the line is the bare kind word.
    for (const QString& v : values) text += u',' + quoted_value(v);
    lines_ << text;
}

bool LegacyImportFile::write() const {
    if (write_text_lines(FileKind::Kept, path_, lines_)) return true;
    msg_box(QStringLiteral("Could not write the import file ") + QDir::toNativeSeparators(path_));
    return false;
}
