/*
 * Hands out the 99 list slots, loads a list file into one, and words the refusals for lists that
 * were read incomplete. A load first takes a slot, which fails when another open list holds the
 * same file, and then has the reader fill it. The gaps recorded in the list tables are what the
 * refusal texts and the joint load status are built from afterwards.
 */
#include "listfiles/fav_lists.h"

#include <QFileInfo>
#include <QStringList>

#include "core/csv_fields.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "store/list_tables.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

constexpr int kFirstList = 1;
constexpr int kLastList = 99;

// Two names of one file are one list; a file that does not exist is compared by its text.
bool same_file(const QString& a, const QString& b) {
    // canonicalFilePath resolves links and ".." parts but gives an empty string for a missing
    // file. Without the two empty checks, any two missing files would count as the same one.
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return a == b;
}

void set_entry_defaults(ListTables& t, int list) {
    t.clear_fav(list);
    FavListEntry& e = *t.edit_fav(list);
    e.in_use = true;
    e.monitor = true;
    e.location = false;
    e.quick_key = QStringLiteral("None");
    e.number_tag = QStringLiteral("None");
    e.startup_keys = StartupKeys::all(false);
    e.quick_keys = QuickKeyFlags::all(true);
    e.editor_mark = false;
}

}  // namespace

int list_holding_file(const ListTables& t, const QString& path, int except) {
    // An empty path matches no list, so several lists that have no file yet can be open side by
    // side.
    if (path.isEmpty()) return 0;
    for (int n = kFirstList; n <= kLastList; ++n)
        if (n != except && t.list_in_use(n) && same_file(t.fav(n).path, path)) return n;
    return 0;
}

void say_file_in_use() {
    msg_box(QStringLiteral("Error, this filename is already in use in browser!"));
}

int alloc_fav_list(ListDocument doc, const QString& path) {
    ListTables& t = doc.lists;
    // Checked before a slot is taken, so a refused path leaves every entry as it was.
    if (list_holding_file(t, path) > 0) {
        say_file_in_use();
        return -2;
    }
    // The lowest free number wins: with 1 and 3 in use, the new list becomes 2.
    for (int n = kFirstList; n <= kLastList; ++n) {
        if (t.list_in_use(n)) continue;
        set_entry_defaults(t, n);
        // The number may have served an earlier list, whose file state must not pass to the new
        // one.
        forget_list_files(doc.files, n);
        return n;
    }
    msg_box(QStringLiteral("Error, maximum numbur of hpd files is 99!"));
    return -1;
}

namespace {

// "… was read incomplete: 2 records were not loaded; " and what writing would do to them.
QString incomplete_text(const QString& name, int count, const QString& noun, ListTarget target) {
    const bool one = count == 1;
    const QString lost = one ? QStringLiteral("it") : QStringLiteral("them");
    QString effect;
    switch (target) {
        case ListTarget::Card:
            effect = QStringLiteral("writing it would remove %1 from the card.").arg(lost);
            break;
        case ListTarget::File:
            effect = QStringLiteral("saving it would remove %1 from the file.").arg(lost);
            break;
        case ListTarget::SystemFile:
            effect = QStringLiteral("a file saved from it would lack %1.").arg(lost);
            break;
    }
    // One arg call fills every place at once, so a list name that itself contains "%2" is not
    // taken for a placeholder. A count of 2 with the noun "record" gives "2 records were not
    // loaded".
    return QStringLiteral("\"%1\" was read incomplete: %2 %3%4 not loaded; %5")
        .arg(name, QString::number(count), noun,
             one ? QStringLiteral(" was") : QStringLiteral("s were"), effect);
}

}  // namespace

QString incomplete_list_text(const ListTables& t, int list, ListTarget target) {
    const LoadGap gap = t.load_gap(list);
    if (!gap.any()) return QString();
    QString name = t.fav(list).list_name;
    if (name.isEmpty()) name = t.fav(list).file_name;
    // Whole systems are what a user misses; records inside loaded systems are named otherwise.
    const bool systems = gap.systems > 0;
    // A gap of 2 systems and 5 records is told as "2 systems were"; the records are named only
    // when no whole system is lacking.
    return incomplete_text(name, systems ? gap.systems : gap.records,
                           systems ? QStringLiteral("system") : QStringLiteral("record"), target);
}

QString incomplete_write_text(const ListTables& t, int list, ListTarget target) {
    if (list > 0) return incomplete_list_text(t, list, target);
    // The systems of every list: each open list is written, so each must be whole.
    QStringList why;
    for (int n = kFirstList; n <= kLastList; ++n)
        if (t.list_in_use(n))
            if (QString text = incomplete_list_text(t, n, target); !text.isEmpty()) why << text;
    // Empty when no open list has a gap, which the file menu takes as leave to write.
    return why.join(u'\r');
}

QString incomplete_system_text(const ListTables& t, int system, const QString& name) {
    const int records = t.system_gap(system);
    if (records <= 0) return QString();
    return incomplete_text(name, records, QStringLiteral("record"), ListTarget::SystemFile);
}

int laad_file(ListDocument doc, const QString& path) {
    const int list = alloc_fav_list(doc, path);
    // Passes on the allocator's -1 or -2; its message has already been shown.
    if (list <= 0) return list;
    ListFileSink& sink = list_file_sink(doc.files);
    sink.set_busy(true);
    const ReadResult r = read_hpd_file(doc, path, doc.store.tv_data, 0, list);
    sink.set_busy(false);
    // The slot was taken before the read, so a read that ends as Busy must give it back here.
    if (r.status == ReadResult::Status::Busy) doc.lists.clear_fav(list);
    if (!r.ok()) return 0;
    doc.lists.last_list_path = path;
    return list;
}

void show_lists_load_outcome(ListDocument doc, const QList<int>& lists) {
    if (lists.size() < 2) return;
    int skipped = 0;
    // Adds up the record gaps, so lists lacking 0, 3 and 0 records are reported together as 3.
    for (int list : lists) skipped += doc.lists.load_gap(list).records;
    show_load_outcome(list_file_sink(doc.files), skipped);
}

int systems_of_no_list(const NodeTree& tree) {
    int count = 0;
    // List number 0 marks a system that no list holds; saving uses this count to decide whether a
    // new list is needed for them.
    for (const TreeNode* n : tree.roots())
        if (is_system(n) && system_list(n) == 0) ++count;
    return count;
}
