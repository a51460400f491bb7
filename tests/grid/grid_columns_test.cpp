// Column look-up by header, row banding, numbering and closing up empty lines.
#include "grid/grid_columns.h"

#include <QRegularExpression>

#include "grid/grid_rows.h"
#include "grid_fixture.h"

using namespace Qt::StringLiterals;

// Checks the helpers that look up columns, read cells, close up empty lines, colour and number
// rows, and tell whether a grid holds data. Each test shapes the fixture's grid directly, calls a
// helper and reads the grid back, with cursor, visibility and row numbers checked along with the
// cell texts. Problems come back by two ways: a trace line in the shell or a message prompt. Row 0
// holds the headers and column 0 the numbers, so data starts at row 1 and column 1.
TEST_F(GridTest, HeadersAreFoundIgnoringCaseAndTheFirstOfTwoWins) {
    grid.setTextMatrix(0, 2, u"alpha tag"_s);
    grid.setTextMatrix(0, 5, u"Alpha Tag"_s);
    EXPECT_EQ(g_get_colnum(&grid, u"Alpha Tag"_s), 2);
    EXPECT_EQ(g_get_colnum(&grid, u"Nothing"_s), -1);
    EXPECT_EQ(g_get_colnum(&grid, u"#"_s), -1) << "column 0 is no data column";
    set_cell(3, u"Mode"_s, u"FM"_s);
    EXPECT_EQ(g_get_data(&grid, 3, u"mode"_s), u"FM"_s);
    EXPECT_EQ(g_get_data(&grid, 3, u"Nothing"_s), QString());
}

TEST_F(GridTest, AMissingGridLeavesOneTraceLineAndTheDefault) {
    EXPECT_EQ(g_get_colnum(nullptr, u"Mode"_s), -1);
    g_clear_grid(nullptr);
    const QStringList& lines = shell().List1;
    // The two calls above must have left at least two lines, or the index size() - 2 below would
    // be invalid.
    ASSERT_GE(lines.size(), 2);
    // The time runs straight into the text without a space, and this routine's line has "func"
    // before its name while the one for g_clear_grid does not.
    const QRegularExpression colnum(u"^\\d\\d:\\d\\d:\\d\\dfunc g_get_colnum no_invoer$"_s);
    const QRegularExpression clear(u"^\\d\\d:\\d\\d:\\d\\dg_clear_grid no_invoer$"_s);
    EXPECT_TRUE(colnum.match(lines[lines.size() - 2]).hasMatch())
        << lines[lines.size() - 2].toStdString();
    EXPECT_TRUE(clear.match(lines.back()).hasMatch()) << lines.back().toStdString();
    // Closing up lines reports a missing grid with a prompt. As the list holds just this message,
    // the two calls above prompted nothing.
    g_r_elines(nullptr, 1);
    EXPECT_EQ(prompts.messages(), QStringList{u"error1"_s});
}

TEST_F(GridTest, ReadingARowPastTheGridIsReported) {
    // Rows() is one past the last row, the smallest index that is out of range.
    EXPECT_EQ(g_get_data(&grid, grid.Rows(), u"Mode"_s), QString());
    EXPECT_EQ(prompts.messages(), QStringList{u"row error in get_data"_s});
    // With this flag off, reading a cell leaves the grid's drawing off afterwards.
    shell().grid_redraw = false;
    g_get_data(&grid, 1, u"Mode"_s);
    EXPECT_FALSE(grid.Redraw()) << "a bulk loader switches drawing on itself";
}

TEST_F(GridTest, EmptyLinesCloseUp) {
    struct Case {
        int mode;
        QStringList keys;  // column 1 of the data rows before
        QString after;     // column 1 of the data rows after
    };
    // Mode 1 takes the emptied rows out of the grid, so A, empty, B, empty ends as two rows. Mode
    // 0 keeps the row count and moves the empty rows to the end, giving "A|B||".
    const Case cases[] = {
        {1, {u"A"_s, ""_L1, u"B"_s, ""_L1}, u"A|B"_s},
        {0, {u"A"_s, ""_L1, u"B"_s, ""_L1}, u"A|B||"_s},
        {1, {""_L1, ""_L1, ""_L1}, u""_s},
        {0, {""_L1, u"C"_s}, u"C|"_s},
    };
    for (const Case& c : cases) {
        grid.Clear();
        // One row more than there are keys, for the header.
        grid.setRows(static_cast<int>(c.keys.size()) + 1);
        for (int r = 1; r <= c.keys.size(); ++r) {
            grid.setTextMatrix(r, 1, c.keys[r - 1]);
            grid.setTextMatrix(r, 3, u"x%1"_s.arg(r));  // a cell beside the key moves along
            grid.setTextMatrix(r, 0, u"n%1"_s.arg(r));
        }
        g_r_elines(&grid, c.mode);
        EXPECT_EQ(key_column(), c.after) << c.mode << " " << c.keys.join(u',').toStdString();
        // B started in row 3 with x3 beside it, and both must now be in row 2.
        if (c.keys.first() == u"A") {
            EXPECT_EQ(grid.TextMatrix(2, 3), u"x3"_s);
        }
        // With all keys empty one data row still stays below the header, so Rows() ends at 2 and
        // not 1.
        if (c.mode == 1 && c.after.isEmpty()) {
            EXPECT_EQ(grid.Rows(), 2);
            EXPECT_EQ(grid.TextMatrix(1, 3), QString()) << "the kept row is a fresh one";
        }
        // Column 0 does not travel with its row: in the last case C moves up from row 2, yet row 1
        // still reads n1. The case without keys is left out because its remaining row is new.
        if (!c.after.isEmpty()) {
            EXPECT_EQ(grid.TextMatrix(1, 0), u"n1"_s) << "numbers stay";
        }
        EXPECT_GE(grid.Row(), 1) << "the cursor never lands on the header row";
        EXPECT_TRUE(grid.Visible());
    }
}

TEST_F(GridTest, BandingColoursAlternateRowsAndKeepTheSelection) {
    grid.setRows(5);
    grid.set_cursor(2, 3);
    grid.setRowSel(3);
    grid.setColSel(4);
    // Banding starts here from a hidden grid and a blank number in row 4, and must put both right
    // besides colouring.
    grid.setVisible(false);
    grid.setTextMatrix(4, 0, QString());
    g_band_rows(&grid, true, false);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor band = grid_state().band_color;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            ASSERT_EQ(grid.cell_back_color(r, c), r % 2 ? white : band) << r << "," << c;
    EXPECT_EQ(grid.BackColorFixed(), band);
    EXPECT_EQ(grid.TextMatrix(4, 0), u"4"_s);
    EXPECT_EQ(grid.selection(), (FlexRange{2, 3, 3, 4}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_TRUE(grid.Visible());
    EXPECT_EQ(shell().suppress_enter_cell, 0);

    grid.set_cell_back_color(1, 1, QColor(Qt::red));
    g_band_rows(&grid, true, true);
    EXPECT_EQ(grid.cell_back_color(1, 1), QColor(Qt::red)) << "skip leaves the grid alone";
}

TEST_F(GridTest, RenumberingCountsVisibleRowsOnly) {
    grid.setRows(5);
    grid.setTextMatrix(2, 0, u"keep"_s);
    // Height 0 hides row 2, which keeps its label and uses up no number: row 3 becomes 2 and row 4
    // becomes 3.
    grid.setRowHeight(2, 0);
    g_first_gol(&grid, 1, 0);
    EXPECT_EQ(grid.TextMatrix(1, 0), u"1"_s);
    EXPECT_EQ(grid.TextMatrix(2, 0), u"keep"_s);
    EXPECT_EQ(grid.TextMatrix(3, 0), u"2"_s);
    EXPECT_EQ(grid.TextMatrix(4, 0), u"3"_s);
}

TEST_F(GridTest, ATrailingSortColumnIsDroppedOnlyAtTheEnd) {
    const int cols = grid.Cols();
    // Here the header sits on a column in the middle, so the call succeeds without dropping
    // anything.
    grid.setTextMatrix(0, 3, u"lastsort"_s);
    EXPECT_TRUE(g_remove_hidd(&grid));
    EXPECT_EQ(grid.Cols(), cols);
    // The old header returns first, so the added last column, at index cols, is the one column
    // named "lastsort".
    grid.setTextMatrix(0, 3, u"Avoid"_s);
    grid.setCols(cols + 1);
    grid.setTextMatrix(0, cols, u"lastsort"_s);
    g_remove_hidd(&grid);
    EXPECT_EQ(grid.Cols(), cols);
}

TEST_F(GridTest, EmptinessLooksAtTheKeyColumnOnly) {
    set_cell(2, u"Mode"_s, u"FM"_s);
    EXPECT_TRUE(g_grid_is_empty(&grid));
    EXPECT_TRUE(g_grid_is_blank(&grid));
    // A missing grid counts as not empty, so a caller cannot take false as proof that there is
    // data.
    EXPECT_FALSE(g_grid_is_empty(nullptr));
    set_cell(2, u"Frequency"_s, u"146.520000"_s);
    EXPECT_FALSE(g_grid_is_empty(&grid));
    // Clearing removes the data but keeps the headers and row numbers, and puts the cursor on the
    // first data cell.
    g_clear_grid(&grid);
    EXPECT_TRUE(g_grid_is_empty(&grid));
    EXPECT_EQ(grid.TextMatrix(0, 1), u"Frequency"_s);
    EXPECT_EQ(grid.TextMatrix(2, 0), u"2"_s);
    EXPECT_EQ(grid.selection(), (FlexRange{1, 1, 1, 1}));
}
