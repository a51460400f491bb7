#include "grid/squelch_rows.h"

#include <algorithm>

#include "checks/value_sets.h"
#include "grid/cell_editors.h"
#include "grid/grid_columns.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "vocabulary_ui/grid_headers.h"

namespace {

const QString kSquelchModeHeader = QStringLiteral("SQ Mode");

}  // namespace

void g_fit_squelch_mode(FlexGrid* grid, int row, const QString& offered) {
    if (!grid || row < 1 || row >= grid->Rows()) return;
    const int code_col = find_column(*grid, grid_headers().sq_code_column);
    const int mode_col = find_column(*grid, kSquelchModeHeader);
    if (code_col < 0 || mode_col < 0) return;
    const QString mode = grid->TextMatrix(row, mode_col);
    const QString fitted = squelch_mode_for(mode, grid->TextMatrix(row, code_col), offered);
    if (fitted == mode) return;
    grid->setTextMatrix(row, mode_col, fitted);
    mark_current_system_changed();
}

void g_fit_chosen_squelch(FlexGrid* grid, bool whole_selection) {
    if (!grid || grid->Col() < 1) return;
    if (grid->TextMatrix(0, grid->Col()) != grid_headers().sq_code_column) return;
    const int mode_col = find_column(*grid, kSquelchModeHeader);
    if (mode_col < 0) return;
    const QString offered = squelch_code_list_mode(grid->TextMatrix(grid->Row(), mode_col));
    const QString chosen = grid->Text();
    int first = grid->Row(), last = grid->Row();
    if (whole_selection) {
        first = std::min(grid->Row(), grid->RowSel());
        last = std::max(grid->Row(), grid->RowSel());
    }
    for (int r = first; r <= last; ++r)
        if (grid->TextMatrix(r, grid->Col()) == chosen) g_fit_squelch_mode(grid, r, offered);
}
