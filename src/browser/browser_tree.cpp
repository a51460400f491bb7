/*
 * Builds the tree shown in the browser from the store's tree, whose keys it reuses for systems,
 * sites and departments. A rebuild remembers the expanded and selected nodes by key, refreshes the
 * tables other windows read, empties the browser, adds list nodes and then systems under them,
 * sorts, and puts expansion and selection back. List nodes must come first, because a system is
 * hung under the one its record names. When only list captions change, update_browser_fav rewrites
 * them in place without a rebuild.
 */
#include "browser/browser_tree.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "browser/browser_display.h"
#include "browser/browser_sessions.h"
#include "core/csv_fields.h"
#include "listfiles/list_session.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/tree_sort_menu.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

constexpr int kNameField = 4;
constexpr int kAvoidField = 5;
constexpr int kGroupQuickKeyField = 10;
constexpr int kMaxLists = 99;

// Asked of every node at every rebuild, so compared a character at a time rather than
// through the general text comparison.
bool has_prefix(const TreeNode* n, const char* prefix) {
    const QString& key = n->key;
    // A key shorter than the prefix fails on the size test before its characters are read past the
    // end.
    for (qsizetype i = 0; prefix[i] != '\0'; ++i)
        if (i >= key.size() || key[i] != QLatin1Char(prefix[i])) return false;
    return true;
}

// The browser being built and the data folder its errors are logged in.
struct TreeBuild {
    NodeTree& tv;
    const QString& data_folder;

    TreeNode* add(TreeNode* parent, const QString& key, const QString& text) {
        // A node that could not be added is logged and comes back as null, so a caller that wants
        // to add children must test the result.
        TreeNode* n = tv.add_under(parent, key, text);
        if (!n) log_tree_error(data_folder, QStringLiteral("cannot add node ") + key);
        return n;
    }
};

// The tables other windows read the departments and system names from.
void fill_tables(StoreState& s, const NodeTree& data) {
    // Cleared first, so that departments no longer in the store leave no rows behind.
    clear_groupdata(s.group_table);
    data.for_each([&](TreeNode* n) {
        if (!has_prefix(n, "GRP-")) return;
        const int sys = key_system(n->key), g = key_group(n->key);
        // Asks for 11 fields because the highest index read below is 10. The views point into the
        // node's text, so values are turned into strings before they go into the table.
        const std::vector<QStringView> f = csv_field_views(n->text, kGroupQuickKeyField + 1);
        s.group_table.set_row(sys, g,
                              {true, field_value(f[kNameField]), f[kAvoidField].toString(),
                               f[kGroupQuickKeyField].toString()});
    });
    // Only the names are wiped; the rest of each row stays. The loop after it fills in the names
    // of systems that still exist.
    for (int sys = 0; sys < SystemTable::kRows; ++sys) s.system_table.edit(sys)->name.clear();
    for (const TreeNode* n : data.roots())
        if (has_prefix(n, "SYS-"))
            if (SystemRow* row = s.system_table.edit(key_system(n->key)))
                row->name = csv_field(n->text, kNameField);
}

void add_list_nodes(TreeBuild& b, const ListTables& lists, bool store_has_nodes) {
    // List 0 collects systems that belong to no saved list. Its node appears whenever the store
    // holds any node, even if no system ends up under it.
    if (store_has_nodes) b.add(nullptr, fav_key(0), QStringLiteral("Unsaved Systems:"));
    for (int list = 1; list <= kMaxLists; ++list)
        if (lists.list_in_use(list)) b.add(nullptr, fav_key(list), fav_caption(lists, list));
}

void add_system_node(TreeBuild& b, const NodeTree& data, const TreeNode* sys,
                     BrowserDisplay display) {
    NodeTree& tv = b.tv;
    // Only a list node of the browser can take a system: a record naming no open list (such
    // as "-1") leaves the system out of the browser.
    const int list = static_cast<int>(val_int(csv_field(sys->text, system_field::kList)));
    TreeNode* fav = tv.find(fav_key(list));
    // List nodes are roots, so a node found with a parent is not a list and is refused too.
    if (!fav || fav->parent) return;
    // The system keeps its store key, which lets the selection be found again by key after a
    // rebuild.
    TreeNode* node = b.add(fav, sys->key, system_caption(sys, display));
    if (!node) return;
    // A changed system's red comes from its changed flag as it is drawn (unsaved_marks.h).
    const int number = key_system(sys->key);

    std::vector<const TreeNode*> sites;
    std::vector<std::pair<int, const TreeNode*>> groups;  // by department number
    // Children are split by key prefix, and those that are neither sites nor departments are left
    // out.
    for (const TreeNode* c : sys->children) {
        if (has_prefix(c, "SIT-"))
            sites.push_back(c);
        else if (has_prefix(c, "GRP-"))
            groups.emplace_back(key_group(c->key), c);
    }
    if (!sites.empty()) {
        // Sites sit one level lower than departments, under a branch that exists only when there
        // is at least one site. For system 7 its key is "SITELVL-007".
        TreeNode* level = b.add(node, QStringLiteral("SITELVL-") + pad_number(number, 3),
                                QStringLiteral("Sites"));
        if (level)
            for (const TreeNode* site : sites)
                b.add(level, site->key, csv_field(site->text, kNameField).trimmed());
    }
    // The Unit IDs node is a single entry, added when the store has a unit ID list for this
    // system; the IDs themselves are not listed.
    if (data.contains(uid_list_key(number)))
        b.add(node, QStringLiteral("UID-") + pad_number(number, 3), QStringLiteral("Unit IDs"));
    // Departments go in by number, so 3 comes before 12 whatever their order in the store. With
    // "No Sort" this is the order that stays, since sort_for then moves nothing.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, g] : groups) b.add(node, g->key, csv_field(g->text, kNameField));
}

// The systems in the order the display lists them: store order, or by quick key 0 to 99
// followed by the systems without one.
std::vector<const TreeNode*> systems_in_order(const NodeTree& data, BrowserDisplay display) {
    std::vector<const TreeNode*> systems;
    for (const TreeNode* n : data.roots())
        if (has_prefix(n, "SYS-")) systems.push_back(n);
    if (display != BrowserDisplay::ByQuickKey) return systems;
    std::vector<std::pair<int, const TreeNode*>> keyed;
    keyed.reserve(systems.size());
    // 100 is one above the highest quick key, so systems without a key come last: keys 5, none and
    // 0 are listed as 0, 5, none.
    for (const TreeNode* s : systems)
        keyed.emplace_back(quick_key_number(system_quick_key(s)).value_or(100), s);
    // Stable, so systems that share a quick key, or have none, keep their store order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) systems[i] = keyed[i].second;
    return systems;
}

void sort_for(NodeTree& tv, BrowserDisplay display) {
    switch (display) {
        case BrowserDisplay::StoreOrder:
            return;
        case BrowserDisplay::ByQuickKey:
            // The list nodes keep the quick-key order; only a system's own branches sort.
            sort_sys_nodes(tv);
            return;
        // By name and by type share these steps: the type tag already starts each caption, so
        // systems of one type come together.
        default:
            sort_fav_nodes(tv);
            sort_sys_nodes(tv);
    }
}

void reset_for_empty_store(ListSettings& p, ShellState& s) {
    s.edit_fav_list = 0;
    s.edit_system = 0;
    // Zero means nothing is selected, which makes the popup's copy and paste-into-system commands
    // return at once.
    p.current_system = 0;
    p.current_group = 0;
    if (s.hooks.hide_forms) s.hooks.hide_forms();
    if (mdi_editor_patrol* w = main_window(s)) w->clear_selection_labels();
}

}  // namespace

void log_tree_error(const QString& folder, const QString& text) {
    // A relative or empty folder would put the log in whatever directory the program runs from, so
    // nothing is written then.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return;
    // Read once, so that the date and the time in the line belong to the same moment, even at
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    append_text_line(QDir(folder).filePath(QStringLiteral("tree_error.txt")),
                     now.toString(QStringLiteral("yyyy-MM-dd")) + u'/' +
                         now.toString(QStringLiteral("HH:mm:ss")) + u'/' + text);
}

void rebuild_browser_tree(const BrowserSessions& s, const QString& mode) {
    ShellState& sh = s.shell;
    StoreState& st = s.list.store;
    const NodeTree& data = st.tv_data;
    NodeTree& tv = sh.TreeView2;
    const BrowserDisplay display = browser_display(mode, sh.tree_sort);

    // Kept as a copy of the key, because clearing the tree below destroys the node itself.
    const QString selected = tv.selected() ? tv.selected()->key : QString();
    // Must run before the clear, while the nodes still know whether they are expanded.
    save_expanded_nodes(tv, st.saved_expanded_keys);
    fill_tables(st, data);

    // Emptied and built hidden, so a view sees one reset instead of one change per node.
    tv.set_visible(false);
    // The selection is dropped before the nodes go, so it does not point at a deleted one.
    tv.set_selected(nullptr);
    tv.clear();
    // Room for every store node, 99 lists and the node of list 0: a store of 500 nodes reserves
    // 600.
    tv.reserve(data.count() + kMaxLists + 1);
    TreeBuild build{tv, s.list.settings.data_folder};
    // The lists have to be in place before the loop below, or add_system_node would find no parent
    // and skip every system.
    add_list_nodes(build, s.list.lists, !data.empty());
    for (const TreeNode* sys : systems_in_order(data, display))
        add_system_node(build, data, sys, display);
    sort_for(tv, display);
    tv.set_visible(true);

    // Done after sorting, on the finished tree. Nodes are matched by key, since all of them are
    // new.
    restore_expanded_nodes(tv, st.saved_expanded_keys);
    select_node(tv, selected);
    show_tree_sort_checks(sh);

    sh.edit_fav_list = 0;
    sh.selected_node_key.clear();
    // There may be no main window yet. If there is one, its unit ID commands are enabled only when
    // a Unit IDs node is selected again after the rebuild.
    if (mdi_editor_patrol* w = main_window(sh))
        w->enable_unit_id_commands(tv.selected() &&
                                   tv.selected()->key.startsWith(QStringLiteral("UID-")));
    // Comes last, so that an empty store ends with no current system and cleared labels whatever
    // the steps above have set.
    if (data.empty()) reset_for_empty_store(s.list.settings, sh);
}

void update_browser_fav(const BrowserSessions& s) {
    NodeTree& tv = s.shell.TreeView2;
    if (tv.empty()) return;
    const auto roots = tv.roots();
    for (TreeNode* n : roots) {
        if (!has_prefix(n, "FAV-")) continue;
        // Reads three digits from the fifth character, just after "FAV-": "FAV-012" gives 12.
        const int list = key_number(n->key, 5, 3);
        // List 0 is skipped and keeps its "Unsaved Systems:" text. Only captions change, so the
        // nodes, their order and the selection stay as they were.
        if (list > 0) tv.set_text(n, fav_caption(s.list.lists, list));
    }
}
