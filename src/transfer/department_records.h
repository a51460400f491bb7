#pragma once
// The channel and talkgroup lines of the system text files are rows of the hidden record
// grids (vocabulary/record_columns.h); a department file's line holds the same values in the
// editing grid's column order (the grid's header array). This is the copy between the two for
// one kind of department.

#include "vocabulary/record_columns.h"

struct DepartmentRecordLayout {
    DepartmentRecordLayout(const GridHeaders& headers, bool conventional);
    RecordCellCopies copies;
    int fields;          // of a department file's line, its number included
    int record_columns;  // of a record, the unused column 0 included
};
