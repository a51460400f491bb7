/*
 * Connects the grid engine to whatever windows are open, looking them up through the shell state
 * at each call. The two host functions turn recorded widgets into engine interfaces, and
 * MainWindowGridHost passes the engine's requests on to the main window's menus and status panels.
 * A missing window, menu or item makes a request do nothing.
 */
#include "grid/grid_host.h"

#include <QAction>
#include <QMenu>

#include "grid/grid_sessions.h"
#include "platform/flex_grid.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"

namespace {

// The popup's items count its separators, as the menu's entries do.
QAction* popup_item(const ShellState& shell, int item) {
    mdi_editor_patrol* w = main_window(shell);
    QMenu* popup = w ? w->grid_popup() : nullptr;
    // An index outside the list gives nullptr, which the callers skip.
    return popup ? popup->actions().value(item, nullptr) : nullptr;
}

}  // namespace

void MainWindowGridHost::set_status_panel(int panel, const QString& text) {
    if (mdi_editor_patrol* w = main_window(shell_)) w->set_status_panel(panel, text);
}

void MainWindowGridHost::show_text_edit_menu(bool text_menu) {
    mdi_editor_patrol* w = main_window(shell_);
    if (!w) return;
    // The two menus get opposite visibility, and each is tested alone, so one missing menu does
    // not stop the other from switching.
    if (QMenu* grid = w->menu_by_name(QStringLiteral("mnu_editt")))
        grid->menuAction()->setVisible(!text_menu);
    if (QMenu* text = w->menu_by_name(QStringLiteral("mnu_edit2")))
        text->menuAction()->setVisible(text_menu);
}

void MainWindowGridHost::set_grid_delete_enabled(bool enabled) {
    mdi_editor_patrol* w = main_window(shell_);
    if (QAction* a =
            w ? w->menu_action(QStringLiteral("mnu_editt"), QStringLiteral("Delete")) : nullptr)
        a->setEnabled(enabled);
}

void MainWindowGridHost::set_popup_enabled(int item, bool enabled) {
    if (QAction* a = popup_item(shell_, item)) a->setEnabled(enabled);
}

void MainWindowGridHost::set_popup_visible(int item, bool visible) {
    if (QAction* a = popup_item(shell_, item)) a->setVisible(visible);
}

QRect model_cell_rect_twips(const FlexGrid& grid) {
    int left = 0;
    int top = 0;
    // Sums the columns left of the cursor: widths 500, 1000 and 800 with the cursor in column 2
    // give a left edge of 1500 and a width of 800.
    for (int c = 0; c < grid.Col(); ++c) left += grid.ColWidth(c);
    for (int r = 0; r < grid.Row(); ++r) top += grid.RowHeight(r);
    return QRect(left, top, grid.ColWidth(grid.Col()), grid.RowHeight(grid.Row()));
}

GridEditorHost* work_form_host(const ShellState& shell) {
    // Casts across from the widget to the interface; the result is null both for no window and for
    // one that does not implement it.
    return dynamic_cast<GridEditorHost*>(shell.work_form.data());
}

GridMainHost* main_form_host(const ShellState& shell, MainWindowGridHost& main_window_host) {
    QWidget* main = shell.main_form.data();
    // The window's own interface comes first; the adapter serves only a plain main window. The
    // pointer returned is not the caller's to delete.
    if (auto* host = dynamic_cast<GridMainHost*>(main)) return host;
    if (qobject_cast<mdi_editor_patrol*>(main)) return &main_window_host;
    return nullptr;
}
