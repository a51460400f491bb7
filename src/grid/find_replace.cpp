/*
 * Looks up one column by its header text and then either colours the matching cells or replaces
 * text inside them. Both entry points give up early when there is no grid or no such column.
 * Marking changes only cell colours and the cursor. Replacing sends a squelch code column to a
 * routine of its own and takes the others through two passes, one that reads and checks each new
 * text and one that commits them.
 */
#include "grid/find_replace.h"

#include <utility>
#include <vector>

#include "checks/row_commit.h"
#include "core/text_shaping.h"
#include "grid/grid_columns.h"
#include "grid/grid_state.h"
#include "grid/squelch_rows.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "vocabulary/column_table.h"

int g_find_mark(ShellState& shell, FlexGrid* grid, const QString& header, const QString& search) {
    if (!grid) {
        grid_trace_missing(shell, "g_find_mark", false);
        return 0;
    }
    const int col = g_get_colnum(shell, grid, header);
    if (col <= 0) return 0;
    int marked = 0;
    grid->setRedraw(false);
    const QString wanted = search.toUpper();
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString cell = trim_blanks(grid->TextMatrix(r, col));
        // Empty cells are passed over first because every string contains an empty search text.
        if (cell.isEmpty() || !cell.toUpper().contains(wanted)) continue;
        // The colour goes to the current cell alone, so each match must become the cursor cell
        // before it is coloured.
        grid->setFillStyle(kFlexFillSingle);
        grid->set_cursor(r, col);
        grid->setCellBackColor(kFindMarkColor);
        ++marked;
    }
    grid->setRedraw(true);
    grid->Refresh();
    return marked;
}

void g_replace_in_column(ListSession& list, ShellState& shell, FlexGrid* grid,
                         const QString& header, const QString& find_text,
                         const QString& replacement) {
    if (!grid) {
        grid_trace_missing(shell, "g_replace_in_column", false);
        return;
    }
    const int col = g_get_colnum(shell, grid, header);
    if (col <= 0) return;
    if (column_spec(grid->TextMatrix(0, col)).check == CellCheck::SquelchCode) {
        const QString refusal = g_replace_squelch_codes(list, *grid, find_text, replacement);
        if (!refusal.isEmpty()) msg_box(refusal);
        return;
    }
    // Replacing an empty text would insert the replacement around every character of each cell.
    if (find_text.isEmpty()) return;
    // Each new text is read as a typed one; a row that refuses its own is said and keeps its
    // text, and no row is replaced before every row was read.
    std::vector<std::pair<int, QString>> planned;
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString before = grid->TextMatrix(r, col);
        QString after = before;
        // Inserted text is not searched again: replacing "1" by "11" in "101" gives "11011".
        after.replace(find_text, replacement, Qt::CaseSensitive);
        if (after == before) continue;
        const QString refusal = cell_entry_refusal(list, *grid, r, col, after, EntryFrom::Typed);
        if (!refusal.isEmpty()) {
            msg_box(QStringLiteral("Replace stopped at row %1, nothing was replaced: %2")
                        .arg(r)
                        .arg(refusal));
            return;
        }
        planned.emplace_back(r, after);
    }
    grid->setRedraw(false);
    for (const auto& [r, after] : planned)
        commit_cells(list, *grid, r, r, col, after, EntryFrom::Typed);
    grid->setRedraw(true);
}
