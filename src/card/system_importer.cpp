#include "card/system_importer.h"

#include <QFile>

#include "core/csv_fields.h"
#include "listfiles/record_codec.h"
#include "platform/ansi_codec.h"
#include "platform/text_file.h"

namespace {

const QString kTargetModel = QStringLiteral("TargetModel");
const QString kFormatVersion = QStringLiteral("FormatVersion");

bool has_tag(const SentinelRecord& record, const QString& tag) {
    return csv_field(record.line, list_token::kTag) == tag;
}

void append_line(QByteArray& bytes, const QString& comma_line) {
    bytes += encode_ansi(swap_tabs_and_commas(comma_line));
    bytes += "\r\n";
}

// The records whose token 3 is a name the lists show: the database's names enter the lists by
// every import's one rule, so no control byte of the database reaches a list.
const char* const kNamedTags[] = {"Conventional", "Trunk",  "Site", "C-Group",
                                  "T-Group",      "C-Freq", "TGID", "UnitIds"};

QString with_imported_name(QString line) {
    const QString tag = csv_field(line, list_token::kTag);
    bool named = false;
    for (const char* t : kNamedTags) named |= tag == QLatin1String(t);
    if (!named) return line;
    const QString name = csv_field(line, list_token::kName);
    const QString cleaned = field_value(imported_field_text(name));
    if (cleaned != name) set_csv_field(line, cleaned, list_token::kName);
    return line;
}

}  // namespace

QString import_file_path(const QString& session_folder) {
    return session_folder + QStringLiteral("import.hpd");
}

QByteArray import_file_bytes(const SentinelStore& store) {
    const std::vector<SentinelRecord>& records = store.records();
    QByteArray bytes;
    if (records.size() >= 2 && has_tag(records[0], kTargetModel) &&
        has_tag(records[1], kFormatVersion)) {
        append_line(bytes, records[0].line);
        append_line(bytes, records[1].line);
    } else {
        bytes += "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
    }
    for (const SentinelRecord& r : records)
        if (r.marked) append_line(bytes, with_imported_name(r.line));
    return bytes;
}

bool write_import_file(const QString& path, const SentinelStore& store, FileWriteError* error) {
    // An old file must not be read again should this write fail.
    QFile::remove(path);
    return write_file_bytes(FileKind::Session, path, import_file_bytes(store), error);
}
