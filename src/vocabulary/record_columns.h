#pragma once
// Which editing column each field of the hidden record grids of the system text files is
// copied to and from. A record grid row is one channel (talkgroup) record and each of its
// columns one fixed field (grid_layouts.h); an editing column is known by its header alone,
// and a department file's line holds its fields in the editing grid's column order. Values
// pass as text, unchanged, in both directions, and every column an editor shows has a record
// field of its own, so a round trip through a file keeps them all.

#include <QStringList>
#include <functional>
#include <vector>

#include "vocabulary/grid_layouts.h"

// One record column and the editing headers copied to and from it, in the order the save
// takes them (the last one the grid carries wins).
struct RecordColumnHeaders {
    int column;
    QStringList headers;
};

// The layouts of the two record grids, with the name and squelch-code columns of h.
// comments_column: the header of the comments column of the grids copied.
std::vector<RecordColumnHeaders> channel_record_columns(const GridHeaders& h);
std::vector<RecordColumnHeaders> talkgroup_record_columns(const GridHeaders& h,
                                                          const QString& comments_column);

// One cell's way between a record column and an editing column.
struct RecordCellCopy {
    int record;
    int editing;
};
using RecordCellCopies = std::vector<RecordCellCopy>;

// The copies of a layout in the order they run, so that a later copy into the same cell wins,
// for a grid whose column of a header column_of gives (0 or less: none).
RecordCellCopies record_cell_copies(const std::vector<RecordColumnHeaders>& layout,
                                    const std::function<int(const QString&)>& column_of);
// The same for the columns of a header array: the fields of a department file's line.
RecordCellCopies record_cell_copies(const std::vector<RecordColumnHeaders>& layout,
                                    const GridHeaderArray& headers);

// The record of a line's fields (index: record column, count cells) and the line's fields
// (count of them) of a record; a field or cell that no copy reaches is empty.
QStringList record_of_fields(const QStringList& fields, const RecordCellCopies& copies, int count);
QStringList fields_of_record(const QStringList& cells, const RecordCellCopies& copies, int count);
