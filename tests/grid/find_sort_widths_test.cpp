// Find marks, replacing in a column, header sorts and the shared column widths.
#include "grid/column_widths.h"
#include "grid/find_replace.h"
#include "grid/grid_rows.h"
#include "grid/sort_verbs.h"
#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

// Checks searching, replacing, sorting and width sharing by running each verb on the fixture's
// grid and reading back colours, texts, row order or widths. Find and replace take a column by its
// header, while a sort takes a column number and a kind. Sorting and widths go beyond one grid:
// the sort direction is held in the grid state and the widths in a table of the list settings. A
// second grid built on the same headers shows that sharing, and there the order of the calls
// decides the result.
TEST_F(GridTest, FindMarksTheCellsHoldingTheTextWhateverItsCase) {
    const int tag = col_of(u"Alpha Tag"_s);
    set_cell(1, u"Alpha Tag"_s, u"xABCx"_s);
    set_cell(2, u"Alpha Tag"_s, u"  ABC  "_s);
    set_cell(4, u"Alpha Tag"_s, u"other"_s);
    // The cursor starts away from the tag column, so the selection checked below must have been
    // moved by the search.
    go_to(7, u"Mode"_s);
    g_find_mark(&grid, u"alpha tag"_s, u"abc"_s);
    EXPECT_EQ(grid.cell_back_color(1, tag), kFindMarkColor);
    EXPECT_EQ(grid.cell_back_color(2, tag), kFindMarkColor);
    EXPECT_NE(grid.cell_back_color(3, tag), kFindMarkColor);
    EXPECT_NE(grid.cell_back_color(4, tag), kFindMarkColor);
    EXPECT_EQ(grid.selection(), (FlexRange{2, tag, 2, tag})) << "the last marked cell";

    // Banding paints the data cells again, which removes the marks of the first search. The next
    // search has an empty text and must mark each cell that holds something: rows 1, 2 and 4.
    g_band_rows(&grid, false, false);
    g_find_mark(&grid, u"Alpha Tag"_s, QString());
    for (int r : {1, 2, 4}) EXPECT_EQ(grid.cell_back_color(r, tag), kFindMarkColor) << r;
    EXPECT_NE(grid.cell_back_color(3, tag), kFindMarkColor) << "an empty cell never matches";

    go_to(5, u"Mode"_s);
    g_find_mark(&grid, u"Alpha Tag"_s, u"zzz"_s);
    g_find_mark(&grid, u"Comments"_s, u"x"_s);
    EXPECT_EQ(grid.Row(), 5) << "nothing found: the selection stays";
}

TEST_F(GridTest, ReplaceRewritesEveryCellOfTheColumnExactly) {
    list_settings().current_system = 9;
    // Replacing minds the case, unlike finding: both "abc" parts become X and the "ABC" between
    // them stays, giving XABCX.
    set_cell(1, u"Alpha Tag"_s, u"abcABCabc"_s);
    set_cell(2, u"Alpha Tag"_s, u" abc "_s);
    set_cell(1, u"Mode"_s, u"abc"_s);
    g_replace_in_column(&grid, u"Alpha Tag"_s, u"abc"_s, u"X"_s);
    EXPECT_EQ(cell(1, u"Alpha Tag"_s), u"XABCX"_s);
    EXPECT_EQ(cell(2, u"Alpha Tag"_s), u" X "_s);
    EXPECT_EQ(cell(1, u"Mode"_s), u"abc"_s);
    EXPECT_EQ(list_settings().system_changed[9], -1);

    g_replace_in_column(&grid, u"Alpha Tag"_s, QString(), u"Y"_s);
    EXPECT_EQ(cell(1, u"Alpha Tag"_s), u"XABCX"_s) << "an empty find text changes nothing";
    EXPECT_EQ(cell(3, u"Alpha Tag"_s), QString());
}

TEST_F(GridTest, HeaderSortsAlternateProgramWideAcrossColumnsAndGrids) {
    // The header must match exactly to get kind 0, the numeric sort. Another case or a trailing
    // space gives -1, which sorts as text.
    EXPECT_EQ(g_get_sort_kind(u"Frequency"_s), 0);
    EXPECT_EQ(g_get_sort_kind(u"frequency"_s), -1);
    EXPECT_EQ(g_get_sort_kind(u"Frequency "_s), -1);

    FlexGrid other;
    setup_grid(other, grid_headers(), list_settings(), settings_store());
    // These values tell the two sorts apart: as numbers they run 9, 10, 100, but as text 10, 100,
    // 9.
    const QStringList freqs = {u"9"_s, u"10"_s, u"100"_s};
    for (int r = 1; r <= 3; ++r) {
        set_cell(r, u"Frequency"_s, freqs[r - 1]);
        set_cell(r, u"Alpha Tag"_s, freqs[r - 1]);
        other.setTextMatrix(r, 1, freqs[r - 1]);
    }
    auto first_three = [](const FlexGrid& g, int c) {
        return g.TextMatrix(1, c) + u'|' + g.TextMatrix(2, c) + u'|' + g.TextMatrix(3, c);
    };
    EXPECT_EQ(grid_state().sort_mark, QString());
    // Four rows leave the header and the three filled rows, so no empty rows take part in the
    // sort.
    grid.setRows(4);
    other.setRows(4);
    g_sort_column(grid_sessions(), &grid, col_of(u"Frequency"_s), 0);
    EXPECT_EQ(grid_state().sort_mark, u"^"_s);
    EXPECT_EQ(first_three(grid, 1), u"9|10|100"_s) << "numbers, ascending";
    // The direction follows the last sort made anywhere, not the column or the grid: the mark goes
    // from "^" to "v" here although this grid was not sorted before.
    g_sort_column(grid_sessions(), &other, 1, 0);
    EXPECT_EQ(grid_state().sort_mark, u"v"_s);
    EXPECT_EQ(first_three(other, 1), u"100|10|9"_s) << "the next sort, on another grid, descends";
    g_sort_column(grid_sessions(), &grid, col_of(u"Alpha Tag"_s), -1);
    EXPECT_EQ(grid_state().sort_mark, u"^"_s);
    EXPECT_EQ(first_three(grid, 1), u"10|100|9"_s) << "as text, ascending again";
    // Cols() is one past the last column. The refused sort leaves the mark alone, so it does not
    // use up a turn either.
    g_sort_column(grid_sessions(), &grid, grid.Cols(), -1);
    EXPECT_EQ(grid_state().sort_mark, u"^"_s) << "a column outside the grid sorts nothing";
}

TEST_F(GridTest, StoredWidthsReachAnotherGridOfTheSameColumns) {
    FlexGrid other;
    setup_grid(other, grid_headers(), list_settings(), settings_store());
    // Each column gets a width of its own, 510 for column 1 and 520 for column 2, so a value
    // restored to the wrong column would be noticed.
    for (int c = 1; c < grid.Cols(); ++c) grid.setColWidth(c, 500 + 10 * c);
    other.setColWidth(0, 333);
    g_store_widths(sessions->list.settings, sessions->shell, &grid, 0);
    g_restore_widths(sessions->list.settings, sessions->shell, &other, 0);
    for (int c = 1; c < grid.Cols(); ++c) EXPECT_EQ(other.ColWidth(c), 500 + 10 * c) << c;
    EXPECT_EQ(other.ColWidth(0), 333) << "the number column keeps its width";

    const auto before = list_settings().col_width_table;
    grid.setColWidth(1, 4000);
    // Kinds -1 and 6 lie outside the table. Storing must not write the 4000 anywhere, and
    // restoring must leave the other grid at 510.
    for (int kind : {-1, 6}) {
        g_store_widths(sessions->list.settings, sessions->shell, &grid, kind);
        g_restore_widths(sessions->list.settings, sessions->shell, &other, kind);
    }
    EXPECT_EQ(list_settings().col_width_table, before);
    EXPECT_EQ(other.ColWidth(1), 510);

    // The table is indexed by column first and kind second: storing kind 3 sets [1][3] to 4000
    // while [1][0] keeps its 510.
    g_store_widths(sessions->list.settings, sessions->shell, &grid, 3);
    EXPECT_EQ(list_settings().col_width_table[1][3], 4000);
    EXPECT_EQ(list_settings().col_width_table[1][0], 510) << "each kind has its own slots";
}
