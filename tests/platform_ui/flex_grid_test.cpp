/*
 * Checks a grid model and the table view that shows it. FlexGrid holds the texts, colours,
 * measures in twips, a cursor cell and a far corner that together span the selection; the model
 * tests drive it directly. FlexGridView shows the same grid through a table model without the
 * fixed row and column, so table indexes are one less than grid indexes. User clicks, keys and
 * border drags go from the view into the grid, while changes made by code go the other way, held
 * back as long as Redraw is off.
 */
#include "platform/flex_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "platform_ui/flex_grid_view.h"

namespace {

// Fills every cell with "r,c" so moved or lost cells show.
void fill_coordinates(FlexGrid& g) {
    // The loops cover the fixed row and column too, so the headers also carry their coordinates.
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

QString coord(int r, int c) {
    return QStringLiteral("%1,%2").arg(r).arg(c);
}

// Counts the cursor events of a grid.
struct CellEvents {
    // The handlers keep the address of this object and of the grid, so both must stay in place
    // while events can be raised. Tests create it after placing the cursor where those first moves
    // should not count.
    explicit CellEvents(FlexGrid& g) {
        g.set_enter_cell_handler([this, &g] {
            ++enters;
            entered.push_back({g.Row(), g.Col()});
        });
        g.set_leave_cell_handler([this, &g] {
            ++leaves;
            // Read inside the handler, so it proves what the grid still holds at the moment of
            // leaving.
            left_text = g.Text();
        });
    }
    int enters = 0;
    int leaves = 0;
    std::vector<std::pair<int, int>> entered;
    QString left_text;
};

// The column of data rows top..bottom as one text, for comparing sort results.
QString column_text(const FlexGrid& g, int c, int top, int bottom) {
    // Both ends are included, and the bar marks cell borders, so "1|00" and "10|0" stay different.
    QStringList out;
    for (int r = top; r <= bottom; ++r) out << g.TextMatrix(r, c);
    return out.join(u'|');
}

}  // namespace

TEST(FlexGrid, StartsWithOneFixedRowAndColumnAndTheCursorOnTheFirstDataCell) {
    FlexGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    // A FlexRange reads top, left, bottom, right.
    EXPECT_EQ(g.selection(), (FlexRange{1, 1, 1, 1}));
    EXPECT_TRUE(g.Redraw());
    EXPECT_TRUE(g.Visible());
}

// The size goes up, down and up again, since each direction can lose or revive cells in its own
// way.
TEST(FlexGrid, GrowingAndShrinkingKeepsTheCellsThatStay) {
    FlexGrid g;
    g.setRows(4);
    g.setCols(3);
    fill_coordinates(g);

    ASSERT_TRUE(g.setRows(6));
    ASSERT_TRUE(g.setCols(5));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.TextMatrix(r, c), coord(r, c));
    // A cell that growing added is empty, in a new row as well as in a new column of an old row.
    EXPECT_EQ(g.TextMatrix(5, 4), QString());
    EXPECT_EQ(g.TextMatrix(2, 4), QString());

    ASSERT_TRUE(g.setRows(2));
    ASSERT_TRUE(g.setCols(2));
    EXPECT_EQ(g.TextMatrix(1, 1), coord(1, 1));
    EXPECT_EQ(g.TextMatrix(2, 1), QString());  // outside the grid now

    // Cells dropped by shrinking do not come back when the grid grows again.
    g.setRows(4);
    g.setCols(3);
    EXPECT_EQ(g.TextMatrix(3, 2), QString());
    EXPECT_EQ(g.TextMatrix(0, 1), coord(0, 1));

    // Header row only: the fixed row stays, and an empty grid takes its fixed counts along.
    g.setRows(1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.TextMatrix(0, 1), coord(0, 1));
    g.setRows(0);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.Text(), QString());
    // With no rows there is no cursor cell, so the text has nowhere to go and the call must do
    // nothing.
    g.setText(QStringLiteral("nowhere"));
    // A negative count is refused and the grid keeps the size it had.
    EXPECT_FALSE(g.setRows(-1));
    EXPECT_EQ(g.Rows(), 0);
}

TEST(FlexGrid, CellsOutsideTheGridAreRefused) {
    FlexGrid g;
    g.setRows(3);
    g.setCols(3);
    // One step past each edge of a 3 by 3 grid, whose indexes run from 0 to 2. Writing reports the
    // refusal, reading gives an empty text.
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}}) {
        EXPECT_FALSE(g.setTextMatrix(r, c, QStringLiteral("x"))) << r << "," << c;
        EXPECT_EQ(g.TextMatrix(r, c), QString());
    }
    EXPECT_FALSE(g.setColWidth(3, 100));
    EXPECT_FALSE(g.setRowHeight(-1, 100));
    // Four fixed rows are more than the three the grid has.
    EXPECT_FALSE(g.setFixedRows(4));
    EXPECT_FALSE(g.setRowSel(3));
    EXPECT_FALSE(g.setColSel(-1));
    EXPECT_EQ(g.selection(), (FlexRange{1, 1, 1, 1}));
}

// The steps run on one grid and build on each other: each starts from the cell the one before it
// left, so their order is part of the test.
TEST(FlexGrid, EnterCellIsRaisedOncePerMoveAndNeverForARefusedMove) {
    FlexGrid g;
    g.setRows(5);
    g.setCols(4);
    CellEvents ev(g);

    struct Step {
        const char* what;
        std::function<bool(FlexGrid&)> act;
        bool accepted;
        int enters;  // raised by this step
        int row, col;
    } steps[] = {
        {"same row", [](FlexGrid& x) { return x.setRow(1); }, true, 0, 1, 1},
        {"new row", [](FlexGrid& x) { return x.setRow(3); }, true, 1, 3, 1},
        {"new col", [](FlexGrid& x) { return x.setCol(2); }, true, 1, 3, 2},
        {"both at once", [](FlexGrid& x) { return x.set_cursor(4, 3); }, true, 1, 4, 3},
        {"same cell", [](FlexGrid& x) { return x.set_cursor(4, 3); }, true, 0, 4, 3},
        {"fixed cell", [](FlexGrid& x) { return x.set_cursor(0, 0); }, true, 1, 0, 0},
        {"far corner only", [](FlexGrid& x) { return x.setRowSel(2) && x.setColSel(3); }, true, 0,
         0, 0},
        {"row below", [](FlexGrid& x) { return x.setRow(5); }, false, 0, 0, 0},
        {"row above", [](FlexGrid& x) { return x.setRow(-1); }, false, 0, 0, 0},
        {"col right", [](FlexGrid& x) { return x.setCol(4); }, false, 0, 0, 0},
        {"cell outside", [](FlexGrid& x) { return x.set_cursor(2, 9); }, false, 0, 0, 0},
    };
    for (const Step& s : steps) {
        // Only the difference is compared, because the counter runs on through all steps.
        const int before = ev.enters;
        EXPECT_EQ(s.act(g), s.accepted) << s.what;
        EXPECT_EQ(ev.enters - before, s.enters) << s.what;
        // Leave and enter come in pairs, also for a move that changes row and column at once.
        EXPECT_EQ(ev.leaves, ev.enters) << s.what;
        EXPECT_EQ(g.Row(), s.row) << s.what;
        EXPECT_EQ(g.Col(), s.col) << s.what;
    }
    // A refused move leaves the selection alone too.
    EXPECT_EQ(g.selection(), (FlexRange{0, 0, 2, 3}));
}

// The cursor starts at 8,4. Four rows leave 3 as the last row and three columns leave 2 as the
// last column, so it is pulled in to 3,4 and then to 3,2, with one event for each.
TEST(FlexGrid, ShrinkingPastTheCursorMovesItOnceAndLeavesTheOldCellReadable) {
    FlexGrid g;
    g.setRows(10);
    g.setCols(5);
    fill_coordinates(g);
    g.set_cursor(8, 4);
    CellEvents ev(g);

    g.setRows(4);
    // This holds only if the leave event is raised before the dropped rows lose their texts.
    EXPECT_EQ(ev.left_text, coord(8, 4));  // leave-cell still sees the cell it leaves
    EXPECT_EQ(ev.enters, 1);
    EXPECT_EQ(g.Row(), 3);
    g.setCols(3);
    EXPECT_EQ(ev.enters, 2);
    EXPECT_EQ(g.selection(), (FlexRange{3, 2, 3, 2}));

    // Shrinking elsewhere does not move the cursor.
    g.setRows(8);
    // The cursor is in row 3, which both sizes still contain.
    g.setRows(5);
    EXPECT_EQ(ev.enters, 2);
}

TEST(FlexGrid, SettingRowOrColCollapsesTheSelection) {
    FlexGrid g;
    g.setRows(6);
    g.setCols(6);
    g.set_cursor(2, 2);
    g.setRowSel(4);
    g.setColSel(5);
    EXPECT_EQ(g.selection(), (FlexRange{2, 2, 4, 5}));
    g.setRow(2);  // same row: no move, but the selection collapses
    EXPECT_EQ(g.selection(), (FlexRange{2, 2, 2, 2}));
    g.setRowSel(5);
    // Setting the column also takes the far row back from 5 to 2, not just the far column.
    g.setCol(3);
    EXPECT_EQ(g.selection(), (FlexRange{2, 3, 2, 3}));
}

// The cursor is the bottom right cell here. The range is put in order for reading, but the cursor
// stays at 4,4, which is where a single fill goes.
TEST(FlexGrid, RepeatFillCoversASelectionWhoseFarCornerIsAboveAndLeftOfTheCursor) {
    FlexGrid g;
    g.setRows(6);
    g.setCols(6);
    g.set_cursor(4, 4);
    g.setRowSel(2);
    g.setColSel(1);
    EXPECT_EQ(g.selection(), (FlexRange{2, 1, 4, 4}));

    g.setText(QStringLiteral("single"));  // FillStyle single: the cursor cell only
    EXPECT_EQ(g.TextMatrix(4, 4), QStringLiteral("single"));
    EXPECT_EQ(g.TextMatrix(2, 1), QString());

    g.setFillStyle(kFlexFillRepeat);
    g.setText(QStringLiteral("x"));
    g.setCellBackColor(Qt::yellow);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            // The same block as the selection above, rows 2 to 4 and columns 1 to 4. A colour
            // never set reads as an invalid QColor.
            const bool inside = r >= 2 && r <= 4 && c >= 1 && c <= 4;
            EXPECT_EQ(g.TextMatrix(r, c), inside ? QStringLiteral("x") : QString()) << r << c;
            EXPECT_EQ(g.cell_back_color(r, c), inside ? QColor(Qt::yellow) : QColor()) << r << c;
        }
    }
    // Reads the cursor cell, which lies in the filled block.
    EXPECT_EQ(g.CellBackColor(), QColor(Qt::yellow));

    g.setFillStyle(kFlexFillSingle);
    g.setCellBackColor(Qt::red);
    // Back in single style the selection is still the whole block, yet only the cursor cell turns
    // red.
    EXPECT_EQ(g.cell_back_color(4, 4), QColor(Qt::red));
    EXPECT_EQ(g.cell_back_color(2, 1), QColor(Qt::yellow));
}

TEST(FlexGrid, ClipReadsAndFillsTheSelectedBlock) {
    FlexGrid g;
    g.setRows(5);
    g.setCols(5);
    fill_coordinates(g);

    // Far corner above and left of the cursor: the block reads top-left first.
    g.set_cursor(3, 3);
    g.setRowSel(2);
    g.setColSel(1);
    // Tabs part the columns and carriage returns the rows, with none after the last one.
    EXPECT_EQ(g.Clip(), QStringLiteral("2,1\t2,2\t2,3\r3,1\t3,2\t3,3"));
    g.set_cursor(1, 1);
    EXPECT_EQ(g.Clip(), QStringLiteral("1,1"));

    struct Case {
        const char* what;
        FlexRange sel;
        QString clip;
        // Pairs of a cell, as row and column, and the text it must hold after the fill. Some lie
        // outside the selection and must keep their coordinates.
        std::vector<std::pair<std::pair<int, int>, QString>> want;
    } cases[] = {
        {"exact block",
         {1, 1, 2, 2},
         "a\tb\rc\td",
         {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}, {{2, 2}, "d"}, {{3, 1}, "3,1"}}},
        {"text beyond the selection is ignored",
         {1, 1, 1, 2},
         "a\tb\tc\rd\te",
         {{{1, 1}, "a"}, {{1, 2}, "b"}, {{1, 3}, "1,3"}, {{2, 1}, "2,1"}}},
        {"selected cells beyond the text keep theirs",
         {1, 1, 3, 3},
         "a\rb",
         {{{1, 1}, "a"}, {{1, 2}, "1,2"}, {{2, 1}, "b"}, {{3, 1}, "3,1"}, {{3, 3}, "3,3"}}},
        {"empty fields clear their cells",
         {2, 2, 2, 4},
         "\tz\t",
         {{{2, 2}, ""}, {{2, 3}, "z"}, {{2, 4}, ""}}},
    };
    for (const Case& c : cases) {
        // Filled anew, so that no case sees the texts of the one before.
        fill_coordinates(g);
        g.set_cursor(c.sel.bottom, c.sel.right);  // far corner above-left on purpose
        // The far corner is set after the cursor, because placing the cursor collapses the
        // selection.
        g.setRowSel(c.sel.top);
        g.setColSel(c.sel.left);
        g.setClip(c.clip);
        for (const auto& [cell, text] : c.want)
            EXPECT_EQ(g.TextMatrix(cell.first, cell.second), text)
                << c.what << " at " << cell.first << "," << cell.second;
    }
}

// Numeric order takes a text without a number as 0, so "b" and "A" come before 9. Rows that
// compare equal keep their order in both directions: the two 9s stay r2, r6 when sorting down as
// well. With column 2 selected too they no longer tie, and r6 comes before r2.
TEST(FlexGrid, SortOrdersARowRangeByTheSelectedColumns) {
    // Data rows 1..6 of column 1 and a tie-breaking column 2; row 0 is the header.
    const QStringList col1 = {"10", "9", "b", "100", "A", "9"};
    const QStringList col2 = {"r1", "r2", "r3", "r4", "r5", "r6"};
    auto make = [&](FlexGrid& g) {
        g.setRows(7);
        g.setCols(3);
        g.setTextMatrix(0, 1, QStringLiteral("Header"));
        for (int i = 0; i < 6; ++i) {
            g.setTextMatrix(i + 1, 1, col1[i]);
            g.setTextMatrix(i + 1, 2, col2[i]);
        }
        g.set_cell_back_color(4, 2, Qt::green);  // follows row "100"
    };
    struct Case {
        const char* what;
        // Rows 2 to 4 hold "9", "b" and "100", so sorting just them gives "b", "9", "100" between
        // rows that stay put. A range of one row stands for all data rows.
        FlexRange sel;  // cursor at top-left, far corner bottom-right
        FlexSortOrder order;
        QString want1, want2;
    } cases[] = {
        {"numeric ascending, all data rows when Row equals RowSel",
         {2, 1, 2, 1},
         kFlexSortNumericAscending,
         "b|A|9|9|10|100",
         "r3|r5|r2|r6|r1|r4"},
        {"numeric descending",
         {1, 1, 6, 1},
         kFlexSortNumericDescending,
         "100|10|9|9|b|A",
         "r4|r1|r2|r6|r3|r5"},
        {"text ignoring case",
         {1, 1, 6, 1},
         kFlexSortStringNoCaseAscending,
         "10|100|9|9|A|b",
         "r1|r4|r2|r6|r5|r3"},
        {"text ignoring case, descending",
         {1, 1, 6, 1},
         kFlexSortStringNoCaseDescending,
         "b|A|9|9|100|10",
         "r3|r5|r2|r6|r4|r1"},
        {"second column breaks ties",
         {1, 1, 6, 2},
         kFlexSortStringNoCaseDescending,
         "b|A|9|9|100|10",
         "r3|r5|r6|r2|r4|r1"},
        {"only the selected rows move",
         {2, 1, 4, 1},
         kFlexSortNumericAscending,
         "10|b|9|100|A|9",
         "r1|r3|r2|r4|r5|r6"},
        {"the far corner may lie above the cursor",
         {4, 1, 2, 1},
         kFlexSortNumericAscending,
         "10|b|9|100|A|9",
         "r1|r3|r2|r4|r5|r6"},
    };
    for (const Case& c : cases) {
        FlexGrid g;
        make(g);
        g.set_cursor(c.sel.top, c.sel.left);
        g.setRowSel(c.sel.bottom);
        g.setColSel(c.sel.right);
        // Setting the order sorts at once; there is no separate call for it.
        g.setSort(c.order);
        EXPECT_EQ(column_text(g, 1, 1, 6), c.want1) << c.what;
        EXPECT_EQ(column_text(g, 2, 1, 6), c.want2) << c.what;
        EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Header")) << c.what;
        // Data rows start at 1, hence the added one: in the first case r4 comes last, at index 5,
        // and its colour must be in row 6. This shows that whole rows move, colours included.
        const int moved_to = c.want2.split(u'|').indexOf(QStringLiteral("r4")) + 1;
        EXPECT_EQ(g.cell_back_color(moved_to, 2), QColor(Qt::green)) << c.what;
        // The cursor stays in its place and does not follow the row that was there.
        EXPECT_EQ(g.Row(), c.sel.top) << c.what;
        EXPECT_EQ(g.RowSel(), c.sel.bottom) << c.what;
    }
}

TEST(FlexGrid, ClearEmptiesEveryCellButKeepsShapeMeasuresAndCursor) {
    FlexGrid g;
    g.setRows(4);
    g.setCols(3);
    fill_coordinates(g);
    g.set_cell_back_color(2, 2, Qt::blue);
    // 101 is not a whole number of pixels, so a width passed through pixels would come back
    // changed.
    g.setColWidth(2, 101);
    g.set_cursor(3, 2);
    g.Clear();
    // Row 0 and column 0 are included: the headers are emptied like the data cells.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.TextMatrix(r, c), QString());
    EXPECT_EQ(g.cell_back_color(2, 2), QColor());
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.ColWidth(2), 101);
    EXPECT_EQ(g.Row(), 3);
}

TEST(FlexGrid, MeasuresAreKeptInTwips) {
    FlexGrid g;
    g.setCols(4);
    // At 15 twips to a pixel, 101 twips show as 7 pixels, which would read back as 105. The grid
    // must return the number it was given.
    for (int w : {0, 1, 101, 1200, 40000}) {
        g.setColWidth(3, w);
        EXPECT_EQ(g.ColWidth(3), w);
    }
    // -1 asks for the default width again.
    g.setColWidth(3, -1);
    EXPECT_EQ(g.ColWidth(3), FlexGrid::kDefaultColWidth);
    g.setRowHeight(0, 400);
    EXPECT_EQ(g.RowHeight(0), 400);
    g.setColAlignment(0, kFlexAlignCenterCenter);
    EXPECT_EQ(g.ColAlignment(0), kFlexAlignCenterCenter);
    EXPECT_EQ(g.ColAlignment(1), kFlexAlignGeneral);
    // New columns come with the defaults, not with what dropped columns had.
    g.setCols(2);
    g.setCols(4);
    EXPECT_EQ(g.ColWidth(3), FlexGrid::kDefaultColWidth);
}

// --- the view ---

TEST(FlexGridView, AUserClickMovesTheGridCursorOnce) {
    FlexGridView view;
    FlexGrid& g = view.grid();
    g.setRows(6);
    g.setCols(4);
    fill_coordinates(g);
    g.setColWidth(2, 101);
    // A width of 0 hides the column; grid column 3 is table column 2 in the checks below.
    g.setColWidth(3, 0);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    CellEvents ev(g);

    // Table cell (2, 1) is grid cell (3, 2): row 0 and column 0 are the headers.
    FlexGridTableModel* m = view.table_model();
    EXPECT_EQ(m->rowCount(), 5);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), coord(0, 2));
    EXPECT_EQ(m->headerData(2, Qt::Vertical).toString(), coord(3, 0));
    const QRect cell = view.visualRect(m->index(2, 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(ev.enters, 1);
    // The view's own current cell has to agree with the grid's cursor, one less in each direction.
    EXPECT_EQ(view.currentIndex(), m->index(2, 1));

    // Shift-click moves only the far corner; a key moves the cursor.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view.visualRect(m->index(0, 0)).center());
    // The click on table cell 0,0 puts the far corner at grid cell 1,1 while the cursor stays at
    // 3,2, so no enter event is raised.
    EXPECT_EQ(g.selection(), (FlexRange{1, 1, 3, 2}));
    EXPECT_EQ(ev.enters, 1);
    QTest::keyClick(&view, Qt::Key_Up);
    // The key counts from the cursor in row 3, not from the far corner in row 1.
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(ev.enters, 2);

    // The view never writes its own pixel rounding back into the grid's twips.
    EXPECT_EQ(g.ColWidth(2), 101);
    EXPECT_TRUE(view.isColumnHidden(2));
    // 101 twips are 6.7 pixels, shown as 7.
    EXPECT_EQ(view.columnWidth(1), 7);
}

TEST(FlexGridView, RedrawOffHoldsEveryChangeForOneResetWhenItComesBack) {
    FlexGridView view;
    FlexGrid& g = view.grid();
    QSignalSpy resets(view.table_model(), &QAbstractItemModel::modelReset);
    // Switched off before the first change, so that no reset of an earlier step reaches the spy.
    g.setRedraw(false);
    g.setRows(50);
    g.setCols(5);
    for (int r = 0; r < 50; ++r) g.setTextMatrix(r, 1, QString::number(r));
    g.setColWidth(1, 1500);
    // The new grid has two rows, one of them the header. Until the reset the model has to answer
    // with this old shape, since Qt requires a model to announce its changes of size.
    EXPECT_EQ(view.table_model()->rowCount(), 1);  // still the shape the view was told
    EXPECT_FALSE(view.updatesEnabled());
    EXPECT_EQ(resets.count(), 0);

    g.setRedraw(true);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(view.updatesEnabled());
    EXPECT_EQ(view.table_model()->rowCount(), 49);
    // Table row 48 is grid row 49 and table column 0 is grid column 1, where the loop wrote the
    // row number.
    EXPECT_EQ(view.table_model()->index(48, 0).data().toString(), QStringLiteral("49"));
    // The width set while Redraw was off is applied too: 1500 twips are 100 pixels.
    EXPECT_EQ(view.columnWidth(0), 100);
}

// The grid marks a column as sized by the user only when the change comes from the header. 1200
// twips are 80 pixels; 30 more make 110, which is 1650 twips.
TEST(FlexGridView, AColumnBorderDraggedIsTheUsersWidthAndAWidthSetByCodeIsNot) {
    FlexGridView view;
    FlexGrid& g = view.grid();
    g.setRows(4);
    g.setCols(4);
    fill_coordinates(g);
    for (int c = 1; c < 4; ++c) g.setColWidth(c, 1200);
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_FALSE(g.col_width_by_user(2));

    // The right border of grid column 2's header, dragged 30 pixels to the right.
    QHeaderView* header = view.horizontalHeader();
    // The last pixel of section 1, close enough to the border for the header to take the press as
    // a resize.
    const int border = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    const QPoint from(border, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, from);
    // Both moves are counted from the point of the press, so the drag adds up to 30 pixels and not
    // 45.
    QTest::mouseMove(header->viewport(), from + QPoint(15, 0));
    QTest::mouseMove(header->viewport(), from + QPoint(30, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, from + QPoint(30, 0));
    EXPECT_EQ(view.columnWidth(1), 110);
    EXPECT_EQ(g.ColWidth(2), 1650);
    EXPECT_TRUE(g.col_width_by_user(2));
    // The neighbours were sized by code alone and stay unmarked.
    EXPECT_FALSE(g.col_width_by_user(1));
    EXPECT_FALSE(g.col_width_by_user(3));

    // Code that sizes the column again leaves the mark; only the program clears it.
    g.setColWidth(2, 900);
    EXPECT_TRUE(g.col_width_by_user(2));
    g.set_col_width_by_user(2, false);
    EXPECT_FALSE(g.col_width_by_user(2));
    // Columns run from 0 to 3, so 4 is refused.
    EXPECT_FALSE(g.set_col_width_by_user(4, true));
}

TEST(FlexGridView, ATextItsColumnCutsShowsWholeInTheCellsToolTip) {
    FlexGridView view;
    FlexGrid& g = view.grid();
    g.setRows(3);
    g.setCols(2);
    // 900 twips are 60 pixels, too narrow for the long name but enough for "Fire".
    g.setColWidth(1, 900);
    const QString cut = QStringLiteral("Mountain View County Fire and Rescue Dispatch");
    g.setTextMatrix(1, 1, cut);
    g.setTextMatrix(2, 1, QStringLiteral("Fire"));
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Sends the help event straight to the viewport, so the test need not wait for the mouse to
    // rest. The position is given twice: within the viewport to find the cell, and on the screen.
    const auto hover = [&view](int table_row) {
        const QPoint at = view.visualRect(view.table_model()->index(table_row, 0)).center();
        QHelpEvent event(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &event);
    };
    hover(0);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), cut);
    // A text shown whole takes the tip away.
    hover(1);
    // Qt hides a tip after a short delay, so its going is waited for and not checked at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}
