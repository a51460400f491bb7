/*
 * Drives the find and replace window against a small grid held in memory and compares the cells
 * afterwards. The fixture hangs a host widget with one grid into the session state, and each test
 * opens a window on those sessions, sets its boxes and calls its button handlers directly. Results
 * are read back from the grid's text and back colours, the recorded prompts, the status panel and
 * the count of unsaved changes. Window and test share the grid, so a row's text carries over from
 * one step of a test to the next.
 */
#include "find_ui/frm_find.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "checks/cell_check.h"
#include "find_ui/find_windows.h"
#include "grid/find_replace.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"
#include "support/pasted_texts.h"
#include "support/test_env.h"
#include "vocabulary/value_tables.h"

using namespace Qt::StringLiterals;

namespace {

// Hands out a grid for index 0 alone and null for other indexes. Both pointers start null. The
// fixture sets conv but not trunk, so a test that makes a trunk grid current works without a trunk
// grid behind it.
class Editor : public QWidget, public GridEditorHost {
  public:
    void hide_editboxes() override {}
    FlexGrid* conv_grid(int i) override { return i == 0 ? conv : nullptr; }
    FlexGrid* trunk_grid(int i) override { return i == 0 ? trunk : nullptr; }
    FlexGrid* conv = nullptr;
    FlexGrid* trunk = nullptr;
};

}  // namespace

// Starts each test with conventional grid 0 current and no trunk grid. Column 0 holds row numbers,
// column 1 frequencies and column 2 alpha tags, so entry 0 of the window's column list stands for
// grid column 1 and entry 1 for column 2.
class FindReplaceTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        build_value_tables();
        sessions->shell.work_form = &editor;
        editor.conv = &grid;
        grid_state().current_conv_grid = 0;
        grid_state().current_trunk_grid = -1;
        grid.setCols(3);
        grid.setTextMatrix(0, 1, "Frequency");
        grid.setTextMatrix(0, 2, "Alpha Tag");
    }
    // Row 0 is the heading row, so n cells need n + 1 rows and cells[0] lands in row 1. The
    // frequencies are all the same; a test that needs them to differ overwrites one afterwards.
    void tags(const QStringList& cells) {
        grid.setRows(int(cells.size()) + 1);
        for (int r = 1; r <= cells.size(); ++r) {
            grid.setTextMatrix(r, 0, QString::number(r));
            grid.setTextMatrix(r, 1, "154.430000");
            grid.setTextMatrix(r, 2, cells[r - 1]);
        }
    }
    // Returns the texts of the marked cells from top to bottom, heading row left out. It
    // recognises a mark by its back colour alone, so a cell given that colour in another way would
    // count too.
    QStringList marked(int col) const {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.cell_back_color(r, col) == kFindMarkColor) out << grid.TextMatrix(r, col);
        return out;
    }
    // Flattens the grid row by row, headings included. With three columns, entry i is row i / 3,
    // column i % 3.
    QStringList texts() const {
        QStringList out;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c) out << grid.TextMatrix(r, c);
        return out;
    }

    Editor editor;
    FlexGrid grid;
};

TEST_F(FindReplaceTest, FindMarksCellsContainingTheTextAsTyped) {
    tags({"AB", "xaBy", "  ab  ", "a b", "ab", "x ab", "", "a.b", "axb", "a*c", "aac"});
    frm_find w(sessions->list, sessions->shell, sessions->grid);
    EXPECT_EQ(w.Combo1->count(), 2);
    EXPECT_EQ(w.Combo1->currentText(), "Frequency");
    w.Combo1->setCurrentIndex(1);
    struct Case {
        const char* search;
        QStringList marked;
    };
    // Letter case is ignored, and the blanks around a cell's text do not count while those typed
    // in the search do: " ab" finds "x ab" but not "  ab  ". An empty search marks each cell that
    // has text. ".", "*" and "[" stand for themselves, so "a*" finds "a*c" and not "aac".
    const Case cases[] = {
        {"ab", {"AB", "xaBy", "  ab  ", "ab", "x ab"}},
        {" ab", {"x ab"}},
        {"", {"AB", "xaBy", "  ab  ", "a b", "ab", "x ab", "a.b", "axb", "a*c", "aac"}},
        {".", {"a.b"}},
        {"a*", {"a*c"}},
        {"[", {}},
    };
    // One window runs all the cases in turn, so each search has to clear the marks of the one
    // before it. The last case, which expects no marks, would fail otherwise.
    for (const Case& c : cases) {
        w.Text1->setText(c.search);
        w.Command1_Click();
        EXPECT_EQ(marked(2), c.marked) << c.search;
        EXPECT_TRUE(marked(1).isEmpty());
    }
    w.Text1->setText("ab");
    w.Command1_Click();
    EXPECT_EQ(grid.Row(), 6);  // the last match is the current cell
    w.close();
    EXPECT_TRUE(marked(2).isEmpty());
}

// Marks are all a search shows: one that marks nothing says so in the main window's status
// line, and the next that finds something takes the word back.
TEST_F(FindReplaceTest, ASearchThatMarksNothingSaysSoInTheStatusLine) {
    // The window is a local, so the shell's pointer to it is set to null again before the test
    // ends. Left in place, it would point at a destroyed window.
    mdi_editor_patrol main(shell_sessions(*sessions));
    sessions->shell.main_form = &main;
    tags({"Fire Tac", "PD Main"});
    frm_find w(sessions->list, sessions->shell, sessions->grid);
    w.Combo1->setCurrentIndex(1);
    w.Text1->setText("EMS");
    w.Command1_Click();
    EXPECT_EQ(main.status_panel(1), "not found");
    w.Text1->setText("tac");
    w.Command1_Click();
    EXPECT_EQ(marked(2), QStringList{"Fire Tac"});
    EXPECT_NE(main.status_panel(1), "not found");
    w.close();
    sessions->shell.main_form = nullptr;
}

TEST_F(FindReplaceTest, ReplaceIsPlainTextInOneColumnOnly) {
    tags({"AbAB ab", "$1ab", "a.b", "plain"});
    // Text that matches the first search but sits outside the chosen column; the comparison of the
    // other cells below shows that it stays.
    grid.setTextMatrix(0, 0, "ab");
    frm_find w(sessions->list, sessions->shell, sessions->grid);
    w.Combo1->setCurrentIndex(1);
    struct Case {
        const char* find;
        const char* by;
        QStringList column;
    };
    // The cases build on each other, each starting from the column the last one left. Replacing
    // minds letter case, unlike finding: "ab" turns "AbAB ab" into "AbAB x". "$1" is plain text on
    // both sides, so x replaced by $1 makes "$1x" into "$1$1". An empty search changes nothing,
    // while an empty replacement deletes the match.
    const Case cases[] = {
        {"ab", "x", {"AbAB x", "$1x", "a.b", "plain"}},
        {"x", "$1", {"AbAB $1", "$1$1", "a.b", "plain"}},
        {".", "*", {"AbAB $1", "$1$1", "a*b", "plain"}},
        {"", "gone", {"AbAB $1", "$1$1", "a*b", "plain"}},
        {"$1", "", {"AbAB ", "", "a*b", "plain"}},
    };
    for (const Case& c : cases) {
        const QStringList before = texts();
        w.Text1->setText(c.find);
        w.Text2->setText(c.by);
        w.Command2_Click();
        QStringList column;
        for (int r = 1; r < grid.Rows(); ++r) column << grid.TextMatrix(r, 2);
        EXPECT_EQ(column, c.column) << c.find;
        const QStringList after = texts();
        // Compares everything but column 2 of the data rows. Entry 5 (row 1, column 2) is skipped,
        // while entry 2, the heading of that same column, must stay as it was.
        for (int i = 0; i < after.size(); ++i)
            if (i % 3 != 2 || i < 3) {
                EXPECT_EQ(after[i], before[i]) << c.find << " cell " << i;
            }
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Runs the test below once for each entry of kPastedTexts, on the same grid and sessions as the
// plain fixture.
class PastedReplacementTest : public FindReplaceTest,
                              public ::testing::WithParamInterface<PastedText> {};

// The replacement box takes only what the list file can hold; the cells then get the column's
// own check of what it shows.
TEST_P(PastedReplacementTest, TheBoxShowsOnlyWhatAFileCanHold) {
    tags({"Fire Disp", "plain"});
    frm_find w(sessions->list, sessions->shell, sessions->grid);
    w.Combo1->setCurrentIndex(1);
    w.Text1->setText("Disp");
    EXPECT_EQ(paste_into(w.Text2, GetParam().text), GetParam().shown);
    w.Command2_Click();
    // The expected cell is worked out by the column's own check from "Fire " and the text the box
    // kept. If that check refuses the value, "refused" is expected instead, which shows up as a
    // mismatch with the cell.
    EXPECT_EQ(grid.TextMatrix(1, 2),
              check_cell_value(u"Alpha Tag"_s, "Fire " + GetParam().shown, list_settings())
                  .value_or("refused"));
    EXPECT_EQ(grid.TextMatrix(2, 2), "plain");
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so an
// entry's name in kPastedTexts has to keep to that.
INSTANTIATE_TEST_SUITE_P(Texts, PastedReplacementTest, ::testing::ValuesIn(kPastedTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindReplaceTest, ReplacedFrequenciesAreChecked) {
    tags({"one", "two"});
    grid.setTextMatrix(2, 1, "155.100000");
    frm_find w(sessions->list, sessions->shell, sessions->grid);
    // The column list is left on its first entry, Frequency. Only the matched part is replaced, so
    // "154.430000" would become "abc0000", which the column refuses. The cell and the count of
    // unsaved changes must then stay as they were.
    w.Text1->setText("154.43");
    w.Text2->setText("abc");
    w.Command2_Click();
    EXPECT_EQ(
        prompts.messages(),
        QStringList{"Replace stopped: row 1 would hold no valid value; nothing was replaced."});
    EXPECT_EQ(grid.TextMatrix(1, 1), "154.430000");
    EXPECT_EQ(list_settings().unsaved_changes, 0);

    w.Text1->setText("154.43");
    w.Text2->setText("460.5");
    w.Command2_Click();
    // "154.43" is cut out of "154.430000" and the four zeros stay, which gives "460.50000". The
    // cell must hold what the column's check makes of that text, not the raw result. Row 2 has no
    // match, and the replacement counts as one unsaved change.
    const auto expected = check_cell_value("Frequency", "460.50000", list_settings());
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(grid.TextMatrix(1, 1), *expected);
    EXPECT_EQ(grid.TextMatrix(2, 1), "155.100000");
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

TEST_F(FindReplaceTest, EnterInEitherBoxRunsFind) {
    tags({"ab", "cd"});
    frm_find w(sessions->list, sessions->shell, sessions->grid);
    w.Combo1->setCurrentIndex(1);
    w.Text1->setText("ab");
    w.Text2->setText("zz");
    // Enter is pressed in the replacement box, with a replacement typed in. The cell is marked but
    // still reads "ab", so the key ran the search and not the replacement.
    QTest::keyClick(w.Text2, Qt::Key_Return);
    EXPECT_EQ(marked(2), QStringList{"ab"});
    EXPECT_EQ(grid.TextMatrix(1, 2), "ab");
}

TEST_F(FindReplaceTest, ColumnListWaitsForAnActiveGrid) {
    grid_state().current_conv_grid = -1;
    frm_find w(sessions->list, sessions->shell, sessions->grid);
    EXPECT_EQ(w.Combo1->count(), 0);
    // With no grid current and no column to choose, both buttons must simply return.
    w.Command1_Click();
    w.Command2_Click();
    grid_state().current_trunk_grid = 0;
    // Activating the window fills the list again for the grid that is current by then. The editor
    // has no trunk grid here, so these names cannot come from a grid's heading cells.
    w.Form_Activate();
    EXPECT_EQ(w.Combo1->itemText(0), "Talkgroup");
    EXPECT_EQ(w.Combo1->itemText(1), "Alpha Tag");
}

TEST_F(FindReplaceTest, ASecondOpeningBringsTheSameWindowForward) {
    install_find(
        {sessions->list, sessions->shell, sessions->grid, sessions->find, sessions->windows});
    // Collects the visible find windows of the whole application, so that comparing two of these
    // lists compares the window objects themselves.
    auto open_windows = [] {
        QList<frm_find*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frm_find*>(w); f && f->isVisible()) found << f;
        return found;
    };
    ASSERT_TRUE(show_window("frm_find", false));
    const auto first = open_windows();
    ASSERT_EQ(first.size(), 1);
    // Text typed between the two openings shows that the second one neither builds a new window
    // nor resets the boxes of the first.
    first[0]->Text1->setText("kept");
    ASSERT_TRUE(show_window("frm_find", false));
    EXPECT_EQ(open_windows(), first);
    EXPECT_EQ(first[0]->Text1->text(), "kept");
    unload_window("frm_find");
    EXPECT_TRUE(open_windows().isEmpty());
}
