/*
 * Translates Qt key events into the engine's key codes and characters and passes them to the
 * handler for the control that has the focus. One event can carry a key code, a character or both,
 * and the code is handled before the character. The returned bool tells the calling window whether
 * to keep the key from the control.
 */
#include "grid/grid_events.h"

#include <QComboBox>
#include <QKeyEvent>

#include "grid/cell_editors.h"
#include "grid/cell_keys.h"
#include "grid/grid_keys.h"
#include "grid/grid_navigation.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/quick_entry.h"
#include "platform/flex_grid.h"

bool route_grid_key(const GridSessions& s, FlexGrid& grid, const QKeyEvent& event,
                    const CellEditorSet& e) {
    const GridKey key = translate_grid_key(event);
    if (key.key_code == kKeyF2) {
        activate_cell(s, &grid, e.txt_conv, e.cmb_conv, e.count_label, e.ctc);
        return true;
    }
    if (key.key_code == kKeyTab) {
        // Either sign of a backward step counts, the backtab flag or a held Shift.
        g_step_cell(&grid, !key.backtab && !(key.shift & kShiftMask));
        return true;
    }
    if (key.key_code != 0) g_grid_keydown(s, &grid, key.key_code, key.shift);
    // Keys that type nothing go back to the grid for its own handling, even after quick entry has
    // seen them.
    if (!key.char_code) return false;
    start_cell_typing(s, *key.char_code, &grid, e.txt_conv, e.cmb_conv, e.ctc);
    return true;
}

bool route_text_editor_key(const GridSessions& s, const QKeyEvent& event, const CellEditorSet& e) {
    FlexGrid* grid = s.grid.current_grid;
    const GridKey key = translate_grid_key(event);
    // The key-down step needs a current grid; the character step below runs without one.
    if (grid && key.key_code != 0) handle_text_keydown(s, e.txt_conv, key.key_code, grid, e.window);
    if (!key.char_code) return false;
    return handle_text_keypress(s, e.txt_conv, *key.char_code, grid, e.window) == KeyVerdict::Drop;
}

bool route_combo_key(const GridSessions& s, QComboBox* combo, const QKeyEvent& event,
                     const CellEditorSet& e) {
    const GridKey key = translate_grid_key(event);
    handle_combo_keydown(s, combo, key.key_code, s.grid.current_grid, e.window);
    // These three keys are withheld from the combo, while others, such as the arrows, still reach
    // it.
    return key.key_code == kKeyTab || key.key_code == kKeyEnter || key.key_code == kKeyEscape;
}

void route_grid_enter_cell(const GridSessions& s, FlexGrid& grid, const CellEditorSet& e) {
    if (grid.Col() == 0) return;
    enter_cell(s, &grid, e.txt_conv, e.cmb_conv, e.count_label);
}
