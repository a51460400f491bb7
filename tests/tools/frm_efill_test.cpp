/*
 * Drives the Easy Fill window through its buttons and checks what it writes outside itself:
 * channel rows in the department editor's grid, and the change marks in the list settings.
 * Sessions reach the window through its constructor, and one test passes separate ones to show
 * that the program's own stay as they were. Filling needs a conventional grid to be current, so
 * the grid tests first build the department editor and point the shared state at it, then undo
 * that afterwards.
 */
#include "tools_ui/frm_efill.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "editors/editor_windows.h"
#include "editors/frm_mdi_editor.h"
#include "grid/grid_columns.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/shell_state.h"
#include "support/pasted_texts.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/value_tables.h"

class EasyFillWindowTest : public ZormTest {};

TEST_F(EasyFillWindowTest, WithoutAConventionalGridNothingIsFilled) {
    frm_efill w(sessions->list, sessions->shell, sessions->grid_headers, sessions->grid);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Easy Fill Current Bank:"));
    w.ef[1]->setChecked(true);
    w.Command4_Click();
    EXPECT_EQ(prompts.messages(), QStringList{"Please open a conventional department first."});
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    // Command5 staying enabled shows that the refused fill leaves the window usable.
    EXPECT_TRUE(w.Command5->isEnabled());
}

TEST_F(EasyFillWindowTest, DefaultAndAllChannelsSetTheRange) {
    frm_efill w(sessions->list, sessions->shell, sessions->grid_headers, sessions->grid);
    w.Command2_Click();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("10"));
    w.Command7_Click();
    // The upper end follows the number of banks, ten channels to a bank: the next test gets 30
    // from 3 banks, and the 0 here fits a session without banks.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0"));
}

// The tag width, the banks and the offset the window sets are those of the sessions it is given.
TEST_F(EasyFillWindowTest, TheRangeAndTheTagWidthAreTheGivenSessions) {
    // The two offsets differ so that the checks below can tell which session was written: the
    // given one goes from 7 to 1, the program's stays 5.
    shell().num_offs = 5;
    ShellState given_shell;
    given_shell.num_offs = 7;
    given_shell.num_banks = 3;
    ListSession given_list;
    given_list.settings = list_settings();
    given_list.settings.tag_width = 12;
    frm_efill w(given_list, given_shell, sessions->grid_headers, sessions->grid);
    // The box accepts one character more than the tag width, so 12 gives 13.
    EXPECT_EQ(w.Text3->maxLength(), 13);
    EXPECT_EQ(given_shell.num_offs, 1);
    EXPECT_EQ(shell().num_offs, 5);
    w.Command7_Click();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("30"));
}

class EasyFillGridTest : public EasyFillWindowTest {
  protected:
    // The department editor's channel grid, the one Easy Fill fills.
    FlexGrid& channel_grid() {
        // The headers, the installed editors and the value tables are put in place before
        // dept_editor() is asked for, and setup_grids() runs before convgrid[0] is used. System 4
        // is the one the tests expect to find marked as changed.
        use_session_folder();
        load_grid_headers(grid_headers());
        install_editors(editor_sessions(*sessions));
        build_value_tables();
        frm_mdi_editor& ed = dept_editor();
        ed.setup_grids();
        sessions->shell.work_form = &ed;
        list_settings().current_system = 4;
        grid_state().current_conv_grid = 0;
        return ed.convgrid[0]->grid();
    }
    // The shared state still names the editor and its grid, so both are reset before the base
    // fixture takes its own things down; -1 stands for no current grid.
    void TearDown() override {
        sessions->shell.work_form = nullptr;
        grid_state().current_conv_grid = -1;
        EasyFillWindowTest::TearDown();
    }
};

TEST_F(EasyFillGridTest, OkFillsTheDepartmentGridAndMarksTheSystem) {
    FlexGrid& g = channel_grid();
    const int sq = g_get_colnum(&g, grid_headers().sq_code_column);
    ASSERT_GE(sq, 0);
    {
        // The window is gone before the checks, so they see what was left in the grid and the
        // settings.
        frm_efill w(sessions->list, sessions->shell, sessions->grid_headers, sessions->grid);
        w.ef[1]->setChecked(true);
        w.ef[8]->setChecked(true);
        w.ctc->setCurrentIndex(51);
        w.Command4_Click();
    }
    // One heading row and 100 channels. From 406.000000, 99 steps of 0.01 bring row 100 to
    // 406.990000.
    EXPECT_GE(g.Rows(), 101);
    // In the grid's form of a frequency, as the saved list reads back.
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("406.000000"));
    EXPECT_EQ(g.TextMatrix(100, 1), QStringLiteral("406.990000"));
    EXPECT_EQ(g.TextMatrix(100, sq), QStringLiteral("023"));
    EXPECT_EQ(g.TextMatrix(100, 0), QStringLiteral("100"));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[4], -1);
}

class PastedTagTest : public EasyFillGridTest, public ::testing::WithParamInterface<PastedText> {};

// The tag box takes only what the list file can hold, so the channels get the tag it shows.
TEST_P(PastedTagTest, TheChannelsGetTheTagTheBoxShows) {
    FlexGrid& g = channel_grid();
    frm_efill w(sessions->list, sessions->shell, sessions->grid_headers, sessions->grid);
    w.ef[2]->setChecked(true);
    EXPECT_EQ(paste_into(w.Text3, GetParam().text), GetParam().shown);
    w.Command4_Click();
    // Rows 1 and 10 are both read, so a tag that reached just the first channel would fail.
    EXPECT_EQ(g.TextMatrix(1, 2), GetParam().shown);
    EXPECT_EQ(g.TextMatrix(10, 2), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, PastedTagTest, ::testing::ValuesIn(kPastedTexts),
                         [](const auto& info) { return std::string(info.param.name); });
