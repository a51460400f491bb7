/*
 * Carries column widths from one grid to others through a table indexed by column and kind. A
 * store and a later restore must name the same kind to meet; column 0 is left out of both.
 */
#include "grid/column_widths.h"

#include <algorithm>

#include "core/list_settings.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"

namespace {

constexpr int kKinds = 6;

bool valid_kind(int kind) {
    return kind >= 0 && kind < kKinds;
}

// The last column the table has a slot for.
int last_table_column(const ListSettings& settings, const FlexGrid& grid) {
    // With 31 slots, a grid of 40 columns stops at column 30 and one of 12 at column 11, so
    // neither the table nor the grid is indexed past its end.
    const int slots = static_cast<int>(settings.col_width_table.size());
    return std::min(grid.Cols(), slots) - 1;
}

}  // namespace

void g_store_widths(ListSettings& settings, ShellState& shell, FlexGrid* grid, int kind) {
    if (!grid) {
        grid_trace_missing(shell, "g_store_widths", false);
        return;
    }
    if (!valid_kind(kind)) return;
    grid->setRedraw(false);
    auto& table = settings.col_width_table;
    for (int c = 1; c <= last_table_column(settings, *grid); ++c)
        table[c][kind] = grid->TextMatrix(0, c) == u"hiddensort" ? 0 : grid->ColWidth(c);
    grid->setRedraw(true);
}

void g_restore_widths(const ListSettings& settings, ShellState& shell, FlexGrid* grid, int kind) {
    if (!grid) {
        grid_trace_missing(shell, "g_restore_widths", false);
        return;
    }
    if (!valid_kind(kind)) return;
    grid->setRedraw(false);
    const auto& table = settings.col_width_table;
    // Widths go by column position, not by header, so the grids sharing a kind need the same
    // column order.
    for (int c = 1; c <= last_table_column(settings, *grid); ++c)
        grid->setColWidth(c, table[c][kind]);
    grid->setRedraw(true);
}
