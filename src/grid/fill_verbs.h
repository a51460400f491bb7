#pragma once
// Filling the selected cells of an editing grid from what is already there: the same value
// down each column, a running number down one column, or the next tones of the CTCSS or DCS
// table down the squelch-code column. The selection counts from its first cell down (and
// right) only: a selection dragged upwards or leftwards fills nothing.

class FlexGrid;
struct GridSessions;

// In each selected column, the first visible selected cell goes into the other visible
// selected rows. Columns headed "Object_ID", "index" or "tindex" are left alone. The cursor
// and selection stay. A squelch code column (by headers) fills its codes with their kinds.
void g_fill_down(const GridSessions& s, FlexGrid* grid);
// Continues the number at the end of the first selected cell down one selected column
// ("Unit 7", "Unit 8", ...), stepping by the difference to the cell below when that one's
// leading number is larger, else by 1. An empty first cell becomes "1". Nothing while no
// grid is current.
void g_fill_series(const GridSessions& sessions, FlexGrid* grid);
// Continues the CTCSS table (a first cell with ".") or the DCS table from the first selected
// cell's value down one selected column; rows past the table's end keep their text. An empty
// first cell becomes "67.0". Nothing while no grid is current.
void g_fill_tone_series(const GridSessions& sessions, FlexGrid* grid);
