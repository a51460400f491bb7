#pragma once
// Keeping the column widths of one grid in the shared width table (the list settings'
// col_width_table, twips by column 0 to 30 and table kind 0 to 5) and giving them to other grids,
// so the grids of one editor show the widths the user set last.

class FlexGrid;
struct ListSettings;
struct ShellState;

// Stores the widths of columns 1 to the last (a column headed "hiddensort" as 0). A kind
// outside 0 to 5 stores nothing.
void g_store_widths(ListSettings& settings, ShellState& shell, FlexGrid* grid, int kind);
// Gives columns 1 to the last the stored widths of the kind. A kind outside 0 to 5 changes
// nothing.
void g_restore_widths(const ListSettings& settings, ShellState& shell, FlexGrid* grid, int kind);
