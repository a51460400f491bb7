#pragma once
// The keys the grid engine takes. A key press reaches it twice, as the desktop keyboard
// events did: first as a key-down code (which key: letters 65-90 whatever the Shift state,
// digits 48-57, keypad digits 96-105, keypad plus 107 and minus 109, the main minus 189,
// Space 32, Tab 9, Enter 13, Esc 27, arrows 37-40, Insert 45, Delete 46, F1-F12 112-123)
// with the shift state (bit 0 Shift, bit 1 Ctrl, bit 2 Alt), then, when the key types a
// character, as that character's code (see platform/key_codes.h: 8 Backspace, 9 Tab,
// 13 Enter, 27 Esc, otherwise the code-page byte).

#include <optional>

class QKeyEvent;

enum GridKeyCode : int {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyPad0 = 96,
    kKeyPad1 = 97,
    kKeyPadPlus = 107,
    kKeyPadMinus = 109,
    kKeyF2 = 113,
    kKeyMinus = 189,
};

enum GridShift : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

struct GridKey {
    int key_code = 0;  // 0 = a key the engine has no code for
    int shift = 0;
    bool backtab = false;          // Shift+Tab
    std::optional<int> char_code;  // set when the key types a character
};

GridKey translate_grid_key(const QKeyEvent& event);
