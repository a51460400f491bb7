#pragma once
// Row verbs that the cell keys and quick entry use: clearing a column and moving a row.

class FlexGrid;

// Empties the current column in every data row; the header stays. Needs a current grid
// ("Please click on a grid first." otherwise).
void g_clear_column(FlexGrid* grid);
// Swaps the cursor row with the row above (below); the cursor follows the moved row to
// column 1. A selection over several rows, or the first (last) row, beeps and changes
// nothing; moving down a multi-row selection refuses without the beep.
void g_move_row_up(FlexGrid* grid);
void g_move_row_down(FlexGrid* grid);
