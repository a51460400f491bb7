#pragma once
// Verbs that change whole rows or a whole column of an editing grid. They work on the data
// columns only: column 0 (the row numbers) and the row colours stay with their positions.
// Rows are emptied, never removed; removing empty lines closes the gaps. Each verb that
// changes a cell marks the store and the current system of the list session it is given as
// changed.

class FlexGrid;
struct GridState;
struct ListSession;
struct ShellState;

// Inserts as many empty lines at the top selected row as rows are selected (a selection
// made upwards counts the same), growing the grid; the selection then covers the new lines.
// Nothing while no grid is current.
void g_insert_lines(ListSession& list, const GridState& state, ShellState& shell, FlexGrid* grid);
// Empties the selected rows, whichever way the selection was made, and keeps the selection.
// Needs a current grid ("Please click on a grid first." otherwise).
void g_clear_selected_lines(ListSession& list, const GridState& state, FlexGrid* grid);
// Empties the current column in every data row; the header stays. Needs a current grid
// ("Please click on a grid first." otherwise).
void g_clear_column(ListSession& list, const GridState& state, FlexGrid* grid);
// Empties one row and leaves it selected with the cursor in column 1.
void g_clear_row(ListSession& list, ShellState& shell, FlexGrid* grid, int row);
// Swaps the cursor row with the row above (below); the cursor follows the moved row to
// column 1. A selection over several rows, or the first (last) row, beeps and changes
// nothing; moving down a multi-row selection refuses without the beep.
void g_move_row_up(ListSession& list, ShellState& shell, FlexGrid* grid);
void g_move_row_down(ListSession& list, ShellState& shell, FlexGrid* grid);
// Empties every row that lacks a value under one of the row-in-use headers ("Frequency",
// "Talkgroup", ...) and puts the cursor on the first cell.
void g_cleanup_grid(ListSession& list, ShellState& shell, FlexGrid* grid);

// The whole row, columns 1 to the last, selected and emptied; the cursor ends on (row, 1).
// False when the row does not exist.
bool empty_grid_row(FlexGrid& grid, int row);
