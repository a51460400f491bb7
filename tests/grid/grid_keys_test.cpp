// Qt key events turned into the engine's key codes, and their routing on a grid.
#include "grid/grid_keys.h"

#include <QKeyEvent>

#include "grid/grid_events.h"
#include "grid_fixture.h"

using namespace Qt::StringLiterals;

// Checks how Qt key events become the engine's key codes and how a grid acts on them. Translation
// yields a key code, a mask of modifier keys and, for keys that type something, a character code.
// Routing then takes the event to quick entry, the cell editor or a cursor step, depending on the
// column under the cursor, and its result tells whether the event was used up.
TEST(GridKeys, QtKeysBecomeKeyDownAndCharacterCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        int key_code;
        int shift;
        int char_code;  // -1 = the key types no character
    };
    // The key code names the key and not the character: "a" and "A" both give 65, while the
    // keypad's 1, plus and minus have codes of their own. Ctrl+U types the control character 21.
    // Backtab comes without text but must still act as Tab with Shift, so it gets character 9.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 65, 0, 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, kShiftMask, 'A'},
        {Qt::Key_U, Qt::ControlModifier, "\x15", 85, kCtrlMask, 21},
        {Qt::Key_5, Qt::NoModifier, "5", 53, 0, '5'},
        {Qt::Key_1, Qt::KeypadModifier, "1", kKeyPad1, 0, '1'},
        {Qt::Key_Plus, Qt::KeypadModifier, "+", kKeyPadPlus, 0, '+'},
        {Qt::Key_Minus, Qt::KeypadModifier, "-", kKeyPadMinus, 0, '-'},
        {Qt::Key_Minus, Qt::NoModifier, "-", kKeyMinus, 0, '-'},
        {Qt::Key_Space, Qt::NoModifier, " ", kKeySpace, 0, ' '},
        {Qt::Key_Tab, Qt::NoModifier, "\t", kKeyTab, 0, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", kKeyTab, kShiftMask, 9},
        {Qt::Key_Return, Qt::NoModifier, "\r", kKeyEnter, 0, 13},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", kKeyEscape, 0, 27},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", kKeyBackspace, 0, 8},
        {Qt::Key_Up, Qt::NoModifier, "", kKeyUp, 0, -1},
        {Qt::Key_Down, Qt::NoModifier, "", kKeyDown, 0, -1},
        {Qt::Key_F2, Qt::NoModifier, "", kKeyF2, 0, -1},
        {Qt::Key_Insert, Qt::AltModifier, "", kKeyInsert, kAltMask, -1},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text));
        const GridKey k = translate_grid_key(e);
        EXPECT_EQ(k.key_code, c.key_code) << c.key;
        EXPECT_EQ(k.shift, c.shift) << c.key;
        EXPECT_EQ(k.char_code.value_or(-1), c.char_code) << c.key;
    }
}

TEST_F(GridTest, GridKeysReachQuickEntryTypingAndTheTabStep) {
    const CellEditorSet editors{&host.txt_conv, &host.cmb_conv, &host.ctc, &host.count_label,
                                &host};
    go_to(2, u"Mode"_s);
    // In the Mode column a typed letter picks a value directly, so "a" writes AM without an
    // editor.
    EXPECT_TRUE(route_grid_key(grid, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s),
                               editors));
    EXPECT_EQ(grid.Text(), u"AM"_s);

    EXPECT_TRUE(route_grid_key(
        grid, QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, u"\t"_s), editors));
    EXPECT_EQ(grid.Col(), col_of(u"SQ Mode"_s));

    go_to(2, u"Avoid"_s);
    // On the empty Avoid cell F2 sets "On" at once.
    route_grid_key(grid, QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier), editors);
    EXPECT_EQ(grid.Text(), u"On"_s);

    go_to(2, u"Frequency"_s);
    // Frequency is free text, so the first key opens the text box and must not get lost: the box
    // already holds the 4.
    route_grid_key(grid, QKeyEvent(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, u"4"_s), editors);
    EXPECT_EQ(host.txt_conv.text(), u"4"_s);
    // The host window is not shown in this test, so isVisible() would be false. isVisibleTo asks
    // whether the box would show along with its host.
    EXPECT_TRUE(host.txt_conv.isVisibleTo(&host));
    EXPECT_FALSE(
        route_grid_key(grid, QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier), editors))
        << "arrows stay with the grid view";
}
