/*
 * Turns a click on a browser node into the program's current selection. The node's key prefix
 * tells its kind; the numbers in the key and the list node above it fill the selection labels, and
 * the current numbers in the list settings are then read back from those labels. Labels a branch
 * does not write keep their earlier value, so the order of the assignments matters. The editors
 * are called last, when labels and settings agree.
 */
#include "browser/node_click.h"

#include "browser/browser_sessions.h"
#include "listfiles/list_session.h"
#include "platform/node_tree.h"
#include "platform/numbers.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"

namespace {

// Passing through a number drops leading zeros, so "007" in a key becomes "7" in a label.
QString number_at(const QString& key, int first) {
    return QString::number(key_number(key, first, 3));
}

// The number of the list node levels above node; "" when there is none.
QString list_above(const TreeNode* node, int levels) {
    // The level count must match the browser's nesting: 1 from a system, 2 from a department, unit
    // ID or site level node, 3 from a site.
    for (int i = 0; i < levels && node; ++i) node = node->parent;
    if (!node || !node->key.startsWith(QStringLiteral("FAV-"))) return QString();
    return QString::number(val_int(node->key.mid(4)));
}

void enable_unit_id_items(const ShellState& sh, bool on) {
    if (mdi_editor_patrol* w = main_window(sh)) w->enable_unit_id_commands(on);
}

void paint_selection(NodeTree& tv, TreeNode* clicked) {
    // Every node is reset because the one painted by the previous click is not remembered.
    tv.for_each([&](TreeNode* n) { tv.set_colors(n, Qt::black, Qt::white); });
    tv.set_colors(clicked, Qt::white, Qt::blue);
}

void set_labels(ShellState& sh, const TreeNode* node) {
    Selection& l = sh.labels;
    const QString& key = node->key;
    // A list node changes only Label16 and Label8, so the system, site and department chosen
    // before stay current.
    if (key.startsWith(QStringLiteral("FAV-"))) {
        l.Label16 = QStringLiteral("FAV");
        l.Label8 = QString::number(val_int(key.mid(4)));
    } else if (key.startsWith(QStringLiteral("UID-"))) {
        l.Label16 = QStringLiteral("UID");
        enable_unit_id_items(sh, true);
        l.Label20 = number_at(key, 5);
        // Label7 takes the department selected before, so it must be copied before Label21 is
        // overwritten.
        l.Label7 = l.Label21;
        l.Label21 = QStringLiteral("-1");
        l.Label8 = list_above(node, 2);
    } else if (key.startsWith(QStringLiteral("SYS-"))) {
        l.Label16 = QStringLiteral("SYSTEM");
        l.Label20 = number_at(key, 5);
        l.Label7 = l.Label21;
        l.Label21 = QStringLiteral("-1");
        l.Label8 = list_above(node, 1);
    } else if (key.startsWith(QStringLiteral("GRP-"))) {
        l.Label16 = QStringLiteral("GROUP");
        l.Label20 = number_at(key, 9);
        l.Label7 = l.Label21;
        l.Label21 = number_at(key, 13);
        l.Label8 = list_above(node, 2);
    } else if (key.startsWith(QStringLiteral("SIT-"))) {
        // The site editor still holds the site selected before, when that was one of the
        // system it holds: its commit must go there.
        if (label_number(l.Label20) == sh.edit_system) {
            l.Label1 = l.Label19;
            sh.edit_site = label_number(l.Label19);
        }
        l.Label16 = QStringLiteral("SITE");
        // Taken as text, so leading zeros stay; label_number turns it into a number later. It must
        // follow the test above, which needs the previous system.
        l.Label20 = key.mid(4, 3);
        l.Label7 = l.Label21;
        l.Label19 = number_at(key, 9);
        l.Label8 = list_above(node, 3);
    } else if (key.startsWith(QStringLiteral("SITELVL-"))) {
        l.Label8 = list_above(node, 2);
    }
}

}  // namespace

void TreeView2_NodeClick(const BrowserSessions& s, TreeNode* node) {
    ShellState& sh = s.shell;
    NodeTree& tv = sh.TreeView2;
    // A null node, or one this browser does not hold under its id, is ignored before anything
    // changes.
    if (!node || tv.by_id(node->id) != node) return;

    paint_selection(tv, node);
    Selection& l = sh.labels;
    // Cleared first, since a node with an unknown prefix fills neither Label8 nor Label16 and
    // would otherwise keep the last click's values.
    l.Label8.clear();
    enable_unit_id_items(sh, false);
    l.Label16.clear();
    if (sh.hooks.hide_forms) sh.hooks.hide_forms();
    sh.selected_node_key = node->key;

    set_labels(sh, node);

    ListSettings& p = s.list.settings;
    // Read from the labels and not from the key, so numbers the node does not carry follow the
    // labels left by earlier clicks.
    p.current_system = label_number(l.Label20);
    p.current_site = label_number(l.Label19);
    p.current_group = label_number(l.Label21);
    p.current_fav_list = label_number(l.Label8);

    if (mdi_editor_patrol* w = main_window(sh)) w->show_list_file(p.current_fav_list);
    if (sh.hooks.display_data) sh.hooks.display_data();
}
