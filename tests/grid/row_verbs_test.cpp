// Inserting, clearing, moving and cleaning up rows, and the lockout verbs.
#include "grid/row_verbs.h"

#include "grid/grid_columns.h"
#include "grid/lockout_verbs.h"
#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

namespace {

// These tests check the commands that insert, clear, move and clean up rows, and those that work
// on lockout columns. RowVerbs gives ten rows their own number as key, so the joined key column
// shows which rows moved, emptied or stayed. It also makes system 4 current, because changed()
// reads the change mark of that system. A test selects rows, runs one command, and compares keys,
// selection, change marks and sounds. The lockout test builds small grids with headers of its own
// through fill_custom.
class RowVerbs : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        list_settings().current_system = 4;
        number_rows();
    }
    // Ten rows, each carrying its number in the key column and in the tag column.
    void number_rows() {
        // Setting the grid up again brings it back to ten data rows, so lines inserted by one case
        // do not carry over into the next.
        setup_grid(grid, grid_headers(), list_settings(), settings_store());
        for (int r = 1; r < grid.Rows(); ++r) {
            set_cell(r, u"Frequency"_s, QString::number(r));
            set_cell(r, u"Alpha Tag"_s, u"tag "_s + QString::number(r));
            grid.setTextMatrix(r, 0, QString::number(r));
        }
    }
    // The anchor becomes Row and the far end becomes RowSel. The far end may lie above the anchor,
    // as it does when a user selects upwards.
    void select_rows(int anchor, int far) {
        grid.set_cursor(anchor, 2);
        grid.setRowSel(far);
    }
    bool changed() const {
        return list_settings().unsaved_changes == 1 && list_settings().system_changed[4] == -1;
    }
    // Needed before a command whose marks are to be checked, since marks left by an earlier change
    // would make changed() true whatever the command did.
    void forget_changes() {
        list_settings().unsaved_changes = 0;
        list_settings().system_changed[4] = 0;
    }
};

// A grid of its own headers, one row per entry of cells (column 1 first).
void fill_custom(FlexGrid& g, const QStringList& headers, const QList<QStringList>& rows) {
    // One extra column and row make room for the row numbers and the headers, so cells[0] of the
    // first entry lands at row 1, column 1.
    g.setCols(static_cast<int>(headers.size()) + 1);
    g.setRows(static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < headers.size(); ++c) g.setTextMatrix(0, c + 1, headers[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) g.setTextMatrix(r + 1, c + 1, rows[r][c]);
}

}  // namespace

TEST_F(RowVerbs, InsertingAddsOneEmptyLinePerSelectedRowAndKeepsEveryOtherRow) {
    struct Case {
        int anchor, far;
        int first_empty;
        const char* what;
    };
    const Case cases[] = {
        {3, 4, 3, "rows 3 and 4 selected downwards"},
        {4, 3, 3, "the same rows selected upwards"},
        {10, 10, 10, "one cell on the last row"},
    };
    for (const Case& c : cases) {
        number_rows();
        select_rows(c.anchor, c.far);
        // Both ends count and the direction does not: rows 3 to 4 and rows 4 to 3 each add two
        // lines, taking the grid from 11 to 13 rows.
        const int added = std::abs(c.far - c.anchor) + 1;
        g_insert_lines(sessions->grid, &grid);
        ASSERT_EQ(grid.Rows(), 11 + added) << c.what;
        QStringList expected;
        for (int r = 1; r <= 10; ++r) {
            // The empty lines go in ahead of the topmost selected row. For rows 3 and 4 the
            // expected text begins "1|2|||3|4", so the old row 3 moves down to row 5.
            if (r == c.first_empty)
                for (int k = 0; k < added; ++k) expected << QString();
            expected << QString::number(r);
        }
        EXPECT_EQ(key_column(), expected.join(u'|')) << c.what;
        EXPECT_EQ(grid.Row(), c.anchor) << c.what;
        EXPECT_EQ(grid.RowSel(), c.far) << c.what << ": the selection covers the new lines";
        EXPECT_TRUE(changed()) << c.what;
    }
}

TEST_F(RowVerbs, InsertingNeedsACurrentGrid) {
    // Inserting without a current grid does nothing and shows no message, whereas the two clearing
    // commands ask the user to click on a grid.
    grid_state().current_grid = nullptr;
    g_insert_lines(sessions->grid, &grid);
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(RowVerbs, ClearingSelectedLinesEmptiesThemWhicheverWayTheyWereSelected) {
    // Selected upwards from 5 to 2. The rows are emptied in place, and the selection keeps its
    // direction afterwards.
    select_rows(5, 2);
    g_clear_selected_lines(sessions->grid, &grid);
    EXPECT_EQ(key_column(), u"1|||||6|7|8|9|10"_s);
    EXPECT_EQ(cell(3, u"Alpha Tag"_s), QString());
    EXPECT_EQ(grid.TextMatrix(3, 0), u"3"_s) << "row numbers stay";
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_TRUE(changed());

    grid_state().current_grid = nullptr;
    g_clear_selected_lines(sessions->grid, &grid);
    g_clear_column(sessions->grid, &grid);
    EXPECT_EQ(prompts.messages(), QStringList({u"Please click on a grid first."_s,
                                               u"Please click on a grid first."_s}));
}

TEST_F(RowVerbs, MovingARowTakesTheCursorAlongAndKeepsTheNumbers) {
    go_to(5, u"Mode"_s);
    forget_changes();
    g_move_row_up(&grid);
    EXPECT_EQ(cell(4, u"Alpha Tag"_s), u"tag 5"_s);
    EXPECT_EQ(cell(5, u"Alpha Tag"_s), u"tag 4"_s);
    // The cursor follows the row but goes to column 1, not back to Mode. The numbers in column 0
    // belong to the position and do not travel with the row.
    EXPECT_EQ(grid.selection(), (FlexRange{4, 1, 4, 1}));
    EXPECT_EQ(grid.TextMatrix(4, 0), u"4"_s);
    EXPECT_EQ(grid.TextMatrix(5, 0), u"5"_s);
    EXPECT_TRUE(changed());

    g_move_row_down(&grid);
    EXPECT_EQ(key_column(), u"1|2|3|4|5|6|7|8|9|10"_s);
    EXPECT_EQ(grid.selection(), (FlexRange{5, 1, 5, 1}));
    EXPECT_EQ(prompts.beeps(), 0);
}

TEST_F(RowVerbs, MovesThatCannotBeMadeChangeNothing) {
    struct Case {
        int anchor, far;
        bool up;
        int beeps;
        const char* what;
    };
    // The sounds differ by direction: with rows 3 and 4 selected, moving up beeps once and moving
    // down is silent. The count is therefore given for each case.
    const Case cases[] = {
        {1, 1, true, 1, "up from row 1"},
        {3, 4, true, 1, "up with two rows selected"},
        {3, 4, false, 0, "down with two rows selected: no sound"},
        {10, 10, false, 1, "down from the last row"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        // Marks are cleared for each case, so a zero afterwards proves that the refused move did
        // not report a change.
        forget_changes();
        select_rows(c.anchor, c.far);
        c.up ? g_move_row_up(&grid) : g_move_row_down(&grid);
        EXPECT_EQ(key_column(), u"1|2|3|4|5|6|7|8|9|10"_s) << c.what;
        EXPECT_EQ(prompts.beeps(), c.beeps) << c.what;
        EXPECT_EQ(list_settings().unsaved_changes, 0) << c.what;
    }
}

TEST_F(RowVerbs, CleanupEmptiesRowsWithoutTheirKeyValue) {
    // Rows 3 and 7 lose their key but keep their tag. Cleanup goes by the key, so the tag is
    // emptied as well, while the rows themselves stay and the count remains 11.
    set_cell(3, u"Frequency"_s, QString());  // a row holding only an alpha tag
    set_cell(7, u"Frequency"_s, QString());
    go_to(6, u"Mode"_s);
    g_cleanup_grid(&grid);
    EXPECT_EQ(key_column(), u"1|2||4|5|6||8|9|10"_s);
    EXPECT_EQ(cell(3, u"Alpha Tag"_s), QString());
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_EQ(grid.selection(), (FlexRange{1, 1, 1, 1}));
    EXPECT_TRUE(changed());

    // After the first run both rows are entirely empty. A second run finds nothing to do and must
    // not mark the list as changed.
    forget_changes();
    g_cleanup_grid(&grid);
    EXPECT_EQ(list_settings().unsaved_changes, 0) << "nothing left to empty";
}

TEST_F(RowVerbs, ClearingOneRowLeavesItSelected) {
    g_clear_row(&grid, 6);
    EXPECT_EQ(key_column(), u"1|2|3|4|5||7|8|9|10"_s);
    // The selection covers the whole cleared row, from column 1 to the last column.
    EXPECT_EQ(grid.selection(), (FlexRange{6, 1, 6, grid.Cols() - 1}));
}

TEST_F(GridTest, LockoutVerbsUseTheirColumnOrLeaveTheGridAlone) {
    FlexGrid lockout;
    // The flag is compared without regard to case: the rows with "on", "ON" and "On" are emptied,
    // and only the "Off" row keeps its key.
    fill_custom(lockout, {u"Frequency"_s, u"LockOut"_s},
                {{u"1"_s, u"on"_s}, {u"2"_s, u"Off"_s}, {u"3"_s, u"ON"_s}, {u"4"_s, u"On"_s}});
    g_clear_lockout_rows(&lockout);
    EXPECT_EQ(lockout.TextMatrix(2, 1) + u'|' + lockout.TextMatrix(1, 1) +
                  lockout.TextMatrix(3, 1) + lockout.TextMatrix(4, 1),
              u"2|"_s);
    EXPECT_EQ(lockout.selection(), (FlexRange{1, 1, 1, 1}));

    FlexGrid select;
    fill_custom(select, {u"Frequency"_s, u"Select"_s}, {{u"1"_s, u"ON"_s}, {u"2"_s, QString()}});
    g_clear_lockout_rows(&select);
    EXPECT_EQ(select.TextMatrix(1, 1), QString()) << "\"Select\" stands in for \"LockOut\"";
    EXPECT_EQ(select.TextMatrix(2, 1), u"2"_s);

    FlexGrid skip;
    fill_custom(skip, {u"Frequency"_s, u"Skip"_s}, {{u"1"_s, u"On"_s}, {u"2"_s, u"On"_s}});
    g_unlock_all(&skip);
    // Unlocking all rows empties the flags in the "Skip" column and leaves the frequencies,
    // whereas clearing lockout rows empties the whole row.
    EXPECT_EQ(skip.TextMatrix(1, 2) + skip.TextMatrix(2, 2), QString());
    EXPECT_EQ(skip.TextMatrix(1, 1), u"1"_s);

    fill_custom(lockout, {u"Frequency"_s, u"LockOut"_s}, {{u"1"_s, u"On"_s}, {u"2"_s, u"On"_s}});
    // Only the given row is unlocked, so the "On" in row 1 must survive.
    g_unlock_row(&lockout, 2);
    EXPECT_EQ(lockout.TextMatrix(1, 2), u"On"_s);
    EXPECT_EQ(lockout.TextMatrix(2, 2), QString());

    // The channel grid's avoid column is none of these: nothing changes, the cursor stays.
    set_cell(2, u"Avoid"_s, u"On"_s);
    // The cursor is parked on row 3, because clearing lockout rows in a grid that has the column
    // moves it to row 1.
    go_to(3, u"Mode"_s);
    g_clear_lockout_rows(&grid);
    g_unlock_all(&grid);
    g_unlock_row(&grid, 2);
    g_unlock_row(&skip, 1);
    EXPECT_EQ(cell(2, u"Avoid"_s), u"On"_s);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(skip.TextMatrix(1, 1), u"1"_s) << "unlocking one row has no fall-back column";
}
