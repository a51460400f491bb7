// Keyboard quick entry: the key table per column, the flag keys and the service-type cycle.
#include "grid/quick_entry.h"

#include "grid/grid_keys.h"
#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

namespace {

// These tests send single keys to g_grid_keydown and check the text the cell holds afterwards. Two
// tables pair a column header and key with the text before and after. The first runs on the
// channel layout, and the second runs once setup_tgrid has replaced that layout. The remaining
// tests cover what a table row cannot express: filling a selection, clearing Priority in other
// rows, stepping through service types, moving rows with Ctrl, and the squelch search. The cursor
// has to be in the right column before the key is sent, because the same key means different
// things in different columns.
struct QuickCase {
    const char* header;
    int key;
    const char* before;
    const char* after;
};

// Unlisted keys leave the cell as it was ("x" stands for an untouched cell).
const QuickCase kQuick[] = {
    {"Mode", 'A', "x", "AM"},
    {"Mode", 'F', "x", "FM"},
    {"Mode", 'N', "x", "NFM"},
    {"Mode", 'P', "x", "NFM"},
    {"Mode", 'T', "x", "AUTO"},
    {"Mode", 'U', "x", "AUTO"},
    {"Mode", 'O', "x", "AUTO"},
    {"Mode", 'W', "x", "x"},
    {"Mode", 'S', "x", "x"},
    {"SQ Mode", 'A', "x", "All"},
    {"SQ Mode", '0', "x", "All"},
    {"SQ Mode", 'C', "x", "CTCSS"},
    {"SQ Mode", 'T', "x", "CTCSS"},
    {"SQ Mode", 'D', "x", "DCS"},
    {"SQ Mode", 'P', "x", "P25"},
    {"SQ Mode", 'R', "x", "RAN"},
    // On one cell "S" begins a typed code (start_cell_typing), no quick value.
    {"SQ Code", 'S', "x", "x"},
    {"SQ Code", '1', "x", "x"},
    {"Delay Time", 'F', "x", "0"},
    {"Delay Time", '0', "x", "0"},
    {"Delay Time", '1', "x", "10"},
    {"Delay Time", 'D', "x", "2"},
    {"Delay Time", '2', "x", "2"},
    {"Delay Time", '3', "x", "30"},
    {"Delay Time", '5', "x", "5"},
    {"Delay Time", kKeyMinus, "", "-5"},
    {"Delay Time", kKeyPadMinus, "5", "-5"},
    {"Delay Time", kKeyMinus, "10", "-10"},
    {"Delay Time", kKeyMinus, "4", "4"},
    {"Volume Offset", '3', "x", "3"},
    {"Volume Offset", kKeyMinus, "", "-1"},
    {"Volume Offset", kKeyMinus, "2", "-2"},
    {"Volume Offset", kKeyMinus, "-2", "-2"},
    {"Volume Offset", '4', "x", "x"},
    {"Alert Light", 'F', "x", "Off"},
    {"Alert Light", 'M', "x", "Magenta"},
    {"Alert Light", 'Y', "x", "Yellow"},
    {"Alert Pattern", '1', "x", "On"},
    {"Alert Pattern", 'S', "x", "Slow Blink"},
    {"Alert Pattern", 'F', "x", "Fast Blink"},
    {"Alert Tone", 'F', "x", "Off"},
    {"Alert Tone", '7', "x", "7"},
    {"Alert Tone", kKeySpace, "On", "On"},
    {"Alert Tone", '0', "x", "x"},
    {"Alert Level", 'A', "x", "Auto"},
    {"Alert Level", '0', "x", "10"},
    {"Alert Level", '9', "x", "9"},
    {"Avoid", '0', "x", "Off"},
    {"Avoid", 'F', "x", "Off"},
    {"Avoid", kKeyPad1, "x", "On"},
    {"Avoid", 'N', "x", "On"},
    {"Avoid", kKeySpace, "", "On"},
    {"Avoid", kKeySpace, "On", "Off"},
    {"Avoid", kKeySpace, "Off", "On"},
    {"Avoid", 'A', "x", "x"},
    {"Attenuator", 'A', "x", "On"},
    {"Attenuator", kKeyPad0, "On", "Off"},
    {"Frequency", '1', "x", "x"},
    {"Alpha Tag", kKeySpace, "On", "Off"},
    {"Alpha Tag", 'A', "x", "x"},
};

// Kept apart from kQuick because these rows run only after the grid has been given the talkgroup
// layout. The letter A shows how the column decides: it gives "Analog" in AudioType and "Any" in
// DMR Tslot.
const QuickCase kTalkgroupQuick[] = {
    {"AudioType", 'A', "x", "Analog"},  {"AudioType", 'L', "x", "All"},
    {"AudioType", 'D', "x", "Digital"}, {"DMR Tslot", 'A', "x", "Any"},
    {"DMR Tslot", '2', "x", "2"},       {"DMR Tslot", '3', "x", "x"},
};

}  // namespace

TEST_F(GridTest, EachColumnTakesItsValueFromOneKey) {
    for (const QuickCase& c : kQuick) {
        go_to(2, QString::fromLatin1(c.header));
        // The starting text matters for keys that build on it. Space turns Avoid from "On" to
        // "Off" and from "Off" to "On", and minus turns a Delay Time of "5" into "-5" but leaves
        // "4" as it is.
        grid.setText(QString::fromLatin1(c.before));
        g_grid_keydown(&grid, c.key, 0);
        EXPECT_EQ(grid.Text(), QString::fromLatin1(c.after))
            << c.header << " key " << c.key << " on " << c.before;
        // Checked after every key, including those that change nothing. A fill style left on would
        // make a later setText write to a whole selection.
        EXPECT_EQ(grid.FillStyle(), kFlexFillSingle);
    }
    setup_tgrid(grid, grid_headers(), list_settings(), settings_store());
    for (const QuickCase& c : kTalkgroupQuick) {
        go_to(2, QString::fromLatin1(c.header));
        grid.setText(QString::fromLatin1(c.before));
        g_grid_keydown(&grid, c.key, 0);
        EXPECT_EQ(grid.Text(), QString::fromLatin1(c.after)) << c.header << " key " << c.key;
    }
    // Renaming the header of column 1 is enough to change what S does there, since the key's
    // meaning follows the header text in row 0.
    grid.setTextMatrix(0, 1, u"ColorCode"_s);
    grid.set_cursor(2, 1);
    g_grid_keydown(&grid, 'S', 0);
    EXPECT_EQ(grid.Text(), u"Srch"_s);
}

TEST_F(GridTest, AQuickValueFillsTheWholeSelectionAndMarksTheChange) {
    // The system number is chosen here so that the test knows which entry of system_changed to
    // look at afterwards.
    list_settings().current_system = 4;
    go_to(2, u"Mode"_s);
    // The selection covers rows 2 to 5. Row 6 lies just outside it and must stay empty.
    grid.setRowSel(5);
    g_grid_keydown(&grid, 'A', 0);
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(cell(r, u"Mode"_s), u"AM"_s) << r;
    EXPECT_EQ(cell(6, u"Mode"_s), QString());
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[4], -1);
    // The selection still spans four rows, so a plain setText now shows whether fill mode was
    // switched off: only the cursor's cell may take "FM", and row 3 keeps "AM".
    grid.setText(u"FM"_s);
    EXPECT_EQ(cell(3, u"Mode"_s), u"AM"_s) << "fill mode ends with the key";
}

TEST_F(GridTest, PriorityOnByKeyClearsTheOtherRows) {
    set_cell(5, u"Priority"_s, u"On"_s);
    // From an empty cell each of these keys, Space included, turns Priority on and clears the "On"
    // in row 5. That row is set again for every key because the key before has just cleared it.
    for (int key : {int(kKeySpace), int('1'), int('P'), int(kKeyPad1), int('N')}) {
        set_cell(5, u"Priority"_s, u"On"_s);
        go_to(2, u"Priority"_s);
        grid.setText(QString());
        g_grid_keydown(&grid, key, 0);
        EXPECT_EQ(cell(2, u"Priority"_s), u"On"_s) << key;
        EXPECT_EQ(cell(5, u"Priority"_s), QString()) << key;
    }
    set_cell(5, u"Priority"_s, u"On"_s);
    go_to(2, u"Priority"_s);
    // The starting text makes the difference for Space. On an empty cell it cleared row 5, but on
    // "Off" it only toggles its own cell, so two rows end up with "On".
    grid.setText(u"Off"_s);
    g_grid_keydown(&grid, kKeySpace, 0);
    EXPECT_EQ(cell(2, u"Priority"_s), u"On"_s);
    EXPECT_EQ(cell(5, u"Priority"_s), u"On"_s) << "the Space toggle clears nothing";
}

TEST_F(GridTest, ServiceTypesCycleByLetterPlusAndMinus) {
    go_to(2, u"Service Type"_s);
    // The steps build on each other, each starting from the text the one before left. No type
    // begins with Z, so the cell stays empty. "Transportation" is the last type, so plus wraps to
    // "Aircraft", the first, and minus wraps back. Repeating E walks through the types beginning
    // with E, and Space moves on to the next one.
    const std::pair<int, const char*> steps[] = {
        {'Z', ""},
        {'T', "Transportation"},
        {kKeyPadPlus, "Aircraft"},
        {kKeyPadMinus, "Transportation"},
        {'E', "Emergency Ops"},
        {'E', "EMS Dispatch"},
        {'E', "EMS-Tac"},
        {kKeySpace, "EMS-Talk"},
    };
    for (const auto& [key, value] : steps) {
        g_grid_keydown(&grid, key, 0);
        EXPECT_EQ(grid.Text(), QString::fromLatin1(value)) << "key " << key;
    }
    EXPECT_EQ(quick_service_types().size(), 28);
    EXPECT_EQ(quick_service_types().first(), u"Aircraft"_s);
    EXPECT_EQ(quick_service_types().last(), u"Transportation"_s);
}

TEST_F(GridTest, CtrlKeysMoveRowsAndLeaveCellsAlone) {
    set_cell(1, u"Frequency"_s, u"A"_s);
    set_cell(2, u"Frequency"_s, u"B"_s);
    go_to(2, u"Mode"_s);
    // Without Ctrl, U in the Mode column would write "AUTO". With it, row 2 trades places with row
    // 1, and the cursor follows its row and lands in column 1.
    g_grid_keydown(&grid, 'U', kCtrlMask);
    EXPECT_EQ(cell(1, u"Frequency"_s), u"B"_s);
    EXPECT_EQ(grid.selection(), (FlexRange{1, 1, 1, 1}));
    g_grid_keydown(&grid, 'U', kCtrlMask);
    EXPECT_EQ(prompts.beeps(), 1) << "row 1 cannot move up";
    g_grid_keydown(&grid, 'D', kCtrlMask);
    EXPECT_EQ(cell(2, u"Frequency"_s), u"B"_s);
    go_to(3, u"Mode"_s);
    // Neither key combination may write into the cell, which has been empty from the start.
    g_grid_keydown(&grid, 'C', kCtrlMask);
    g_grid_keydown(&grid, kKeyInsert, kAltMask);
    EXPECT_EQ(cell(3, u"Mode"_s), QString());
}

// "S" writes "Search" into every selected squelch-code cell; a row whose mode has no search
// gets the mode of the tone list that every such row is offered.
TEST_F(GridTest, QuickSearchGivesEveryRowAModeThatSearches) {
    // Row r gets modes[r - 1], so row 1 has no mode and row 6 has "RAN". The selection starts at
    // row 2, which leaves row 1 as a check that nothing outside it is written.
    const char* modes[] = {"", "All", "DCS", "P25", "DMR", "RAN"};
    for (int r = 1; r <= 6; ++r) set_cell(r, u"SQ Mode"_s, QString::fromLatin1(modes[r - 1]));
    go_to(2, u"SQ Code"_s);
    grid.setRowSel(6);
    g_grid_keydown(&grid, 'S', 0);
    QStringList after;
    // Each row is shown as code/mode. "All" and "RAN" become "CTCSS", while "DCS", "P25" and "DMR"
    // keep their mode.
    for (int r = 1; r <= 6; ++r) after << cell(r, u"SQ Code"_s) + u'/' + cell(r, u"SQ Mode"_s);
    EXPECT_EQ(after.join(u'|'), u"/|Search/CTCSS|Search/DCS|Search/P25|Search/DMR|Search/CTCSS"_s);
}
