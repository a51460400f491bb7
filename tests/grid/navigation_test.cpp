// Cell focus, the cursor moves of the commit keys and Tab, and the column help.
#include "grid/column_help.h"
#include "grid/grid_navigation.h"
#include "grid_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// These tests move the cursor through a grid and check where it lands and what entering a cell or
// a grid sets up. Each one places the cursor with set_cursor or go_to, calls a navigation
// function, and reads back the selection, the grid state or what the host was told to show. A
// column counts as hidden at width 0 and a row at height 0, which hide_cols and setRowHeight use.
// Steps inside a test share one grid, so a later step starts from the widths, heights and rows the
// earlier ones left.
void hide_cols(FlexGrid& g, std::initializer_list<int> cols) {
    for (int c : cols) g.setColWidth(c, 0);
}

}  // namespace

TEST_F(GridTest, TabCommitsPassOverHiddenColumnsAndNeverLandOnOne) {
    const int last = grid.Cols() - 1;
    struct Case {
        int from;
        std::initializer_list<int> hidden;
        int to;
    };
    const Case cases[] = {
        {3, {4}, 5},                             // the hidden column is passed over
        {last, {}, last},                        // the last column stays
        {last - 2, {last - 1, last}, last - 2},  // only hidden columns follow: stay
        {1, {2, 3, 4}, 5},
    };
    for (const Case& c : cases) {
        // The grid is reused, so every data column gets its width back first. Without this the two
        // columns hidden by the third case would still be hidden in the fourth.
        for (int col = 1; col <= last; ++col) grid.setColWidth(col, 1200);
        hide_cols(grid, c.hidden);
        grid.set_cursor(grid.Rows() - 1, c.from);
        g_move_next_col(sessions->grid);
        EXPECT_EQ(grid.Col(), c.to) << "from " << c.from;
        EXPECT_EQ(grid.Row(), grid.Rows() - 1) << "a Tab commit never changes the row";
    }
}

TEST_F(GridTest, TabOnTheGridStepsOverHiddenCellsAcrossRowsAndStopsWhenNoneRemain) {
    const int last = grid.Cols() - 1;
    // With the first and last data columns hidden, the visible cells of a row run from column 2 to
    // last - 1. A forward step from (2, last - 1) must pass the hidden last column and the hidden
    // column 1 of row 3, landing on (3, 2). The backward step retraces the same path.
    hide_cols(grid, {1, last});
    grid.set_cursor(2, last - 1);
    g_step_cell(&grid, true);
    EXPECT_EQ(grid.selection(), (FlexRange{3, 2, 3, 2}))
        << "wraps to the next row's first visible cell";
    g_step_cell(&grid, false);
    EXPECT_EQ(grid.selection(), (FlexRange{2, last - 1, 2, last - 1}));

    // With every data column hidden the search finds no cell to stop at, so it has to end by
    // itself and leave the cursor on (2, 3), in both directions.
    for (int c = 1; c <= last; ++c) grid.setColWidth(c, 0);
    grid.set_cursor(2, 3);
    g_step_cell(&grid, true);
    g_step_cell(&grid, false);
    EXPECT_EQ(grid.selection(), (FlexRange{2, 3, 2, 3})) << "no visible cell: the cursor stays";

    // Widths are restored so that only the end of the grid can hold the cursor here: from the last
    // cell there is no wrap back to the top.
    for (int c = 1; c <= last; ++c) grid.setColWidth(c, 1200);
    grid.set_cursor(grid.Rows() - 1, last);
    g_step_cell(&grid, true);
    EXPECT_EQ(grid.selection(), (FlexRange{grid.Rows() - 1, last, grid.Rows() - 1, last}));
}

TEST_F(GridTest, DownFromTheLastRowGrowsTheGridAndPassesHiddenRows) {
    // The count includes header row 0, so the last data row is rows - 1 and an added row gets the
    // index rows. With 11 rows the cursor goes from row 10 to the new row 11, which is numbered
    // "11".
    const int rows = grid.Rows();
    grid.set_cursor(rows - 1, 2);
    incr_celld(grid_sessions(), &grid);
    EXPECT_EQ(grid.Rows(), rows + 1);
    EXPECT_EQ(grid.Row(), rows);
    EXPECT_EQ(grid.TextMatrix(rows, 0), QString::number(rows)) << "renumbered";
    EXPECT_EQ(grid.cell_back_color(rows, 2).isValid(), true) << "banded";

    grid.set_cursor(2, 2);
    // Rows 3 and 4 are hidden, so down from row 2 lands on 5. Up from 5 goes to 4 although that
    // row is hidden.
    grid.setRowHeight(3, 0);
    grid.setRowHeight(4, 0);
    incr_celld(grid_sessions(), &grid);
    EXPECT_EQ(grid.Row(), 5);
    decr_celld(&grid);
    EXPECT_EQ(grid.Row(), 4) << "up does not skip hidden rows";
    // Row 1 is the first data row, and up must not enter the header row above it.
    grid.set_cursor(1, 2);
    decr_celld(&grid);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(GridTest, EnterCommitsMoveDownAndWrapFromTheLastColumn) {
    const int last = grid.Cols() - 1;
    grid.set_cursor(4, 3);
    g_move_next_row(sessions->grid);
    EXPECT_EQ(grid.selection(), (FlexRange{5, 3, 5, 3}));
    grid.set_cursor(4, last);
    g_move_next_row(sessions->grid);
    EXPECT_EQ(grid.selection(), (FlexRange{5, 1, 5, 1}));
    const int rows = grid.Rows();
    // Unlike incr_celld, the Enter commit stops on the last row instead of growing the grid.
    grid.set_cursor(rows - 1, 2);
    g_move_next_row(sessions->grid);
    EXPECT_EQ(grid.Row(), rows - 1);
    EXPECT_EQ(grid.Rows(), rows) << "no row is added";
}

TEST_F(GridTest, EnteringACellKeepsItsTextAndShowsTheColumnsHelpAndChoices) {
    set_cell(2, u"Alert Pattern"_s, u"Slow Blink"_s);
    // A leftover key is planted so that the reset to 0 on entering a cell can be seen.
    grid_state().service_type_last_key = 'E';
    go_to(2, u"Alert Pattern"_s);
    enter_cell(&grid, &host.txt_conv, &host.cmb_conv, &host.count_label);
    EXPECT_EQ(grid.Tag(), u"Slow Blink"_s);
    EXPECT_EQ(grid_state().service_type_last_key, 0);
    EXPECT_EQ(host.count_label.text(), u"-"_s);
    EXPECT_EQ(host.panels[5],
              u"Select On, Slow or Fast. You can use shortcuts: S=Slow F=Fast O=On."_s);
    EXPECT_EQ(host.edit_text, u"Slow Blink"_s);
    ASSERT_EQ(host.set_bar.buttons.size(), 3);
    EXPECT_TRUE(host.set_bar.buttons[1].selected);

    // The cursor does move to another cell, but the tag and the edit text must still hold the
    // values of the cell entered before.
    shell().suppress_enter_cell = 1;
    go_to(3, u"Mode"_s);
    enter_cell(&grid, &host.txt_conv, &host.cmb_conv, &host.count_label);
    EXPECT_EQ(grid.Tag(), u"Slow Blink"_s) << "suppressed: nothing changes";
    EXPECT_EQ(host.edit_text, u"Slow Blink"_s);
}

TEST_F(GridTest, AGridTakingTheFocusBecomesTheCurrentGrid) {
    FlexGrid other;
    // The flag, the host index and the open text menu are set up first, so that each reset or copy
    // made by enter_grid shows as a change.
    grid_state().cell_edit_done = 1;
    host.index = 4;
    show_text_edit_menu(grid_sessions(), &host.txt_conv);
    EXPECT_TRUE(host.text_menu_shown);
    enter_grid(&other, &host.txt_conv, &host.cmb_conv);
    EXPECT_EQ(grid_state().current_grid, &other);
    EXPECT_EQ(grid_state().current_conv_grid, 4);
    EXPECT_EQ(grid_state().current_trunk_grid, -1);
    EXPECT_EQ(grid_state().cell_edit_done, 0);
    EXPECT_FALSE(host.text_menu_shown);
    EXPECT_TRUE(grid_state().edit_textbox.isNull());
    host.index = 7;
    enter_grid(&grid, &host.txt_conv, &host.cmb_conv);
    EXPECT_EQ(grid_state().current_conv_grid, 4) << "an index already set stays";
}

TEST_F(GridTest, TheSetBarShowsWhileTheSelectionStaysInOneColumn) {
    grid.set_cursor(2, 3);
    // Rows 2 to 5 of column 3 are still one column, so the bar shows. Extending the selection to
    // column 4 hides it.
    grid.setRowSel(5);
    update_editpic(&grid);
    EXPECT_TRUE(host.set_bar_visible);
    grid.setColSel(4);
    update_editpic(&grid);
    EXPECT_FALSE(host.set_bar_visible);
}

TEST(ColumnHelp, HelpTextsByExactHeader) {
    // Headers match by case: "Mode" has a help text, while "mode" falls through to "N/A " followed
    // by the header itself. Texts are compared whole, including the blank at the end of the Delay
    // Time help.
    const std::pair<const char*, const char*> cases[] = {
        {"Unit ID", "N/A Unit ID"},
        {"mode", "N/A mode"},
        {"Mode", "Select receive mode, you can use shortcuts, for example: A=AM, F=FM etc."},
        {"Avoid",
         "Select ON or OFF. You can use shortcuts 0 or F = OFF, 1 or N = ON. Use double "
         "click or space bar to toggle data ON/OFF."},
        {"Delay Time",
         "Enter delay time -10 to 30s. Negative delay will cause scanner to resume "
         "after selected interval. Use shortcuts 1,2,5,- etc. "},
        {"RF-Gain", "set RG gain 0-99, also set AGC to manual"},
    };
    const ListSettings settings;
    for (const auto& [header, text] : cases)
        EXPECT_EQ(column_help_text(settings, QString::fromLatin1(header)),
                  QString::fromLatin1(text))
            << header;
}

TEST_F(GridTest, TheAlphaTagHelpNamesTheTagWidth) {
    EXPECT_EQ(column_help_text(sessions->list.settings, u"Alpha Tag"_s),
              u"Enter alpha tag, 64 characters are stored. Press enter or TAB to store. Use escape "
              "to restore original data. Use F2/double click to Edit."_s);
}
