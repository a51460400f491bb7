/*
 * Empties locked-out rows or the lockout cells themselves. Each verb traces and leaves when it has
 * no grid, then switches redraw off, finds its column through lockout_column, edits, and marks the
 * current system changed. Every path after the null test switches redraw back on, and a new early
 * return has to do the same.
 */
#include "grid/lockout_verbs.h"

#include "grid/grid_columns.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/row_verbs.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"

namespace {

int lockout_column(ShellState& shell, FlexGrid* grid, const char* fallback) {
    const int col = g_get_colnum(shell, grid, QStringLiteral("LockOut"));
    // A null fallback hands back the first lookup's result even when it is not positive, so
    // callers test for col > 0.
    return col > 0 || !fallback ? col : g_get_colnum(shell, grid, QString::fromLatin1(fallback));
}

void cursor_to_first_cell(FlexGrid& grid) {
    if (grid.Rows() > 1 && grid.Cols() > 1) grid.set_cursor(1, 1);
}

}  // namespace

void g_clear_lockout_rows(const GridSessions& s, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(s.shell, "g_clear_lockout_rows", false);
        return;
    }
    grid->setRedraw(false);
    const int col = lockout_column(s.shell, grid, "Select");
    if (col > 0) {
        bool changed = false;
        // The |= evaluates empty_grid_row for each matching row; a short-circuiting || with
        // changed on its left would stop emptying after the first change.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, col).compare(u"ON", Qt::CaseInsensitive) == 0)
                changed |= empty_grid_row(*grid, r);
        cursor_to_first_cell(*grid);
        if (changed) mark_current_system_changed(s.list);
    }
    grid->setRedraw(true);
}

void g_unlock_all(const GridSessions& s, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(s.shell, "g_unlock_all", false);
        return;
    }
    grid->setRedraw(false);
    const int col = lockout_column(s.shell, grid, "Skip");
    if (col <= 0) {
        grid->setRedraw(true);
        return;
    }
    if (grid->Rows() > 1) {
        // Selects the column from row 1 to the last row, so the single setText below empties all
        // of it. The change is marked without checking whether a cell held text.
        grid->set_cursor(1, col);
        grid->setRowSel(grid->Rows() - 1);
        grid->setFillStyle(kFlexFillRepeat);
        grid->setText(QString());
        grid->setFillStyle(kFlexFillSingle);
        mark_current_system_changed(s.list);
    }
    cursor_to_first_cell(*grid);
    grid->setRedraw(true);
}

void g_unlock_row(const GridSessions& s, FlexGrid* grid, int row) {
    if (!grid) {
        grid_trace_missing(s.shell, "g_unlock_row", false);
        return;
    }
    grid->setRedraw(false);
    const int col = lockout_column(s.shell, grid, nullptr);
    // setText writes to the current cell, so when set_cursor reports failure nothing is emptied or
    // marked.
    if (col > 0 && grid->set_cursor(row, col)) {
        grid->setText(QString());
        mark_current_system_changed(s.list);
    }
    grid->setRedraw(true);
}
