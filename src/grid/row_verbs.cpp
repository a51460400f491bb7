/*
 * Edits whole rows or a column of an editing grid, either by copying cells one at a time or by
 * selecting a block and writing once with the repeat fill style. Verbs that only borrow the cursor
 * save the selection first and restore it afterwards; moving, clearing one row and cleaning up
 * leave the cursor at a new place. Redraw is off during the longer edits, and the current system
 * is marked changed after the cells are written.
 */
#include "grid/row_verbs.h"

#include <algorithm>
#include <cstdlib>

#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "vocabulary/column_table.h"

namespace {

void select_data_row(FlexGrid& grid, int row) {
    grid.set_cursor(row, 1);
    grid.setRowSel(row);
    grid.setColSel(grid.Cols() - 1);
}

// Cells move with their kinds.
void swap_rows(ListSession& list, FlexGrid& grid, int r, int other) {
    // The text and kind of row r are held in locals because copy_cell overwrites that cell with
    // the other row's before they are written across.
    grid.setRedraw(false);
    for (int c = 1; c < grid.Cols(); ++c) {
        const QString text = grid.TextMatrix(r, c);
        const int kind = grid.cell_kind(r, c);
        grid.copy_cell(grid, other, c, r, c);
        grid.set_typed_text(other, c, text, kind);
    }
    grid.set_cursor(other, 1);
    grid.setRedraw(true);
    mark_current_system_changed(list);
}

struct SavedSelection {
    int col, row, col_sel, row_sel;
};

SavedSelection save_selection(const FlexGrid& grid) {
    return {grid.Col(), grid.Row(), grid.ColSel(), grid.RowSel()};
}

// Both corners come back as they were, so a selection keeps its direction: Row 5 with RowSel 3
// does not turn into 3 to 5.
void restore_selection(FlexGrid& grid, const SavedSelection& s) {
    grid.set_cursor(s.row, s.col);
    grid.setColSel(s.col_sel);
    grid.setRowSel(s.row_sel);
}

// Both pointers must be set, but they are not compared: the callers then work on grid, not on
// state.current_grid.
bool needs_current_grid(const GridState& state, FlexGrid* grid) {
    if (state.current_grid && grid) return true;
    msg_box(QStringLiteral("Please click on a grid first."));
    return false;
}

bool row_has_text(const FlexGrid& grid, int row) {
    for (int c = 1; c < grid.Cols(); ++c)
        if (!grid.TextMatrix(row, c).isEmpty()) return true;
    return false;
}

}  // namespace

bool empty_grid_row(FlexGrid& grid, int row) {
    // Row 0 holds the headers and is refused, and with fewer than two columns there is no data
    // column to select.
    if (row < 1 || row >= grid.Rows() || grid.Cols() < 2) return false;
    select_data_row(grid, row);
    grid.setFillStyle(kFlexFillRepeat);
    grid.setText(QString());
    // Back to single, so that a later setText reaches one cell and not the whole selection.
    grid.setFillStyle(kFlexFillSingle);
    return true;
}

void g_insert_lines(ListSession& list, const GridState& state, ShellState& shell, FlexGrid* grid) {
    if (!state.current_grid) return;
    if (!grid) {
        grid_trace_missing(shell, "g_insert_lines", false);
        return;
    }
    const SavedSelection saved = save_selection(*grid);
    grid->setRedraw(false);
    // A selection dragged upwards inserts above its top row, as many lines as it spans.
    const int top = std::min(saved.row, saved.row_sel);
    const int n = std::abs(saved.row_sel - saved.row) + 1;
    grid->setRows(grid->Rows() + n);
    // Runs from the bottom up because source and target rows overlap. With 10 rows, top 3 and n 2,
    // the grid grows to 12: row 11 takes row 9 first and row 5 takes row 3 last. Going down
    // instead, row 5 would be overwritten before row 7 had taken it.
    for (int r = grid->Rows() - 1; r >= top + n; --r)
        for (int c = 1; c < grid->Cols(); ++c) grid->copy_cell(*grid, r - n, c, r, c);
    // The shift copies, so the rows at the insertion point still hold their old text until this
    // blanks them.
    for (int r = top; r < top + n; ++r)
        for (int c = 1; c < grid->Cols(); ++c) grid->setTextMatrix(r, c, QString());
    restore_selection(*grid, saved);
    grid->setRedraw(true);
    mark_current_system_changed(list);
}

void g_clear_selected_lines(ListSession& list, const GridState& state, FlexGrid* grid) {
    if (!needs_current_grid(state, grid)) return;
    const SavedSelection saved = save_selection(*grid);
    grid->setRedraw(false);
    // Widens the selection to all data columns, whichever columns the user had selected.
    grid->set_cursor(saved.row, 1);
    grid->setRowSel(saved.row_sel);
    grid->setColSel(grid->Cols() - 1);
    grid->setFillStyle(kFlexFillRepeat);
    grid->setText(QString());
    grid->setFillStyle(kFlexFillSingle);
    restore_selection(*grid, saved);
    grid->setRedraw(true);
    mark_current_system_changed(list);
}

void g_clear_column(ListSession& list, const GridState& state, FlexGrid* grid) {
    if (!needs_current_grid(state, grid)) return;
    grid->setRedraw(false);
    // Only the cursor's column is emptied, even when the selection spans several.
    for (int r = 1; r < grid->Rows(); ++r) grid->setTextMatrix(r, grid->Col(), QString());
    grid->setRedraw(true);
    mark_current_system_changed(list);
}

void g_clear_row(ListSession& list, ShellState& shell, FlexGrid* grid, int row) {
    if (!grid) {
        grid_trace_missing(shell, "g_clear_row", false);
        return;
    }
    if (empty_grid_row(*grid, row)) mark_current_system_changed(list);
}

void g_move_row_up(ListSession& list, ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_move_row_up", false);
        return;
    }
    if (grid->RowSel() != grid->Row() || grid->Row() <= 1) {
        beep();
        return;
    }
    swap_rows(list, *grid, grid->Row(), grid->Row() - 1);
}

void g_move_row_down(ListSession& list, ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_move_row_down", false);
        return;
    }
    if (grid->RowSel() != grid->Row()) return;
    // With 10 rows the last data row is 9: a cursor there beeps, while one on row 8 swaps with it.
    if (grid->Row() >= grid->Rows() - 1) {
        beep();
        return;
    }
    swap_rows(list, *grid, grid->Row(), grid->Row() + 1);
}

void g_cleanup_grid(ListSession& list, ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_cleanup_grid", false);
        return;
    }
    grid->setRedraw(false);
    bool changed = false;
    for (int c = 1; c < grid->Cols(); ++c) {
        if (!column_spec(grid->TextMatrix(0, c)).row_key) continue;
        // Rows that are blank throughout are passed over, so a grid with nothing to clean is not
        // marked changed. Where several headers are row keys, a row must have text under each of
        // them to survive.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, c).isEmpty() && row_has_text(*grid, r)) {
                empty_grid_row(*grid, r);
                changed = true;
            }
    }
    // empty_grid_row leaves its row selected, so the cursor is brought back here; a grid with only
    // the header row has no row 1 to go to.
    if (grid->Rows() > 1) grid->set_cursor(1, 1);
    grid->setCol(1);
    grid->setColSel(1);
    grid->setRedraw(true);
    if (changed) mark_current_system_changed(list);
}
