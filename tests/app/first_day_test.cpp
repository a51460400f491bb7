// What a user meets on the first day, through the running window's own menus: commands offered
// only where they can act, and a file saved under a new name shown under that name.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "app_fixture.h"
#include "editors/frm_mdi_favedit.h"
#include "listfiles_ui/program_session.h"
#include "store/list_tables.h"

namespace {

using FirstDayTest = AppTest;

// The File menu's unit-ID commands belong to the unit-ID branch selected in the browser, whose
// grid they read and write: without one a file opened would go nowhere.
TEST_F(FirstDayTest, TheUnitIdFileCommandsAreOfferedOnlyWhileAUnitIdBranchIsSelected) {
    QAction* open = window->menu_action("mnu_file", "Open Unit ID file");
    QAction* save = window->menu_action("mnu_file", "Save Unit ID file");
    ASSERT_TRUE(open && save);
    const auto offered = [&] { return open->isEnabled() && save->isEnabled(); };
    const auto withheld = [&] { return !open->isEnabled() && !save->isEnabled(); };
    EXPECT_TRUE(withheld()) << "at start";

    open_fixture_list();
    EXPECT_TRUE(withheld()) << "a list opened, nothing selected";
    click("UID-002");
    EXPECT_TRUE(offered());
    click("SYS-001");
    EXPECT_TRUE(withheld()) << "a system selected";
    click("UID-002");
    window->menu_action("mnu_file", "Close All")->trigger();
    EXPECT_TRUE(store().tv_data.empty());
    EXPECT_TRUE(withheld()) << "after Close All";
}

TEST_F(FirstDayTest, AListSavedAsAnotherFileIsShownUnderItsNewName) {
    open_fixture_list();
    click("FAV-001");
    const QString copy = tmp_path("lists/renamed.hpd");
    prompts.answer_file(copy);
    window->menu_action("mnu_file", "Save HPD File As")->trigger();
    ASSERT_TRUE(QFile::exists(copy));
    // A maximised editor adds its own title after the window's.
    EXPECT_TRUE(window->windowTitle().startsWith("Zorm536PRO - file: " + copy + " "))
        << window->windowTitle().toStdString();
    EXPECT_EQ(window->lbl_hpd->text(), "1: renamed.hpd");
    EXPECT_EQ(fav_editor().txt_filename->text(), "renamed.hpd");
    EXPECT_EQ(fav_editor().txt_longfilename->text(), copy);

    // From a system of the list, the same.
    click("SYS-002");
    const QString again = tmp_path("lists/again.hpd");
    prompts.answer_file(again);
    window->menu_action("mnu_file", "Save HPD File As")->trigger();
    ASSERT_TRUE(QFile::exists(again));
    EXPECT_TRUE(window->windowTitle().startsWith("Zorm536PRO - file: " + again))
        << window->windowTitle().toStdString();
    EXPECT_EQ(window->lbl_hpd->text(), "1: again.hpd");
    EXPECT_EQ(list_tables().fav(1).path, again);
}

// The favorites-list editor names what it shows: the list's number and its files, each box
// under a caption, in words rather than the list table's columns.
TEST_F(FirstDayTest, TheListEditorSaysWhatItsBoxesHold) {
    const QString path = open_fixture_list();
    click("FAV-001");
    frm_mdi_favedit& editor = fav_editor();
    EXPECT_EQ(editor.Label3->text(), "Open list 1");
    QStringList captions;
    for (QLabel* label : editor.findChildren<QLabel*>()) captions << label->text();
    for (const char* gone : {"Config file data:", "1 : 1"})
        EXPECT_FALSE(captions.contains(gone)) << gone;
    for (const char* caption : {"List file:", "File name:", "Folder and file:", "On the card:"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_EQ(editor.txt_longfilename->text(), path);
    EXPECT_EQ(editor.txt_filename->text(), QFileInfo(path).fileName());
}

}  // namespace
