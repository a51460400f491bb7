#pragma once
// Finding a grid's columns by their header text and reading cells through them. Every grid
// the engine touches has its headers in row 0 and its row numbers in column 0; a data row is
// in use when its column-1 cell is not empty. A routine given no grid leaves a trace line
// and returns its default.

#include <QString>

class FlexGrid;
struct ShellState;

// The first data column whose header matches, ignoring case; -1 when none does. The grid is
// drawn again afterwards while shell wants grids redrawn.
int g_get_colnum(ShellState& shell, FlexGrid* grid, const QString& header);
// The same for a grid at hand, leaving its drawing alone (for the middle of a fill).
int find_column(const FlexGrid& grid, const QString& header);
// The row's cell under the header; "" when there is no such column. A row past the last one
// shows "row error in get_data".
QString g_get_data(ShellState& shell, FlexGrid* grid, int row, const QString& header);
// The header of the current column.
QString g_get_header(ShellState& shell, FlexGrid* grid);

// Empties every data cell and puts the cursor on the first one; headers and row numbers stay.
void g_clear_grid(ShellState& shell, FlexGrid* grid);
// True when no data row is in use (no grid gives false).
bool g_grid_is_empty(FlexGrid* grid);
bool g_grid_is_blank(FlexGrid* grid);
// Drops a trailing "lastsort" column; always true.
bool g_remove_hidd(ShellState& shell, FlexGrid* grid);
