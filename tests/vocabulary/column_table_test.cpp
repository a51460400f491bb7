// The column table: what each kind of header is, the keys it takes, its editor and its help,
// and that every header of the editing grids has an entry of its own.
#include "vocabulary/column_table.h"

#include <gtest/gtest.h>

#include <QSet>
#include <vector>

#include "listfiles_ui/program_session.h"
#include "support/test_env.h"
#include "vocabulary/grid_layouts.h"

using namespace Qt::StringLiterals;

namespace {

// Checks the column table through its lookup, column_spec, which turns a header into the entry
// that says how a column is edited, checked, sorted and explained. A parameterised test compares
// sample headers with expected keys, editor, length and help, and a second table covers the
// checks, rules and row roles. Two further tests go over the whole table and the headers of the
// editing grids, so a new entry or header is covered without a row here. Text lengths depend on
// the tag width held in list_settings(), which the tests read and one of them changes.
class ColumnSpecTest : public ZormTest {};

// One expected table entry. Keys are plain character codes, kept as int so that a row can also try
// 256, which no byte holds. An empty key list asserts nothing: it doesn't mean that the column
// takes or refuses every key.
struct ColumnCase {
    const char* header;
    ColumnKind kind;
    // Compared for Text and List rows alone; in the other rows the value is ignored, so their true
    // says nothing about the column.
    bool opens;  // a text or list column's double click opens its editor
    // The start sets are for the key that begins an edit, the edit sets for keys typed once it is
    // open, and the two can differ: Talkgroup starts on 'I' but refuses it during the edit, while
    // NAC refuses 'G' as a start and takes it later.
    std::vector<int> start_taken;
    std::vector<int> start_refused;
    std::vector<int> edit_taken;
    std::vector<int> edit_refused;
    CellEditor editor;
    // The expected result of text_length_of, 0 where the column has no text length. A List column
    // can have one too, as SQ Code does with 24.
    int length;
    const char* help;  // nullptr: none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColumnCase. Without it a failing case would be shown as raw bytes instead of its header.
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.header;
}

// Adjacent literals are joined with nothing between them, so the space before each closing quote
// is part of the expected text.
constexpr const char* kOnOff =
    "Select ON or OFF. You can use shortcuts 0 or F = OFF, 1 or N = ON. Use double click or "
    "space bar to toggle data ON/OFF.";
constexpr const char* kTone =
    "Select tone or code. Use double click or F2 to show the selection box.";

// A sample of each kind, not the full table. The order matters a little: GoogleTest numbers the
// cases by position, so a row put in the middle renumbers those after it.
const ColumnCase kCases[] = {
    // Text columns: typing starts the edit, each with its own start and edit sets.
    {"Frequency",
     ColumnKind::Text,
     true,
     {'0', '9', '.', ' ', 27},
     {'-', 'A', 8, 21, 22, 26},
     {'5', '.', 8, 13},
     {'-', ' ', 'a', 25},
     CellEditor::Text,
     16,
     "Enter frequency, press enter or TAB to store frequency. Use escape to restore original "
     "frequency."},
    {"Talkgroup",
     ColumnKind::Text,
     true,
     {'1', '*', '-', 'I', 'i'},
     {'J', 'j', '.', 21},
     {'1', '*', '-'},
     {'I', 'i', '.'},
     CellEditor::Text,
     9,
     "Enter talkgroup, press enter or TAB to store. Use F2/double click to edit. Format: "
     "MOT:1-65535 / EDA:AA-FFS / LTR:A-HH-UUU / AHHUUU "},
    {"Latitude",
     ColumnKind::Text,
     true,
     {'-', '.', '7'},
     {'N', ','},
     {'N', 200},
     {},
     CellEditor::Text,
     16,
     nullptr},
    {"NAC",
     ColumnKind::Text,
     true,
     {'F', 'f', '0', 8},
     {'G', 'g', ':', '=', 1, 26},
     {'G', '#'},
     {'"', '\\', '=', 200},
     CellEditor::Text,
     3,
     nullptr},
    // A text that reaches the file takes every character the file holds (0xE9 "é", 0x80
    // "€"), and no control code (0x81 is a byte the code page leaves undefined, 256 a
    // character it lacks).
    {"Comments",
     ColumnKind::Text,
     true,
     {'a', 'Z', ';', '^', ',', ':', '=', '[', '{', '"', 0xE9, 0x80, 0xFF},
     {2, 25, 26, 30, 127, 0x81, 256},
     {'a', ';', '"', '=', '\\', '{', 0xE9},
     {25, 127, 0x9D, 256},
     CellEditor::Text,
     60,
     "Enter comments (stored in the file only)."},
    {"RF Gain",
     ColumnKind::Text,
     false,
     {'3', 9},
     {'A', '.', 0, 26},
     {'A', 255},
     {},
     CellEditor::Text,
     3,
     "set RG gain 0-99, also set AGC to manual"},
    {"Stop Frequency",
     ColumnKind::Text,
     false,
     {'A', 0, 255},
     {256},
     {'1', '.'},
     {'A', '-'},
     CellEditor::Text,
     16,
     "Enter frequency, press enter or TAB to store frequency. Use escape to restore original "
     "frequency."},
    // List columns: a typed key starts nothing; the combo edits them.
    {"Mode",
     ColumnKind::List,
     true,
     {},
     {'A', '1', ' ', 0},
     {'A', 200},
     {},
     CellEditor::Combo,
     0,
     "Select receive mode, you can use shortcuts, for example: A=AM, F=FM etc."},
    // A code is picked from its list or typed with its mark, "NAC=293" or "100.0 PL".
    {"SQ Code",
     ColumnKind::List,
     true,
     {'1', 'D', 'N', 'S', 'c', '=', 8},
     {' ', 9, 127},
     {'F', 'f', ' ', '.', '1', '=', 'N', 'R'},
     {127},
     CellEditor::SquelchCombo,
     24,
     "Select subtone code use F2/doubleclick to edit, SQ Mode must be set before setting SQ "
     "Code. P25 code is in hex format 000 - FFF."},
    {"CTCSS-R", ColumnKind::List, true, {}, {'1'}, {'x'}, {}, CellEditor::Combo, 0, kTone},
    {"PL/DPL", ColumnKind::List, true, {}, {'1'}, {'x'}, {}, CellEditor::Silent, 0, kTone},
    {"NXDN", ColumnKind::List, false, {}, {'1'}, {'x'}, {}, CellEditor::Combo, 0, nullptr},
    // Flags and two-value columns: a double click flips them.
    {"Avoid", ColumnKind::Flag, true, {}, {'1', 'N'}, {'1'}, {}, CellEditor::Undefined, 0, kOnOff},
    {"Attenuator", ColumnKind::Flag, true, {}, {'A'}, {'A'}, {}, CellEditor::Combo, 0, kOnOff},
    {"LockOut", ColumnKind::Flag, true, {}, {'1'}, {'1'}, {}, CellEditor::Undefined, 0, nullptr},
    {"DTCS Polarity",
     ColumnKind::Choice,
     true,
     {},
     {'N'},
     {'N'},
     {},
     CellEditor::Combo,
     0,
     "Select DTCS polarity Normal or Reverse. Use double click or F2 to toggle."},
    {"Primary",
     ColumnKind::Choice,
     true,
     {},
     {'Y'},
     {'Y'},
     {},
     CellEditor::Undefined,
     0,
     "Use double click or F2 to mark the primary channel."},
    // Columns without in-cell editing of their own.
    {"Name",
     ColumnKind::Plain,
     true,
     {},
     {'a'},
     {'a', '!', '"', '=', 0xE9},
     {25, 0x8D, 256},
     CellEditor::Undefined,
     0,
     nullptr},
    {"Talkgroup ID",
     ColumnKind::Plain,
     true,
     {},
     {'1'},
     {'1', '-'},
     {'A'},
     CellEditor::Undefined,
     0,
     "Enter talkgroup, press enter or TAB to store. Use F2/double click to edit. Format: "
     "MOT:1-65535 / EDA:AA-FFS / LTR:A-HH-UUU / AHHUUU "},
    {"Tag (file only)",
     ColumnKind::Plain,
     true,
     {},
     {'a'},
     {'a'},
     {},
     CellEditor::Text,
     0,
     nullptr},
    {"AutoMode", ColumnKind::Plain, true, {}, {'1'}, {'1'}, {}, CellEditor::Undefined, 0, kOnOff},
    // Unknown headers, compared exactly.
    {"frequency",
     ColumnKind::None,
     true,
     {},
     {'1'},
     {'1', 'x'},
     {},
     CellEditor::Undefined,
     0,
     nullptr},
    {"Foo", ColumnKind::None, true, {}, {'1'}, {'x'}, {}, CellEditor::Undefined, 0, nullptr},
};

// Joins the shared fixture to the parameter interface, so the table cases get the same set-up as
// the TEST_F tests.
class ColumnTable : public ColumnSpecTest, public ::testing::WithParamInterface<ColumnCase> {};

}  // namespace

// Runs once for each row of kCases. The expectations don't stop at the first mismatch, so one run
// shows every field in which an entry differs.
TEST_P(ColumnTable, EntryReadsAsTheColumnBehaves) {
    const ColumnCase& c = GetParam();
    const ColumnSpec& column = column_spec(QString::fromLatin1(c.header));
    EXPECT_EQ(column.kind, c.kind);
    if (c.kind == ColumnKind::Text || c.kind == ColumnKind::List) {
        EXPECT_EQ(column.opens_on_double_click, c.opens);
    }
    // The code is an int, so a failure names it as a number: a wrongly refused 'A' reads "start
    // 65".
    for (int k : c.start_taken) EXPECT_TRUE(key_set_accepts(column.start_keys, k)) << "start " << k;
    for (int k : c.start_refused)
        EXPECT_FALSE(key_set_accepts(column.start_keys, k)) << "start " << k;
    for (int k : c.edit_taken) EXPECT_TRUE(key_set_accepts(column.edit_keys, k)) << "edit " << k;
    for (int k : c.edit_refused) EXPECT_FALSE(key_set_accepts(column.edit_keys, k)) << "edit " << k;
    EXPECT_EQ(column.editor, c.editor);
    // The width is passed in because a length may follow the setting. No row here uses Alpha Tag,
    // the column tested for that below, so the expected lengths can be constants.
    EXPECT_EQ(text_length_of(column, list_settings().tag_width), c.length);
    // The texts are compared by content, as the two pointers needn't be equal. A missing help
    // where one is expected fails the check without being read as a string.
    if (c.help) {
        EXPECT_STREQ(column.help, c.help);
    } else {
        // Demands a null pointer; an empty string would fail.
        EXPECT_EQ(column.help, nullptr);
    }
}

// The cases are named ColumnSpec/ColumnTable.EntryReadsAsTheColumnBehaves/0 and so on, which is
// the form a test filter needs.
INSTANTIATE_TEST_SUITE_P(ColumnSpec, ColumnTable, ::testing::ValuesIn(kCases));

// The same entry gives 16 and then 64 as the setting changes, so the length must be worked out at
// each call and not stored in the entry.
TEST_F(ColumnSpecTest, TheAlphaTagFollowsTheModelsTagWidth) {
    const ColumnSpec& tag = column_spec(u"Alpha Tag"_s);
    EXPECT_EQ(tag.kind, ColumnKind::Text);
    EXPECT_EQ(tag.check, CellCheck::Name);
    EXPECT_EQ(tag.grid_rule, GridRule::Name);
    list_settings().tag_width = 16;
    EXPECT_EQ(text_length_of(tag, list_settings().tag_width), 16);
    list_settings().tag_width = 64;
    EXPECT_EQ(text_length_of(tag, list_settings().tag_width), 64);
    // The flag and the "%1" in the text belong together: the flag tells that the placeholder has
    // to be filled with the width.
    EXPECT_TRUE(tag.help_names_tag_width);
    EXPECT_TRUE(QString::fromLatin1(tag.help).contains(u"%1"_s));
}

TEST_F(ColumnSpecTest, ChecksRulesSortAndRowRolesAreTheColumnsOwn) {
    // A typed value and the whole-grid check do not always share a rule: the end of a range
    // takes no typed check, and a tool's upper frequency no whole-grid rule. Bookkeeping
    // columns are told apart from read-outs by their exact header.
    struct Case {
        // Headers are matched with case and punctuation: "index" is skipped by fill and delete but
        // "Index" by neither, and "Object_ID" is skipped by fill while "Object-ID" sorts as a
        // number.
        const char* header;
        CellCheck check;
        GridRule rule;
        bool numeric;
        // Independent of the numeric sort: SRVC is a row key without sorting as a number, and LCN
        // sorts as a number without being a row key.
        bool row_key;
        bool fill_skips;
        // Separate from fill_skips, since Object_ID is skipped by fill but not by delete.
        bool delete_skips;
    } cases[] = {
        {"Frequency", CellCheck::Frequency, GridRule::Frequency, true, true, false, false},
        {"Start Frequency", CellCheck::Frequency, GridRule::None, true, true, false, false},
        {"End Frequency", CellCheck::None, GridRule::None, false, false, false, false},
        {"Upper:", CellCheck::Frequency, GridRule::None, false, false, false, false},
        {"Talkgroup", CellCheck::Talkgroup, GridRule::Talkgroup, true, true, false, false},
        {"Talkgroup ID", CellCheck::None, GridRule::None, true, true, false, false},
        {"SRVC", CellCheck::None, GridRule::None, false, true, false, false},
        {"LCN", CellCheck::Lcn, GridRule::Lcn, true, false, false, false},
        {"Unit ID", CellCheck::UnitId, GridRule::None, true, false, false, false},
        {"Alpha Tag", CellCheck::Name, GridRule::Name, false, false, false, false},
        {"Priority", CellCheck::None, GridRule::Priority, false, false, false, false},
        {"Attenuator", CellCheck::None, GridRule::OnOff, false, false, false, false},
        {"Hitcount", CellCheck::None, GridRule::None, true, false, false, false},
        {"index", CellCheck::None, GridRule::None, false, false, true, true},
        {"tindex", CellCheck::None, GridRule::None, false, false, true, true},
        {"Object_ID", CellCheck::None, GridRule::None, false, false, true, false},
        {"Object-ID", CellCheck::None, GridRule::None, true, false, false, false},
        {"Index", CellCheck::None, GridRule::None, false, false, false, false},
    };
    for (const Case& c : cases) {
        const ColumnSpec& column = column_spec(QString::fromLatin1(c.header));
        // The header is added to each message because all rows share one test, and a bare mismatch
        // wouldn't tell which row failed.
        EXPECT_EQ(column.check, c.check) << c.header;
        EXPECT_EQ(column.grid_rule, c.rule) << c.header;
        EXPECT_EQ(column.numeric_sort, c.numeric) << c.header;
        EXPECT_EQ(column.row_key, c.row_key) << c.header;
        EXPECT_EQ(column.fill_skips, c.fill_skips) << c.header;
        EXPECT_EQ(column.delete_skips, c.delete_skips) << c.header;
    }
}

// Rules that hold for the table as a whole, so an entry added later is tested without being listed
// here.
TEST_F(ColumnSpecTest, EachHeaderHasOneEntryAndEveryEntryHoldsTogether) {
    QSet<QString> seen;
    for (const ColumnSpec& column : all_column_specs()) {
        const QString header = QString::fromLatin1(column.header);
        EXPECT_FALSE(header.isEmpty());
        EXPECT_FALSE(seen.contains(header)) << "a second entry hides the first: " << column.header;
        seen.insert(header);
        // Compares addresses, not contents: the lookup must return this very entry, so even an
        // identical duplicate would fail.
        EXPECT_EQ(&column_spec(header), &column) << column.header;
        // None is the kind an unknown header gets, so an entry of that kind couldn't be told from
        // a missing one.
        EXPECT_NE(column.kind, ColumnKind::None) << column.header;
        // Only typing on a text cell, or on a list cell that takes typed text too, starts an
        // edit, and it needs the text editor's length.
        if (column.kind == ColumnKind::Text) {
            EXPECT_EQ(column.editor, CellEditor::Text) << column.header;
            EXPECT_NE(text_length_of(column, list_settings().tag_width), 0) << column.header;
        } else if (column.kind == ColumnKind::List && column.start_keys != KeySet::None) {
            // SQ Code comes here, with start keys and a length of 24. A list without start keys,
            // such as Mode, goes to the last branch and may have length 0.
            EXPECT_NE(text_length_of(column, list_settings().tag_width), 0) << column.header;
        } else {
            EXPECT_EQ(column.start_keys, KeySet::None) << column.header;
        }
        // Checked both ways: a Choice column needs a first choice, and a column of another kind
        // must not have one.
        EXPECT_EQ(column.kind == ColumnKind::Choice, column.first_choice != nullptr)
            << column.header;
        // The help's "%1" is filled only where the entry says so.
        const QString help = QString::fromLatin1(column.help ? column.help : "");
        // Also both ways: a flag without "%1" fails just as a "%1" without the flag does. A null
        // help counts as empty text and so needs the flag off.
        EXPECT_EQ(column.help_names_tag_width, help.contains(u"%1"_s)) << column.header;
    }
}

// Ties the grid layouts to the column table: a header renamed on one side only is looked up as
// unknown and fails here.
TEST_F(ColumnSpecTest, EveryEditingGridHeaderHasAnEntry) {
    GridHeaders h;
    load_grid_headers(h);
    for (const GridHeaderArray* headers :
         {&h.channel_headers, &h.talkgroup_headers, &h.uid_headers, &h.site_freq_headers})
        for (const QString& header : *headers) {
            // A blank title names no column, and the table holds no empty header that it could
            // match.
            if (header.isEmpty()) continue;
            EXPECT_NE(column_spec(header).kind, ColumnKind::None) << header.toStdString();
        }
}
