/*
 * Finds columns by comparing header texts in row 0, reads cells through them, and empties or tests
 * the data rows. The lookup itself sits in find_column; g_get_colnum and g_get_data wrap it with
 * the check for a missing grid and the handling of redraw.
 */
#include "grid/grid_columns.h"

#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"

int find_column(const FlexGrid& grid, const QString& header) {
    // Column 0 is never searched, so callers may test for col > 0. Of two equal headers the
    // leftmost wins.
    for (int c = 1; c < grid.Cols(); ++c)
        if (grid.TextMatrix(0, c).compare(header, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

namespace {

bool any_row_in_use(const FlexGrid& grid) {
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, 1).isEmpty()) return true;
    return false;
}

}  // namespace

int g_get_colnum(ShellState& shell, FlexGrid* grid, const QString& header) {
    if (!grid) {
        grid_trace_missing(shell, "g_get_colnum", true);
        return -1;
    }
    const int col = find_column(*grid, header);
    if (shell.grid_redraw) grid->setRedraw(true);
    return col;
}

QString g_get_data(ShellState& shell, FlexGrid* grid, int row, const QString& header) {
    if (!grid) {
        grid_trace_missing(shell, "g_get_data", true);
        return {};
    }
    if (row >= grid->Rows()) {
        msg_box(QStringLiteral("row error in get_data"));
        return {};
    }
    // Drawing comes back below only while shell.grid_redraw is set, so a caller that cleared it
    // keeps the grid undrawn across many reads.
    grid->setRedraw(false);
    const int col = find_column(*grid, header);
    const QString text = col > 0 ? grid->TextMatrix(row, col) : QString();
    if (shell.grid_redraw) grid->setRedraw(true);
    return text;
}

QString g_get_header(ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_get_header", true);
        return {};
    }
    return grid->TextMatrix(0, grid->Col());
}

void g_clear_grid(ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_clear_grid", false);
        return;
    }
    if (grid->Rows() <= 1) return;
    grid->setRedraw(false);
    // The selection runs from cell (1,1) to the last cell, so the single repeated write below
    // empties all of it and misses the headers and row numbers.
    grid->set_cursor(1, 1);
    grid->setRowSel(grid->Rows() - 1);
    grid->setColSel(grid->Cols() - 1);
    grid->setFillStyle(kFlexFillRepeat);
    grid->setText(QString());
    // Without this, later writes would still spread over the whole selection.
    grid->setFillStyle(kFlexFillSingle);
    grid->set_cursor(grid->FixedRows(), grid->FixedCols());
    grid->setRedraw(true);
}

bool g_grid_is_empty(FlexGrid* grid) {
    return grid && !any_row_in_use(*grid);
}

// Gives the same answer as g_grid_is_empty but leaves drawing switched on, whatever it was before.
bool g_grid_is_blank(FlexGrid* grid) {
    if (!grid) return false;
    grid->setRedraw(false);
    const bool in_use = any_row_in_use(*grid);
    grid->setRedraw(true);
    return !in_use;
}

bool g_remove_hidd(ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_remove_hidd", true);
        return true;
    }
    const int col = g_get_colnum(shell, grid, QStringLiteral("lastsort"));
    // Columns can only be cut off at the right end, so a "lastsort" column elsewhere stays. With 8
    // columns it must be number 7.
    if (col > 0 && col == grid->Cols() - 1) grid->setCols(grid->Cols() - 1);
    return true;
}
