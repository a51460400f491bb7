#pragma once
// The routing of an editor window's grid and in-cell editor events into the engine, so every
// editor window wires its controls the same way: it installs an event filter on its grid view
// and editors and passes each key press here. Each route answers true when the control must
// not handle the key itself.

class FlexGrid;
class GridEditorHost;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct GridSessions;

// An editor window's in-cell editors.
struct CellEditorSet {
    QLineEdit* txt_conv = nullptr;     // the text editor
    QComboBox* cmb_conv = nullptr;     // the option combo
    QComboBox* ctc = nullptr;          // the tone combo
    QLabel* count_label = nullptr;     // the character-count label
    GridEditorHost* window = nullptr;  // whose hide_editboxes ends an edit
};

// A key on the grid: F2 activates the cell, Tab and Shift+Tab step one visible cell, any
// other key goes to quick entry and then, when it types a character, to start_cell_typing.
bool route_grid_key(const GridSessions& s, FlexGrid& grid, const QKeyEvent& event,
                    const CellEditorSet& editors);
// A key in the text editor, against the current grid.
bool route_text_editor_key(const GridSessions& s, const QKeyEvent& event,
                           const CellEditorSet& editors);
// A key in the option combo or the tone combo.
bool route_combo_key(const GridSessions& s, QComboBox* combo, const QKeyEvent& event,
                     const CellEditorSet& editors);
// The grid's cursor entered a cell (not one of the row numbers).
void route_grid_enter_cell(const GridSessions& s, FlexGrid& grid, const CellEditorSet& editors);
