#pragma once
// What the grid engine needs of the windows around a grid. The editor windows implement
// GridEditorHost and the main window GridMainHost; the engine finds them through
// the shell state's work_form and main_form, so a window without the interface (or none at
// all) simply skips those steps. The engine decides every value; the windows only show it.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class FlexGrid;
class QWidget;
struct ShellState;

// The set bar above an editing grid, as one column wants it. Exactly one of the three panels
// is shown, or none for a column without a header. Measures are in twips.
struct SetBarButton {
    int left = 0;
    int width = 0;
    QString caption;
    bool selected = false;
    bool operator==(const SetBarButton&) const = default;
};

struct SetBarState {
    bool buttons_panel = false;  // the option buttons
    bool list_panel = false;     // the drop-down list
    bool text_panel = false;     // the entry box and its length label
    int list_panel_width = 0;
    int edit_text_width = 0;
    int edit_text_max_length = 0;  // the length label goes 50 twips right of the entry box
    QList<SetBarButton> buttons;
    QStringList list_entries;  // the drop-down's entries, ending with one empty entry
};

// The cell's rectangle in twips measured from the grid's own top-left corner, from the column
// widths and row heights alone (no scrolling).
QRect model_cell_rect_twips(const FlexGrid& grid);

class GridEditorHost {
  public:
    virtual ~GridEditorHost() = default;
    // Hides the in-cell editors, switches the active grid's drawing back on, empties status
    // panel 1 and enables the grid Edit menu's "Delete" again.
    virtual void hide_editboxes() = 0;
    // "FREQ" while the channel grids are shown, "TG" while the talkgroup grids are.
    virtual QString grid_kind_caption() const { return {}; }
    // The grid's index among the window's grids of its kind; -1 when it has none.
    virtual int grid_index(const FlexGrid& grid) const { return -1; }
    // The text of the system-type list of the selected bank ("Edacs" for an EDACS system).
    virtual QString system_type_text() const { return {}; }
    virtual int current_bank() const { return 0; }
    // The window's channel (talkgroup) grid of an index; nullptr when it has none.
    virtual FlexGrid* conv_grid(int index) { return nullptr; }
    virtual FlexGrid* trunk_grid(int index) { return nullptr; }
    // The channel lines the grid's department holds in the store (what its list file gave,
    // or what was stored since): whole-grid validation leaves those values as they are.
    virtual QStringList stored_lines(const FlexGrid& grid) const { return {}; }
    // The data row under the mouse pointer; 0 over the header row.
    virtual int mouse_row(const FlexGrid& grid) const { return -1; }
    // Where the current cell lies in the window, in twips: the place for an in-cell editor.
    virtual QRect cell_rect_twips(const FlexGrid& grid) const {
        return model_cell_rect_twips(grid);
    }
    virtual void focus_grid(FlexGrid& grid) {}
    // Opens the editor of the grid's current cell with the window's in-cell editors, as a
    // double click does.
    virtual void activate_current_cell(FlexGrid& grid) {}
    virtual void show_set_bar(const SetBarState& state) {}
    virtual void set_set_bar_visible(bool visible) {}
    virtual void set_edit_text(const QString& text) {}
};

class GridMainHost {
  public:
    virtual ~GridMainHost() = default;
    virtual void set_status_panel(int panel, const QString& text) {}
    // Shows the text Edit menu in place of the grid Edit menu, or the other way round.
    virtual void show_text_edit_menu(bool text_menu) {}
    // The grid Edit menu's "Delete", disabled while an in-cell text edit is open.
    virtual void set_grid_delete_enabled(bool enabled) {}
    // Items of the grid popup menu by index.
    virtual void set_popup_enabled(int item, bool enabled) {}
    virtual void set_popup_visible(int item, bool visible) {}
};

// The main window sits below the grid engine and cannot implement its interface; this
// carries the engine's decisions to it instead, to the main window shell records. It keeps
// nothing else, so the program holds one.
class MainWindowGridHost : public GridMainHost {
  public:
    explicit MainWindowGridHost(const ShellState& shell) : shell_(shell) {}
    void set_status_panel(int panel, const QString& text) override;
    void show_text_edit_menu(bool text_menu) override;
    void set_grid_delete_enabled(bool enabled) override;
    void set_popup_enabled(int item, bool enabled) override;
    void set_popup_visible(int item, bool visible) override;

  private:
    const ShellState& shell_;
};

// The hosts in force, of the windows shell records; nullptr when the window is missing or has no
// such interface. The main window's host is main_window_host when the main window has no
// interface of its own.
GridEditorHost* work_form_host(const ShellState& shell);
GridMainHost* main_form_host(const ShellState& shell, MainWindowGridHost& main_window_host);
