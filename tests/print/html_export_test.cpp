// "Create HTML of Group" and the export of the grid the department editor shows.

#include "print_ui/html_export.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"
#include "print_ui/print_session.h"
#include "shell/shell_state.h"
#include "store/store_state.h"
#include "support/test_env.h"

namespace {

// A department editor of one channel and one talkgroup grid.
class FakeEditor : public QWidget, public GridEditorHost {
  public:
    void hide_editboxes() override {}
    // The index is ignored, so whichever grid number is current leads to the same grid; only the
    // choice between the two kinds matters to these tests.
    FlexGrid* conv_grid(int) override { return &conv; }
    FlexGrid* trunk_grid(int) override { return &trunk; }
    FlexGrid conv;
    FlexGrid trunk;
};

class HtmlExportTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        // The export finds its grids through this pointer, which refers to a member of the
        // fixture.
        sessions->shell.work_form = &editor;
        // Day 31 can't be taken for a month, so the date also shows that the month is written
        // first.
        sessions->print.today = [] { return QDate(2024, 12, 31); };
        store().system_table.edit(3)->name = QStringLiteral("County");
        // Holds the characters HTML gives a meaning to, so the page must write them as entities.
        // System 3 and department 2 are the pair selected below.
        store().group_table.set_row(3, 2, {.name = QStringLiteral("A&B <1>")});
        editor.conv.setTextMatrix(1, 1, QStringLiteral("155.2350"));
        editor.trunk.setTextMatrix(1, 1, QStringLiteral("TG 7"));
        // Label16 must read "GROUP" for the command to go ahead, and Label21 holds the number of
        // the selected department as text.
        shell().labels.Label16 = QStringLiteral("GROUP");
        shell().labels.Label21 = QStringLiteral("2");
        list_settings().current_system = 3;
    }
    // The sessions the export reads, as install_program gives them.
    PrintSessions given() const {
        // The sessions are passed by position, so their order must match that of PrintSessions.
        return {sessions->print, sessions->list,     sessions->shell,
                sessions->grid,  sessions->commands, editor_sessions(*sessions)};
    }
    FakeEditor editor;
};

TEST_F(HtmlExportTest, CreateHtmlOfGroupWritesTheShownGrid) {
    // The editor's one grid shows the selected department 2.
    grid_state().current_conv_grid = 0;
    const QString path = tmp_path("page.html");
    // Set before the command runs, because the path is asked for while it runs.
    prompts.answer_file(path);
    create_html_of_group(given());
    EXPECT_TRUE(prompts.messages().isEmpty());
    const QByteArray bytes = read_bytes(path);
    EXPECT_TRUE(bytes.startsWith("<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"));
    EXPECT_TRUE(bytes.contains("<b>Group:A&amp;B &lt;1&gt;</b>\r\n"));
    EXPECT_TRUE(bytes.contains("&nbsp;12-31-2024</font></td>"));
    // A conventional channel is written with its unit; the talkgroup page below has none, which
    // tells the two apart.
    EXPECT_TRUE(bytes.contains("155.2350&nbsp;MHz</font></td>"));

    // Both kinds current: the talkgroup grid is written.
    grid_state().current_trunk_grid = 0;
    export_grid_html(given(), path, 3);
    // The same path is written again, so the absence of "MHz" shows both that the talkgroup grid
    // was chosen and that the earlier page was replaced, not added to.
    EXPECT_TRUE(read_bytes(path).contains("TG 7&nbsp;</font></td>"));
    EXPECT_FALSE(read_bytes(path).contains("MHz"));
}

// The page says it is UTF-8 and is: a browser shows accented letters and the euro sign as
// typed.
TEST_F(HtmlExportTest, ThePageDeclaresItsCharsetAndHoldsEveryLetter) {
    grid_state().current_conv_grid = 0;
    // The euro sign has no place in Latin-1, so a page written in that charset would lose it even
    // if the accented letters came through.
    store().group_table.set_row(3, 2, {.name = QStringLiteral("Caf\u00e9 \u20ac")});
    store().system_table.edit(3)->name = QStringLiteral("Z\u00fcrich");
    const QString path = tmp_path("page.html");
    prompts.answer_file(path);
    create_html_of_group(given());
    const QByteArray bytes = read_bytes(path);
    EXPECT_TRUE(bytes.contains("<head>\r\n<meta charset=\"utf-8\">\r\n")) << bytes.constData();
    // In UTF-8 the accented e takes two bytes, c3 a9, and the euro sign three, e2 82 ac.
    EXPECT_TRUE(bytes.contains("<b>Group:Caf\xc3\xa9 \xe2\x82\xac</b>\r\n"));
    EXPECT_TRUE(bytes.contains("<b>System:Z\xc3\xbcrich</b>\r\n"));
}

TEST_F(HtmlExportTest, RefusalsWriteNothing) {
    grid_state().current_conv_grid = 0;
    const QString path = tmp_path("page.html");

    // Each refusal is reached on its own: first a wrong label with a system selected, then the
    // right label with system 0. Both messages are compared together, in that order.
    shell().labels.Label16 = QStringLiteral("SITE");
    create_html_of_group(given());
    shell().labels.Label16 = QStringLiteral("GROUP");
    list_settings().current_system = 0;
    create_html_of_group(given());
    EXPECT_EQ(prompts.messages(), QStringList({"Please click on a group first.",
                                               "Please click on a group to select a system."}));
    prompts.clear();

    // No grid shown.
    grid_state().current_conv_grid = -1;
    // -1 stands for no current grid of that kind, while 0 is a valid number.
    export_grid_html(given(), path, 3);
    EXPECT_EQ(prompts.messages(), QStringList({"html export error, please select a grid first."}));
    prompts.clear();

    // No "." in the path: nothing, silently; a "." in a folder name is enough.
    grid_state().current_conv_grid = 0;
    export_grid_html(given(), tmp_path("page"), 3);
    EXPECT_FALSE(QFile::exists(tmp_path("page")));
    // The folder is made first, so that the dot in its name is all that differs from the call
    // before.
    QDir().mkpath(tmp_path("a.b"));
    export_grid_html(given(), tmp_path("a.b/page"), 3);
    EXPECT_TRUE(QFile::exists(tmp_path("a.b/page")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(HtmlExportTest, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
    grid_state().current_conv_grid = 0;
    const QString path = tmp_path("page.html");
    write_bytes(path, "old");
    {
        // The page is longer than 64 bytes, so writing it fails. The limit ends with this block,
        // before the file is read back.
        const FileSizeLimit full_disk(64);
        export_grid_html(given(), path, 3);
    }
    // The old content must survive whole, neither cut short nor replaced by part of the new page.
    EXPECT_EQ(read_bytes(path), QByteArray("old"));
    EXPECT_EQ(prompts.messages(), QStringList({"Error saving: " + path}));
}

}  // namespace
