// Copy, paste and delete of cells through the system clipboard.
#include "grid/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "grid/grid_columns.h"
#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"

using namespace Qt::StringLiterals;

namespace {

// Runs copy, paste, delete and selection on grid cells against the application's clipboard, where
// tabs part the cells and CR LF the rows. put_on_clipboard plays the outside source for g_paste,
// and clipboard() reads back what g_copy_selection wrote. The tests place the cursor first and
// then stretch the selection from it with setRowSel and setColSel. Stored changes and clipboard
// counts show up in the shared list settings and grid state.
void put_on_clipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString clipboard() {
    return QGuiApplication::clipboard()->text();
}

}  // namespace

TEST_F(GridTest, CopyPutsTheBlockWithLineBreaksBetweenRowsOnly) {
    grid.setTextMatrix(2, 2, u"a"_s);
    grid.setTextMatrix(2, 3, u"b"_s);
    grid.setTextMatrix(3, 2, u"c"_s);
    grid.setTextMatrix(3, 3, u"d"_s);
    grid.set_cursor(2, 2);
    grid.setRowSel(3);
    grid.setColSel(3);
    g_copy_selection(&grid);
    EXPECT_EQ(clipboard(), u"a\tb\r\nc\td"_s);
    // Nothing was written to this cell, so the copy must not replace the earlier block with empty
    // text.
    grid.set_cursor(5, 5);
    g_copy_selection(&grid);
    EXPECT_EQ(clipboard(), u"a\tb\r\nc\td"_s) << "an empty selection leaves the clipboard";
}

TEST_F(GridTest, ASingleValueFillsTheSelectedRowsOfTheCursorColumn) {
    list_settings().current_system = 6;
    // The second text ends in a line break, as a copied spreadsheet cell does. It must still count
    // as one value and not as a value with an empty row below.
    for (const QString& text : {u"Fire 1"_s, u"Fire 1\r\n"_s}) {
        // Empties the grid so that the second pass can't succeed on values left by the first.
        g_clear_grid(&grid);
        grid.set_cursor(3, 2);
        grid.setRowSel(6);
        grid.setColSel(4);
        put_on_clipboard(text);
        g_paste(grid_sessions(), &grid);
        for (int r = 3; r <= 6; ++r) EXPECT_EQ(grid.TextMatrix(r, 2), u"Fire 1"_s) << r;
        EXPECT_EQ(grid.TextMatrix(2, 2), QString());
        EXPECT_EQ(grid.TextMatrix(3, 3), QString()) << "only the cursor column";
        EXPECT_EQ(grid.Tag(), u"Fire 1"_s);
        // The selection covered rows 3 to 6 and columns 2 to 4. After the fill it shrinks to the
        // cursor cell.
        EXPECT_EQ(grid.selection(), (FlexRange{3, 2, 3, 2}));
    }
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[6], -1);
}

TEST_F(GridTest, OneRowOfCellsLandsInEverySelectedRow) {
    const int last = grid.Cols() - 1;
    put_on_clipboard(u"On\tFM\tDCS\r\n"_s);
    grid.set_cursor(2, 3);
    grid.setRowSel(4);
    g_paste(grid_sessions(), &grid);
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(
            QStringList({grid.TextMatrix(r, 3), grid.TextMatrix(r, 4), grid.TextMatrix(r, 5)}),
            QStringList({u"On"_s, u"FM"_s, u"DCS"_s}))
            << r;
    EXPECT_EQ(grid.TextMatrix(5, 3), QString());
    // A row split at the line feed alone would leave a carriage return in its last cell, so the
    // whole grid below the header is searched for one.
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) ASSERT_FALSE(grid.TextMatrix(r, c).contains(u'\r'));

    // Three cells pasted from the last column but one: "12" and "On" fit, and "z" has no column to
    // go to.
    put_on_clipboard(u"12\tOn\tz\r\n"_s);
    grid.set_cursor(6, last - 1);
    grid.setRowSel(7);
    g_paste(grid_sessions(), &grid);
    EXPECT_EQ(grid.TextMatrix(6, last - 1), u"12"_s);
    EXPECT_EQ(grid.TextMatrix(7, last), u"On"_s) << "cells past the last column are dropped";
}

TEST_F(GridTest, ABlockFromTheLastRowsGrowsTheGrid) {
    const int rows = grid.Rows();
    struct Case {
        int from_end;  // cursor rows above the last one
        int grows_by;
    };
    // Three lines from the last row (rows - 1) reach row rows + 1, so the grid grows by 2; from
    // one row higher it grows by 1. The final line break must not add a fourth line.
    for (const Case c : {Case{0, 2}, Case{1, 1}}) {
        // Takes back the rows the previous pass added, since both cases measure growth from the
        // same size.
        grid.setRows(rows);
        put_on_clipboard(u"a\tOff\r\nc\tOff\r\ne\tOn\r\n"_s);
        const int start = rows - 1 - c.from_end;
        grid.set_cursor(start, 2);
        g_paste(grid_sessions(), &grid);
        EXPECT_EQ(grid.Rows(), rows + c.grows_by);
        EXPECT_EQ(grid.TextMatrix(start, 2), u"a"_s);
        EXPECT_EQ(grid.TextMatrix(start + 2, 3), u"On"_s);
        EXPECT_EQ(grid.TextMatrix(start + 2, 4), QString());
        for (int r = 1; r < grid.Rows(); ++r) ASSERT_EQ(grid.TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(grid.cell_back_color(start + 2, 2).isValid(), true) << "banded";
        EXPECT_EQ(grid.selection(), (FlexRange{start, 2, start + 2, 3}));
    }
}

TEST_F(GridTest, PastedTextLosesControlCharactersAndKeepsCommas) {
    // With this hook returning its text unchanged, the control characters can only be removed by
    // the paste itself. Tab, CR and LF are control characters too, but must still part cells and
    // rows.
    grid_state().checks.clean_paste_text = [](const QString& t) { return t; };
    put_on_clipboard(u"Fire, Dept\x01\x07\tOn"_s);
    grid.set_cursor(2, 2);
    g_paste(grid_sessions(), &grid);
    EXPECT_EQ(grid.TextMatrix(2, 2), u"Fire, Dept"_s);
    EXPECT_EQ(grid.TextMatrix(2, 3), u"On"_s);
    put_on_clipboard(u"x\x0b,\r\ny\x0c"_s);
    grid.set_cursor(4, 2);
    g_paste(grid_sessions(), &grid);
    EXPECT_EQ(grid.TextMatrix(4, 2), u"x,"_s);
    EXPECT_EQ(grid.TextMatrix(5, 2), u"y"_s);
}

TEST_F(GridTest, ClipboardCountsIgnoreAFinalLineBreak) {
    // The counts are the index of the last row and column, not totals: three rows give 2. Empty
    // text therefore gives 0 and 0, the same as a single cell.
    const std::tuple<const char*, int, int> cases[] = {
        {"a\tb\tc", 0, 2}, {"a\tb\r\nc\td\r\ne\tf\r\n", 2, 1}, {"a\r\nb\r\nc", 2, 0}, {"", 0, 0}};
    for (const auto& [text, rows, cols] : cases) {
        put_on_clipboard(QString::fromLatin1(text));
        g_count_clip_rows(sessions->grid);
        g_count_clip_cols(sessions->grid, sessions->list.settings);
        EXPECT_EQ(grid_state().clip_row_count, rows) << text;
        EXPECT_EQ(list_settings().col_count, cols) << text;
    }
}

TEST_F(GridTest, DeletePassesOverHiddenAndIndexColumns) {
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) grid.setTextMatrix(r, c, u"v"_s);
    // Width 0 is what makes a column hidden, and the delete passes over it although it lies inside
    // the selection.
    grid.setColWidth(3, 0);
    grid.set_cursor(1, 1);
    grid.setRowSel(2);
    grid.setColSel(4);
    g_delete_cells(sessions->grid, &grid);
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
    EXPECT_EQ(grid.TextMatrix(2, 4), QString());
    EXPECT_EQ(grid.TextMatrix(2, 3), u"v"_s) << "hidden column";
    EXPECT_EQ(grid.TextMatrix(3, 1), u"v"_s) << "outside the selection";
    EXPECT_EQ(grid.selection(), (FlexRange{1, 1, 2, 4}));

    // The header text "index" marks the column, not its position: column 2 was open to deletion
    // until this line.
    grid.setTextMatrix(0, 2, u"index"_s);
    grid.set_cursor(3, 2);
    g_delete_cells(sessions->grid, &grid);
    EXPECT_EQ(grid.TextMatrix(3, 2), u"v"_s);
}

TEST_F(GridTest, SelectionHelpers) {
    grid.set_cursor(3, 4);
    grid.setRowSel(5);
    g_select_rows(&grid);
    // Selecting rows starts at column 1 and selecting all starts at row 1, which leaves out the
    // row numbers and the header.
    EXPECT_EQ(grid.selection(), (FlexRange{3, 1, 5, grid.Cols() - 1}));
    g_select_all(&grid);
    EXPECT_EQ(grid.selection(), (FlexRange{1, 1, grid.Rows() - 1, grid.Cols() - 1}));
}

// A list or flag column takes only what its list holds, in any letter case, as a value typed
// into it is read: a frequency pasted into Avoid is refused and named, and the cell keeps its
// value.
TEST_F(GridTest, AListColumnTakesOnlyWhatItsListHolds) {
    grid.setTextMatrix(2, 3, u"Off"_s);
    // The pastes build on each other in one cell, so their order matters: "Off" survives the
    // frequency, "on" is stored as "On", and that "On" survives "Maybe".
    for (const auto& [text, kept] :
         {std::pair{u"154.4300"_s, u"Off"_s}, {u"on"_s, u"On"_s}, {u"Maybe"_s, u"On"_s}}) {
        prompts.clear();
        put_on_clipboard(text);
        grid.set_cursor(2, 3);
        g_paste(grid_sessions(), &grid);
        EXPECT_EQ(grid.TextMatrix(2, 3), kept) << text.toStdString();
        // Only "on" passes without a message. The kept value alone can't tell, since the refused
        // "Maybe" also leaves "On" in the cell.
        EXPECT_EQ(prompts.messages().size(), kept == u"On"_s && text == u"on"_s ? 0 : 1)
            << text.toStdString();
    }
}
