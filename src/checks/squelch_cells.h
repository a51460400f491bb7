#pragma once
// A grid row's squelch code: the "SQ Code" cell's text with the kind the cell carries
// (FlexGrid::cell_kind), beside the row's "SQ Mode". Every way a code enters a row passes here:
// a code with a kind of its own (picked from a list, read, imported) or a text typed or pasted,
// which takes its kind by squelch_code_entered. A code entered takes the mode its kind needs;
// a mode changed afterwards leaves the code and its kind alone, and the row is marked.

#include <QColor>
#include <QString>
#include <vector>

#include "core/squelch_code.h"
#include "platform/flex_grid.h"

// The back colour of a code whose row's mode does not take its kind.
inline const QColor kOtherKindCellColor(255, 214, 150);

// The columns of a grid's "SQ Mode" and "SQ Code" headers; -1 where the grid has none.
struct SquelchColumns {
    int mode = -1;
    int code = -1;
    bool ok() const { return mode > 0 && code > 0; }
};
SquelchColumns squelch_columns(const FlexGrid& grid);

SquelchCode squelch_cell(const FlexGrid& grid, int row, int code_col);
void put_squelch_cell(FlexGrid& grid, int row, int code_col, const SquelchCode& code);

// Row row is given code: the code cell takes it with its kind, and the mode cell, where the
// grid has one, the mode the kind needs (squelch_mode_fitted). True when a cell changed.
bool enter_squelch_code(FlexGrid& grid, int row, const SquelchColumns& cols,
                        const SquelchCode& code);
// A text typed or pasted into row's code cell, read by squelch_code_entered under the row's
// mode and entered; the row stays as it was and the refusal is given when it is refused, ""
// when it was entered.
QString enter_squelch_text(FlexGrid& grid, int row, const SquelchColumns& cols,
                           const QString& text);

// The row's code as a copy of it holds it: its text where the row's mode would read it back as
// the same kind, else its text with its kind's mark ("NAC=123" under CTCSS, "dPMR 12"), which
// squelch_code_entered reads back wherever it is pasted.
QString squelch_copy_text(const FlexGrid& grid, int row, const SquelchColumns& cols);

// Whether the row's code can be written as the row shows it: a code with a kind, one its
// mode holds (squelch_mode_holds).
bool squelch_row_fits(const FlexGrid& grid, int row, const SquelchColumns& cols);
// "NAC 123, which SQ Mode CTCSS does not take": what is wrong with a row's code; "" when the
// row fits.
QString squelch_row_fault(const FlexGrid& grid, int row, const SquelchColumns& cols);
// The rows from first to last whose code does not fit their mode.
std::vector<int> rows_of_unfit_codes(const FlexGrid& grid, int first, int last);

// Marks, from then on, every code cell of grid whose row does not fit: its colour, and a tip
// naming the code's kind and the mode.
void note_squelch_cells(FlexGrid& grid);
