#pragma once
// A department's channels between its channel file and an editing grid. A line holds the row
// number and then one field per data column of the grid, so a file line and a grid row match
// field for cell; the grid's column layout is fixed for the run of the program. These work on
// any grid of that layout (the department editor's grids and the hidden department grids).

#include <QString>

#include "platform/node_tree.h"

class FlexGrid;
struct GridState;
struct ShellState;
struct StoreState;

// Data rows of a fresh department grid (the header row comes on top).
constexpr int kDepartmentGridRows = 11;

// True when the department's system keeps conventional channels (type code "0"); any other
// code, or none, means talkgroups.
bool is_conventional_system(const StoreState& store, int system);

// Writes every data row of the grid as "row,cell1,...,cellN", empty rows included, or deletes
// the file when no row holds a channel (column 1 empty everywhere). A cell's commas are held
// as TAB and its line breaks and tabs dropped, so every line keeps its field count. false when
// the file could not be written or deleted.
bool grid_to_channel_file(const QString& path, FlexGrid& grid);

// The grid into the channel file of the department in temp_folder, as grid_to_channel_file
// writes it. When it cannot be written the rows are only in the grid: the store is marked so
// that no save writes the list without them, the user is told which department's channels
// were not written where, and false comes back. An empty grid without a file to write is no
// failure.
bool save_department_channels(StoreState& store, const QString& temp_folder, int system,
                              int department, FlexGrid& grid);

// Puts the lines of the file into the grid, each into the row its number names (a number of 0
// or below is skipped, so the header row is never overwritten), and gives the grid at least
// 11 rows and enough rows for every line. The data cells are not emptied first. A missing
// file changes nothing. A grid that took lines is banded and numbered in state's band colour,
// cell entry in shell suppressed meanwhile.
void channel_file_to_grid(ShellState& shell, const GridState& state, const QString& path,
                          FlexGrid& grid);

// Fills the grid from the children of the department node whose text begins with kind
// ("FRQ" or "TID"), each into the row named by the last four digits of its key. The grid
// starts from 10 empty data rows; rows are banded and numbered afterwards, as
// channel_file_to_grid bands them.
void channel_children_to_grid(ShellState& shell, const GridState& state, const NodeTree& tree,
                              const QString& department_key, FlexGrid& grid, const QString& kind);
