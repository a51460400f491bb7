#pragma once
// The keys typed on an editing grid and in its in-cell text editor: starting an edit by
// typing, the characters each column takes, committing with Tab and Enter, reverting with Esc,
// and the double click (or F2) that sorts by a header, toggles a flag or opens the editor.

#include <QString>

class FlexGrid;
class GridEditorHost;
class QComboBox;
class QLabel;
class QLineEdit;
struct GridSessions;
struct GridState;

// What the control that raised a typed key does with it.
enum class KeyVerdict { Keep, Drop };

// True for the headers whose cells are edited in the text editor.
bool is_text_edited_header(const QString& header);
// Whether a character code typed on a cell of a text-edited column may start its edit.
bool accepts_start_key(const QString& header, int key);
// Whether a character code may be typed while the column's text is edited.
bool accepts_edit_key(const QString& header, int key);

// A character typed on the grid: Enter moves one row down; on a text column an accepted
// character becomes the cell's text and opens the text editor, Backspace shortens the cell.
KeyVerdict start_cell_typing(const GridSessions& s, int key, FlexGrid* grid, QLineEdit* text_editor,
                             QComboBox* option_combo, QComboBox* tone_combo);
// A character typed in the option combo laid over a cell whose column takes typed text too (a
// squelch code): the list gives way to the text editor holding that character, as typing on
// the cell begins it, so a code is never the list's entry the keys happen to find. False, and
// the combo keeps the key, on any other column or key.
bool type_over_cell_combo(const GridSessions& s, int key, FlexGrid* grid, QLineEdit* text_editor,
                          GridEditorHost* window);
// The edit set of the current column (the set bar's entry box uses it too).
KeyVerdict filter_cell_key(FlexGrid* grid, int key);
// A character typed in the text editor: Tab and Enter store the editor's text through the
// column's rule (checks/row_commit.h) and move on; a text the rule refuses is said and stays
// in the editor. Any other accepted character goes into the editor alone: the cell is written
// once, when the edit is stored.
KeyVerdict handle_text_keypress(const GridSessions& s, QLineEdit* text_editor, int key,
                                FlexGrid* grid, GridEditorHost* window);
// A key down in the text editor: Esc ends the edit and leaves the cell as it was, Up and Down
// store the editor's text and move a row.
void handle_text_keydown(const GridSessions& s, QLineEdit* text_editor, int key_code,
                         FlexGrid* grid, GridEditorHost* window);
// Ends the open in-cell text edit as Return stores it, without moving the cursor: the
// editor's text through the column's rule into the cell the edit was opened on (a refusal is
// said, and the cell keeps what it held). A click
// elsewhere, the focus going to another window and a command run while the edit is open all
// end it so. Nothing without an open edit.
void g_end_text_edit(const GridSessions& s);
// Double click or F2: over the header row sorts by the current column; otherwise opens the
// column's editor, toggles a flag cell or cycles a two-state cell.
void activate_cell(const GridSessions& s, FlexGrid* grid, QLineEdit* text_editor,
                   QComboBox* option_combo, QLabel* count_label, QComboBox* tone_combo);
// Says why a text was refused, in a message during which a focus change is no end of an edit.
void tell_refusal(GridState& state, const QString& refusal);
