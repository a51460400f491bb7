#pragma once
// The column's choices: the option combo filled with the column's list, the set bar above the
// grid (option buttons for a short list, a drop-down for a long one, an entry box for a text
// column) and the grid popup's column commands.

#include <QString>

class FlexGrid;
class QComboBox;
struct GridSessions;

// Fills the combo with the column's option list (for "SQ Code" the list of the row's squelch
// mode) and rebuilds the set bar and the popup commands for the header. The grid, when
// given, marks the option button equal to the current cell.
void fill_cell_choices(const GridSessions& s, QComboBox* option_combo, const QString& header,
                       FlexGrid* grid, const QString& sq_mode);

// A set-bar choice: the value goes into every selected cell of the current grid.
void g_setbar_write(const GridSessions& s, const QString& value);
// The set bar's entry box committed with Enter: the text goes through the cell check into
// every selected cell of the current grid.
void g_setbar_commit_text(const GridSessions& s, const QString& text);
