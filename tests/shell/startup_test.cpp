/*
 * Runs the main window's start, its settings and its closing against folders and a settings file
 * of the test's own. A start goes through named steps, among them the editors, the settings and
 * the folders; saving and reading the settings are also called directly, to see what survives from
 * one start to the next. Some tests change the live settings, wipe them and read them back, others
 * drive the options dialog through its widgets and then accept or reject it.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>

#include "core_ui/path_box.h"
#include "listfiles_ui/program_session.h"
#include "platform/settings_backend.h"
#include "shell/frm_options.h"
#include "shell/settings_io.h"
#include "shell/shutdown.h"
#include "shell_fixture.h"
#include "store/store_state.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"

using StartupTest = ShellTest;

TEST_F(StartupTest, FirstStartWithNothingStored) {
    // Put in the program folder so that the start has something to copy; it must turn up in the
    // service search folder below.
    write_bytes(tmp_path("Program/hpd files/police.hpd"), "list");
    std::vector<QString> hooks_run;
    shell().hooks.create_editors = [&] { hooks_run.push_back("editors"); };
    shell().hooks.setup_editor_grids = [&] { hooks_run.push_back("grids"); };
    shell().hooks.hide_forms = [&] { hooks_run.push_back("hide"); };

    // Reads the names of the steps and runs none of them. The value tables must follow the edition
    // directly, the editors come before the settings, and the folders before the clean-up of
    // leftover files.
    QStringList names;
    for (const StartupStep& s : startup_steps(*window)) names << s.name;
    EXPECT_EQ(names.indexOf("value tables"), names.indexOf("edition") + 1);
    EXPECT_LT(names.indexOf("editors"), names.indexOf("settings"));
    EXPECT_LT(names.indexOf("folders"), names.indexOf("leftover temporary files"));

    MDIForm_Load(*window, false);
    const ListSettings& p = list_settings();
    EXPECT_EQ(p.edition_name, QStringLiteral("Zorm536PRO"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorm536PRO"));
    EXPECT_EQ(p.model_code, 245);
    EXPECT_EQ(p.tag_width, 64);
    EXPECT_EQ(p.justify_width, 30);
    EXPECT_EQ(p.options[7], QStringLiteral("Custom 1"));
    EXPECT_EQ(p.options[2], p.data_folder);
    EXPECT_EQ(p.data_folder, tmp_path("Documents/My Scanner Data Files/Zorm536PRO"));
    for (const QString& f :
         {p.data_folder, shell().recordings_folder, shell().work_folder, p.temp_folder})
        EXPECT_TRUE(QDir(f).exists()) << f.toStdString();
    // File names are appended directly, as the closing test does with temp + f, so without the
    // slash a file would land beside the folder.
    EXPECT_TRUE(p.temp_folder.endsWith(u'/'));
    EXPECT_TRUE(QFile::exists(shell().service_search_folder + "/police.hpd"));
    EXPECT_EQ(hooks_run, (std::vector<QString>{"editors", "grids", "hide"}));
    EXPECT_EQ(shell().labels.Label19, QStringLiteral("0"));
    EXPECT_EQ(shell().suppress_enter_cell, 0);
    EXPECT_FALSE(grid_headers().channel_headers[1].isEmpty());
    EXPECT_EQ(shell().savegrid.Cols(), ChannelRecordGrid::kColumnCount);

    for (const char* hidden :
         {"Backup HP1 Data", "Edit Favorites Configuration", "Add Service Search"})
        EXPECT_FALSE(window->menu_action("mnu_scanner_misc", hidden)->isVisible()) << hidden;
    EXPECT_EQ(window->menu_by_name("mnu_scanner_misc")->title(),
              QStringLiteral("BCDx36HP scanner"));
    EXPECT_EQ(window->toolbar_button(0)->text(), QStringLiteral("Read Data"));
    EXPECT_EQ(window->toolbar_button(28)->text(), QStringLiteral("Write Data"));
}

TEST_F(StartupTest, SettingsComeBackAtTheNextStart) {
    MDIForm_Load(*window, false);
    ListSettings& p = list_settings();
    // Each value ends in a space to show that storing doesn't trim it. Option 22 is then emptied
    // and must come back empty, not as some default.
    for (int i = 1; i <= 50; ++i) p.options[i] = QStringLiteral("v%1 ").arg(i);
    p.options[22] = QString();
    shell().def_range = "25";
    shell().def_ena[2] = 0;
    shell().tree_sort = 2;
    save_settings(window->sessions());
    // The second argument is what comes back for a missing key. Neither 9x nor x is stored here,
    // so a lost value can't pass for a saved one.
    EXPECT_EQ(get_setting("def_ena2", "9x", "gps"), QStringLiteral("0"));
    EXPECT_EQ(get_setting("optie5", "x", "options"), QStringLiteral("v5 "));

    const QStringList saved = p.options;
    // Wiped in memory, so what the loop below compares can come from storage alone.
    for (auto& o : p.options) o.clear();
    shell().def_range.clear();
    read_settings(window->sessions());
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(p.options[i], saved[i]) << i;
    EXPECT_EQ(shell().def_range, QStringLiteral("25"));
    EXPECT_EQ(shell().def_ena[2], 0);
    EXPECT_EQ(shell().def_ena[0], 1);
    EXPECT_EQ(shell().tree_sort, 2);
}

// The browser is built only when a list opens, but its Sort menu shows the stored choice from
// the start.
TEST_F(StartupTest, TheSortMenuShowsTheStoredChoiceAtStart) {
    shell().tree_sort = 2;
    save_settings(window->sessions());
    // Back to 0 in memory, so a tick at Sort By SystemType has to come from the stored 2.
    shell().tree_sort = 0;
    MDIForm_Load(*window, false);
    EXPECT_EQ(shell().tree_sort, 2);
    for (const char* caption :
         {"No Sort", "Sort By Name", "Sort By SystemType", "Sort By QuickKey"})
        EXPECT_EQ(window->menu_action("mnu_tree_sort", caption)->isChecked(),
                  QString(caption) == "Sort By SystemType")
            << caption;
}

// The version check needs the address of a version file. Without one the dialog's box is off
// and cannot be ticked, and the stored choice stays; with one, the choice is saved at once, as
// every other value of the dialog is.
TEST_F(StartupTest, TheVersionCheckBoxNeedsAnAddressAndIsSavedAtOnce) {
    read_settings(window->sessions());
    ASSERT_EQ(shell().version_url, "");
    ASSERT_EQ(shell().update_check, "1");
    {
        // The box shows unticked although the stored choice is 1. Accepting the dialog must not
        // take that for the user's answer and save 0.
        frm_options dlg(window->sessions(), window);
        EXPECT_FALSE(dlg.chk_update->isChecked());
        EXPECT_FALSE(dlg.chk_update->isEnabled());
        dlg.accept();
    }
    EXPECT_EQ(shell().update_check, "1");

    shell().version_url = "https://example.org/version.txt";
    frm_options dlg(window->sessions(), window);
    EXPECT_TRUE(dlg.chk_update->isEnabled());
    EXPECT_TRUE(dlg.chk_update->isChecked());
    dlg.chk_update->setChecked(false);
    dlg.accept();
    EXPECT_EQ(get_setting("updatecheck", "1x", ""), "0");
}

// A port list written by hand, in a session that opens no virtual-control window: the settings
// file the program leaves at closing holds every path, as the list form the file keeps whole.
TEST_F(StartupTest, AHandWrittenPortListSurvivesASessionWithoutTheVirtualControl) {
    struct Case {
        QByteArray written;
        QByteArray left;
    };
    // Semicolons and commas both separate paths, and blank pieces drop out: " ; /dev/a" splits
    // into a blank and /dev/a, so one path is left. Whatever the separator was, the file is
    // written back with a comma and a space.
    const Case cases[] = {
        {"/dev/a;/tmp/b", "/dev/a, /tmp/b"},
        {";/dev/a;/tmp/b", "/dev/a, /tmp/b"},
        {" ; /dev/a", "/dev/a"},
        {"/dev/a, /tmp/b", "/dev/a, /tmp/b"},
        {"/dev/a", "/dev/a"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        // A new file for each case, session_0.ini onwards, so nothing held from the case before
        // can be read.
        const QString file = tmp_path(QStringLiteral("session_%1.ini").arg(n++));
        write_bytes(file, "[software]\nmerrow\\zorm536pro\\com\\extra_ports=" + c.written + "\n");
        settings_backend::set_file_path(file);
        read_settings(window->sessions());
        save_settings(window->sessions());
        // Another file in use: this one is written out and let go.
        settings_backend::set_file_path(tmp_path("settings/settings.ini"));
        const QByteArray raw = read_bytes(file);
        // With the key in front and the line end behind, the whole value has to match; /dev/a
        // alone doesn't match a line that goes on with /tmp/b.
        EXPECT_TRUE(raw.contains("extra_ports=" + c.left + "\n")) << raw.toStdString();
    }
}

TEST_F(StartupTest, GpsDefaultsAndEmptyRegionInTheSettingsDialog) {
    read_settings(window->sessions());
    EXPECT_EQ(shell().def_range, QStringLiteral("10"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shell().def_ena[i], 1);

    // An empty region shows as the US entry, and accepting the dialog stores it as 0.
    list_settings().options[22] = QString();
    frm_options dlg(window->sessions(), window);
    EXPECT_EQ(dlg.cmb_region->currentText(), QStringLiteral("US version - BCDx - SDS"));
    EXPECT_FALSE(dlg.chk_aor->isVisible());
    dlg.chk_autoload->setChecked(true);
    dlg.txt_autoload->setText("/lists/a.hpd");
    dlg.accept();
    EXPECT_EQ(list_settings().options[22], QStringLiteral("0"));
    EXPECT_EQ(list_settings().options[4], QStringLiteral("1"));
    EXPECT_EQ(get_setting("optie5", "x", "options"), QStringLiteral("/lists/a.hpd"));

    // Choices stay in the widgets until accept, so the index 2 picked here is lost on reject and
    // option 22 keeps its 0.
    frm_options cancelled(window->sessions(), window);
    cancelled.cmb_region->setCurrentIndex(2);
    cancelled.reject();
    EXPECT_EQ(list_settings().options[22], QStringLiteral("0"));
}

// The settings' path boxes show a long path's start and end, not only its end.
TEST_F(StartupTest, TheSettingsPathBoxesShowAPathsStartAndEnd) {
    const QString folder = QStringLiteral(
        "/home/someone/Documents/My Scanner Data Files/Zorm536PRO/a folder "
        "with a long name of its own/and one more below it/lists");
    list_settings().options[Option::DataFolder] = folder;
    list_settings().options[Option::AutoLoadFile] = folder + QStringLiteral("/north.hpd");
    frm_options dlg(window->sessions(), window);
    dlg.show();
    for (QLineEdit* box : {dlg.txt_folder, dlg.txt_autoload}) {
        auto* path = dynamic_cast<PathBox*>(box);
        ASSERT_NE(path, nullptr) << "not a path box";
        // Makes sure the text is wider than the box; a path that fits would need no shortening and
        // the checks below would prove nothing.
        ASSERT_LT(box->width(), box->fontMetrics().horizontalAdvance(box->text()));
        EXPECT_TRUE(path->shown_text().startsWith("/home/")) << path->shown_text().toStdString();
        // The last three characters, "sts" for the folder and "hpd" for the file, must stay in
        // view; U+2026 is the ellipsis for the part left out.
        EXPECT_TRUE(path->shown_text().endsWith(box->text().right(3)))
            << path->shown_text().toStdString();
        EXPECT_TRUE(path->shown_text().contains(QChar(0x2026))) << path->shown_text().toStdString();
        EXPECT_EQ(box->toolTip(), box->text());
    }
    dlg.reject();
}

TEST_F(StartupTest, ClosingAsksAboutUnsavedChangesAndCleansUp) {
    MDIForm_Load(*window, false);
    ListSettings& p = list_settings();
    const QString temp = p.temp_folder;
    // The folder is filled so that closing has to remove it together with its contents.
    for (const char* f : {"GRP-999-001-000.tmp", "import.hpd", "map.html"})
        write_bytes(temp + f, "x");
    p.unsaved_changes = 1;

    prompts.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.messages(), QStringList{"Changes are not saved yet."});
    EXPECT_TRUE(QDir(temp).exists());
    EXPECT_EQ(p.abort_wait, 0);

    // Set after the start and not saved by the test itself, so finding it in storage shows that
    // closing writes the settings.
    p.options[9] = "kept";
    prompts.answer(MsgAnswer::Ok);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(QDir(temp).exists());
    EXPECT_EQ(p.abort_wait, 1);
    EXPECT_EQ(get_setting("optie9", "x", "options"), QStringLiteral("kept"));
}
