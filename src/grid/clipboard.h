#pragma once
// Copy, cut, paste and delete on an editing grid, and the two selection helpers. Blocks go
// through the system clipboard as plain text: cells separated by TAB, rows by CR LF.

class FlexGrid;
struct GridSessions;
struct GridState;
struct ListSession;
struct ListSettings;
struct ShellState;

void g_copy_selection(ShellState& shell, FlexGrid* grid);
// Copies, then empties the selected cells; the current system of list counts as changed.
void g_cut_selection(ListSession& list, ShellState& shell, FlexGrid* grid);
// Writes the clipboard text at the cursor: a single value into every selected cell of the
// cursor column, one row of cells into every selected row, or a block of rows from the cursor
// down, growing the grid when the block reaches past its last row. A text that holds a TAB is
// a table, read cell by cell as a spreadsheet writes it (core/tab_table.h); any other text is
// one value, or a column of rows ended by CR LF.
void g_paste(const GridSessions& sessions, FlexGrid* grid);
// clip_row_count: the clipboard text's rows less one (a final line break starts no row).
void g_count_clip_rows(GridState& state);
// col_count: the cells per clipboard row less one, of as many rows as state counted.
void g_count_clip_cols(const GridState& state, ListSettings& settings);
// Empties the selected cells, passing over hidden columns and the "index" columns; nothing
// while state has no current grid. The current system of list counts as changed.
void g_delete_cells(ListSession& list, const GridState& state, ShellState& shell, FlexGrid* grid);
void g_select_all(ShellState& shell, FlexGrid* grid);
// Widens the selection to whole rows (columns 1 to the last).
void g_select_rows(FlexGrid* grid);
