// Cells copied from a spreadsheet and pasted into a channel grid of the running program with
// Edit > Paste or Ctrl+V: each spreadsheet cell is one grid cell, a comma in it included, a
// quoted cell (holding a TAB, a quote or a line break) one cell too, and a last line end no
// row of its own; the saved list holds each as one field. The grid's own Copy pastes back as
// it was, and Paste Frequencies reads a spreadsheet's row by its own line ends.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <ostream>

#include "app_fixture.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"

namespace {

// The list file's channel record: name, avoid, frequency in hertz, mode.
constexpr int kFileName = 3;
constexpr int kFileAvoid = 4;
constexpr int kFileHz = 5;
constexpr int kFileMode = 6;

// Frequency, Alpha Tag, Avoid and Mode: the grid's columns 1 to 4.
constexpr int kCells = 4;

enum class Trigger { EditMenu, CtrlV };

struct SpreadsheetCase {
    const char* name;
    QString clipboard;
    QList<QStringList> shown;  // the pasted rows' columns 1 to 4, from the cursor's row down
};

void PrintTo(const SpreadsheetCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(Trigger t, std::ostream* os) {
    *os << (t == Trigger::CtrlV ? "Ctrl+V" : "Edit > Paste");
}

const QStringList kFireNorth{"156.100000", "Fire, North", "Off", "NFM"};
const QStringList kFireSouth{"156.200000", "Fire, South", "On", "AM"};

const SpreadsheetCase kCases[] = {
    {"CommaInACell", "156.1000\tFire, North\tOff\tNFM", {kFireNorth}},
    {"QuotedTab",
     "156.1000\t\"Fire\tNorth\"\tOff\tNFM",
     {{"156.100000", "FireNorth", "Off", "NFM"}}},
    {"DoubledQuote",
     "156.1000\t\"say \"\"hi\"\"\"\tOff\tNFM",
     {{"156.100000", "say \"hi\"", "Off", "NFM"}}},
    {"LineBreakInACell",
     "156.1000\t\"Fire\nNorth\"\tOff\tNFM\r\n",
     {{"156.100000", "FireNorth", "Off", "NFM"}}},
    {"TrailingLineEnd", "156.1000\tFire, North\tOff\tNFM\r\n", {kFireNorth}},
    {"RowsAndColumns",
     "156.1000\tFire, North\tOff\tNFM\r\n156.2000\tFire, South\tOn\tAM\r\n",
     {kFireNorth, kFireSouth}},
    {"LineFeedRows",
     "156.1000\tFire, North\tOff\tNFM\n156.2000\tFire, South\tOn\tAM\n",
     {kFireNorth, kFireSouth}},
    {"QuotedLineBreakInARow",
     "156.1000\t\"Fire,\r\nNorth\"\tOff\tNFM\r\n156.2000\tFire, South\tOn\tAM",
     {{"156.100000", "Fire,North", "Off", "NFM"}, kFireSouth}},
};

class SpreadsheetPasteTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        path = open_fixture_list();
        click("GRP-999-001-000");
        ASSERT_TRUE(conv_view()->isVisible());
    }

    // The department's channel rows of the grid shown: the rows with a frequency.
    int channel_rows() {
        int n = 0;
        while (n + 1 < conv().Rows() && !conv().TextMatrix(n + 1, 1).isEmpty()) ++n;
        return n;
    }
    QStringList shown_row(int row) {
        QStringList cells;
        for (int c = 1; c <= kCells; ++c) cells << conv().TextMatrix(row, c);
        return cells;
    }
    // The cursor put on a cell with the mouse, and the clipboard pasted as the user chose.
    void paste_at(int row, int col, Trigger trigger) {
        click_cell(conv_view(), row, col);
        ASSERT_TRUE(conv_view()->hasFocus());
        ASSERT_EQ(conv().Row(), row);
        ASSERT_EQ(conv().Col(), col);
        if (trigger == Trigger::CtrlV) {
            QTest::keyClick(conv_view(), Qt::Key_V, Qt::ControlModifier);
            return;
        }
        QAction* paste = window->menu_action("mnu_editt", "Paste");
        ASSERT_NE(paste, nullptr);
        paste->trigger();
    }
    // The saved list's channel records of the department shown (the first department), each
    // as its name, avoid, frequency and mode fields.
    QList<QStringList> saved_channels() {
        QList<QStringList> out;
        bool in_department = false;
        for (const QByteArray& line : read_bytes(path).split('\n')) {
            const QStringList f = QString::fromLatin1(line.trimmed()).split(u'\t');
            if (f[0] == "C-Group") {
                in_department = f.value(3) == "Dispatch";
                continue;
            }
            if (in_department && f[0] == "C-Freq")
                out << QStringList{f.value(kFileName), f.value(kFileAvoid), f.value(kFileHz),
                                   f.value(kFileMode)};
        }
        return out;
    }
    static QStringList saved_form(const QStringList& shown) {
        const QString hz = QString::number(qRound64(shown[0].toDouble() * 1e6));
        return {shown[1], shown[2], hz, shown[3]};
    }

    QString path;
};

class SpreadsheetCasesTest
    : public SpreadsheetPasteTest,
      public ::testing::WithParamInterface<std::tuple<SpreadsheetCase, Trigger>> {};

TEST_P(SpreadsheetCasesTest, EachCellIsOneCellShownAndSaved) {
    const auto& [c, trigger] = GetParam();
    const int rows_before = channel_rows();
    const int grid_rows_before = conv().Rows();
    ASSERT_EQ(rows_before, 6);
    // On the last channel, so that a row the text does not have would show as one more.
    const int at = rows_before;
    const QStringList after_last = shown_row(at + 1);
    QGuiApplication::clipboard()->setText(c.clipboard);
    paste_at(at, 1, trigger);

    for (qsizetype i = 0; i < c.shown.size(); ++i)
        EXPECT_EQ(shown_row(at + int(i)), c.shown[i]) << "row " << i;
    const int added = int(c.shown.size()) - 1;
    EXPECT_EQ(channel_rows(), rows_before + added);
    EXPECT_EQ(shown_row(at + added + 1), after_last) << "a row past the pasted ones";
    EXPECT_EQ(conv().Rows(), std::max(grid_rows_before, at + added + 1));

    ASSERT_TRUE(file_save_list(document()));
    const QList<QStringList> saved = saved_channels();
    ASSERT_EQ(saved.size(), rows_before + added);
    for (qsizetype i = 0; i < c.shown.size(); ++i)
        EXPECT_EQ(saved[at - 1 + i], saved_form(c.shown[i])) << "row " << i;
}

INSTANTIATE_TEST_SUITE_P(SpreadsheetTexts, SpreadsheetCasesTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Trigger::EditMenu, Trigger::CtrlV)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Trigger::CtrlV ? "_CtrlV"
                                                                               : "_EditPaste");
                         });

TEST_F(SpreadsheetPasteTest, ACellOfQuotesAloneFillsTheSelectedRows) {
    // One quoted cell holding a TAB is one value: it goes into every selected row of the
    // cursor's column, as a single value does.
    QGuiApplication::clipboard()->setText("\"Fire\tNorth\"\r\n");
    click_cell(conv_view(), 1, 2);
    conv().setRowSel(3);
    window->menu_action("mnu_editt", "Paste")->trigger();
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(conv().TextMatrix(r, 2), "FireNorth") << r;
    EXPECT_EQ(conv().TextMatrix(1, 3), "Off") << "the next column keeps its cell";
    EXPECT_EQ(conv().TextMatrix(4, 2), "DCS Ch");
}

TEST_F(SpreadsheetPasteTest, TheGridsOwnCopyPastesBackAsItWas) {
    // Names with commas and quotes, as a user types them.
    type_in_cell(conv_view(), 1, 2, "Say \"Hi\", 1");
    type_in_cell(conv_view(), 2, 2, "\"Big\" Engine");
    const QList<QStringList> copied{shown_row(1), shown_row(2)};
    click_cell(conv_view(), 1, 1);
    conv().setRowSel(2);
    conv().setColSel(kCells);
    window->menu_action("mnu_editt", "Copy")->trigger();
    ASSERT_EQ(QGuiApplication::clipboard()->text(),
              "154.430000\tSay \"Hi\", 1\tOff\tFM\r\n154.280000\t\"Big\" Engine\tOff\tNFM");

    paste_at(5, 1, Trigger::CtrlV);
    EXPECT_EQ(shown_row(5), copied[0]);
    EXPECT_EQ(shown_row(6), copied[1]);
    EXPECT_EQ(conv().TextMatrix(7, 1), "");

    ASSERT_TRUE(file_save_list(document()));
    const QList<QStringList> saved = saved_channels();
    ASSERT_EQ(saved.size(), 6);
    EXPECT_EQ(saved[4], saved_form(copied[0]));
    EXPECT_EQ(saved[5], saved_form(copied[1]));
}

TEST_F(SpreadsheetPasteTest, ATextWithoutTabsIsOneValue) {
    QGuiApplication::clipboard()->setText("Fire, North\r\n");
    paste_at(2, 2, Trigger::EditMenu);
    EXPECT_EQ(shown_row(2), (QStringList{"154.280000", "Fire, North", "Off", "NFM"}));
    EXPECT_EQ(conv().TextMatrix(3, 2), "Ham Rpt");
}

TEST_F(SpreadsheetPasteTest, PasteFrequenciesTakesATonesNoteInAQuotedCellAsPartOfItsRow) {
    // The second row's note spans two lines of its cell: its tone is no channel of its own.
    QGuiApplication::clipboard()->setText(
        "Tower\t127.3000\tAM\r\n"
        "Repeater\t146.6400\t\"tone\n123.0 PL\"\r\n"
        "Marine 16\t156.8000\t\r\n");
    click_cell(conv_view(), 7, 1);
    ASSERT_EQ(conv().TextMatrix(7, 1), "");
    window->menu_action("mnu_editt", "Paste Frequencies")->trigger();
    QStringList column;
    for (int r = 7; r < conv().Rows() && !conv().TextMatrix(r, 1).isEmpty(); ++r)
        column << conv().TextMatrix(r, 1);
    EXPECT_EQ(column, (QStringList{"127.300000", "146.640000", "156.800000"}));

    ASSERT_TRUE(file_save_list(document()));
    QStringList hz;
    for (const QStringList& f : saved_channels()) hz << f[2];
    EXPECT_EQ(hz.mid(6), (QStringList{"127300000", "146640000", "156800000"}));
}

}  // namespace
