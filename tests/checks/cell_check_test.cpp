// The check of one typed cell value, alone and as the grid engine's commit calls it.
#include "checks/cell_check.h"

#include <QComboBox>
#include <QLineEdit>

#include "grid/cell_keys.h"
#include "grid/check_hooks.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/value_tables.h"

using namespace Qt::StringLiterals;

namespace {

class CellCheck : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        build_value_tables();
        load_grid_headers(grid_headers());
        setup_grid(grid, grid_headers(), list_settings(), settings_store());
        install_grid_checks(grid_sessions(*sessions));
    }
    // Puts the cursor on the column with this header in row 1.
    void go_to(const QString& header) {
        for (int c = 1; c < grid.Cols(); ++c)
            if (grid.TextMatrix(0, c) == header) grid.set_cursor(1, c);
        ASSERT_EQ(grid.TextMatrix(0, grid.Col()), header);
    }
    // A one-column grid headed `header`, for the rules of columns the channel grid lacks.
    void use_header(const QString& header) {
        grid.setCols(2);
        grid.setTextMatrix(0, 1, header);
        grid.set_cursor(1, 1);
    }
    FlexGrid grid;
};

}  // namespace

TEST_F(CellCheck, EachColumnRuleWritesItsOutcome) {
    struct Case {
        const char* header;
        const char* entry;
        const char* cell;  // what the cell holds afterwards (it starts as "old")
    };
    const Case cases[] = {
        {"Frequency", "146.52", "146.520000"},
        {"Frequency", "", ""},
        {"Offset Frequency", "5", "5.000"},
        {"Step:", "12.5", "12.500"},
        {"Talkgroup", "I12a", "i12"},
        // A name keeps what its file holds (Latin-1 here: "\xC9" is "É", "\xB5" "µ").
        {"Alpha Tag", "\xC9quipe \"A\" [1], =\x01\xB5", "\xC9quipe \"A\" [1], =\xB5"},
        {"LCN", "5000", "4094"},
        {"LCN", "-7", "0"},
        {"LCN", "0012", "12"},
        {"LCN", "", "old"},
        {"NumberTag", "1000", "999"},
        {"Lo Chan:", "70000", "65535"},
        {"ColorCode", "16", "15"},
        {"Unit ID", "0", "1"},
        {"Unit ID", "123456789", "99999999"},
        // No SQ Mode beside it: a code is read by its own mark.
        {"SQ Code", "NAC=f2a ", "F2A"},
        {"SQ Code", " search ", "Search"},
        {"SQ Code", "D23", "023"},
    };
    for (const Case& c : cases) {
        use_header(QString::fromLatin1(c.header));
        grid.setText(u"old"_s);
        list_settings().unsaved_changes = 0;
        QString text = QString::fromLatin1(c.entry);
        g_check_cell(grid, text, list_settings());
        EXPECT_EQ(grid.Text(), QString::fromLatin1(c.cell)) << c.header << " " << c.entry;
        EXPECT_EQ(list_settings().unsaved_changes, 1) << c.header;
    }
    use_header(u"Alpha Tag"_s);
    QString tag = QString(70, u'x');
    g_check_cell(grid, tag, list_settings());
    EXPECT_EQ(grid.Text(), QString(64, u'x'));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CellCheck, AColumnWithoutARuleIsReportedAndLeftAlone) {
    for (const char* header : {"Avoid", "lcn"}) {
        use_header(QString::fromLatin1(header));
        grid.setText(u"old"_s);
        list_settings().unsaved_changes = 0;
        QString text = u"On"_s;
        g_check_cell(grid, text, list_settings());
        EXPECT_EQ(grid.Text(), u"old"_s);
        EXPECT_EQ(list_settings().unsaved_changes, 0);
    }
    EXPECT_EQ(prompts.messages(), QStringList({u"define table cgrid"_s, u"define table cgrid"_s}));
}

TEST_F(CellCheck, TypingAFrequencyAndPressingEnterStoresItNormalised) {
    QLineEdit editor;
    QComboBox combo;
    QComboBox tone;
    grid_state().current_grid = &grid;
    list_settings().current_system = 3;
    go_to(u"Frequency"_s);
    EXPECT_EQ(start_cell_typing('1', &grid, &editor, &combo, &tone), KeyVerdict::Keep);
    for (char c : QByteArray("46,5")) {
        const KeyVerdict v = handle_text_keypress(&editor, c, &grid, nullptr);
        if (v == KeyVerdict::Keep) editor.insert(QString(QChar(c)));
    }
    EXPECT_EQ(editor.text(), u"1465"_s) << "the comma is refused while typing";
    EXPECT_EQ(grid.Text(), QString()) << "the cell is written once, when the edit is stored";
    editor.setText(u"146.52"_s);
    EXPECT_EQ(handle_text_keypress(&editor, 13, &grid, nullptr), KeyVerdict::Drop);
    EXPECT_EQ(grid.TextMatrix(1, 1), u"146.520000"_s);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[3], -1);
    EXPECT_EQ(grid_state().cell_edit_done, 1);
}

// A frequency or talkgroup typed into an empty row makes a new channel, which shows what the
// save writes for every field left empty; a row already in use keeps its cells as they are.
TEST_F(CellCheck, ANewChannelOrTalkgroupShowsTheDefaultsTheSaveWrites) {
    list_settings().options[7] = u"Law Tac"_s;
    const auto row_text = [](const FlexGrid& g, int row) {
        QStringList cells;
        for (int c = 1; c < g.Cols(); ++c) cells << g.TextMatrix(row, c);
        return cells.join(u'|');
    };
    go_to(u"Frequency"_s);
    QString text = u"146.52"_s;
    g_check_cell(grid, text, list_settings());
    EXPECT_EQ(row_text(grid, 1),
              u"146.520000||Off|AUTO|||Law Tac|Off|2|0|Off|Auto|Off|On|Off|Off"_s);
    // Another frequency for the same row changes the frequency only.
    grid.setTextMatrix(1, 4, u"NFM"_s);
    grid.setTextMatrix(1, 9, QString());
    text = u"155.1"_s;
    g_check_cell(grid, text, list_settings());
    EXPECT_EQ(row_text(grid, 1), u"155.100000||Off|NFM|||Law Tac|Off||0|Off|Auto|Off|On|Off|Off"_s);

    FlexGrid talkgroups;
    setup_tgrid(talkgroups, grid_headers(), list_settings(), settings_store());
    talkgroups.set_cursor(1, 1);
    text = u"1234"_s;
    g_check_cell(talkgroups, text, list_settings());
    // The audio type as its list spells it; the writer writes the file's "ALL".
    EXPECT_EQ(row_text(talkgroups, 1), u"1234||Off|All|Law Tac|2|0|Off|Auto|Off|On|Off|Off|Any"_s);
}
