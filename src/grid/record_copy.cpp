/*
 * Copies cell contents between an editing grid and the shell's record grids, in both directions. A
 * layout is first resolved against the editing grid's headers into pairs of column numbers, and
 * each pair is then copied over the data rows. Reading clears the editing grid before loading it;
 * writing clears the record grid and sizes it to the editing grid before saving. Row 0, the header
 * row, is left out of the copying.
 */
#include "grid/record_copy.h"

#include "grid/grid_columns.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "shell/shell_state.h"

namespace {

// The copies of layout for the editing grid, its columns found by their headers.
RecordCellCopies copies_for(ShellState& shell, FlexGrid* grid,
                            const std::vector<RecordColumnHeaders>& layout) {
    return record_cell_copies(
        layout, [&shell, grid](const QString& h) { return g_get_colnum(shell, grid, h); });
}

void load_columns(ShellState& shell, FlexGrid* grid, const FlexGrid& record,
                  const std::vector<RecordColumnHeaders>& layout) {
    // The editing grid sets the row count: with Rows() at 5, rows 1 to 4 are filled and further
    // record rows are not read.
    for (const RecordCellCopy& c : copies_for(shell, grid, layout))
        for (int r = 1; r < grid->Rows(); ++r) grid->copy_cell(record, r, c.record, r, c.editing);
}

void save_columns(ShellState& shell, FlexGrid* grid, FlexGrid& record,
                  const std::vector<RecordColumnHeaders>& layout) {
    for (const RecordCellCopy& c : copies_for(shell, grid, layout))
        for (int r = 1; r < grid->Rows(); ++r) record.copy_cell(*grid, r, c.editing, r, c.record);
}

// The editing grid gets its redraw back in either case; the record grid stays with redraw off
// unless record_redraw_after is set, as it is for topengrid but not for opengrid.
void read_record_grid(ShellState& shell, FlexGrid* grid, FlexGrid& record,
                      const std::vector<RecordColumnHeaders>& layout, bool record_redraw_after) {
    // load_columns writes only the layout's columns, so without this clear the others would keep
    // their old text beside the new rows.
    g_clear_grid(shell, grid);
    grid->setRedraw(false);
    record.setRedraw(false);
    load_columns(shell, grid, record, layout);
    grid->setRedraw(true);
    if (record_redraw_after) record.setRedraw(true);
}

}  // namespace

void g_read_opengrid(const GridHeaders& headers, ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_read_opengrid", false);
        return;
    }
    read_record_grid(shell, grid, shell.opengrid, channel_record_columns(headers), false);
}

void g_read_topengrid(const GridHeaders& headers, ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_read_topengrid", false);
        return;
    }
    read_record_grid(shell, grid, shell.topengrid,
                     talkgroup_record_columns(headers, shell.comments_column), true);
}

namespace {

// The record grid target becomes the grid's rows in the record columns; with blank_empties a
// grid without any text leaves target empty.
void write_record_grid(ShellState& shell, const char* routine, FlexGrid* grid, FlexGrid& target,
                       const std::vector<RecordColumnHeaders>& columns, bool blank_empties) {
    if (!grid) {
        grid_trace_missing(shell, routine, false);
        return;
    }
    target.Clear();
    // Talkgroup grids pass false here, so even a blank one goes on and gives tsavegrid its row
    // count.
    if (blank_empties && g_grid_is_blank(grid)) return;
    grid->setRedraw(false);
    target.setRedraw(false);
    // This has to come before save_columns, which writes to target at every data row of the grid.
    target.setRows(grid->Rows());
    save_columns(shell, grid, target, columns);
    grid->setRedraw(true);
    target.setRedraw(true);
}

}  // namespace

void g_write_savegrid(const GridHeaders& headers, ShellState& shell, FlexGrid* grid) {
    write_record_grid(shell, "g_write_savegrid", grid, shell.savegrid,
                      channel_record_columns(headers), true);
}

void g_write_tsavegrid(const GridHeaders& headers, ShellState& shell, FlexGrid* grid) {
    write_record_grid(shell, "g_write_tsavegrid", grid, shell.tsavegrid,
                      talkgroup_record_columns(headers, shell.comments_column), false);
}
