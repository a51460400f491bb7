#pragma once
// The bulk-edit field values: per table kind 0 to 5 (0 conventional channels, 1 talkgroups),
// the columns a bulk edit fills and whether each is on. Rows added by an import take them.

#include <QString>
#include <array>
#include <vector>

class FlexGrid;
struct ShellState;

struct BulkField {
    QString header;  // the column, found by its header text
    QString value;
    bool enabled = false;
};

struct BulkFieldState {
    std::array<std::vector<BulkField>, 6> by_kind;
};

// Writes the enabled fields of kind into data row row of the grid; columns the grid lacks are
// passed over. False, writing nothing, for no grid, a kind outside 0 to 5 or a row outside
// the data rows. The values are those of fields, the columns found as shell wants grids drawn.
bool g_apply_bulk_fields(const BulkFieldState& fields, ShellState& shell, FlexGrid* grid, int kind,
                         int row);
