/*
 * Reads an entry completely before writing any cell of a column, so one refusal leaves that column
 * as it was. commit_cells clamps the rows, notes which of them lack a key in column 1, reads the
 * text and writes it, then hands those notes to finish, which fills defaults and marks the system.
 * Squelch codes are planned row by row in plan_codes because the row's mode matters; other columns
 * get one value for all rows. cell_entry_refusal runs the same reading without the writing.
 */
#include "checks/row_commit.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "checks/cell_check.h"
#include "checks/entered_rows.h"
#include "checks/squelch_cells.h"
#include "core/frequency.h"
#include "listfiles/list_session.h"
#include "listfiles/session_marks.h"
#include "platform/flex_grid.h"
#include "vocabulary/column_table.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary/squelch_modes.h"

namespace {

struct RowRange {
    int first = 0;
    int last = -1;
};

// Puts the ends in order and holds them to the data rows: 5 and 0 in a grid of 4 rows give 1 to 3.
// With no data row in reach, first ends up above last, which commit_cells takes as nothing to do.
RowRange data_rows(const FlexGrid& grid, int a, int b) {
    return {std::max(std::min(a, b), 1), std::min(std::max(a, b), grid.Rows() - 1)};
}

QString refusal_of(const QString& header, const QString& text) {
    const ColumnSpec& column = column_spec(header);
    QString hint;
    switch (column.check) {
        case CellCheck::Frequency:
            hint = QStringLiteral(
                "type a frequency in MHz within the scanner's bands, such as "
                "154.4300");
            break;
        case CellCheck::Talkgroup:
            hint = QStringLiteral("type the talkgroup as its system numbers it, such as 1234");
            break;
        case CellCheck::UnitId:
            hint = QStringLiteral("type the unit ID's number, 1 to 99999999");
            break;
        default:
            hint = column.kind == ColumnKind::Text ? QStringLiteral("type it again")
                                                   : QStringLiteral("pick one from its list (F2)");
            break;
    }
    return QStringLiteral("%1 \"%2\" cannot be read: %3.").arg(header, text.trimmed(), hint);
}

// What a column keeps of a typed text; nullopt when its rule reads nothing of it.
std::optional<QString> typed_value(const QString& header, const QString& text,
                                   const ListSettings& p) {
    switch (column_spec(header).kind) {
        case ColumnKind::List:
        case ColumnKind::Flag:
        case ColumnKind::Choice:
            return entered_cell_value(header, text, p);
        default:
            return check_cell_value(header, text, p);
    }
}

// The code each row takes, or the refusal of the first row that refuses it.
struct PlannedCodes {
    std::vector<std::pair<int, SquelchCode>> codes;
    QString refusal;
};

PlannedCodes plan_codes(const FlexGrid& grid, const RowRange& rows, const SquelchColumns& cols,
                        const QString& text, EntryFrom from) {
    PlannedCodes plan;
    const auto mode_of = [&](int r) {
        return cols.mode > 0 ? grid.TextMatrix(r, cols.mode) : QString();
    };
    if (from == EntryFrom::Picked) {
        // The list offered is the one of the current row's mode.
        const int at =
            grid.Row() >= rows.first && grid.Row() <= rows.last ? grid.Row() : rows.first;
        // With row 3 current in rows 2 to 4 the text is looked up in the list of row 3's mode;
        // with row 9 current, in that of row 2's. The code found goes to all the rows whatever
        // their modes, since enter_squelch_code later fits each mode to it.
        const SquelchCode picked = squelch_code_of_list(squelch_code_list_mode(mode_of(at)), text);
        if (squelch_kind_takes(picked.kind, picked.text)) {
            for (int r = rows.first; r <= rows.last; ++r) plan.codes.emplace_back(r, picked);
            return plan;
        }
    }
    // Each row reads the text under its own mode, so one text may give different codes. The first
    // refusal drops the codes planned so far; its row is named only when several rows are asked.
    for (int r = rows.first; r <= rows.last; ++r) {
        const SquelchEntry entry = squelch_code_entered(text, mode_of(r));
        if (!entry.code) {
            plan.codes.clear();
            plan.refusal = rows.first == rows.last
                               ? entry.refusal
                               : QStringLiteral("Row %1: %2").arg(r).arg(entry.refusal);
            return plan;
        }
        plan.codes.emplace_back(r, *entry.code);
    }
    return plan;
}

void finish(ListSession& list, FlexGrid& grid, const RowRange& rows,
            const std::vector<bool>& were_new, CellsCommit& out) {
    for (int r = rows.first; r <= rows.last; ++r) {
        const size_t i = size_t(r - rows.first);
        // A row counts as newly keyed when column 1 was empty before the write and holds text now,
        // so changing an existing key brings no defaults.
        if (i < were_new.size() && were_new[i] && !grid.TextMatrix(r, 1).isEmpty()) {
            show_new_row_defaults(grid, r, list.settings);
            out.changed = true;
        }
    }
    if (out.changed) mark_current_system_changed(list);
}

// Which of rows first to last have no key (frequency, talkgroup or unit ID) yet.
std::vector<bool> rows_without_key(const FlexGrid& grid, int first, int last) {
    std::vector<bool> out;
    for (int r = first; r <= last; ++r)
        out.push_back(r < grid.Rows() && grid.TextMatrix(r, 1).isEmpty());
    return out;
}

}  // namespace

CellsCommit commit_cells(ListSession& list, FlexGrid& grid, int first, int last, int col,
                         const QString& text, EntryFrom from) {
    CellsCommit out;
    const RowRange rows = data_rows(grid, first, last);
    if (col < 1 || col >= grid.Cols() || rows.first > rows.last) return out;
    const QString header = grid.TextMatrix(0, col);
    // Must be taken before any write: afterwards a row just given its key looks like an old one,
    // and finish would skip its defaults.
    const std::vector<bool> were_new = rows_without_key(grid, rows.first, rows.last);

    if (column_spec(header).check == CellCheck::SquelchCode) {
        const SquelchColumns cols{squelch_columns(grid).mode, col};
        const PlannedCodes plan = plan_codes(grid, rows, cols, text, from);
        if (!plan.refusal.isEmpty()) return {false, false, plan.refusal};
        for (const auto& [r, code] : plan.codes)
            if (enter_squelch_code(grid, r, cols, code)) out.changed = true;
        finish(list, grid, rows, were_new, out);
        return out;
    }

    std::optional<QString> value = text;
    // A picked text skips the column's rule, so only a typed one can be refused here.
    if (from == EntryFrom::Typed) value = typed_value(header, text, list.settings);
    if (!value) return {false, false, refusal_of(header, text)};
    // A site's frequency as its records hold it, as the site is shown when read.
    if (column_spec(header).check == CellCheck::Frequency && is_site_frequency_grid(grid))
        if (const std::optional<Frequency> f = Frequency::from_mhz_text(*value))
            value = f->site_text();
    for (int r = rows.first; r <= rows.last; ++r) {
        // The same text in a cell of non-zero kind is still written and counts as a change; only
        // an equal cell of kind 0 is skipped.
        if (grid.TextMatrix(r, col) == *value && grid.cell_kind(r, col) == 0) continue;
        grid.setTextMatrix(r, col, *value);
        out.changed = true;
    }
    finish(list, grid, rows, were_new, out);
    return out;
}

QString cell_entry_refusal(const ListSession& list, const FlexGrid& grid, int row, int col,
                           const QString& text, EntryFrom from) {
    if (col < 1 || col >= grid.Cols() || row < 1 || row >= grid.Rows()) return {};
    const QString header = grid.TextMatrix(0, col);
    if (column_spec(header).check == CellCheck::SquelchCode)
        return plan_codes(grid, {row, row}, {squelch_columns(grid).mode, col}, text, from).refusal;
    // Outside the squelch column a picked text is accepted unread, as in commit_cells.
    if (from == EntryFrom::Picked || typed_value(header, text, list.settings)) return {};
    return refusal_of(header, text);
}

CellsCommit commit_current_cell(ListSession& list, FlexGrid& grid, const QString& text,
                                EntryFrom from, bool whole_selection) {
    if (!whole_selection)
        return commit_cells(list, grid, grid.Row(), grid.Row(), grid.Col(), text, from);
    CellsCommit out;
    const int left = std::min(grid.Col(), grid.ColSel()),
              right = std::max(grid.Col(), grid.ColSel());
    // Goes left to right, so a key in column 1 brings the row's defaults first and the later
    // columns then overwrite them with the text. Each column is all or nothing by itself: a
    // refusal in column 3 stops there, and changed still tells of columns 1 and 2.
    for (int c = left; c <= right; ++c) {
        const CellsCommit one = commit_cells(list, grid, grid.Row(), grid.RowSel(), c, text, from);
        out.changed = out.changed || one.changed;
        if (!one.taken) return {false, out.changed, one.refusal};
    }
    return out;
}

// The code brings its kind, so no text is read and there is no refusal to report; false also
// covers a grid without a code column and a row outside the data.
bool commit_squelch_code(ListSession& list, FlexGrid& grid, int row, const SquelchCode& code) {
    const SquelchColumns cols = squelch_columns(grid);
    if (cols.code <= 0 || row < 1 || row >= grid.Rows()) return false;
    const std::vector<bool> were_new = rows_without_key(grid, row, row);
    CellsCommit out;
    out.changed = enter_squelch_code(grid, row, cols, code);
    finish(list, grid, {row, row}, were_new, out);
    return out.changed;
}
