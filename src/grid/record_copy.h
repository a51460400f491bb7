#pragma once
// The copy between an editing grid and the hidden record grids that the system text files
// are read into and written from. A record grid row is one channel (talkgroup) record and
// each of its columns one fixed field (vocabulary/grid_layouts.h); the editing grid's columns
// are found by their headers. Values pass as text, unchanged, in both directions, and every
// column an editor shows has a record field, so a round trip through a file keeps them all.

#include <QStringList>
#include <vector>

class FlexGrid;

// One record column and the editing headers copied to and from it, in the order the save
// takes them (the last one the grid carries wins).
struct RecordColumnHeaders {
    int column;
    QStringList headers;
};

// The layouts of the two record grids, with the header variables of the vocabulary read now.
std::vector<RecordColumnHeaders> channel_record_columns();
std::vector<RecordColumnHeaders> talkgroup_record_columns();

// Empties the editing grid's data cells and fills each column the layout knows from the main
// window's opengrid (topengrid), row for row. Rows and columns of both grids stay.
void g_read_opengrid(FlexGrid* grid);
void g_read_topengrid(FlexGrid* grid);
// Rebuilds the main window's savegrid (tsavegrid) from the editing grid: cleared, given the
// editing grid's row count, then filled. A channel grid with no row in use leaves savegrid
// cleared with its old row count.
void g_write_savegrid(FlexGrid* grid);
void g_write_tsavegrid(FlexGrid* grid);
