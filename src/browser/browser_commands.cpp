/*
 * Connects the browser to the store, the shell and the menus. install_browser sets the hooks
 * through which the store asks for a rebuild or fresh list captions and the main window reports a
 * node click, then registers the menu commands. Each hook and command copies s, which copies only
 * its references, so they work on the live sessions, and those must outlive them.
 */
#include "browser/browser_commands.h"

#include "browser/add_menu.h"
#include "browser/browser_popup.h"
#include "browser/browser_sessions.h"
#include "browser/browser_tree.h"
#include "browser/node_click.h"
#include "browser/unsaved_marks.h"
#include "listfiles/list_session.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/tree_sort_menu.h"
#include "store/node_primitives.h"
#include "store/quick_keys.h"
#include "store/store_state.h"

namespace {

void register_browser_menu(const BrowserSessions& s) {
    const QStringList& sorts = tree_sort_captions();
    // The item's position is what gets passed on, and browser_display switches on that number, so
    // the order of the captions matters: the item at 2 must be the sort by type.
    for (int i = 0; i < sorts.size(); ++i)
        register_command(s.commands, QStringLiteral("mnu_tree_sort"), sorts[i],
                         [s, i](int) { choose_tree_sort(s.shell, s.list.store, i); });
    // SITELVL is the key prefix of the Sites branch that add_system_node puts under a system.
    register_command(s.commands, QStringLiteral("mnu_browser"),
                     QStringLiteral("Sort Sites By Name"),
                     [s](int) { sort_by_prefix(s.shell.TreeView2, QStringLiteral("SITELVL")); });
    struct Highlight {
        const char* caption;
        const char* criterion;
    };
    static const Highlight highlights[] = {{"Changed Systems", "cSystem"},
                                           {"Systems", "System"},
                                           {"LockOut Systems", "LSystem"},
                                           {"Groups", "Groups"}};
    for (const Highlight& h : highlights) {
        // Made a QString here so that each command owns its own criterion after the loop ends.
        const QString criterion = QString::fromLatin1(h.criterion);
        register_command(s.commands, QStringLiteral("mnu_highlight"),
                         QString::fromLatin1(h.caption), [s, criterion](int) {
                             highlight_nodes(s.shell.TreeView2, criterion, s.list.settings,
                                             s.list.store);
                         });
    }
}

}  // namespace

void install_browser(const BrowserSessions& s) {
    StoreHooks& store_hooks = s.list.store.hooks;
    store_hooks.create_browser_tree = [s](const QString& mode) { rebuild_browser_tree(s, mode); };
    store_hooks.show_list_captions = [s] { update_browser_fav(s); };
    s.shell.hooks.node_click = [s](TreeNode* node) { TreeView2_NodeClick(s, node); };
    install_unsaved_marks(s.list.settings, s.shell);
    register_browser_menu(s);
    register_browser_popup(s);
    register_add_menu(s);
    show_tree_sort_checks(s.shell);
}
