#pragma once
// The column's choices: the option combo filled with the column's list, the set bar above the
// grid (option buttons for a short list, a drop-down for a long one, an entry box for a text
// column) and the grid popup's column commands.

#include <QString>

#include "checks/row_commit.h"

class FlexGrid;
class QComboBox;
struct GridSessions;

// Fills the combo with the column's option list (for "SQ Code" the list of the row's squelch
// mode) and rebuilds the set bar and the popup commands for the header. The grid, when
// given, marks the option button equal to the current cell.
void fill_cell_choices(const GridSessions& s, QComboBox* option_combo, const QString& header,
                       FlexGrid* grid, const QString& sq_mode);

// A set-bar value into every selected cell of the current grid, through the column's rule for
// a text from there (checks/row_commit.h): an option or list entry picked, or a text typed
// into the list's box. A refusal is said and nothing changes; false then.
bool g_setbar_write(const GridSessions& s, const QString& value,
                    EntryFrom from = EntryFrom::Picked);
// The set bar's entry box committed with Enter: the text as typed, read by the column's rule,
// into every selected cell of the current grid; false, and said, when the rule refuses it.
bool g_setbar_commit_text(const GridSessions& s, const QString& text);
