#pragma once
// The window side of editing a grid in place, shared by the editor windows that own editing
// grids: the text editor and the list editor laid over the current cell, the set bar above
// the grid, the two focus traps around the grid, and the wiring of every grid event into the
// grid engine. The engine decides; these controls only carry its decisions out.

#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <vector>

class SettingsStore;
struct ListSettings;

#include "editors/editor_sessions.h"
#include "grid/grid_events.h"
#include "grid/grid_host.h"
#include "shell/shell_state.h"

class FlexGrid;
class FlexGridView;
class GridEditorHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
struct GridState;
struct SetBarState;

class CellEditControls : public QObject {
    Q_OBJECT
  public:
    struct Options {
        bool alert_tone_buttons = false;       // the "A1" to "A9" panel of the channel grid
        bool setbar_tab_commits = false;       // Tab in the set bar's list writes like Enter
        bool setbar_length_in_status = false;  // the set bar's text length also in panel 3
    };

    // Creates the controls as children of window; host is the window's engine interface and
    // sessions the window's.
    CellEditControls(QWidget* window, GridEditorHost* host, const EditorSessions& sessions,
                     Options options);

    QLineEdit* txt_conv = nullptr;
    QComboBox* cmb_conv = nullptr;
    QComboBox* ctc = nullptr;        // the tone list; no column of these grids opens it
    QLabel* length_label = nullptr;  // Label10(1): written by the engine, never shown
    std::array<QWidget*, 5> editpic{};
    std::array<QRadioButton*, 9> opt_setbar{};
    QComboBox* cmb_setbar = nullptr;
    QWidget* Picture1 = nullptr;  // "A1" to "A9"
    std::array<QPushButton*, 9> Command1{};
    QLineEdit* edit_text = nullptr;
    QLabel* Label3 = nullptr;
    QWidget* picprev = nullptr;
    QWidget* picnext = nullptr;

    // The grid the list editor writes into; unset or nullptr: none.
    std::function<FlexGrid*()> list_grid;

    // Wires a grid of the window; conventional marks the window's channel grids (convgrid),
    // whose drawing hide_editboxes switches back on.
    void attach(FlexGridView* view, bool conventional);
    // The in-cell editors are laid over this grid from now on.
    void place_editors_on(FlexGridView* view);
    FlexGridView* view_of(const FlexGrid* grid) const;
    // The grid in front of the window changed or was refilled: the set bar shows its current
    // cell when it is the grid being edited, else nothing.
    void show_set_bar_of(FlexGridView* front);
    CellEditorSet editor_set() const;

    // The window's hide_editboxes: the in-cell editors hidden and cleared, the channel grid's
    // drawing on, status panel 1 emptied and the grid Edit menu's "Delete" enabled.
    void hide_editboxes();

    // What the window answers to the engine.
    QRect cell_rect_twips(const FlexGrid& grid) const;
    int mouse_row(const FlexGrid& grid) const;
    void focus_grid(FlexGrid& grid);
    void activate_current_cell(FlexGrid& grid);
    void show_set_bar(const SetBarState& state);
    void set_set_bar_visible(bool visible);
    void set_edit_text(const QString& text);

    // Event handlers, named after the controls.
    void cmb_conv_Click();                 // the in-cell choice box: the choice into the cell
    void opt_setbar_MouseDown(int index);  // an option of the set bar written into the cell
    void cmb_setbar_Click();               // the set bar's choice written into the cell
    void picnext_GotFocus();               // the focus trap after the grid: one cell on
    void picprev_GotFocus();               // the focus trap before the grid: one cell back

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_set_bar(QWidget* window);
    bool grid_view_event(FlexGridView* view, QEvent* event);
    bool editor_event(QObject* watched, QEvent* event);
    void grid_enter_cell(FlexGridView* view);
    void grid_leave_cell(FlexGridView* view);
    void text_editor_lost_focus();
    void list_editor_lost_focus();
    void write_setbar_text();
    // Return in the set bar's list box: the text typed there, as typed.
    void write_setbar_entry();
    // Takes the focus off an in-cell editor before it is hidden, so it lands on the grid and
    // not on whatever control follows the editor.
    void park_focus();

    QWidget* window_ = nullptr;
    GridEditorHost* host_ = nullptr;
    // The window's: its shell's refills suppress the cell-entry steps there, and its grid
    // state holds the current grid and the open in-cell edit.
    const EditorSessions sessions_;
    Options options_;
    std::vector<FlexGridView*> views_;
    std::vector<FlexGridView*> conv_views_;
    int mouse_row_ = -1;  // the row under the mouse at its last event; 0 = the header row
    bool hiding_ = false;
};

// Runs f, which refills or reshapes an editing grid, without the cell-entry steps a user's
// move runs.
template <typename F>
void without_cell_entry(ShellState& s, F&& f) {
    const int before = s.suppress_enter_cell;
    s.suppress_enter_cell = 1;
    f();
    s.suppress_enter_cell = before;
}

// The focus traps' step in the current grid of g: one visible cell on (or back), wrapping to
// the next (previous) row; the cursor stays on the last visible cell. Nothing while an in-cell
// edit has just ended or without a visible current grid.
void focus_trap_step(GridState& g, bool forward);

// The length of a name or cell text being typed, as the status bar shows it: "13 characters".
QString typed_length_text(qsizetype length);

// The widths of columns 1 to the last into the column-width table as kind 0 (a column headed
// "hiddensort" as 0).
void record_column_widths(ListSettings& settings, const FlexGrid& grid);
// The widths of columns 1 to the last as settings "colwidth" value_prefix + column.
void save_column_widths(const FlexGrid& grid, const QString& value_prefix, SettingsStore& settings);

// The grid engine's window calls that an editor hands straight to its in-cell editing
// controls; the department and unit-ID editors share them.
class CellEditHost : public GridEditorHost {
  public:
    CellEditControls& cell_controls() { return *cells_; }

    // The in-cell editing controls under the names other windows reach them by.
    QLineEdit* txt_conv = nullptr;
    QComboBox* cmb_conv = nullptr;
    QComboBox* ctc = nullptr;
    std::map<int, QLabel*> Label10;  // 1: the length label
    std::array<QWidget*, 5> editpic{};
    std::array<QRadioButton*, 9> opt_setbar{};
    QComboBox* cmb_setbar = nullptr;
    QWidget* Picture1 = nullptr;
    std::array<QPushButton*, 9> Command1{};
    QLineEdit* edit_text = nullptr;
    QLabel* Label3 = nullptr;
    QWidget* picprev = nullptr;
    QWidget* picnext = nullptr;

    int mouse_row(const FlexGrid& grid) const override;
    QRect cell_rect_twips(const FlexGrid& grid) const override;
    void focus_grid(FlexGrid& grid) override;
    void activate_current_cell(FlexGrid& grid) override;
    void show_set_bar(const SetBarState& state) override;
    void set_set_bar_visible(bool visible) override;
    void set_edit_text(const QString& text) override;

  protected:
    // Takes the names above from the controls cells_ made.
    void bind_cell_controls();
    CellEditControls* cells_ = nullptr;  // a child of the window
};
