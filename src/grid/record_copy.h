#pragma once
// The copy between an editing grid and the main window's hidden record grids, by the layouts
// of vocabulary/record_columns.h: the record grid's columns are fixed fields, the editing
// grid's are found by their headers.

#include "vocabulary/record_columns.h"

class FlexGrid;

// Empties the editing grid's data cells and fills each column the layout knows from the main
// window's opengrid (topengrid), row for row. Rows and columns of both grids stay.
void g_read_opengrid(FlexGrid* grid);
void g_read_topengrid(FlexGrid* grid);
// Rebuilds the main window's savegrid (tsavegrid) from the editing grid: cleared, given the
// editing grid's row count, then filled. A channel grid with no row in use leaves savegrid
// cleared with its old row count.
void g_write_savegrid(FlexGrid* grid);
void g_write_tsavegrid(FlexGrid* grid);
// The talkgroup layout with the program's headers and comments column.
std::vector<RecordColumnHeaders> talkgroup_record_columns();
