/*
 * Runs the commands of the browser's popup menu against a small store and checks the records, the
 * channel files, the rebuilt tree and the unsaved flag. The usual path is to add records, write
 * department files, build the tree, click a node to select it and then run a command by its
 * caption. The command works on that selection, so the click has to come before it. Copy and paste
 * are two commands joined by the clipboard fields of the store, and the site and system deletions
 * also go through a hook or a prompt.
 */
#include <QFile>

#include "browser/browser_popup.h"
#include "browser_fixture.h"
#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "store/channel_files.h"
#include "store/node_primitives.h"

namespace {

class PopupTest : public BrowserTest {
  protected:
    // ASSERT_TRUE returns from this helper alone: a caption that is not found fails the test, but
    // the lines after the call still run.
    void popup(const QString& caption) { ASSERT_TRUE(run_command("mnu_ppop_tree", caption, 0)); }
    QString file_of(int s, int g) { return group_file_path(s, g, list_settings().temp_folder); }
};

TEST_F(PopupTest, DeleteDepartmentRemovesItsNodeFileAndTableRowsWithoutAsking) {
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    tv().add("SYS-001", "GRP-999-001-000", gin("Fire"));
    tv().add("SYS-001", "GRP-999-001-002", gin("Police"));
    write_bytes(file_of(1, 2), "1,155.1000,Dispatch\r\n");
    write_bytes(file_of(1, 0), "1,154.2000,Fire\r\n");
    create_browser_tree();
    click("GRP-999-001-002");
    // The click has logged calls of its own. They are cleared so that the first entry below comes
    // from the delete command: the editors commit before anything is removed.
    calls.clear();

    popup("Delete Department");
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(calls.first(), QStringLiteral("commit"));
    EXPECT_FALSE(tv().contains("GRP-999-001-002"));
    EXPECT_FALSE(QFile::exists(file_of(1, 2)));
    EXPECT_TRUE(QFile::exists(file_of(1, 0)));
    // The row is back to its default value, while row (1, 0) of the department that stays is
    // untouched.
    EXPECT_EQ(store().group_table.row(1, 2), DepartmentRow{});
    EXPECT_TRUE(store().group_table.row(1, 0).in_use);
    EXPECT_EQ(browser_tree().find("GRP-999-001-002"), nullptr);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    // The selection is gone with it.
    EXPECT_EQ(list_settings().current_system, 0);
}

TEST_F(PopupTest, CommandsThatNeedAnotherKindOfNodeSaySo) {
    tv().add("", "SYS-001", sin("Motorola", "Metro", "0"));
    tv().add("SYS-001", "GRP-999-001-000", gin("Fire"));
    create_browser_tree();
    click("SYS-001");
    calls.clear();
    // The selected node is a system, which fits none of these four commands. The system does hold
    // a department, but the command must not pick it by itself.
    for (const char* caption : {"Delete Department", "Delete Site", "Copy Department", "Copy Site"})
        popup(caption);
    EXPECT_EQ(prompts.messages(),
              QStringList(
                  {"please select a group/department to delete.", "please select a site to delete.",
                   "please select a group/department to copy", "please select a site to copy"}));
    EXPECT_TRUE(tv().contains("GRP-999-001-000"));
    // The refusal comes before the commit, so a wrong selection neither writes the editors'
    // contents nor sets the unsaved flag.
    EXPECT_FALSE(calls.contains("commit"));
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}

TEST_F(PopupTest, CopiedSystemPastedUnderListThreeIsAnIdenticalSystemOfThatList) {
    open_list(3, "c.hpd", "Cee");
    tv().add("", "SYS-001", sin("Motorola", "Metro", "3"));
    tv().add("SYS-001", "SIT-001-001", sif("North", "4"));
    tv().add("SIT-001-001", "TFQ-001-001-001", "TFQ,851.0125,0,0,0");
    tv().add("SYS-001", "MCP-001-001", "MCP,type,851.0250");
    tv().add("SYS-001", "GRP-999-001-000", gin("Fire", "On", "3"));
    tv().add("SYS-001", "UID-001-001", "UID,UID Editor");
    tv().add("UID-001-001", "UDD-001-00-0001", "UDD,1234,Chief");
    tv().add("SYS-001", "TRN-001", "TRN,1,2");
    write_bytes(file_of(1, 0), "1,1001,Dispatch,Off\r\n2,1002,Tac,On\r\n");
    create_browser_tree();
    click("SYS-001");

    popup("Copy System");
    popup("Paste System");

    ASSERT_TRUE(tv().contains("SYS-002"));
    // The system record is compared apart from the others because it holds the list number, which
    // paste takes from the selected list. Here that is 3 in both, so the records are equal.
    EXPECT_EQ(get_record("SYS-002", tv()), sin("Motorola", "Metro", "3"));
    // Every other record is copied as it stands under the new system's number.
    tv().for_each([&](TreeNode* n) {
        // Skips system records, checked above, and the pasted copies themselves, whose system
        // number is 2.
        if (n->key.startsWith("SYS-") || key_system(n->key) != 1) return;
        QString copy_key = n->key;
        // The system number starts at character 4 in most keys but at 8 in department keys, after
        // "GRP-999-". SIT-001-001 becomes SIT-002-001, and GRP-999-001-000 becomes
        // GRP-999-002-000.
        copy_key.replace(n->key.startsWith("GRP-") ? 8 : 4, 3, "002");
        EXPECT_EQ(get_record(copy_key, tv()), n->text) << n->key.toStdString();
    });
    // The channels live in a file of their own, outside the tree records, so paste has to copy
    // that file too.
    EXPECT_EQ(read_bytes(file_of(2, 0)), read_bytes(file_of(1, 0)));
    ASSERT_NE(browser_tree().find("SYS-002"), nullptr);
    EXPECT_EQ(browser_tree().find("SYS-002")->parent->key, QStringLiteral("FAV-003"));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

TEST_F(PopupTest, ASystemPastedBeforeAnyClickBelongsToNoList) {
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    // Set directly instead of through Copy System, which would need a click and so a selected
    // list.
    store().clip_system = 1;
    popup("Paste System");  // the list label still reads "-1"
    // Field 23 of a system record is its list number. The "-1" of the label must not reach it: 0
    // puts the system under FAV-000.
    EXPECT_EQ(csv_field(get_record("SYS-002", tv()), 23), QStringLiteral("0"));
    ASSERT_NE(browser_tree().find("SYS-002"), nullptr);
    EXPECT_EQ(browser_tree().find("SYS-002")->parent->key, QStringLiteral("FAV-000"));
}

TEST_F(PopupTest, PastedDepartmentAndSiteJoinTheSelectedSystem) {
    tv().add("", "SYS-001", sin("Motorola", "Metro", "0"));
    tv().add("SYS-001", "SIT-001-001", sif("North"));
    tv().add("SYS-001", "GRP-999-001-000", gin("Fire"));
    write_bytes(file_of(1, 0), "1,1001,Dispatch\r\n");
    create_browser_tree();

    click("GRP-999-001-000");
    popup("Copy Department");
    calls.clear();
    popup("Paste Department");
    // Department 0 is taken, so the copy gets the next number, 1, and keeps its name.
    EXPECT_EQ(get_record("GRP-999-001-001", tv()), gin("Fire"));
    EXPECT_EQ(read_bytes(file_of(1, 1)), read_bytes(file_of(1, 0)));
    EXPECT_NE(browser_tree().find("GRP-999-001-001"), nullptr);
    EXPECT_EQ(calls, QStringList({"commit", "show_system"}));

    click("SIT-001-001");
    popup("Copy Site");
    popup("Paste Site");
    EXPECT_EQ(get_record("SIT-001-002", tv()), sif("North"));
    // Two pastes still leave 1: this is a flag, not a count of changes.
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

TEST_F(PopupTest, DeleteSiteAsksTheSiteEditorAndRebuilds) {
    QList<int> commands;
    // The popup leaves the removal to this hook, so the test's version has to take the node out of
    // the store for the rebuilt tree to lose it.
    browser().hooks.site_command = [&](int index) {
        commands << index;
        remove_node(tv(), "SIT-001-001");  // what the site editor's delete does
    };
    tv().add("", "SYS-001", sin("Motorola", "Metro", "0"));
    tv().add("SYS-001", "SIT-001-001", sif("North"));
    create_browser_tree();
    click("SIT-001-001");
    popup("Delete Site");
    // The site editor is asked once, with the index of its delete command.
    EXPECT_EQ(commands, QList<int>({3}));
    EXPECT_EQ(browser_tree().find("SIT-001-001"), nullptr);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

TEST_F(PopupTest, DeleteSystemDeletesOnlyOnYes) {
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    create_browser_tree();
    click("SYS-001");
    // The answer is given before the command runs, because the prompt is answered while the
    // command is still working.
    prompts.answer(MsgAnswer::No);
    popup("Delete System");
    EXPECT_TRUE(tv().contains("SYS-001"));
    prompts.answer(MsgAnswer::Yes);
    popup("Delete System");
    EXPECT_FALSE(tv().contains("SYS-001"));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

TEST_F(PopupTest, ItemsAreFoundByTheirIndex) {
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    tv().add("SYS-001", "GRP-999-001-000", gin("Fire"));
    create_browser_tree();
    click("GRP-999-001-000");
    // Goes straight to the click handler, with the index looked up from the caption, instead of
    // through run_command.
    mnu_ppop_tree_Click(browser_sessions(*sessions),
                        menu_index("mnu_ppop_tree", "Delete Department"));
    EXPECT_FALSE(tv().contains("GRP-999-001-000"));
    // An index below or beyond the menu must do nothing. No check follows: returning from both
    // calls is the test.
    mnu_ppop_tree_Click(browser_sessions(*sessions), -1);
    mnu_ppop_tree_Click(browser_sessions(*sessions), 500);
}

}  // namespace
