#include "browser/browser_commands.h"

#include "browser/add_menu.h"
#include "browser/browser_popup.h"
#include "browser/browser_tree.h"
#include "browser/node_click.h"
#include "browser/unsaved_marks.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/tree_sort_menu.h"
#include "store/node_primitives.h"
#include "store/quick_keys.h"
#include "store/store_state.h"

namespace {

void register_browser_menu() {
    const QStringList& sorts = tree_sort_captions();
    for (int i = 0; i < sorts.size(); ++i)
        register_command(QStringLiteral("mnu_tree_sort"), sorts[i],
                         [i](int) { choose_tree_sort(i); });
    register_command(QStringLiteral("mnu_browser"), QStringLiteral("Sort Sites By Name"),
                     [](int) { sort_by_prefix(shell().TreeView2, QStringLiteral("SITELVL")); });
    struct Highlight {
        const char* caption;
        const char* criterion;
    };
    static const Highlight highlights[] = {{"Changed Systems", "cSystem"},
                                           {"Systems", "System"},
                                           {"LockOut Systems", "LSystem"},
                                           {"Groups", "Groups"}};
    for (const Highlight& h : highlights) {
        const QString criterion = QString::fromLatin1(h.criterion);
        register_command(
            QStringLiteral("mnu_highlight"), QString::fromLatin1(h.caption), [criterion](int) {
                highlight_nodes(shell().TreeView2, criterion, list_settings(), store());
            });
    }
}

}  // namespace

void install_browser() {
    store().hooks.create_browser_tree = rebuild_browser_tree;
    store().hooks.show_list_captions = update_browser_fav;
    shell().hooks.node_click = TreeView2_NodeClick;
    install_unsaved_marks();
    register_browser_menu();
    register_browser_popup();
    register_add_menu();
    show_tree_sort_checks();
}
