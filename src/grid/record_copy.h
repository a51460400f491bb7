#pragma once
// The copy between an editing grid and the main window's hidden record grids, by the layouts
// of vocabulary/record_columns.h: the record grid's columns are fixed fields, the editing
// grid's are found by their headers.

#include "vocabulary/record_columns.h"

class FlexGrid;
struct GridHeaders;
struct ShellState;

// Empties the editing grid's data cells and fills each column the layout knows from the main
// window's opengrid (topengrid) in shell, row for row, by the layout of headers (and of the
// shell's comments column). Rows and columns of both grids stay.
void g_read_opengrid(const GridHeaders& headers, ShellState& shell, FlexGrid* grid);
void g_read_topengrid(const GridHeaders& headers, ShellState& shell, FlexGrid* grid);
// Rebuilds the main window's savegrid (tsavegrid) from the editing grid: cleared, given the
// editing grid's row count, then filled. A channel grid with no row in use leaves savegrid
// cleared with its old row count.
void g_write_savegrid(const GridHeaders& headers, ShellState& shell, FlexGrid* grid);
void g_write_tsavegrid(const GridHeaders& headers, ShellState& shell, FlexGrid* grid);
