#include "grid/squelch_rows.h"

#include <algorithm>

#include "checks/squelch_cells.h"
#include "grid/cell_editors.h"
#include "grid/grid_sessions.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary/squelch_modes.h"

bool g_put_choice(const GridSessions& s, FlexGrid* grid, const QString& text,
                  bool whole_selection) {
    if (!grid || grid->Col() < 1) return false;
    int first = grid->Row(), last = grid->Row();
    if (whole_selection) {
        first = std::min(grid->Row(), grid->RowSel());
        last = std::max(grid->Row(), grid->RowSel());
    }
    const SquelchColumns cols{squelch_columns(*grid).mode, grid->Col()};
    if (grid->TextMatrix(0, grid->Col()) != s.grid_headers.sq_code_column || cols.mode < 0) {
        if (whole_selection) grid->setFillStyle(kFlexFillRepeat);
        grid->setText(text);
        grid->setFillStyle(kFlexFillSingle);
        return true;
    }
    const QString row_mode = grid->TextMatrix(grid->Row(), cols.mode);
    const QString list_mode = squelch_code_list_mode(row_mode);
    SquelchCode code = squelch_code_of_list(list_mode, text);
    if (!squelch_kind_takes(code.kind, code.text)) {
        const SquelchEntry typed = squelch_code_entered(text, row_mode);
        if (!typed.code) {
            msg_box(typed.refusal, MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
        code = *typed.code;
    }
    for (int r = first; r <= last; ++r)
        if (enter_squelch_code(*grid, r, cols, code)) mark_current_system_changed(s.list);
    return true;
}

QString g_replace_squelch_codes(ListSession& list, FlexGrid& grid, const QString& find_text,
                                const QString& replacement) {
    const SquelchColumns cols = squelch_columns(grid);
    if (cols.code <= 0 || find_text.isEmpty()) return {};
    std::vector<std::pair<int, SquelchCode>> planned;
    for (int r = 1; r < grid.Rows(); ++r) {
        QString after = grid.TextMatrix(r, cols.code);
        after.replace(find_text, replacement, Qt::CaseSensitive);
        if (after == grid.TextMatrix(r, cols.code)) continue;
        const QString mode = cols.mode > 0 ? grid.TextMatrix(r, cols.mode) : QString();
        const SquelchEntry entry = squelch_code_entered(after, mode);
        if (!entry.code)
            return QStringLiteral("Replace stopped at row %1, nothing was replaced: %2")
                .arg(r)
                .arg(entry.refusal);
        planned.emplace_back(r, *entry.code);
    }
    for (const auto& [r, code] : planned)
        if (enter_squelch_code(grid, r, cols, code)) mark_current_system_changed(list);
    return {};
}

void g_fill_squelch_code(ListSession& list, FlexGrid& grid, int source, int target) {
    const SquelchColumns cols = squelch_columns(grid);
    if (cols.code <= 0) return;
    if (enter_squelch_code(grid, target, cols, squelch_cell(grid, source, cols.code)))
        mark_current_system_changed(list);
}

void g_put_squelch_code(ListSession& list, FlexGrid& grid, int row, const SquelchCode& code) {
    if (enter_squelch_code(grid, row, squelch_columns(grid), code))
        mark_current_system_changed(list);
}
