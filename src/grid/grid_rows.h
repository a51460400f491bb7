#pragma once
// Row banding, row numbering and closing up empty lines of a grid.

class FlexGrid;
struct GridState;
struct ShellState;

// Colours odd data rows white and even ones (and the fixed cells) in the band colour, and
// with renumber writes 1, 2, 3 ... into column 0. The cursor and selection come back as they
// were, and the grid ends visible and drawn. Does nothing with skip or without a grid. The band
// colour is state's; cell entry in shell is suppressed meanwhile.
void g_band_rows_with(ShellState& shell, const GridState& state, FlexGrid* grid, bool renumber,
                      bool skip);

// Numbers the visible data rows (height not 0) first_number, first_number + 1, ...; hidden
// rows keep their text. mode is unused.
void g_first_gol(ShellState& shell, FlexGrid* grid, int first_number, int mode);

// Moves the rows in use to the top, in their order, and empties the rest. Mode 1 then drops
// the empty rows (keeping one when none is in use); mode 0 keeps the row count. Column 0 is
// not touched. No grid shows "error1".
void g_r_elines(ShellState& shell, FlexGrid* grid, int mode);
