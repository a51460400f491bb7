/*
 * Keeps three things in step when the sort order changes: the stored index, the menu's check marks
 * and the browser tree.
 */
#include "shell/tree_sort_menu.h"

#include <QAction>

#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"

const QStringList& tree_sort_captions() {
    static const QStringList captions{"No Sort", "Sort By Name", "Sort By SystemType",
                                      "Sort By QuickKey"};
    return captions;
}

void show_tree_sort_checks(const ShellState& shell) {
    mdi_editor_patrol* w = main_window(shell);
    // Without a main window there is no menu to mark, and the stored index stays as it is.
    if (!w) return;
    const QStringList& captions = tree_sort_captions();
    for (int i = 0; i < captions.size(); ++i)
        if (QAction* a = w->menu_action(QStringLiteral("mnu_tree_sort"), captions[i]))
            a->setChecked(i == shell.tree_sort);
}

void choose_tree_sort(ShellState& shell, StoreState& store, int index) {
    if (index < 0 || index >= tree_sort_captions().size()) return;
    shell.tree_sort = index;
    show_tree_sort_checks(shell);
    // Commit before the rebuild, so the new tree is made from what the editors now hold.
    Command12_Click(store);
    create_browser_tree(store);
}
