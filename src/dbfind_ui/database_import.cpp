/*
 * Brings chosen search hits into the loaded list by way of a temporary import file.
 * import_database_hits groups the hits by state; for each state import_state opens the state file,
 * drops hits it no longer holds, marks the rest, writes them to the import file and has the list
 * reader read that back. The states share one import file path, so each state's file must be read
 * before the next is written. Messages gather in one outcome, and the browser tree is rebuilt
 * once, after the last state.
 */
#include "dbfind_ui/database_import.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "card/sentinel_db.h"
#include "card/sentinel_index.h"
#include "card/system_importer.h"
#include "core/csv_fields.h"
#include "core/frequency.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/list_apply.h"
#include "listfiles/list_document.h"
#include "listfiles/list_session.h"
#include "listfiles/record_codec.h"
#include "platform/text_file.h"
#include "shell/store_calls.h"
#include "store/store_state.h"

namespace {

SentinelKey hit_key(const DatabaseHit& hit) {
    return {hit.kind == DatabaseHit::Kind::Talkgroup ? SentinelKind::Talkgroup
                                                     : SentinelKind::ConvChannel,
            hit.system, hit.group, hit.item};
}

// Whether the state file still holds the hit where the index found it: a file changed since
// the index was made may hold another channel under that key, which must not be imported in
// the found one's name.
bool still_holds(const SentinelStore& store, const DatabaseHit& hit) {
    const SentinelRecord* record = store.find(hit_key(hit));
    if (!record) return false;
    // Compared as text, the ID in its plain decimal form; the frequency below is compared as a
    // number of Hz. Names are not compared, so a record renamed since the search still counts as
    // held.
    if (hit.kind == DatabaseHit::Kind::Talkgroup)
        return csv_field(record->line, list_token::kTalkgroupId).trimmed() ==
               QString::number(hit.tgid);
    const auto frequency = Frequency::from_hz_text(csv_field(record->line, list_token::kFrequency));
    return frequency && frequency->hz() == hit.frequency;
}

// Taken before and after an import, the difference being the systems gained. Only root nodes are
// looked at.
QStringList system_keys(const NodeTree& data) {
    QStringList keys;
    for (const TreeNode* n : data.roots())
        if (n->key.startsWith(QStringLiteral("SYS-"))) keys << n->key;
    return keys;
}

// The words may carry a verb too: "1 item was", "3 items were".
QString plural(int n, const char* one, const char* many) {
    return QString::number(n) + u' ' + QLatin1String(n == 1 ? one : many);
}

// What the hits of one system bring.
struct SystemHits {
    int channels = 0;
    int talkgroups = 0;
};

struct StateImport {
    QString name;
    std::vector<const DatabaseHit*> hits;
};

}  // namespace

// A count of 0 is left out of the line, so at least one must be above 0; import_state makes counts
// for a system only when it has a hit to count.
QString added_text(int channels, int talkgroups, const QString& system) {
    QStringList parts;
    if (channels > 0) parts << plural(channels, "channel", "channels");
    if (talkgroups > 0) parts << plural(talkgroups, "talkgroup", "talkgroups");
    return parts.join(QStringLiteral(" and ")) + QStringLiteral(" added to \"") + system +
           QStringLiteral("\" under Unsaved Systems.");
}

namespace {

// Imports the hits of one state file into the list, telling out what it added and what not;
// changed counts the hits the file no longer holds. True when the list reader read anything.
bool import_state(ListSession& list, const QString& path, const QString& import_path,
                  const StateImport& found, DatabaseImportOutcome& out, int& changed) {
    SentinelStore store;
    if (!store.open_file(path)) {
        out.told << (store.refused().isEmpty() ? state_file_error_text(path)
                                               : store.refused() + u'.');
        return false;
    }
    std::vector<SentinelKey> keys;
    std::vector<int> order;  // the systems, as first met
    QHash<int, SystemHits> counts;
    for (const DatabaseHit* hit : found.hits) {
        if (!still_holds(store, *hit)) {
            ++changed;
            continue;
        }
        keys.push_back(hit_key(*hit));
        // Must come before counts[...], which creates the missing entry. Hits of systems 7, 3, 7
        // give the order 7, 3 with two hits counted for 7; the hash alone would lose that order.
        if (!counts.contains(hit->system)) order.push_back(hit->system);
        SystemHits& c = counts[hit->system];
        ++(hit->kind == DatabaseHit::Kind::Talkgroup ? c.talkgroups : c.channels);
    }
    // Nothing is told here when all hits were stale: the caller reports changed once for all
    // states.
    if (keys.empty()) return false;
    store.clear_marks();
    store.select_records(keys);
    FileWriteError error;
    if (!write_import_file(import_path, store, &error)) {
        out.told << save_error_message(error) +
                        failed_save_note(import_path,
                                         QStringLiteral("The items chosen were not imported"));
        return false;
    }
    const ReadResult result =
        read_list_file(list.document(), import_path, list.store.tv_data, 0, 0, ReadMode::Normal);
    if (!result.ok()) {
        if (!result.message.isEmpty()) out.told << result.message;
        return false;
    }
    // Hits carry system numbers while the reader names the systems it left out, so the numbers are
    // turned into names to match the two.
    QHash<int, QString> names;
    for (const auto* systems : {&store.conventional(), &store.trunked()})
        for (const SentinelSystem& s : *systems) names.insert(s.number, s.name);
    QSet<QString> left_out;
    for (const ReadResult::LeftOut& s : result.systems_left_out) left_out.insert(s.name);
    for (const int system : order)
        if (!left_out.contains(names.value(system)))
            out.told << added_text(counts[system].channels, counts[system].talkgroups,
                                   names.value(system));
    // All systems of the state file, against order.size(), which counts just those with hits to
    // import.
    const int in_file = int(store.conventional().size() + store.trunked().size());
    if (const QString told = import_outcome_text(
            result, {found.name, true, int(order.size()), in_file}, list.settings.max_systems);
        !told.isEmpty())
        out.told << told;
    return true;
}

}  // namespace

DatabaseImportOutcome import_database_hits(ListSession& list, const QString& db_folder,
                                           const std::vector<DatabaseHit>& hits) {
    DatabaseImportOutcome out;
    // State by state in the order of the hits: one state file is one record store.
    std::vector<std::pair<int, StateImport>> states;
    for (const DatabaseHit& hit : hits) {
        // Hits of one state need not stand together: states 48, 6, 48 make two groups, so each
        // state file is opened once. The groups point into hits, which must stay unchanged until
        // the import is done.
        auto it = std::find_if(states.begin(), states.end(),
                               [&hit](const auto& s) { return s.first == hit.state; });
        if (it == states.end()) it = states.insert(states.end(), {hit.state, {hit.state_name, {}}});
        it->second.hits.push_back(&hit);
    }
    const QString import_path = import_file_path(list.settings.temp_folder);
    // Must be taken before the first state is read, or its systems would be missing from
    // out.added.
    const QStringList before = system_keys(list.store.tv_data);
    int changed = 0;
    bool read_any = false;
    // With |= import_state runs for every state; a short-circuiting || would stop after the first
    // one that was read. A state that fails leaves the others to be imported.
    for (const auto& [state, found] : states)
        read_any |=
            import_state(list, state_file_path(db_folder, state), import_path, found, out, changed);
    QFile::remove(import_path);
    if (read_any) {
        create_browser_tree(list.store);
        // After the reader, which leaves it at 0.
        list.settings.unsaved_changes = 1;
    }
    if (changed > 0)
        out.told << plural(changed, "item was", "items were") +
                        QStringLiteral(
                            " not imported: the database changed since it was "
                            "searched. Search again to find them as they are now.");
    out.added = system_keys(list.store.tv_data);
    // Takes out one occurrence for each key there before, leaving the new ones in store order: A,
    // B, C after the import, less A, gives B, C.
    for (const QString& key : before) out.added.removeOne(key);
    return out;
}
