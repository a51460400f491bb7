/*
 * Reads and writes a row's squelch code as text plus kind, and fits the mode cell when a code is
 * entered. squelch_columns finds the two cells by their headers; a typed text is first turned into
 * a code under the row's mode, then takes the same path as a code of known kind. The fit check
 * asks whether the row's mode and code have an audio option form, and the fault text, the row list
 * and the cell notes all rest on it.
 */
#include "checks/squelch_cells.h"

#include <algorithm>

#include "listfiles/squelch_codes.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary/squelch_modes.h"

namespace {

// The search starts at column 1, so a column found is above 0 and the callers' tests for > 0 also
// turn away -1.
int header_column(const FlexGrid& grid, QLatin1String header) {
    for (int c = 1; c < grid.Cols(); ++c)
        if (grid.TextMatrix(0, c) == header) return c;
    return -1;
}

Squelch row_squelch(const FlexGrid& grid, int row, const SquelchColumns& cols) {
    return {cols.mode > 0 ? grid.TextMatrix(row, cols.mode) : QString(),
            squelch_cell(grid, row, cols.code)};
}

}  // namespace

SquelchColumns squelch_columns(const FlexGrid& grid) {
    return {header_column(grid, QLatin1String("SQ Mode")),
            header_column(grid, QLatin1String("SQ Code"))};
}

SquelchCode squelch_cell(const FlexGrid& grid, int row, int code_col) {
    SquelchCode code{SquelchKind(grid.cell_kind(row, code_col)), grid.TextMatrix(row, code_col)};
    // An empty cell is None whatever kind it carries, so two empty cells compare equal in
    // enter_squelch_code.
    if (code.text.isEmpty()) code.kind = SquelchKind::None;
    return code;
}

void put_squelch_cell(FlexGrid& grid, int row, int code_col, const SquelchCode& code) {
    grid.set_typed_text(row, code_col, code.text, code.text.isEmpty() ? 0 : int(code.kind));
}

bool enter_squelch_code(FlexGrid& grid, int row, const SquelchColumns& cols,
                        const SquelchCode& code) {
    if (cols.code <= 0) return false;
    bool changed = squelch_cell(grid, row, cols.code) != code;
    if (changed) put_squelch_cell(grid, row, cols.code, code);
    if (cols.mode > 0) {
        const QString mode = grid.TextMatrix(row, cols.mode);
        const QString fitted = squelch_mode_fitted(squelch_mode_spelling(mode), code.kind);
        // The fitted mode is compared with the cell's mode as squelch_mode_spelling gives it, so a
        // difference of spelling alone neither rewrites the cell nor counts as a change.
        if (fitted != squelch_mode_spelling(mode)) {
            grid.setTextMatrix(row, cols.mode, fitted);
            changed = true;
        }
    }
    return changed;
}

QString enter_squelch_text(FlexGrid& grid, int row, const SquelchColumns& cols,
                           const QString& text) {
    const QString mode = cols.mode > 0 ? grid.TextMatrix(row, cols.mode) : QString();
    const SquelchEntry entry = squelch_code_entered(text, mode);
    if (!entry.code) return entry.refusal;
    enter_squelch_code(grid, row, cols, *entry.code);
    return {};
}

QString squelch_copy_text(const FlexGrid& grid, int row, const SquelchColumns& cols) {
    const Squelch s = row_squelch(grid, row, cols);
    return squelch_code_text(s.code, s.mode);
}

bool squelch_row_fits(const FlexGrid& grid, int row, const SquelchColumns& cols) {
    if (cols.code <= 0) return true;
    return audio_option_form(row_squelch(grid, row, cols)).has_value();
}

QString squelch_row_fault(const FlexGrid& grid, int row, const SquelchColumns& cols) {
    if (squelch_row_fits(grid, row, cols)) return {};
    const Squelch s = row_squelch(grid, row, cols);
    QString what = QStringLiteral("SQ Code \"%1\" is %2").arg(s.code.text, squelch_fault(s));
    if (s.code.kind == SquelchKind::None)
        return what + QStringLiteral(": pick it from its list, or type it with its mark");
    const QString own = squelch_mode_of_kind(s.code.kind);
    const QString mode = squelch_mode_spelling(s.mode);
    // Another mode is advised only when the kind has one of its own and the row is not already on
    // it; otherwise the advice is another code.
    if (!own.isEmpty() && own != mode)
        return what + QStringLiteral(": choose SQ Mode %1, or another code").arg(own);
    return what + QStringLiteral(": choose another code");
}

std::vector<int> rows_of_unfit_codes(const FlexGrid& grid, int first, int last) {
    std::vector<int> rows;
    const SquelchColumns cols = squelch_columns(grid);
    if (cols.code <= 0) return rows;
    for (int r = std::max(first, 1); r <= last && r < grid.Rows(); ++r)
        if (!squelch_row_fits(grid, r, cols)) rows.push_back(r);
    return rows;
}

void note_squelch_cells(FlexGrid& grid) {
    grid.set_cell_notes([&grid](int r, int c) -> FlexGrid::CellNote {
        if (r < grid.FixedRows()) return {};
        // Looked up on each call, so the notes follow the grid's present headers.
        const SquelchColumns cols = squelch_columns(grid);
        if (c != cols.code) return {};
        const QString fault = squelch_row_fault(grid, r, cols);
        if (fault.isEmpty()) return {};
        return {kOtherKindCellColor, fault};
    });
}
