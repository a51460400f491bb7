#include "grid/bulk_fields.h"

#include "core_ui/program.h"
#include "grid/grid_columns.h"
#include "platform/flex_grid.h"

BulkFieldState& bulk_fields() {
    return program_state<BulkFieldState>();
}

bool g_apply_bulk_fields(FlexGrid* grid, int kind, int row) {
    if (!grid || kind < 0 || kind >= int(bulk_fields().by_kind.size())) return false;
    if (row < 1 || row >= grid->Rows()) return false;
    for (const BulkField& f : bulk_fields().by_kind[size_t(kind)]) {
        if (!f.enabled) continue;
        const int col = g_get_colnum(grid, f.header);
        if (col > 0) grid->setTextMatrix(row, col, f.value);
    }
    return true;
}
