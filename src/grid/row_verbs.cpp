#include "grid/row_verbs.h"

#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"

namespace {

void select_data_row(FlexGrid& grid, int row) {
    grid.set_cursor(row, 1);
    grid.setRowSel(row);
    grid.setColSel(grid.Cols() - 1);
}

void swap_rows(FlexGrid& grid, int r, int other) {
    grid.setRedraw(false);
    select_data_row(grid, r);
    const QString text = grid.Clip();
    select_data_row(grid, other);
    const QString other_text = grid.Clip();
    grid.setClip(text);
    select_data_row(grid, r);
    grid.setClip(other_text);
    grid.set_cursor(other, 1);
    grid.setRedraw(true);
}

}  // namespace

void g_clear_column(FlexGrid* grid) {
    if (!grid_state().current_grid || !grid) {
        msg_box(QStringLiteral("Please click on a grid first."));
        return;
    }
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r) grid->setTextMatrix(r, grid->Col(), QString());
    grid->setRedraw(true);
}

void g_move_row_up(FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing("g_move_row_up", false);
        return;
    }
    if (grid->RowSel() != grid->Row() || grid->Row() <= 1) {
        beep();
        return;
    }
    swap_rows(*grid, grid->Row(), grid->Row() - 1);
}

void g_move_row_down(FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing("g_move_row_down", false);
        return;
    }
    if (grid->RowSel() != grid->Row()) return;
    if (grid->Row() >= grid->Rows() - 1) {
        beep();
        return;
    }
    swap_rows(*grid, grid->Row(), grid->Row() + 1);
}
