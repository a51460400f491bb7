/*
 * Checks two procedures the hub installs in the store's hooks: goto_def, which rebuilds the
 * browser and resets the selection, and init_all, which empties the program's state. The fixture
 * installs them and then sets recorders for the browser and form hooks, so the tests see both the
 * changed state and the calls in order. The main window's debug list and system label are checked
 * as well.
 */
#include "shell/hub.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>

#include "listfiles_ui/program_session.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/store_state.h"

class HubTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Installed before the recorders are set, so nothing installed here can overwrite a
        // recorder.
        install_hub_procedures(shell_sessions(*sessions));
        use_session_folder();
        store().hooks.create_browser_tree = [this](const QString&) { calls << "rebuild"; };
        shell().hooks.show_system = [this] {
            calls << "show system " + QString::number(list_settings().current_system);
        };
        shell().hooks.hide_forms = [this] { calls << "hide"; };
    }
    QStringList calls;
};

TEST_F(HubTest, GotoDefStopsAfterTheRebuildOnAnEmptyStore) {
    shell().labels.Label8 = "4";
    list_settings().current_system = 3;
    store().hooks.goto_def();
    EXPECT_EQ(calls, QStringList{"rebuild"});
    EXPECT_EQ(shell().labels.Label8, QStringLiteral("-1"));
    EXPECT_EQ(list_settings().current_system, 3);

    // With a system in tv_data the procedure goes on past the rebuild. The recorder logs
    // current_system during the call, so "show system 0" proves that it went from 3 to 0 before
    // the system was shown.
    store().tv_data.add("", sys_key(3), "SIN,Conventional");
    list_settings().current_fav_list = 2;
    shell().edit_system = 3;
    shell().selected_node_key = "SYS-003";
    calls.clear();
    store().hooks.goto_def();
    EXPECT_EQ(calls, (QStringList{"rebuild", "show system 0", "hide"}));
    EXPECT_EQ(shell().edit_system, 0);
    EXPECT_EQ(list_settings().current_fav_list, 2);
    EXPECT_TRUE(shell().selected_node_key.isEmpty());
}

TEST_F(HubTest, InitAllEmptiesEverythingButTheEditedSite) {
    StoreState& s = store();
    s.tv_data.add("", sys_key(1), "SIN,Conventional");
    shell().TreeView2.add("", "FAV-000", "Unsaved Systems:");
    s.system_table.edit(1)->in_use = true;
    s.group_table.set_row(1, 2, {.name = "Fire"});
    list_tables().edit_fav(3)->in_use = true;
    list_tables().set_system_file(1, "/x.hpd");
    list_tables().last_list_path = "/x.hpd";
    list_settings().system_changed[1] = -1;
    // The one value set here that has to survive; edit_system, by contrast, ends at -1.
    shell().edit_site = 4;
    // One flag is turned off so that the comparison with all(true) fails unless init_all turns it
    // on again.
    shell().sys_qkey_flags.set(0, false);
    write_bytes(tmp_path("temp/GRP-999-001-002.tmp"), "1,1.0,a\r\n");
    window->lbl_sys->setText("Metro");

    s.hooks.init_all();
    EXPECT_TRUE(s.tv_data.empty());
    EXPECT_TRUE(shell().TreeView2.empty());
    EXPECT_FALSE(s.system_table.row(1).in_use);
    EXPECT_EQ(s.group_table.row(1, 2).name, QString());
    EXPECT_FALSE(list_tables().list_in_use(3));
    EXPECT_EQ(list_tables().system_file(1), QString());
    EXPECT_TRUE(list_tables().last_list_path.isEmpty());
    EXPECT_EQ(list_settings().system_changed[1], 0);
    EXPECT_EQ(shell().edit_system, -1);
    EXPECT_EQ(shell().edit_site, 4);
    EXPECT_EQ(shell().labels.Label21, QStringLiteral("-1"));
    EXPECT_EQ(shell().sys_qkey_flags, QuickKeyFlags::all(true));
    EXPECT_FALSE(QFile::exists(tmp_path("temp/GRP-999-001-002.tmp")));
    EXPECT_TRUE(window->lbl_sys->text().isEmpty());
    EXPECT_EQ(window->status_panel(1), QStringLiteral("Ready"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorm536PRO"));
    EXPECT_EQ(calls, QStringList{"hide"});
}

TEST_F(HubTest, DebugPanelListsEverySlotAndTheSystemLabelKeepsItsTooltip) {
    *list_tables().edit_fav(2) = {
        .in_use = true, .file_name = "north.hpd", .path = "/lists/north.hpd"};
    window->Command5_Click();
    // Row n - 1 shows slot n, so item(1) is slot 2. An unused slot still gets its row, with blank
    // fields, and the count is 99 although one list is in use.
    ASSERT_EQ(window->List6->count(), 99);
    EXPECT_EQ(window->List6->item(0)->text(), QStringLiteral("1:  /  / "));
    EXPECT_EQ(window->List6->item(1)->text(),
              QStringLiteral("2: 1 / north.hpd / /lists/north.hpd"));
    window->set_lbl_sys("A very long system name");
    EXPECT_EQ(window->lbl_sys->toolTip(), QStringLiteral("A very long system name"));
}
