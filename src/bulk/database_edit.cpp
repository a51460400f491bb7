/*
 * Lists the channels of an open state file and writes chosen settings into the ticked ones. Rows
 * carry the text of the line's key, and database_apply turns that text back into a key to find the
 * line, so a tick does not depend on row numbers. Edits are made in memory first and undone if the
 * file is not written. The state list of a database folder is read separately and touches no open
 * file.
 */
#include "bulk/database_edit.h"

#include <QFileInfo>
#include <QHash>

#include "card/card_files.h"
#include "card/sentinel_index.h"
#include "core/file_helpers.h"
#include "listfiles/list_guard.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "vocabulary/service_types.h"

// Both arrays share one index, that of the setting pair: pair 2 writes field 12 of a "C-Freq" line
// but field 10 of a "TGID" line, and pair 0 has no "TGID" field.
const std::array<int, 6> kDbFreqFields = {9, 10, 12, 13, 14, 15};
const std::array<int, 6> kDbTgidFields = {-1, 8, 10, 11, 12, 13};

namespace {

// Fields of channel and department lines the editor shows.
enum : int { kName = 3, kValue = 5, kFreqService = 8, kTgidService = 7 };

bool is_freq(const StateFile& f, int i) {
    return f.tag(i) == QByteArrayView("C-Freq");
}
bool is_tgid(const StateFile& f, int i) {
    return f.tag(i) == QByteArrayView("TGID");
}

// The key text comes first because database_apply gets it back as the ticked key.
ListRow row_of(const StateFile& f, int i, size_t number) {
    return {f.lines()[size_t(i)].key.text(),
            {QString::number(number), f.field(i, kValue), f.field(i, kName),
             service_type_name(f.field(i, is_freq(f, i) ? kFreqService : kTgidService))}};
}

template <typename Pred>
std::vector<ListRow> rows_where(const StateFile& f, Pred pred) {
    std::vector<ListRow> rows;
    const int n = int(f.lines().size());
    for (int i = 0; i < n; ++i) {
        // Lines without a DAT key are left out, as a tick on them could not be traced back to the
        // line.
        if (f.lines()[size_t(i)].key.kind != StateRecordKey::Kind::Dat) continue;
        if (!(is_freq(f, i) || is_tgid(f, i)) || !pred(i)) continue;
        // The row number is the count of rows so far, so it starts at 0 and runs without gaps
        // whatever the filter drops.
        rows.push_back(row_of(f, i, rows.size()));
    }
    return rows;
}

}  // namespace

QString service_type_name(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt alone would accept surrounding blanks and a plus sign. "217" is looked up, while
    // "218", " 5" and "+5" give an empty name.
    if (!ok || n < 0 || n > 217 || text.trimmed() != text || text.startsWith(u'+')) return {};
    return service_types().value(n);
}

std::vector<ListRow> listed_rows(const StateFile& file, Listing listing) {
    return rows_where(file, [&](int i) {
        return listing == Listing::All ||
               (listing == Listing::Conv ? is_freq(file, i) : is_tgid(file, i));
    });
}

std::vector<ListRow> system_rows(const StateFile& file, int system, int department) {
    return rows_where(file, [&](int i) {
        const StateRecordKey& k = file.lines()[size_t(i)].key;
        return k.system == system && (department < 1 || k.department == department);
    });
}

std::vector<ChooserEntry> department_entries(const StateFile& file, int system) {
    // Number 0 stands for all departments: system_rows applies no department filter below 1, and
    // the file's own departments count from 1.
    std::vector<ChooserEntry> out{{QStringLiteral(" << All Departments >> "), 0}};
    const int n = int(file.lines().size());
    for (int i = 0; i < n; ++i) {
        const StateRecordKey& k = file.lines()[size_t(i)].key;
        if (k.kind != StateRecordKey::Kind::Dat || k.system != system) continue;
        const QByteArrayView t = file.tag(i);
        if (t == QByteArrayView("C-Group") || t == QByteArrayView("T-Group"))
            out.push_back({file.field(i, kName), k.department});
    }
    return out;
}

bool database_apply(StateFile& file, const std::vector<QString>& ticked_keys,
                    const std::array<std::optional<QString>, 6>& enabled, const QString& path) {
    if (ticked_keys.empty()) {
        msg_box(QStringLiteral("Please select one or more channels"));
        return false;
    }
    QHash<int, QByteArray> before;  // the lines this apply changes, as they were
    for (const QString& text : ticked_keys) {
        const int i = file.find(StateRecordKey::from_text(text));
        // A key that no longer names a line is skipped, and the other ticks still apply.
        if (i < 0) continue;
        const bool freq = is_freq(file, i);
        if (!freq && !is_tgid(file, i)) continue;
        const QByteArray old = file.lines()[size_t(i)].bytes;
        for (size_t p = 0; p < enabled.size(); ++p) {
            const int field = freq ? kDbFreqFields[p] : kDbTgidFields[p];
            // An empty optional leaves its field alone. A line too short to have the field also
            // stays unchanged, since set_field refuses it.
            if (field >= 0 && enabled[p]) file.set_field(i, field, *enabled[p]);
        }
        // Only the first old text of a line is kept, so a key ticked twice still goes back to the
        // state before this apply.
        if (file.lines()[size_t(i)].bytes != old && !before.contains(i)) before.insert(i, old);
    }
    const auto put_back = [&file, &before] {
        for (auto it = before.cbegin(); it != before.cend(); ++it) file.restore_line(it.key(), *it);
    };
    // Another program (a database update) may have written the file since it was read; the
    // copy held here would take its changes back.
    if (file.changed_on_disk(path) && !confirm_list_write(changed_on_disk_question(path))) {
        put_back();
        return false;
    }
    // The file is written even when no line changed, so true means written, not altered.
    if (file.save_file(path)) return true;
    put_back();
    msg_box(QStringLiteral("The database file could not be written: %1").arg(path));
    return false;
}

// Gives nullopt for an empty folder name or a missing file, an empty list for a file that could
// not be read, and otherwise the states in the order parsed. refused is set only once a reading
// was tried, so the caller's text stays untouched on nullopt.
std::optional<std::vector<StateEntry>> read_database_states(const QString& folder,
                                                            QString* refused) {
    if (folder.isEmpty()) return std::nullopt;
    const QString path = find_entry_nocase(folder, QStringLiteral("HPDB.cfg"), EntryKind::File);
    // What is there and is no file (a FIFO, a folder) is refused by the reading, which says so.
    if (!QFileInfo::exists(path)) return std::nullopt;
    std::vector<StateEntry> out;
    const CardFileRead read = read_card_file(path, kDatabaseConfigBytes);
    if (refused) *refused = read.refused;
    const auto& bytes = read.bytes;
    if (!bytes) return out;
    for (const SentinelState& s : parse_state_list(*bytes)) out.push_back({s.text(), s.number});
    return out;
}
