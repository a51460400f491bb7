/*
 * Turns a Qt key event into the key-down code, shift bits and character that the grid engine works
 * with. translate_grid_key takes the key-down code from key_down_code and the character from
 * ansi_key_code, and neither result depends on the other.
 */
#include "grid/grid_keys.h"

#include <QKeyEvent>

#include "platform/key_codes.h"

namespace {

int key_down_code(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    // Qt gives a letter key the same value in either case, so Key_C yields 65 + 2 = 67 with or
    // without Shift. That is why g_grid_keydown can compare with 'C'.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    // Key_7 yields 48 + 7 = 55 on the main row and 96 + 7 = 103 on the keypad.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return (keypad ? kKeyPad0 : 48) + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return kKeyBackspace;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return kKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Insert:
            return kKeyInsert;
        case Qt::Key_Delete:
            return kKeyDelete;
        case Qt::Key_Plus:
            return keypad ? kKeyPadPlus : 187;
        case Qt::Key_Minus:
            return keypad ? kKeyPadMinus : kKeyMinus;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        default:
            return 0;
    }
}

}  // namespace

GridKey translate_grid_key(const QKeyEvent& e) {
    GridKey key;
    key.key_code = key_down_code(e);
    const Qt::KeyboardModifiers m = e.modifiers();
    key.backtab = e.key() == Qt::Key_Backtab;
    // Key_Backtab counts as Shift even when the event carries no Shift modifier. Ctrl+Shift gives
    // 1 | 2 = 3.
    key.shift = ((m & Qt::ShiftModifier) || key.backtab ? kShiftMask : 0) |
                (m & Qt::ControlModifier ? kCtrlMask : 0) | (m & Qt::AltModifier ? kAltMask : 0);
    key.char_code = ansi_key_code(e);
    // Replaces whatever ansi_key_code returned, so Tab and Shift+Tab differ by backtab and the
    // Shift bit.
    if (key.backtab) key.char_code = kKeyTab;
    return key;
}
