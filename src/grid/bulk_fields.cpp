/*
 * Writes preset values into one grid row, finding each column by header so that column order does
 * not matter.
 */
#include "grid/bulk_fields.h"

#include "grid/grid_columns.h"
#include "grid/grid_sessions.h"
#include "platform/flex_grid.h"

bool g_apply_bulk_fields(const BulkFieldState& fields, ShellState& shell, FlexGrid* grid, int kind,
                         int row) {
    if (!grid || kind < 0 || kind >= int(fields.by_kind.size())) return false;
    if (row < 1 || row >= grid->Rows()) return false;
    for (const BulkField& f : fields.by_kind[size_t(kind)]) {
        if (!f.enabled) continue;
        const int col = g_get_colnum(shell, grid, f.header);
        if (col > 0) grid->setTextMatrix(row, col, f.value);
    }
    // True even when no field was enabled or had a column.
    return true;
}
