#pragma once
// The grid engine's program-wide state: which grid is being edited, the in-cell edit's end
// mark, the quick-entry memory, the clipboard counts, and the checks the engine calls. The
// checks sit above this layer, so they come in as hooks that the checks library installs at
// start-up (install_grid_checks); an engine without them stores typed text as it is.

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "core/hook_slots.h"

class FlexGrid;
class GridEditorHost;
struct ShellState;
class QLineEdit;
class QWidget;

struct GridCheckHooks {
    // Checks and normalises text for the grid's current column and writes the result into
    // the current cell (every selected cell while the grid fills its selection); text
    // receives the result.
    std::function<void(FlexGrid& grid, QString& text)> g_check_cell;
    // Reduces clipboard text to what a grid cell may hold, TAB and line breaks kept.
    std::function<QString(const QString& text)> clean_paste_text;
    // The value text becomes in a column of header by the typed-value rule: text itself for
    // a column without one, nullopt when the rule reads nothing of it.
    std::function<std::optional<QString>(const QString& header, const QString& text)>
        check_cell_value;
    // The normalised frequency, or "" for a text that is none.
    std::function<QString(const QString& text)> check_frequency;

    std::vector<HookSlot> slots() const {
        return {ZORM_HOOK_SLOT(g_check_cell), ZORM_HOOK_SLOT(clean_paste_text),
                ZORM_HOOK_SLOT(check_cell_value), ZORM_HOOK_SLOT(check_frequency)};
    }
};

// An in-cell text edit from the moment its editor opens over a cell until the edit ends; the
// cell is where the check stores the editor's text however the user leaves it.
struct OpenTextEdit {
    QPointer<QLineEdit> editor;
    FlexGrid* grid = nullptr;
    int row = 0;
    int col = 0;
    GridEditorHost* window = nullptr;  // whose hide_editboxes hides the editor
};

struct GridState {
    FlexGrid* current_grid = nullptr;
    int current_conv_grid = -1;
    int current_trunk_grid = -1;
    int cell_edit_done = 0;          // 1 = an in-cell edit has just ended
    QPointer<QWidget> edit_textbox;  // the text box that owns the text Edit menu
    int service_type_last_key = 0;   // key that last picked a service type by its letter
    int service_type_index = 0;      // position last written by the service-type cycle
    int clip_row_count = 0;          // rows of the clipboard text below its first
    QString sort_mark;               // "^" after an ascending, "v" after a descending sort
    // The back colour of the even rows of every banded grid (the colour scheme sets it).
    QColor band_color = QColor(0xDE, 0xF4, 0xFF);
    GridCheckHooks checks;
    OpenTextEdit text_edit;
    // A refusal is being told: the message's taking of the focus ends no in-cell edit.
    bool telling_refusal = false;
    // The site editor's frequency grid while it is the active grid; the editors set it.
    std::function<FlexGrid*()> active_site_grid;
};

// The guard of a routine given no grid: one trace line, the time then the routine's name
// ("func " in front for a routine that returns a value) and " no_invoer".
void grid_trace_missing(ShellState& shell, const char* routine, bool returns_value);

// Runs the cell check installed in state, or stores the text unchecked when none is installed.
void run_cell_check(const GridState& state, FlexGrid& grid, QString& text);
