// The HTML and Print entries of the File menu over a list opened as the user opens it.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "app_fixture.h"
#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "print/pdf_readback.h"
#include "print/print_device.h"
#include "print_ui/print_session.h"
#include "print_ui/qt_print_device.h"
#include "shell/menus.h"
#include "store/record_fields.h"

namespace {

using PrintHtmlRoadTest = AppTest;

// The first channel of each department that holds one, in store and index order.
QStringList first_channels() {
    // Builds the expected page texts without the print code: each department's temp file is loaded
    // into a grid and its first filled channel cell is taken. Departments without a filled cell
    // add nothing, so the list's size is also the expected sheet count.
    QStringList firsts;
    store().tv_data.for_each([&](const TreeNode* node) {
        if (!node->key.startsWith(QStringLiteral("SYS-"))) return;
        // The last three characters of the key are the system number: "SYS-002" gives 2.
        const int s = node->key.right(3).toInt();
        for (int g = 0; g <= list_settings().max_groups; ++g) {
            // A new grid for each department, so no rows of the one before can be mistaken for its
            // own.
            FlexGrid grid;
            tmpfile_to_grid(s, g, grid, list_settings().temp_folder);
            for (int r = 1; r < grid.Rows(); ++r)
                if (!grid.TextMatrix(r, 1).isEmpty()) {
                    // Text read back from the PDF is compared without spaces, so they are dropped
                    // here too.
                    firsts << grid.TextMatrix(r, 1).remove(u' ');
                    // Leaves the row loop only; the walk goes on with the next department.
                    break;
                }
        }
    });
    return firsts;
}

TEST_F(PrintHtmlRoadTest, AllSystemsPrintsEachDepartmentOnItsOwnSheet) {
    open_fixture_list();
    const QString path = tmp_path("all.pdf");
    // The path is captured by value because the session keeps this function after the statement
    // ends.
    sessions->print.make_printer = [path] {
        return std::unique_ptr<PrintDevice>(new QtPrintDevice(path));
    };
    const QStringList firsts = first_channels();
    // With fewer than two departments, a single sheet for everything would pass unnoticed.
    ASSERT_GE(firsts.size(), 2);
    ASSERT_TRUE(run_command(QStringLiteral("mnu_print1"), QStringLiteral("All Systems")));
    const QStringList pages = pdf_page_texts(path);
    // Must hold before the loop, which uses the page number as an index into the expected
    // channels.
    ASSERT_EQ(pages.size(), firsts.size());
    for (qsizetype i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].contains(firsts[i])) << i << " " << firsts[i].toStdString();
    EXPECT_EQ(window->lbl_sys->text(), "Print ok");
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A printer that cannot start: one message, no "Print ok".
    window->set_lbl_sys(QString());
    // The PDF's folder does not exist, so the device cannot open its output. The label was emptied
    // first because the run above left "Print ok" in it.
    sessions->print.make_printer = [] {
        return std::unique_ptr<PrintDevice>(new QtPrintDevice("/nonexistent/folder/x.pdf"));
    };
    ASSERT_TRUE(run_command(QStringLiteral("mnu_print1"), QStringLiteral("All Systems")));
    // Exactly one message, though at least two departments were due to print: the failure is not
    // reported again for each.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().at(0).startsWith("Problem in printerroutine bank: "));
    EXPECT_NE(window->lbl_sys->text(), "Print ok");
}

TEST_F(PrintHtmlRoadTest, CurrentGridAndHtmlOfTheClickedDepartment) {
    open_fixture_list();
    click("GRP-999-001-000");
    const QString pdf = tmp_path("one.pdf");
    sessions->print.make_printer = [pdf] {
        return std::unique_ptr<PrintDevice>(new QtPrintDevice(pdf));
    };
    ASSERT_TRUE(run_command(QStringLiteral("mnu_print1"), QStringLiteral("Current Grid")));
    EXPECT_EQ(pdf_page_texts(pdf).size(), 1);

    const QString page = tmp_path("dept.html");
    // The answer is queued before the command runs, since the file is asked for while it runs.
    prompts.answer_file(page);
    ASSERT_TRUE(run_command(QStringLiteral("mnu_ex_csv1"), QStringLiteral("Create HTML of Group")));
    const QByteArray html = read_bytes(page);
    EXPECT_TRUE(html.contains("<b>System:County Fire</b>\r\n"));
    EXPECT_TRUE(html.contains("Fire Tac&nbsp;</font></td>"));
    EXPECT_TRUE(html.contains("&nbsp;MHz</font></td>"));
    EXPECT_TRUE(html.contains("<b>Group:Dispatch</b>\r\n"));
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A later department: the heading names the department shown, not the first.
    click("GRP-999-001-001");
    prompts.answer_file(page);
    ASSERT_TRUE(run_command(QStringLiteral("mnu_ex_csv1"), QStringLiteral("Create HTML of Group")));
    const QByteArray later = read_bytes(page);
    EXPECT_TRUE(later.contains("<b>Group:EMS, North</b>\r\n"));
    EXPECT_TRUE(later.contains("DMR CC&nbsp;</font></td>"));
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A system selected: refused.
    click("SYS-001");
    // No file answer is queued this time: the refusal is expected in place of a file choice.
    ASSERT_TRUE(run_command(QStringLiteral("mnu_ex_csv1"), QStringLiteral("Create HTML of Group")));
    EXPECT_EQ(prompts.messages(), QStringList({"Please click on a group first."}));
}

// A service type longer than its printed column ("Racing Officials") is wrapped within it
// on the sheet, not drawn under the next column's value.
TEST_F(PrintHtmlRoadTest, ALongCellIsPrintedWithinItsColumn) {
    open_fixture_list();
    QStringList lines = channel_lines(1, 0);
    ASSERT_FALSE(lines.isEmpty());
    ASSERT_TRUE(set_csv_field(lines[0], "Racing Officials", channel_field::kServiceType));
    // A value in another column gives text that runs too far something to collide with.
    ASSERT_TRUE(set_csv_field(lines[0], "Off", channel_field::kAttenuator));
    // Written before the click, because the click is what loads the department's file into the
    // grid.
    write_bytes(group_file_path(1, 0, list_settings().temp_folder),
                lines.join("\r\n").toLatin1() + "\r\n");
    click("GRP-999-001-000");
    ASSERT_EQ(conv().TextMatrix(1, 7), "Racing Officials") << "the grid shows the whole value";
    const QString pdf = tmp_path("long.pdf");
    sessions->print.make_printer = [pdf] {
        return std::unique_ptr<PrintDevice>(new QtPrintDevice(pdf));
    };
    QAction* current = window->menu_action("mnu_print1", "Current Grid");
    ASSERT_NE(current, nullptr);
    current->trigger();
    const QStringList pages = pdf_page_texts(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The words are looked for separately, as wrapping may put them on different lines. Finding
    // both says nothing of where they stand, so overlap is checked on its own below.
    EXPECT_TRUE(pages[0].contains("Racing") && pages[0].contains("Officials"))
        << pages[0].toStdString();
    EXPECT_EQ(overlapping_glyphs(pdf), QString());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(PrintHtmlRoadTest, WithoutAPrinterTheListingGoesToAChosenPdf) {
    open_fixture_list();
    sessions->print.printer_installed = [] { return false; };
    click("GRP-999-001-001");
    const QString pdf = tmp_path("chosen.pdf");
    prompts.answer_file(pdf);
    ASSERT_TRUE(run_command(QStringLiteral("mnu_print1"), QStringLiteral("Current Grid")));
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The queued answer was used up, which shows that the file was really asked for.
    EXPECT_EQ(prompts.pending(), 0u);
    const QStringList pages = pdf_page_texts(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The department is named "EMS, North"; the page text comes back without the space.
    EXPECT_TRUE(pages[0].contains("Groupname:EMS,North")) << pages[0].toStdString();

    // A cancelled choice prints nothing and says nothing, however many departments follow.
    QFile::remove(pdf);
    // Forgets the prompts of the first run, so the count below covers this one alone.
    prompts.clear();
    // A null file name stands for a cancelled choice.
    prompts.answer_file(QString());
    ASSERT_TRUE(run_command(QStringLiteral("mnu_print1"), QStringLiteral("All Systems")));
    EXPECT_TRUE(prompts.messages().isEmpty());
    // One file prompt in all: asking again for each department would raise the count.
    EXPECT_EQ(
        std::count_if(prompts.shown.begin(), prompts.shown.end(),
                      [](const PromptRecord& r) { return r.kind == PromptRecord::Kind::File; }),
        1);
    // The earlier PDF was removed above, so a file found here could only come from the cancelled
    // run.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_NE(window->lbl_sys->text(), "Print ok");
}

}  // namespace
