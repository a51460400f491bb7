/*
 * Exercises the CSV mapper window from outside: the tests open it through its menu command, run
 * its menu entries, and read the results from the grid, the prompts, the clipboard, saved files or
 * settings. The fixture registers the commands first, since opening the window depends on them. A
 * file dialog gets its answer before the menu entry that asks for it runs. The grid is held by
 * reference, so the same variable shows the cells after each later command.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform_ui/flex_grid_view.h"
#include "shell/menus.h"
#include "support/test_sessions.h"
#include "transfer_fixture.h"
#include "transfer_ui/frm_csvimport.h"
#include "transfer_ui/transfer_menus.h"

namespace {

class CsvMapperWindowTest : public FormatsTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the sessions gathered below belong to it.
        FormatsTest::SetUp();
        const TransferSessions ts{
            sessions->list,       sessions->shell, sessions->grid_headers,    sessions->settings,
            sessions->csv_mapper, sessions->grid,  editor_sessions(*sessions)};
        install_csv_mapper(ts);
        register_transfer_commands(ts);
    }
    void TearDown() override {
        // The window goes while the commands and sessions still exist; the pointer may be null
        // when a test has left no window.
        if (frm_csvimport* w = sessions->csv_mapper.window) delete w;
        clear_commands();
        FormatsTest::TearDown();
    }
    // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. A
    // failed command may therefore still return null, which callers check where they need to.
    frm_csvimport* open_window() {
        EXPECT_TRUE(run_command("mnu_ex_csv", "Import CSV File"));
        return sessions->csv_mapper.window;
    }
};

TEST_F(CsvMapperWindowTest, ImportCsvFileShowsOneWindowWithItsStartingGrid) {
    frm_csvimport* w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "CSV Mapper: Import And Modify CSV Files .104");
    EXPECT_TRUE(run_command("mnu_ex_csv", "Import CSV File"));
    // The same pointer shows that the second command reused the open window instead of making
    // another.
    EXPECT_EQ(sessions->csv_mapper.window.data(), w);
    const FlexGrid& g = w->grid();
    EXPECT_EQ(g.Rows(), 100);
    EXPECT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.TextMatrix(0, 9), "9");
    EXPECT_EQ(g.TextMatrix(99, 0), "99");
    w->run_menu("New");
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.TextMatrix(0, 1), "");
}

TEST_F(CsvMapperWindowTest, OpensFiltersEditsAndSavesAFile) {
    frm_csvimport* w = open_window();
    ASSERT_NE(w, nullptr);
    w->Check1[2]->setChecked(true);  // a number of at least three digits
    w->Combo1->setCurrentIndex(1);
    prompts.answer_file(fixture("channels.csv"));
    ASSERT_TRUE(w->run_menu("Open"));
    FlexGrid& g = w->grid();
    // The grid gets ten rows more than the accepted lines: two lines pass the filter here, so 12
    // rows, filled from row 2.
    EXPECT_EQ(g.Rows(), 12);
    EXPECT_EQ(g.TextMatrix(2, 1), "145.500");
    EXPECT_EQ(g.TextMatrix(2, 2), "Repeater, North");
    EXPECT_EQ(g.TextMatrix(3, 2), "Simplex \u20ac");  // the code page's euro sign
    EXPECT_EQ(g.TextMatrix(0, 1), "");  // under 21 rows the typing stopped at column 1
    EXPECT_EQ(prompts.messages(), QStringList());

    // The mode was normalised on reading; Fill Down copies the first row's tone into the
    // second, and Apply lowers the selected cells.
    EXPECT_EQ(g.TextMatrix(2, 3), "FM");
    g.set_cursor(2, 4);
    g.setRowSel(3);
    ASSERT_TRUE(w->run_menu("Fill Down"));
    EXPECT_EQ(g.TextMatrix(3, 4), "88.5");
    g.set_cursor(2, 3);
    g.setRowSel(3);
    w->Option5[1]->setChecked(true);
    w->Command3->click();
    EXPECT_EQ(g.TextMatrix(3, 3), "fm");

    // The name has no extension, so saving adds .csv and the file is read back under that name.
    const QString chosen = tmp_path("saved");
    prompts.answer_file(chosen);
    ASSERT_TRUE(w->run_menu("Save &As CSV"));
    const QStringList lines = QString::fromLatin1(read_bytes(chosen + ".csv")).split("\r\n");
    EXPECT_EQ(lines.value(0), "Pellmark,data,Merrow,The Netherlands");
    // The identification line is item 0, so grid row 2 is item 2. Each of the ten cells, row
    // number included, is followed by a comma: one after 88.5 and five for the empty columns 5 to
    // 9.
    EXPECT_EQ(lines.value(2), "2,145.500,\"Repeater, North\",fm,88.5,,,,,,");
    // One identification line, the 11 rows below the header, and the empty piece that split leaves
    // after the last line end.
    EXPECT_EQ(lines.size(), 1 + 11 + 1);
}

// A spreadsheet's UTF-8 file keeps its accented letters; a letter the code page cannot hold is
// named with the file's own line, blank lines counted, and the report stands in front of the
// mapper's window.
TEST_F(CsvMapperWindowTest, AUtf8FileKeepsItsLettersAndNamesTheFilesOwnLines) {
    frm_csvimport* w = open_window();
    ASSERT_NE(w, nullptr);
    const QString path = tmp_path("utf8.csv");
    write_bytes(path,
                "Frequency,Name\n145.500,R\xc3\xa9seau 8\n\n\n146.520,Bus \xe2\x86\x92 Depot\n");
    prompts.answer_file(path);
    ASSERT_TRUE(w->run_menu("Open"));
    const FlexGrid& g = w->grid();
    EXPECT_EQ(g.TextMatrix(3, 2), "R\u00e9seau 8");
    EXPECT_EQ(g.TextMatrix(4, 2), "Bus  Depot");
    EXPECT_EQ(prompts.messages(),
              QStringList{"utf8.csv: not everything was imported.\r\ncharacters dropped: 1\r\n"
                          "Lines: 5"});
    ASSERT_EQ(prompts.shown.size(), 2u);  // the file dialog, then the report
    EXPECT_EQ(prompts.shown[1].owner, w);
}

TEST_F(CsvMapperWindowTest, TooLargeFileIsCutWithItsMessage) {
    frm_csvimport* w = open_window();
    // Reading stops one line past the limit: with 3, lines a to d fill rows 2 to 5 and e is never
    // taken.
    w->line_limit = 3;
    w->open_file(file_with("big.csv", "a,1\r\nb,2\r\nc,3\r\nd,4\r\ne,5\r\n"));
    EXPECT_EQ(prompts.messages(), QStringList{"File too large, quiting import."});
    EXPECT_EQ(w->grid().TextMatrix(5, 1), "d");
    EXPECT_EQ(w->grid().TextMatrix(6, 1), "");
}

TEST_F(CsvMapperWindowTest, ClipboardImportAndCopy) {
    frm_csvimport* w = open_window();
    QGuiApplication::clipboard()->setText("145.5,Rpt\r\n146.52,Simplex");
    ASSERT_TRUE(w->run_menu("New From Clipboard"));
    FlexGrid& g = w->grid();
    EXPECT_EQ(g.TextMatrix(1, 2), "Rpt");
    // The copied text has no final line end; cleaning adds a blank and a CR, so the last cell
    // keeps that blank, and copying and pasting carry it along.
    EXPECT_EQ(g.TextMatrix(2, 2), "Simplex ");
    g.set_cursor(1, 1);
    g.setRowSel(2);
    g.setColSel(2);
    ASSERT_TRUE(w->run_menu("&Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "145.5\tRpt\r\n146.52\tSimplex ");
    g.set_cursor(5, 1);
    ASSERT_TRUE(w->run_menu("&Paste"));
    EXPECT_EQ(g.TextMatrix(6, 2), "Simplex ");
    // The status bar follows the selection as it changes.
    EXPECT_EQ(w->status_panel(3), "Row:5");
    g.setRowSel(2);
    // The selection now runs upward from row 5 to row 2, both ends counted, which makes 4 rows.
    // The 2 columns are those the paste left selected.
    EXPECT_EQ(w->status_panel(2), "Selection: 4 Rows x 2 Cols");
    EXPECT_EQ(w->status_panel(4), "RowSel:2");
}

TEST_F(CsvMapperWindowTest, ASpreadsheetsCellsAreImportedAndPastedWhole) {
    frm_csvimport* w = open_window();
    // A spreadsheet's copy: LF line ends, a comma in a cell, quoted cells with a TAB, a line
    // break and a doubled quote, and a last line end.
    QGuiApplication::clipboard()->setText(
        "154.2800\tFire, North\t\"a\tb\"\n154.3400\t\"two\nlines\"\t\"say \"\"hi\"\"\"\n");
    ASSERT_TRUE(w->run_menu("New From Clipboard"));
    FlexGrid& g = w->grid();
    const auto row = [&g](int r) {
        return QStringList{g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3),
                           g.TextMatrix(r, 4)};
    };
    // A TAB or line break inside a quoted clipboard cell is dropped, not turned into a blank as a
    // line break is when a file is read.
    const QStringList first{"154.2800", "Fire, North", "ab", ""};
    const QStringList second{"154.3400", "twolines", "say \"hi\"", ""};
    EXPECT_EQ(row(1), first);
    EXPECT_EQ(row(2), second);
    EXPECT_EQ(row(3), QStringList(4, QString()));

    g.set_cursor(5, 2);
    ASSERT_TRUE(w->run_menu("&Paste"));
    EXPECT_EQ(row(5), (QStringList{"", "154.2800", "Fire, North", "ab"}));
    EXPECT_EQ(row(6), (QStringList{"", "154.3400", "twolines", "say \"hi\""}));
    EXPECT_EQ(row(7), QStringList(4, QString()));
    // Pasting at a single cell widens the selection to the pasted block: two rows and three
    // columns from row 5, column 2.
    EXPECT_EQ(g.selection(), (FlexRange{5, 2, 6, 4}));
}

TEST_F(CsvMapperWindowTest, DoubleClickEditsOneCellOrSortsAColumn) {
    frm_csvimport* w = open_window();
    w->show();
    FlexGrid& g = w->grid();
    // Rows 1 to 4 get 9, 8, 7 and 6, so the cell edited in row 2 starts as 8.
    for (int r = 1; r < 5; ++r) g.setTextMatrix(r, 2, QString::number(10 - r));
    g.set_cursor(2, 2);
    w->trunkgrid_DblClick();
    ASSERT_TRUE(w->Text7->isVisible());
    EXPECT_EQ(w->Text7->text(), "8");
    w->Text7->setText("edited");
    // Moving on writes the text into the cell that was being edited.
    g.set_cursor(3, 2);
    EXPECT_EQ(g.TextMatrix(2, 2), "edited");
    EXPECT_FALSE(w->Text7->isVisible());

    g.set_cursor(1, 2);
    g.setRowSel(4);
    // With several rows selected the double click sorts instead of editing. The first sort runs
    // upward, 6, 7, 9, edited; the next one reverses it, and sort_toggle flips each time.
    w->trunkgrid_DblClick();
    EXPECT_EQ(g.TextMatrix(1, 2), "6");
    EXPECT_EQ(g.TextMatrix(4, 2), "edited");
    EXPECT_EQ(w->sort_toggle, 1);
    w->trunkgrid_DblClick();
    EXPECT_EQ(g.TextMatrix(1, 2), "edited");
    EXPECT_EQ(w->sort_toggle, 0);
    // Row numbers are written again after sorting, so they do not travel with their rows.
    EXPECT_EQ(g.TextMatrix(3, 0), "3");
}

TEST_F(CsvMapperWindowTest, SaveThatCannotBeWrittenKeepsTheOldFile) {
    frm_csvimport* w = open_window();
    const QString path = tmp_path("old.csv");
    write_bytes(path, "old");
    prompts.answer_file(path);
    {
        // The identification line alone is longer than 16 characters, so the save cannot fit. The
        // limit ends with this block, before the file is checked.
        const FileSizeLimit limit(16);
        // A true result means only that the menu entry ran; the failed save shows in the message.
        ASSERT_TRUE(w->run_menu("Save &As CSV"));
    }
    EXPECT_EQ(read_bytes(path), "old");
    EXPECT_EQ(prompts.messages(), QStringList{"Error saving: " + path});
}

TEST_F(CsvMapperWindowTest, ClosingStoresThePlacement) {
    frm_csvimport* w = open_window();
    w->close();
    EXPECT_FALSE(get_setting("csvwidth", "0x", "csv").isEmpty());
    EXPECT_NE(get_setting("csvwidth", "0x", "csv"), "");
    // toInt gives 0 for text that is no number, so this also fails on a missing or garbled width.
    EXPECT_GT(get_setting("csvwidth", "0x", "csv").toInt(), 1000);
}

}  // namespace
