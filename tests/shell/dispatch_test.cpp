/*
 * Runs menu and toolbar captions through the shell's commands and compares what each one sets off
 * with an expected list. The fixture registers recording windows and replaces store and shell
 * hooks with recorders, so the order of unload, commit and show can be checked as plain strings.
 * Commands also leave state behind, such as the patrol and find modes, and some checks depend on
 * what an earlier command left.
 */
#include <gtest/gtest.h>

#include "listfiles_ui/program_session.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "shell_fixture.h"
#include "store/node_keys.h"
#include "store/store_state.h"

// Records, in order, every window opened and every store procedure run.
class DispatchTest : public ShellTest {
  protected:
    // The base set-up comes first because it registers the shell commands; the recorders go in
    // afterwards, over whatever hooks were there. A window that a command newly opens has to be
    // added to this list to be seen in calls.
    void SetUp() override {
        ShellTest::SetUp();
        use_session_folder();
        for (const char* w : {"frm_patrol",
                              "frm_patrol2",
                              "frm_find_enh",
                              "frm_superedit",
                              "frm_efill",
                              "frm_system_saver",
                              "frm_qkview",
                              "frm_gps_home",
                              "frm_gps_defaults",
                              "frm_mdi_editor.Command4",
                              "frm_system_selector",
                              "frm_dbase_superedit",
                              "frm_qkey_browser",
                              "frm_sds100",
                              "frm_vc536",
                              "frm_rr_search",
                              "frm_calc",
                              "frm_gpslookup",
                              "FrmImportRR",
                              "frm_justify"}) {
            const QString name = QString::fromLatin1(w);
            // The name is captured by value since the callbacks run after the loop has ended. The
            // prefix keeps the two ways of opening apart, so a frm_calc opened as modal would not
            // match the expected "show frm_calc".
            register_window(
                name, {[this, name](bool modal) { calls << (modal ? "modal " : "show ") + name; },
                       [this, name] { calls << "unload " + name; }});
        }
        StoreState& s = store();
        s.hooks.commit = [this] { calls << "commit"; };
        s.hooks.commit_all = [this] { calls << "commit all"; };
        s.hooks.goto_def = [this] { calls << "goto_def"; };
        s.hooks.create_browser_tree = [this](const QString&) { calls << "rebuild"; };
        shell().hooks.show_held_records = [this] { calls << "show again"; };
        // Logs the mode as it stands at the moment of the call. Write must give valideer:0, which
        // shows that it sets patrol_mode before it asks for the check.
        shell().hooks.valideer = [this] {
            calls << "valideer:" + QString::number(shell().patrol_mode);
        };
    }
    // Clears the log first, so the returned list holds the calls of this one command. An unknown
    // caption fails the expectation, but the test goes on.
    QStringList run(const QString& menu, const QString& caption) {
        calls.clear();
        EXPECT_TRUE(run_command(menu, caption, menu_index(menu, caption))) << caption.toStdString();
        return calls;
    }
    QStringList calls;
};

// The rows run in table order in one fixture, and shell state carries over. Check expects
// valideer:3 because Read Data set the mode and RR, SDS and BCD, which come in between, leave it
// alone; a row put there that sets patrol_mode would change the result.
TEST_F(DispatchTest, MenuCaptionsRunTheirCommands) {
    struct Case {
        const char* menu;
        const char* caption;
        QStringList calls;
    } cases[] = {
        {"mnu_scanner_misc",
         "Write",
         {"unload frm_patrol", "commit", "valideer:0", "modal frm_patrol"}},
        {"mnu_scanner_misc", "Read", {"unload frm_patrol", "modal frm_patrol"}},
        {"mnu_scanner_misc", "Add Service Search", {"unload frm_patrol", "modal frm_patrol"}},
        {"mnu_scanner_misc",
         "Manage Full Database",
         {"unload frm_patrol", "modal frm_dbase_superedit"}},
        {"mnu_scanner_misc", "QuickKey Overview", {"unload frm_patrol", "show frm_qkey_browser"}},
        {"mnu_scanner_misc",
         "Virtual Control SDS series",
         {"unload frm_patrol", "show frm_sds100"}},
        {"mnu_scanner_misc", "Virtual Control BCDx36HP", {"unload frm_patrol", "show frm_vc536"}},
        {"mnu_options1", "Bulk Channel Edit", {"commit", "modal frm_superedit", "goto_def"}},
        {"mnu_options1", "Easy Fill Channels", {"modal frm_efill"}},
        {"mnu_options1",
         "Save Individual Systems as HPD file",
         {"commit", "modal frm_system_saver"}},
        {"mnu_options1", "Copy QuickKey In Names", {"commit all", "rebuild", "show again"}},
        {"mnu_options1", "Remove QuickKey From Names", {"commit all", "rebuild", "show again"}},
        {"mnu_justify", "Advanced >", {"commit", "modal frm_justify", "goto_def"}},
        {"mnu_case", "Advanced>", {"commit", "modal frm_justify", "goto_def"}},
        {"mnu_find_dup",
         "In All Systems (Frequencies)",
         {"commit", "unload frm_find_enh", "modal frm_find_enh", "goto_def"}},
        {"mnu_remove_dup",
         "In All Systems (TGid)",
         {"commit", "unload frm_find_enh", "modal frm_find_enh", "goto_def"}},
        {"mnu_setup1", "QuickKey Manager", {"commit all", "modal frm_qkview", "goto_def"}},
        {"mnu_setup1", "GPS Home", {"modal frm_gps_home"}},
        {"mnu_setup1", "GPS Defaults", {"modal frm_gps_defaults"}},
        {"mnu_setup1", "Department Setup", {"modal frm_mdi_editor.Command4"}},
        {"mnu_setup1", "System Selector", {"commit", "modal frm_system_selector"}},
        {"mnu_tools1", "RadioReference Frequency Search", {"show frm_rr_search"}},
        {"mnu_tools1", "DEC HEX Converter", {"show frm_calc"}},
        {"mnu_tools1", "GPS Location Search", {"show frm_gpslookup"}},
        {"mnu_tools1", "RadioReference Import", {"unload FrmImportRR", "show FrmImportRR"}},
        {"toolbar",
         "Write Data",
         {"unload frm_patrol", "commit", "valideer:0", "modal frm_patrol"}},
        {"toolbar", "Read Data", {"unload frm_patrol", "modal frm_patrol"}},
        {"toolbar", "RR", {"unload FrmImportRR", "show FrmImportRR"}},
        {"toolbar", "SDS", {"unload frm_patrol", "show frm_sds100"}},
        {"toolbar", "BCD", {"unload frm_patrol", "show frm_vc536"}},
        {"toolbar", "Check", {"valideer:3"}},  // the mode "Read Data" left behind
        {"Command6", "<>", {"commit", "rebuild"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.menu, c.caption), c.calls) << c.menu << " " << c.caption;

    // Neither command sets 9, so the 3 and the 4 can't be left over from the table above.
    shell().patrol_mode = 9;
    run("mnu_scanner_misc", "Read");
    EXPECT_EQ(shell().patrol_mode, 3);
    run("mnu_scanner_misc", "Add Service Search");
    EXPECT_EQ(shell().patrol_mode, 4);
}

TEST_F(DispatchTest, FindDuplicatesInTheCurrentSystem) {
    // System 0 counts as no system chosen: the command still commits and unloads the window, then
    // stops at the prompt without opening it.
    list_settings().current_system = 0;
    EXPECT_EQ(run("mnu_find_dup", "In Current System"),
              (QStringList{"commit", "unload frm_find_enh"}));
    EXPECT_EQ(prompts.messages(), QStringList{"Please click on a system first."});

    // A department file of system 4, group 0, with a tg record numbered 1 and an fr record
    // numbered 2. The system's type code decides which kind is searched: 1 gives find mode 11 and
    // the node TID-004-000-0001, 0 gives mode 10 and FRQ-004-000-0002.
    write_bytes(tmp_path("temp/GRP-999-004-000.tmp"), "1,100,tg\r\n2,154.430000,fr\r\n");
    list_settings().current_system = 4;
    store().system_table.edit(4)->type_code = 1;
    run("mnu_find_dup", "In Current System");
    EXPECT_EQ(shell().find_mode, 11);
    EXPECT_TRUE(store().TreeView1.contains("TID-004-000-0001"));
    store().system_table.edit(4)->type_code = 0;
    run("mnu_remove_dup", "In Current System");
    EXPECT_EQ(shell().find_mode, 10);
    EXPECT_TRUE(store().TreeView1.contains("FRQ-004-000-0002"));
    run("mnu_find_dup", "In All Systems (TGid)");
    EXPECT_EQ(shell().find_mode, 13);
}

TEST_F(DispatchTest, QuickKeyNamesAndJustifyingTheCurrentSystem) {
    // Counted from 0, field 4 is the name and field 13 the quick key, so Metro with key 5 becomes
    // [S5]Metro. Removing the key must give back the bare name between its commas.
    store().tv_data.add("", sys_key(1), "SIN,Conventional,,,Metro,0,,,,,,,,5");
    run("mnu_options1", "Copy QuickKey In Names");
    EXPECT_TRUE(store().tv_data.find(sys_key(1))->text.contains("[S5]Metro"));
    run("mnu_options1", "Remove QuickKey From Names");
    EXPECT_TRUE(store().tv_data.find(sys_key(1))->text.contains(",Metro,"));

    list_settings().current_system = 1;
    store().group_table.set_row(1, 0, {.in_use = true});
    // The leading spaces are there for Left to remove, the lower case for Upper Case to change.
    // The file is read once, after both commands, so FIRE without spaces proves that each of them
    // rewrote it.
    write_bytes(tmp_path("temp/GRP-999-001-000.tmp"), "1,154.430000,  fire\r\n");
    shell().hooks.save_department_grid = [this] { calls << "save grid"; };
    shell().hooks.reload_department_grid = [this] { calls << "reload grid"; };
    EXPECT_EQ(run("mnu_justify_group", "Left"), (QStringList{"save grid", "reload grid"}));
    run("mnu_case_group", "Upper Case");
    EXPECT_EQ(read_bytes(tmp_path("temp/GRP-999-001-000.tmp")),
              QByteArray("1,154.430000,FIRE\r\n"));
}

// Catches a menu item added without a command. Separators and entries with a submenu are passed
// over; Read, Write, Backup and Edit Favorites are run by ScannerItemsFollowTheEdition instead.
TEST_F(DispatchTest, EveryMenuItemOfTheShellMenusHasACommand) {
    for (const char* menu : {"mnu_scanner_misc", "mnu_setup1", "mnu_tools1", "mnu_help"}) {
        const MenuEntry* m = nullptr;
        for (const MenuEntry& top : main_menus())
            if (top.name == QLatin1String(menu)) m = &top;
        ASSERT_NE(m, nullptr) << menu;
        for (const MenuEntry& e : m->children) {
            if (e.caption != "-" && e.children.empty() && e.caption != "Read" &&
                e.caption != "Write" && !e.caption.startsWith("Backup") &&
                !e.caption.startsWith("Edit Favorites")) {
                EXPECT_TRUE(has_command(menu, e.caption)) << menu << " " << e.caption.toStdString();
            }
        }
    }
}

TEST_F(DispatchTest, ConvertSentinelExportAsksForAnExportFile) {
    run("mnu_file", "Convert Sentinel Export File");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].file.filters.value(0).second, "*.hpe");
}

// Read, Write and Add Service Search switch between frm_patrol and frm_patrol2 with the edition,
// while Backup HP1 Data uses frm_patrol2 in both. Edit Favorites Configuration does nothing under
// x36, though run() still requires that its command is found.
TEST_F(DispatchTest, ScannerItemsFollowTheEdition) {
    struct Case {
        const char* caption;
        QStringList x36;
        QStringList other;
    } cases[] = {
        {"Read",
         {"unload frm_patrol", "modal frm_patrol"},
         {"unload frm_patrol2", "modal frm_patrol2"}},
        {"Write",
         {"unload frm_patrol", "commit", "valideer:0", "modal frm_patrol"},
         {"unload frm_patrol2", "commit", "valideer:0", "modal frm_patrol2"}},
        {"Backup HP1 Data",
         {"unload frm_patrol2", "commit", "modal frm_patrol2"},
         {"unload frm_patrol2", "commit", "modal frm_patrol2"}},
        {"Edit Favorites Configuration", {}, {"unload frm_patrol2", "commit", "modal frm_patrol2"}},
        {"Add Service Search",
         {"unload frm_patrol", "modal frm_patrol"},
         {"unload frm_patrol2", "modal frm_patrol2"}},
    };
    // Runs parallel to cases: Read 3, Write 0, Backup 1, Edit Favorites 2, Add Service Search 4. A
    // new row there needs its mode here at the same place.
    const int modes[] = {3, 0, 1, 2, 4};
    for (bool x36 : {true, false}) {
        list_settings().x36_edition = x36;
        int i = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.caption) + (x36 ? " x36" : " other"));
            // None of the expected modes is -1, so a command that opens a window without setting
            // the mode can't pass on the value of the row before.
            shell().patrol_mode = -1;
            EXPECT_EQ(run("mnu_scanner_misc", c.caption), x36 ? c.x36 : c.other);
            const bool opened = !(x36 ? c.x36 : c.other).isEmpty();
            if (opened) {
                EXPECT_EQ(shell().patrol_mode, modes[i]);
            }
            ++i;
        }
    }
    list_settings().x36_edition = true;
}
