/*
 * Rebuilds, clicks and marks systems in a browser installed on a second ProgramSessions, then
 * compares that set with the one the base fixture holds. SetUp gives the second set one list, one
 * system and one department. The tests then call its create_browser_tree hook before looking up
 * nodes, because the tree is filled from the store by that call. Checks on shell(), store() and
 * list_settings() read the held set, which has to stay as it was.
 */
#include <QDir>

#include "browser/browser_commands.h"
#include "browser/browser_sessions.h"
#include "browser/unsaved_marks.h"
#include "browser_fixture.h"
#include "listfiles_ui/program_session.h"

namespace {

// A second set of sessions, not the held one, that the browser is installed on: what the
// browser reads and changes must be theirs alone.
class BrowserGivenSessionsTest : public BrowserTest {
  protected:
    void SetUp() override {
        BrowserTest::SetUp();
        other.list.settings.data_folder = tmp_path("other_data");
        QDir().mkpath(other.list.settings.data_folder);
        install_browser(browser_sessions(other));
        // The text differs from the plain "display_data" that the held shell logs, so calls shows
        // which set's hook a click ran.
        other.shell.hooks.display_data = [this] { calls << "other display_data"; };
        FavListEntry& e = *other.list.lists.edit_fav(2);
        e.in_use = true;
        e.file_name = "o.hpd";
        e.list_name = "Other";
        e.quick_key = "5";
        // The last argument, "2", is the number of the owning list, so the rebuild hangs SYS-001
        // under FAV-002.
        other.list.store.tv_data.add("", "SYS-001", sin("Motorola", "Metro", "2"));
        other.list.store.tv_data.add("SYS-001", "GRP-999-001-000", gin("Fire"));
    }

    ProgramSessions other;
};

TEST_F(BrowserGivenSessionsTest, TheRebuildShowsTheGivenStoreInTheGivenTree) {
    other.list.store.hooks.create_browser_tree(QString());

    NodeTree& tv = other.shell.TreeView2;
    ASSERT_NE(tv.find("FAV-002"), nullptr);
    EXPECT_EQ(tv.find("FAV-002")->text, QStringLiteral("o.hpd / Other / QK:5"));
    ASSERT_NE(tv.find("SYS-001"), nullptr);
    EXPECT_EQ(tv.find("SYS-001")->parent, tv.find("FAV-002"));
    // Row (1, 0) comes from the key GRP-999-001-000: system 1, department 0. The rebuild fills it
    // in the given store's table.
    EXPECT_TRUE(other.list.store.group_table.row(1, 0).in_use);
    EXPECT_TRUE(browser_tree().empty());
    EXPECT_FALSE(store().group_table.row(1, 0).in_use);

    // A rename needs no rebuild: show_list_captions rewrites the text of the node already in the
    // tree.
    other.list.lists.edit_fav(2)->list_name = "Renamed";
    other.list.store.hooks.show_list_captions();
    EXPECT_EQ(tv.find("FAV-002")->text, QStringLiteral("o.hpd / Renamed / QK:5"));
}

TEST_F(BrowserGivenSessionsTest, AClickSetsTheGivenSelection) {
    other.list.store.hooks.create_browser_tree(QString());
    other.shell.hooks.node_click(other.shell.TreeView2.find("GRP-999-001-000"));

    EXPECT_EQ(other.shell.labels.Label16, QStringLiteral("GROUP"));
    EXPECT_EQ(other.list.settings.current_system, 1);
    EXPECT_EQ(other.list.settings.current_group, 0);
    EXPECT_EQ(other.list.settings.current_fav_list, 2);
    EXPECT_EQ(other.shell.selected_node_key, QStringLiteral("GRP-999-001-000"));
    EXPECT_EQ(calls, QStringList({"other display_data"}));
    EXPECT_TRUE(shell().labels.Label16.isEmpty());
    EXPECT_EQ(list_settings().current_system, 0);
}

TEST_F(BrowserGivenSessionsTest, TheUnsavedMarkFollowsTheGivenSettings) {
    other.list.store.hooks.create_browser_tree(QString());
    const TreeNode& node = *other.shell.TreeView2.find("SYS-001");
    EXPECT_FALSE(other.shell.TreeView2.fore_of(node) == unsaved_mark_colour());

    // Index 1 is system 1. The flag is raised in the held settings first, which must leave the
    // node's colour alone, and then in the given ones, where the mark shows without a rebuild.
    list_settings().system_changed[1] = -1;
    EXPECT_FALSE(other.shell.TreeView2.fore_of(node) == unsaved_mark_colour());
    other.list.settings.system_changed[1] = -1;
    EXPECT_EQ(other.shell.TreeView2.fore_of(node), unsaved_mark_colour());
}

}  // namespace
