/*
 * Checks that the unit-ID editor's grid is saved to a .hpu text file and loaded again. The file
 * has two header lines and then one comma-separated line for each row that has a unit ID,
 * beginning with the row's number. A load replaces all rows of the grid, has them banded through a
 * hook and marks the current system changed, all on the program's one session. The menu commands
 * add the file dialog in front and, when a save fails, a message.
 */
#include "listfiles/uid_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "listfiles/file_menu.h"
#include "listfiles/list_file_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "support/test_env.h"

namespace {

// On the program's state: loading marks the program's current system changed.
using UidFileTest = ZormTest;

// The unit-ID editor's grid: the row number and six columns.
void fill(FlexGrid& g, const QList<QStringList>& rows) {
    // Row 0 is the heading and column 0 the row number, so the data starts at row 1, column 1.
    // Rows may be shorter than six cells; the remaining cells are not set here.
    g.setCols(7);
    g.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) g.setTextMatrix(r + 1, c + 1, rows[r][c]);
}

// Leaves out the heading but keeps column 0, so the numbers given to the rows on loading are
// compared too.
QList<QStringList> rows_of(const FlexGrid& g) {
    QList<QStringList> rows;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g.Cols(); ++c) row << g.TextMatrix(r, c);
        rows << row;
    }
    return rows;
}

TEST_F(UidFileTest, SavedAndLoadedWithEveryColumn) {
    FlexGrid grid;
    fill(grid, {{"1001", "Chief, North", "3", "5", "Red", "Slow Blink"},
                {"", "no unit", "Off", "Auto", "Off", "On"},
                {"1003", "Unit 3", "Off", "Auto", "Blue", "Fast Blink"}});
    const QString path = tmp_path("u.hpu");
    ASSERT_TRUE(save_uid_file(path, grid, 0));
    // The row without a unit ID is skipped, yet the third row keeps its number 3 in the file. The
    // comma in "Chief, North" is written as a semicolon, as it would otherwise begin a new field.
    EXPECT_EQ(read_bytes(path),
              "TargetModel HomePatrol-1\r\n"
              "Zorm PATROL UID LIST V=1.00\r\n"
              "1,1001,Chief; North,3,5,Red,Slow Blink\r\n"
              "3,1003,Unit 3,Off,Auto,Blue,Fast Blink\r\n");
    EXPECT_TRUE(grid.Redraw());

    FlexGrid loaded;
    // Four old rows against two in the file, so a load that only wrote over rows would leave some
    // of these behind.
    fill(loaded, {{"old", "row"}, {"another", "row"}, {"and", "one"}, {"more", "row"}});
    int banded = 0;
    list_files().hooks.band_rows = [&](FlexGrid& g) {
        EXPECT_EQ(&g, &loaded);
        ++banded;
    };
    list_settings().current_system = 4;
    ASSERT_TRUE(load_uid_file(list_files(), list_settings(), path, loaded));
    // The rows are numbered anew, so the 3 of the file is now 2, and the semicolon stays: a comma
    // in a name does not survive the round trip.
    EXPECT_EQ(rows_of(loaded),
              (QList<QStringList>{{"1", "1001", "Chief; North", "3", "5", "Red", "Slow Blink"},
                                  {"2", "1003", "Unit 3", "Off", "Auto", "Blue", "Fast Blink"}}));
    EXPECT_EQ(banded, 1);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[4], -1);
}

TEST_F(UidFileTest, HeaderOnlyFilesAndMissingPaths) {
    const QString path = tmp_path("empty.hpu");
    // Both headers and a blank line make a valid file without units: the load succeeds and only
    // the heading row is left.
    write_bytes(path, "TargetModel HomePatrol-1\r\nZorm PATROL UID LIST V=1.00\r\n\r\n");
    FlexGrid grid;
    fill(grid, {{"1", "a"}});
    ASSERT_TRUE(load_uid_file(list_files(), list_settings(), path, grid));
    EXPECT_EQ(grid.Rows(), 1);

    fill(grid, {{"1", "a"}});
    EXPECT_FALSE(load_uid_file(list_files(), list_settings(), "", grid));
    EXPECT_FALSE(load_uid_file(list_files(), list_settings(), tmp_path("none.hpu"), grid));
    // The heading and the row filled in above: a load that fails must not empty the grid first.
    EXPECT_EQ(grid.Rows(), 2);  // nothing read, nothing lost
    EXPECT_FALSE(save_uid_file("", grid, 0));
}

TEST_F(UidFileTest, MenuCommandsUseTheUnitIdDialog) {
    FlexGrid grid;
    fill(grid, {{"7", "x"}});
    const QString path = tmp_path("m.hpu");
    prompts.answer_file(path);
    file_save_unit_ids(list_files(), grid, list_settings());
    prompts.answer_file("");  // cancelled: nothing happens
    file_open_unit_ids(list_files(), grid, list_settings());
    EXPECT_EQ(grid.Rows(), 2);
    // Two dialogs and nothing else, so neither the finished save nor the cancelled open showed a
    // message.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].file.filters.value(0),
              (QPair<QString, QString>{"HP1 UID Files", "*.hpu"}));
    EXPECT_EQ(prompts.shown[0].file.mode, FileDialogRequest::Mode::Save);
    // Only two cells were filled, but all six columns are written after the row number, the empty
    // ones as nothing between commas.
    EXPECT_TRUE(read_bytes(path).endsWith("1,7,x,,,,\r\n"));
}

// A save that cannot be written (here a folder stands where the file would go, which holds for
// root too) says so as every other save does, and leaves what was there.
TEST_F(UidFileTest, AFailedSaveSaysWhy) {
    FlexGrid grid;
    fill(grid, {{"7", "x"}});
    const QString path = tmp_path("taken.hpu");
    ASSERT_TRUE(QDir().mkpath(path));
    prompts.answer_file(path);
    file_save_unit_ids(list_files(), grid, list_settings());
    // The first thing shown is the file dialog, the second the message about the failure.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_TRUE(prompts.shown[1].text.startsWith("There was an error saving this file: "))
        << prompts.shown[1].text.toStdString();
    EXPECT_TRUE(prompts.shown[1].text.endsWith("\rFile: \"" + path +
                                               "\"\rThe unit IDs were not saved; no file was "
                                               "written."))
        << prompts.shown[1].text.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
