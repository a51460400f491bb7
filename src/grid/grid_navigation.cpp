/*
 * Records which grid is being edited, prepares the set bar and help text when the cursor enters a
 * cell, and moves the cursor. enter_grid stores the current grid in GridState, and g_move_next_col
 * and g_move_next_row work on that stored pointer, while the other moves take their grid as an
 * argument. The editor and main windows are looked up on each call, and the steps that need an
 * absent window are skipped.
 */
#include "grid/grid_navigation.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include "grid/column_help.h"
#include "grid/grid_columns.h"
#include "grid/grid_host.h"
#include "grid/grid_rows.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/set_bar.h"
#include "listfiles/list_session.h"
#include "platform/flex_grid.h"
#include "shell/shell_state.h"

namespace {

// The next column from `from` in steps of `step` within the data columns whose width is not
// 0; -1 when there is none.
int visible_col(const FlexGrid& grid, int from, int step) {
    // The column at from is not tested itself. The lower bound ends a backward search before
    // column 0, the upper one a forward search: from 3 with step 1 and column 4 at width 0, the
    // result is 5.
    for (int c = from + step; c >= 1 && c < grid.Cols(); c += step)
        if (grid.ColWidth(c) != 0) return c;
    return -1;
}

}  // namespace

void enter_grid(const GridSessions& s, FlexGrid* grid, QLineEdit* text_editor,
                QComboBox* option_combo) {
    GridState& g = s.grid;
    restore_edit_menu(s);
    g.current_grid = grid;
    // Only an index still at -1 is filled, so focus moving to another grid of the same kind leaves
    // the earlier choice standing. A null grid clears current_grid above but changes no index.
    if (GridEditorHost* work = work_form_host(s.shell); work && grid) {
        const QString kind = work->grid_kind_caption();
        if (g.current_conv_grid == -1 && kind == u"FREQ")
            g.current_conv_grid = work->grid_index(*grid);
        if (g.current_trunk_grid == -1 && kind == u"TG")
            g.current_trunk_grid = work->grid_index(*grid);
    }
    g.cell_edit_done = 0;
}

void enter_cell(const GridSessions& s, FlexGrid* grid, QLineEdit* text_editor,
                QComboBox* option_combo, QLabel* count_label) {
    if (s.shell.suppress_enter_cell == 1 || !grid) return;
    // Stored before the header test, so the text is kept for a column without a header too.
    grid->setTag(grid->Text());
    // Makes a letter pressed in the new cell search the service types afresh; with the old key
    // kept, the same letter would step to the next name (see service_type_keys).
    s.grid.service_type_last_key = 0;
    const QString header = g_get_header(s.shell, grid);
    if (count_label) count_label->setText(QStringLiteral("-"));
    if (header.isEmpty()) return;
    g_show_set_bar(s, grid, option_combo);
    if (GridMainHost* main = main_form_host(s.shell, s.main_host))
        main->set_status_panel(5, column_help_text(s.list.settings, header));
}

void g_show_set_bar(const GridSessions& s, FlexGrid* grid, QComboBox* option_combo) {
    // Without a grid, or with the cursor in column 0, the header stays empty and the branch below
    // clears the choices and the edit text.
    const QString header = grid && grid->Col() > 0 ? g_get_header(s.shell, grid) : QString();
    GridEditorHost* work = work_form_host(s.shell);
    if (header.isEmpty()) {
        fill_cell_choices(s, option_combo, QString(), nullptr, QString());
        if (work) work->set_edit_text(QString());
        return;
    }
    s.shell.grid_redraw = true;
    const QString sq_mode = g_get_data(s.shell, grid, grid->Row(), QStringLiteral("SQ Mode"));
    fill_cell_choices(s, option_combo, header, grid, sq_mode);
    if (work) work->set_edit_text(grid->Text());
}

void decr_celld(ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "decr_celld", false);
        return;
    }
    if (grid->Row() > 1) grid->setRow(grid->Row() - 1);
}

void incr_celld(const GridSessions& s, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(s.shell, "incr_celld", false);
        return;
    }
    bool added = false;
    // With dynamic_memory on and the cursor on row 5 of a grid whose Rows() is 6, Rows() becomes 7
    // and the cursor goes to row 6. A row of height 0 sends the loop round again. Without
    // dynamic_memory the last row ends the loop.
    for (;;) {
        if (grid->Row() + 1 == grid->Rows() && s.shell.dynamic_memory) {
            grid->setRows(grid->Rows() + 1);
            added = true;
        }
        if (grid->Row() >= grid->Rows() - 1) break;
        grid->setRow(grid->Row() + 1);
        if (grid->RowHeight(grid->Row()) != 0) break;
    }
    // Runs after the loop, so one pass bands and numbers the rows however many were added.
    if (added) g_band_rows_with(s.shell, s.grid, grid, true, false);
}

void g_move_next_col(const GridState& state) {
    FlexGrid* grid = state.current_grid;
    if (!grid) return;
    const int c = visible_col(*grid, grid->Col(), 1);
    if (c > 0) grid->setCol(c);
}

void g_move_next_row(const GridState& state) {
    FlexGrid* grid = state.current_grid;
    if (!grid || grid->Row() >= grid->Rows() - 1) return;
    if (grid->Col() < grid->Cols() - 1)
        grid->setRow(grid->Row() + 1);
    else
        grid->set_cursor(grid->Row() + 1, 1);
}

void g_step_cell(FlexGrid* grid, bool forward) {
    if (!grid || !grid->Visible()) return;
    const int step = forward ? 1 : -1;
    int c = visible_col(*grid, grid->Col(), step);
    if (c > 0) {
        grid->setCol(c);
        return;
    }
    const int row = grid->Row() + step;
    // Stepping off the first or last data row leaves the cursor alone; unlike incr_celld, no row
    // is added here.
    if (row < 1 || row >= grid->Rows()) return;
    // Starting one place outside the data columns makes the edge column the first one tested.
    // Going back from row 3 with Cols() at 6, the search starts at 6, tests column 5 of row 2
    // first and works leftwards.
    c = visible_col(*grid, forward ? 0 : grid->Cols(), step);
    if (c > 0) grid->set_cursor(row, c);
}

void show_text_edit_menu(const GridSessions& s, QWidget* text_box) {
    s.grid.edit_textbox = text_box;
    if (GridMainHost* main = main_form_host(s.shell, s.main_host)) main->show_text_edit_menu(true);
}

void restore_edit_menu(const GridSessions& s) {
    s.grid.edit_textbox = nullptr;
    if (GridMainHost* main = main_form_host(s.shell, s.main_host)) main->show_text_edit_menu(false);
}

void text_box_focus_event(const GridSessions& s, QWidget* text_box, const QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        show_text_edit_menu(s, text_box);
    } else if (event->type() == QEvent::FocusOut) {
        // The cast relies on the type test above: Qt delivers FocusOut as a QFocusEvent.
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            restore_edit_menu(s);
    }
}

void update_editpic(const ShellState& shell, FlexGrid* grid) {
    if (!grid) return;
    if (GridEditorHost* work = work_form_host(shell))
        work->set_set_bar_visible(grid->Col() == grid->ColSel());
}
