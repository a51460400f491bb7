#pragma once
// A system's unit IDs between the store and the unit-ID editor's grid. They are the children
// of the system's unit-ID list node UID-sss-001, one record UDD-sss-00-nnnn each, nnnn being
// the grid row, so a row keeps its place through a store and a fill.

#include <QString>

#include "platform/node_tree.h"

struct GridHeaders;
struct GridState;
struct ShellState;

class FlexGrid;

// Fills the grid (10 empty data rows, more when a record's row is higher) from every child of
// the system's list node whose text begins "UID", each into the row its key names; a key
// naming row 0 is skipped. Rows are banded and numbered in state's band colour, cell entry in
// shell suppressed meanwhile.
void fill_uid_grid(ShellState& shell, const GridState& state, const NodeTree& tree, int system,
                   FlexGrid& grid);

// Replaces the list node's children by one record per row whose Unit ID cell is not empty:
// "UIDDATA:" + row, then the cells of columns 1 to the last (commas held as TAB). Nothing without
// a system or a list node.
void store_uid_grid(NodeTree& tree, int system, FlexGrid& grid);

// Puts "UID:" before the alpha tag of every row holding a unit ID that lacks it, or takes it
// away again.
void set_uid_tag_prefix(ShellState& shell, const GridHeaders& headers, FlexGrid& grid, bool add);
