/*
 * Turns the marked records of a store into the bytes of a tab-separated list file, and puts into
 * words what the reading of such a file left out. Writing runs from write_import_file through
 * import_file_bytes, which passes each marked line through the name cleaning and then append_line.
 * The outcome text is built separately, from the reader's ReadResult and the counts in
 * ImportSource; nothing is kept between the two.
 */
#include "card/system_importer.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include "core/csv_fields.h"
#include "listfiles/list_apply.h"
#include "listfiles/list_parser.h"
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
    // Record lines separate their fields by commas, the list file by tabs, so the swap comes
    // before the encoding.
    bytes += encode_ansi(swap_tabs_and_commas(comma_line));
    bytes += "\r\n";
}

// The records whose token 3 is a name the lists show: the database's names enter the lists by
// every import's one rule, so no control byte of the database reaches a list.
const char* const kNamedTags[] = {"Conventional", "Trunk",  "Site", "C-Group",
                                  "T-Group",      "C-Freq", "TGID", "UnitIds"};

// Takes the line by value: the cleaned name goes into the import file only, and the store's record
// stays as it was.
QString with_imported_name(QString line) {
    const QString tag = csv_field(line, list_token::kTag);
    bool named = false;
    for (const char* t : kNamedTags) named |= tag == QLatin1String(t);
    if (!named) return line;
    const QString name = csv_field(line, list_token::kName);
    const QString cleaned = field_value(imported_field_text(name));
    // A line whose name is already clean is returned untouched, not rebuilt.
    if (cleaned != name) set_csv_field(line, cleaned, list_token::kName);
    return line;
}

// How many of the systems left out an outcome names; the rest are counted.
constexpr int kNamedSystems = 20;

QString systems_phrase(const ImportSource& source) {
    const QString count = QString::number(source.chosen);
    // With all 942 systems of a state chosen this gives "Texas's 942 systems"; with 12 of them,
    // "the 12 systems chosen from Texas".
    if (source.chosen == source.in_file)
        return source.state
                   ? source.name + QStringLiteral("'s ") + count + QStringLiteral(" systems")
                   : QStringLiteral("the ") + count + QStringLiteral(" systems of ") + source.name;
    return QStringLiteral("the ") + count + QStringLiteral(" systems chosen from ") + source.name;
}

// A reason of the reader's in the words of an import.
QString system_reason(const QString& reason, int max_systems) {
    // Only this reason is reworded, as the list's limit; others pass through as the reader gave
    // them.
    if (reason == load_issue::kNoSystemNumber)
        return QStringLiteral("a list holds at most %1 systems").arg(max_systems);
    return reason;
}

QString left_out_text(const ReadResult& result, const ImportSource& source, int max_systems) {
    QStringList reasons;  // in the order met
    QHash<QString, int> counts;
    QStringList names;
    for (const ReadResult::LeftOut& s : result.systems_left_out) {
        const QString why = system_reason(s.reason, max_systems);
        // The test must come before the count below, which creates the entry. The separate list is
        // needed because a QHash keeps no order.
        if (!counts.contains(why)) reasons << why;
        ++counts[why];
        names << (s.name.isEmpty() ? QStringLiteral("(no name)") : s.name);
    }
    QString why = reasons.value(0);
    // A single reason stands without a count, since the sentence already opens with the total.
    // Several become, for example, "reason A (3), reason B (1)".
    if (reasons.size() > 1) {
        QStringList each;
        for (const QString& r : reasons)
            each << r + QStringLiteral(" (") + QString::number(counts[r]) + u')';
        why = each.join(QStringLiteral(", "));
    }
    // Each system left out added one entry, nameless ones included, so the size is their number.
    const qsizetype left = names.size();
    QString text = QString::number(left) + QStringLiteral(" of ") + systems_phrase(source) +
                   (left == 1 ? QStringLiteral(" was") : QStringLiteral(" were")) +
                   QStringLiteral(" not imported: ") + why + QStringLiteral(".\rNot imported: ");
    // With 23 left out, mid() gives the first 20 names and the next line adds " and 3 more"; with
    // fewer than 20 it gives them all.
    text += QStringList(names.mid(0, kNamedSystems)).join(QStringLiteral(", "));
    if (left > kNamedSystems) text += QStringLiteral(" and %1 more").arg(left - kNamedSystems);
    return text + u'.';
}

}  // namespace

QString import_outcome_text(const ReadResult& result, const ImportSource& source, int max_systems) {
    QStringList parts;
    if (!result.systems_left_out.empty()) parts << left_out_text(result, source, max_systems);
    // Records skipped along with a system left out are subtracted, as the first part tells of
    // those systems: 50 skipped with 45 in such systems reports 5.
    if (const int records = result.skipped - result.skipped_in_systems; records > 0) {
        // The missing system number concerns whole systems, so it is not repeated as a reason for
        // single records.
        QStringList reasons;
        for (const QString& r : result.skip_reasons)
            if (r != load_issue::kNoSystemNumber) reasons << r;
        parts << QStringLiteral("%1 records of the systems imported could not be loaded: %2.")
                     .arg(records)
                     .arg(reasons.join(QStringLiteral("; ")));
    }
    return parts.join(u'\r');
}

QString import_file_path(const QString& session_folder) {
    return session_folder + QStringLiteral("import.hpd");
}

QByteArray import_file_bytes(const SentinelStore& store) {
    const std::vector<SentinelRecord>& records = store.records();
    QByteArray bytes;
    // The size is tested first because both records are then read by index.
    if (records.size() >= 2 && has_tag(records[0], kTargetModel) &&
        has_tag(records[1], kFormatVersion)) {
        // The headers are copied whether marked or not, and without the name cleaning.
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
