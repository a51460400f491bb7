#pragma once
// Unit-ID list files (".hpu"): two header lines, then one line per unit ID of the unit-ID
// editor's grid: the row number and the cells of columns 1 to the last, comma-separated
// (a comma inside a cell is written as ";").

#include <QString>

class FlexGrid;

// A unit-ID list holds at most 9999 unit IDs (the store numbers them in four digits), each a
// line of about a hundred bytes: about a megabyte at the most, twice that for margin. A file
// above it is refused before a byte of it is read.
constexpr qsizetype kUnitIdFileBytes = qsizetype(2) * 1024 * 1024;
struct FileWriteError;
struct ListFileState;
struct ListSettings;

// Writes every data row whose column 1 is not empty. An empty path does nothing. A failed
// write leaves the old file and says why in error.
bool save_uid_file(const QString& path, FlexGrid& grid, int ignored,
                   FileWriteError* error = nullptr);
// Replaces the grid's data rows by the file's lines, every column the grid has. An empty
// path leaves the grid as it was; so does a file that cannot be read, is no file or is larger
// than kUnitIdFileBytes, and that is told in a message box naming the file. The store now
// differs from the grid, so p's current system is marked changed.
bool load_uid_file(ListFileState& files, ListSettings& p, const QString& path, FlexGrid& grid);
