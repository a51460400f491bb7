/*
 * Sorts a grid by one column, flipping the direction kept in the shared sort_mark on each valid
 * call. Redraw is off while sorting, and the rows are banded again afterwards because their order
 * may have changed.
 */
#include "grid/sort_verbs.h"

#include "grid/grid_rows.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "vocabulary/column_table.h"

int g_get_sort_kind(const QString& header) {
    return column_spec(header).numeric_sort ? 0 : -1;
}

void g_sort_column(const GridSessions& s, FlexGrid* grid, int column, int text_flag) {
    GridState& state = s.grid;
    if (!grid) return;
    grid->setCol(column);
    grid->setColSel(column);
    grid->setRedraw(false);
    // A column outside the data columns leaves the order and the mark alone, but the rows are
    // still banded.
    if (column >= 1 && column < grid->Cols()) {
        QString& mark = state.sort_mark;
        // Only "^" leads to a descending sort, so an empty mark starts ascending and becomes "^";
        // the next call sorts descending and sets "v".
        const bool descending = mark == u"^";
        mark = descending ? QStringLiteral("v") : QStringLiteral("^");
        if (text_flag != 0)
            grid->setSort(descending ? kFlexSortStringNoCaseDescending
                                     : kFlexSortStringNoCaseAscending);
        else
            grid->setSort(descending ? kFlexSortNumericDescending : kFlexSortNumericAscending);
        mark_current_system_changed(s.list);
    }
    grid->setRedraw(true);
    g_band_rows_with(s.shell, state, grid, false, false);
}
