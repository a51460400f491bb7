/*
 * Writes squelch codes and picked values into grid rows through the shared commit functions, which
 * handle the code's kind and the row's mode. Single codes go straight to commit_squelch_code,
 * while a replace first works out every row's new code and commits only when all are accepted.
 */
#include "grid/squelch_rows.h"

#include <algorithm>

#include "checks/row_commit.h"
#include "checks/squelch_cells.h"
#include "grid/cell_keys.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary/squelch_modes.h"

bool g_put_choice(const GridSessions& s, FlexGrid* grid, const QString& text,
                  bool whole_selection) {
    if (!grid || grid->Col() < 1) return false;
    const CellsCommit done =
        commit_current_cell(s.list, *grid, text, EntryFrom::Picked, whole_selection);
    if (!done.taken) tell_refusal(s.grid, done.refusal);
    return done.taken;
}

QString g_replace_squelch_codes(ListSession& list, FlexGrid& grid, const QString& find_text,
                                const QString& replacement) {
    const SquelchColumns cols = squelch_columns(grid);
    // An empty result also means there was nothing to do: no code column or no text to find.
    if (cols.code <= 0 || find_text.isEmpty()) return {};
    std::vector<std::pair<int, SquelchCode>> planned;
    for (int r = 1; r < grid.Rows(); ++r) {
        QString after = grid.TextMatrix(r, cols.code);
        after.replace(find_text, replacement, Qt::CaseSensitive);
        // Rows the replacement does not alter are skipped, so a code already there cannot stop the
        // replace.
        if (after == grid.TextMatrix(r, cols.code)) continue;
        const QString mode = cols.mode > 0 ? grid.TextMatrix(r, cols.mode) : QString();
        const SquelchEntry entry = squelch_code_entered(after, mode);
        if (!entry.code)
            return QStringLiteral("Replace stopped at row %1, nothing was replaced: %2")
                .arg(r)
                .arg(entry.refusal);
        // Only collected here; writing at once would leave earlier rows changed when a later one
        // refuses.
        planned.emplace_back(r, *entry.code);
    }
    for (const auto& [r, code] : planned) commit_squelch_code(list, grid, r, code);
    return {};
}

void g_fill_squelch_code(ListSession& list, FlexGrid& grid, int source, int target) {
    const SquelchColumns cols = squelch_columns(grid);
    if (cols.code <= 0) return;
    // squelch_cell reads the source as a code with its kind, which the plain cell text would not
    // carry.
    commit_squelch_code(list, grid, target, squelch_cell(grid, source, cols.code));
}

void g_put_squelch_code(ListSession& list, FlexGrid& grid, int row, const SquelchCode& code) {
    commit_squelch_code(list, grid, row, code);
}
