#pragma once
// The grid verbs that put a squelch code into rows: each gives the code the kind of where it
// came from (the list the row's mode offered, the row it was filled from, the series), and the
// row the mode the kind needs (checks/squelch_cells.h).

#include <QString>

#include "core/squelch_code.h"

class FlexGrid;
struct GridSessions;
struct ListSession;

// A choice (an option list's entry, a set-bar value, a quick key's value) written into the
// current cell, or into every selected cell when whole_selection is set. On the squelch-code
// column the choice is a code of the list the current row's mode offers (a text that is none of
// its entries is read as typed), entered into each row with its kind; any other column takes
// the text. False, the cells as they were and the reason said, when a squelch text is refused.
// The squelch-code column is the one s's grid headers name; a code entered marks the current
// system of s's list changed.
bool g_put_choice(const GridSessions& s, FlexGrid* grid, const QString& text, bool whole_selection);
// Replace in the squelch-code column: each changed text enters as typed under its row's mode
// (checks/squelch_cells.h). When a row refuses its new text nothing is replaced, and the
// refusal is given with the row's number; "" when every row took its text.
QString g_replace_squelch_codes(ListSession& list, FlexGrid& grid, const QString& find_text,
                                const QString& replacement);

// Row target is given row source's squelch code with its kind, and the mode it needs.
void g_fill_squelch_code(ListSession& list, FlexGrid& grid, int source, int target);
// Row row is given code, and the mode its kind needs.
void g_put_squelch_code(ListSession& list, FlexGrid& grid, int row, const SquelchCode& code);
