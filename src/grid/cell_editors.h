#pragma once
// The in-cell editors: an editor window's text box or option combo laid over the current
// cell. The column's header picks the editor; the engine places, fills and opens it, and
// handles the keys that end an edit in a combo and the type-ahead of editable combos.

#include <QString>
#include <optional>

class FlexGrid;
class GridEditorHost;
class QComboBox;
class QLineEdit;
struct GridSessions;
struct ListSettings;
struct ShellState;

// The text editor's maximum length for a text-edited header (the tag's by settings); nullopt
// for any other header.
std::optional<int> text_editor_max_length(const ListSettings& settings, const QString& header);
// True for the headers edited with the option combo.
bool is_cell_combo_header(const QString& header);

// Opens the current column's editor; a header without one shows "not defined:" and the header.
// A text editor opened by a typed key shows typed instead of the cell's text.
void open_cell_editor(const GridSessions& s, FlexGrid* grid, QComboBox* option_combo,
                      QLineEdit* text_editor, QComboBox* tone_combo,
                      const std::optional<QString>& typed = std::nullopt);
// Lays the text editor over the current cell with the column's length, the cell's text (or
// typed, what a key typed on the cell began) and the caret at its end, and gives it the focus.
void open_text_editor(const GridSessions& s, QLineEdit* text_editor, FlexGrid* grid,
                      const std::optional<QString>& typed = std::nullopt);
// Lays the option combo over the current cell (at least 1000 twips wide) showing the cell's
// text, and gives it the focus. The cell lies where the editor window shell works in puts it.
void place_cell_combo(const ShellState& shell, FlexGrid* grid, QComboBox* option_combo);

// KeyDown of an in-cell combo: Tab and Enter store the combo's text in the cell, Esc puts back
// the text the cell had when the cursor entered it; both end the edit.
void handle_combo_keydown(const GridSessions& s, QComboBox* combo, int key_code, FlexGrid* grid,
                          GridEditorHost* window);
// Type-ahead in an editable combo for a typed character code (8 = Backspace): completes the
// text to the first entry it begins, ignoring case, and selects the completed tail. Always 0:
// the combo must not insert the key itself.
int autocomplete_combo(QComboBox* combo, int key_code, int flag);

// The combo's text, and setting it (an uneditable combo selects the equal entry).
QString combo_text(const QComboBox* combo);
void set_combo_text(QComboBox* combo, const QString& text);
