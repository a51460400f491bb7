// Typing on the grid and in the text editor, commit and revert, and double-click toggles.
#include "grid/cell_keys.h"

#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

namespace {

// Exercises keyboard entry and double-clicks on grid cells. A table-driven suite compares the
// character sets of accepts_start_key and accepts_edit_key with expected code ranges. The fixture
// tests follow one edit: start_cell_typing opens the text editor over the cursor cell, then
// handle_text_keypress and handle_text_keydown store, abandon or pass on what is typed, while
// activate_cell plays the double-click. Grid, editor and list settings are shared through the
// fixture, and the handlers work on the current cell, so go_to has to come before the key.
struct Codes {
    int first;
    int last;
};

struct KeySetCase {
    const char* name;
    bool start;  // the start set of a cell (else the edit set of its text)
    std::vector<const char*> headers;
    // Both ends of a range count: {45, 46} is '-' and '.', and {48, 57} the ten digits. An empty
    // list means that every code must be refused, {0, 255} that none of the code page is.
    std::vector<Codes> accepted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeySetCase. The prefix tells apart rows that share a name, such as the two called "frequency".
void PrintTo(const KeySetCase& c, std::ostream* os) {
    *os << (c.start ? "start " : "edit ") << c.name;
}

// One header can stand in a start row and an edit row with different sets. Esc (27), for example,
// may start a Frequency cell but is outside that column's edit set, where {0, 24} ends below it.
const KeySetCase kKeySets[] = {
    {"frequency",
     true,
     {"Frequency", "Start Frequency", "End Frequency", "Offset Frequency"},
     {{27, 27}, {32, 32}, {46, 46}, {48, 57}}},
    {"position", true, {"Latitude", "Longitude"}, {{27, 27}, {32, 32}, {45, 46}, {48, 57}}},
    {"number",
     true,
     {"Car#", "FIPS Code", "NumberTag", "LCN", "Bank Channel", "TGID", "Unit ID", "RF Gain",
      "ColorCode", "dPMR Scr. Key", "NXDN Enc. Key", "DCR Enc. Key"},
     {{8, 9}, {27, 27}, {32, 32}, {48, 57}}},
    {"talkgroup",
     true,
     {"Talkgroup"},
     {{27, 27}, {32, 32}, {42, 42}, {45, 45}, {48, 57}, {73, 73}, {105, 105}}},
    // A name takes every character of its file's code page but the control codes: DEL and the
    // five bytes the code page leaves undefined (129, 141, 143, 144, 157).
    {"tag",
     true,
     {"Alpha Tag", "Comments"},
     {{8, 9}, {27, 27}, {32, 126}, {128, 128}, {130, 140}, {142, 142}, {145, 156}, {158, 255}}},
    {"nac",
     true,
     {"P25NAC", "NAC"},
     {{8, 9}, {27, 27}, {32, 43}, {45, 57}, {59, 60}, {65, 70}, {97, 102}}},
    {"stop frequency", true, {"Stop Frequency"}, {{0, 255}}},
    {"list column", true, {"Mode", "Service Type"}, {}},
    {"frequency",
     false,
     {"Frequency", "Car#", "Start Frequency", "End Frequency", "Stop Frequency"},
     {{0, 24}, {46, 46}, {48, 57}}},
    // A code typed with its mark takes every character of the file's code page; the entry rule
    // reads it. A blank begins none.
    {"squelch code",
     true,
     {"SQ Code"},
     {{8, 8}, {27, 27}, {33, 126}, {128, 128}, {130, 140}, {142, 142}, {145, 156}, {158, 255}}},
    {"squelch code",
     false,
     {"SQ Code"},
     {{0, 24}, {32, 126}, {128, 128}, {130, 140}, {142, 142}, {145, 156}, {158, 255}}},
    {"id",
     false,
     {"Unit ID", "TGID", "Talkgroup ID", "Talkgroup", "TalkGroup", "FIPS Code"},
     {{0, 24}, {42, 42}, {45, 45}, {48, 57}}},
    {"name",
     false,
     {"Alpha Tag", "Comments", "Name"},
     {{0, 24}, {32, 126}, {128, 128}, {130, 140}, {142, 142}, {145, 156}, {158, 255}}},
    {"nac", false, {"P25NAC", "NAC"}, {{0, 24}, {31, 33}, {35, 43}, {45, 60}, {62, 91}, {93, 122}}},
    {"other", false, {"NumberTag", "LCN", "Mode"}, {{0, 255}}},
};

// The key rules take only a header and a code, so this builds on ZormTest and needs no grid.
class KeySets : public ZormTest, public ::testing::WithParamInterface<KeySetCase> {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        load_grid_headers(grid_headers());  // names the alpha-tag column
    }
};

}  // namespace

// A code is expected when it falls inside one of the row's ranges. In the frequency start set '/'
// (47) lies between {46, 46} and {48, 57}, so it must be refused. The ASSERT ends the row at its
// first mismatch, which leaves the later codes and headers of that row untested.
TEST_P(KeySets, EachColumnTakesExactlyItsCharacters) {
    const KeySetCase& c = GetParam();
    for (const char* h : c.headers) {
        const QString header = QString::fromLatin1(h);
        // 256 is a character the code page lacks, which no column takes.
        for (int code = 0; code <= 256; ++code) {
            bool expected = false;
            for (const Codes& r : c.accepted)
                expected |= code >= r.first && code <= r.last && code < 256;
            const bool got =
                c.start ? accepts_start_key(header, code) : accepts_edit_key(header, code);
            ASSERT_EQ(got, expected) << h << " code " << code;
        }
    }
}

// No name generator is given, so the cases are numbered by their position in kKeySets, and a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(CellKeys, KeySets, ::testing::ValuesIn(kKeySets));

// The first key opens the editor with that key; the cell keeps what it held until the edit is
// stored, once, through the column's rule.
TEST_F(GridTest, TypingOnATextCellStartsItsEdit) {
    // Selects which entry of system_changed the stored edit marks: entry 2 stays 0 while typing
    // and turns -1 on Enter.
    list_settings().current_system = 2;
    go_to(2, u"Frequency"_s);
    EXPECT_EQ(start_cell_typing('4', &grid, &host.txt_conv, &host.cmb_conv, &host.ctc),
              KeyVerdict::Keep);
    EXPECT_EQ(grid.Text(), QString());
    EXPECT_EQ(host.txt_conv.text(), u"4"_s);
    EXPECT_EQ(host.ctc.currentText(), u"4"_s);
    EXPECT_TRUE(host.txt_conv.isVisibleTo(&host));
    EXPECT_EQ(list_settings().system_changed[2], 0) << "nothing is stored yet";
    // Stands for the rest of the typing. Enter (13) then stores the text through the column's
    // rule, which pads 146.52 to six decimals.
    host.txt_conv.setText(u"146.52"_s);
    EXPECT_EQ(handle_text_keypress(&host.txt_conv, 13, &grid, &host), KeyVerdict::Drop);
    EXPECT_EQ(cell(2, u"Frequency"_s), u"146.520000"_s);
    EXPECT_EQ(list_settings().system_changed[2], -1);

    go_to(3, u"Frequency"_s);
    grid.setText(u"146"_s);
    // 'A' (65) and Backspace (8) are both outside the frequency start set, so neither may open an
    // edit or touch the 146.
    EXPECT_EQ(start_cell_typing('A', &grid, &host.txt_conv, &host.cmb_conv, &host.ctc),
              KeyVerdict::Drop);
    EXPECT_EQ(start_cell_typing(8, &grid, &host.txt_conv, &host.cmb_conv, &host.ctc),
              KeyVerdict::Drop);
    EXPECT_EQ(grid.Text(), u"146"_s);

    go_to(3, u"Alpha Tag"_s);
    grid.setText(u"Abc"_s);
    // Backspace is in the start set of a name column. It opens the editor on the cell's text less
    // its last character, so "Abc" becomes "Ab" there while the cell keeps "Abc".
    start_cell_typing(8, &grid, &host.txt_conv, &host.cmb_conv, &host.ctc);
    EXPECT_EQ(grid.Text(), u"Abc"_s);
    EXPECT_EQ(host.txt_conv.text(), u"Ab"_s);

    go_to(3, u"Mode"_s);
    // Mode has an empty start set in kKeySets, yet the verdict here is Keep, so a list column's
    // keys can't be judged by that set alone. Enter on the same cell moves the cursor from row 3
    // to row 4.
    EXPECT_EQ(start_cell_typing('F', &grid, &host.txt_conv, &host.cmb_conv, &host.ctc),
              KeyVerdict::Keep);
    EXPECT_EQ(grid.Text(), QString()) << "list columns take keys through quick entry";
    EXPECT_EQ(start_cell_typing(13, &grid, &host.txt_conv, &host.cmb_conv, &host.ctc),
              KeyVerdict::Drop);
    EXPECT_EQ(grid.Row(), 4);
}

TEST_F(GridTest, EscInTheTextEditorLeavesTheCellAndTheChangedFlag) {
    go_to(2, u"Alpha Tag"_s);
    grid.setText(u"Old"_s);
    grid.setTag(u"Old"_s);
    // Esc must restore neither 0 nor 1 as a fixed value: running with both catches a handler that
    // simply clears or sets the flag.
    for (int before : {0, 1}) {
        list_settings().unsaved_changes = before;
        start_cell_typing('N', &grid, &host.txt_conv, &host.cmb_conv, &host.ctc);
        EXPECT_EQ(handle_text_keypress(&host.txt_conv, 'e', &grid, &host), KeyVerdict::Keep);
        // The handler only gives a verdict. Keep leaves the character to the editor, so the test
        // inserts it by hand.
        host.txt_conv.insert(u"e"_s);
        EXPECT_EQ(grid.Text(), u"Old"_s) << "typing writes nothing into the cell";
        handle_text_keydown(&host.txt_conv, 27, &grid, &host);
        EXPECT_EQ(grid.Text(), u"Old"_s);
        EXPECT_FALSE(host.txt_conv.isVisibleTo(&host));
        EXPECT_EQ(list_settings().unsaved_changes, before);
        EXPECT_EQ(grid_state().cell_edit_done, 1);
    }
}

// Keys typed in the editor, Backspace and a selection among them, are the editor's own: the
// cell holds its text until the edit is stored.
TEST_F(GridTest, KeysInTheEditorLeaveTheCellUntilTheEditIsStored) {
    go_to(2, u"Alpha Tag"_s);
    // All three codes are in the edit set of a name column, so Keep is due for each. Cell and
    // editor are refilled on every pass to keep one key from affecting the next.
    for (const int key : {8, int('x'), int(' ')}) {
        grid.setText(u"Abcd"_s);
        host.txt_conv.setText(u"Abcd"_s);
        host.txt_conv.setCursorPosition(2);
        EXPECT_EQ(handle_text_keypress(&host.txt_conv, key, &grid, &host), KeyVerdict::Keep);
        EXPECT_EQ(grid.Text(), u"Abcd"_s) << key;
    }
}

TEST_F(GridTest, TabInTheTextEditorCommitsAndMovesToTheNextVisibleColumn) {
    go_to(2, u"Alpha Tag"_s);
    // Width 0 hides the column to the right, which is why the cursor must end two columns on, not
    // one.
    grid.setColWidth(grid.Col() + 1, 0);
    host.txt_conv.setText(u"Fire"_s);
    // One Tab arrives as a key down and then as a key press, and the checks follow both. Code 9
    // lies within the name column's edit set, so the Drop has to come from the handling of Tab
    // itself.
    handle_text_keydown(&host.txt_conv, 9, &grid, &host);
    EXPECT_EQ(handle_text_keypress(&host.txt_conv, 9, &grid, &host), KeyVerdict::Drop);
    EXPECT_EQ(cell(2, u"Alpha Tag"_s), u"Fire"_s);
    EXPECT_EQ(grid.Col(), col_of(u"Alpha Tag"_s) + 2);
    EXPECT_GE(host.grid_focused, 1);
}

TEST_F(GridTest, DoubleClickTogglesFlagsAndKeepsOnePriority) {
    set_cell(5, u"Priority"_s, u"On"_s);
    go_to(2, u"Priority"_s);
    activate_cell(&grid, &host.txt_conv, &host.cmb_conv, &host.count_label, &host.ctc);
    EXPECT_EQ(cell(2, u"Priority"_s), u"On"_s);
    EXPECT_EQ(cell(5, u"Priority"_s), QString());
    // Writes a second "On" directly, past the rule that keeps one priority. Switching row 2 off
    // must then leave row 6 alone, whereas switching it on earlier cleared row 5.
    set_cell(6, u"Priority"_s, u"On"_s);
    activate_cell(&grid, &host.txt_conv, &host.cmb_conv, &host.count_label, &host.ctc);
    EXPECT_EQ(cell(2, u"Priority"_s), u"Off"_s);
    EXPECT_EQ(cell(6, u"Priority"_s), u"On"_s) << "switching off clears nothing";

    // Empty and "OFF" turn on, "On" and "ON" turn off. Lower-case "on" matches neither form and
    // stays as it is, so the comparison does not ignore case altogether.
    const std::pair<const char*, const char*> avoid[] = {
        {"", "On"}, {"On", "Off"}, {"ON", "Off"}, {"OFF", "On"}, {"on", "on"}};
    for (const auto& [before, after] : avoid) {
        go_to(3, u"Avoid"_s);
        grid.setText(QString::fromLatin1(before));
        activate_cell(&grid, &host.txt_conv, &host.cmb_conv, &host.count_label, &host.ctc);
        EXPECT_EQ(grid.Text(), QString::fromLatin1(after)) << before;
    }
}

TEST_F(GridTest, DoubleClickOnTheHeaderSortsClosesUpAndRenumbers) {
    list_settings().current_system = 9;
    const char* freqs[] = {"446.000000", "", "146.520000", "", "25.000000"};
    for (int r = 1; r <= 5; ++r) set_cell(r, u"Frequency"_s, QString::fromLatin1(freqs[r - 1]));
    // The cursor stays on row 1, so it is this mouse row of 0 that makes the double-click one on
    // the header.
    host.mouse = 0;
    go_to(1, u"Frequency"_s);
    activate_cell(&grid, &host.txt_conv, &host.cmb_conv, &host.count_label, &host.ctc);
    QStringList firsts;
    for (int r = 1; r <= 3; ++r) firsts << grid.TextMatrix(r, 1);
    // The order is numeric: compared as text, 146.520000 would come before 25.000000. The two
    // blank rows move below the three values, so row 4 is empty, and column 0 counts on as 1, 2,
    // 3.
    EXPECT_EQ(firsts, QStringList({u"25.000000"_s, u"146.520000"_s, u"446.000000"_s}));
    EXPECT_EQ(grid.TextMatrix(4, 1), QString());
    EXPECT_EQ(grid.TextMatrix(3, 0), u"3"_s);
    EXPECT_EQ(list_settings().system_changed[9], -1);
}
