/*
 * Runs the commands of the add menu against a store filled by hand and checks the records, browser
 * nodes, table rows and prompts that result. A test puts records into tv(), rebuilds the browser
 * tree and clicks a system, because the new site, department or system depends on what is
 * selected. It then runs the command by caption, or by index through mnu_add1_Click, and reads the
 * store back. The list of recorded calls shows the order in which the command used the hooks.
 */
#include "browser/add_menu.h"

#include "browser_fixture.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "store/node_primitives.h"

namespace {

// The whole record is compared, so a change to any field fails the test. Adjacent literals are
// joined, which makes "A New " and "Site" the one field "A New Site".
const QString kSiteLine =
    "SIF,Site,SiteId=0,TrunkId=0,A New "
    "Site,Off,00.000000,-00.000000,0.0,AUTO,Standard,Wide,Circle,0,"
    "500,Auto,9,None";
// After the first two fields the values run in six groups of four: 851.0250,854.0000,25.0,440
// first, then 851.0125,868.9875,25.0,0, then four times 0,0,25.0,0.
const QString kBandPlanLine =
    "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,0,0,25.0,0,0,0,25.0,0,0,0,25.0,0,"
    "0,0,"
    "25.0,0";

class AddMenuTest : public BrowserTest {
  protected:
    // The index is looked up from the caption, so these tests don't depend on item positions. A
    // failed ASSERT here leaves this helper only; the calling test runs on.
    void add(const QString& caption) {
        ASSERT_TRUE(run_command("mnu_add1", caption, menu_index("mnu_add1", caption)));
    }
    // The rebuild has to come before the click, which looks the system up in the browser tree and
    // not in the store. Clearing the calls afterwards drops those of the rebuild and the click, so
    // calls.first() belongs to the command under test.
    void select_system(int s) {
        create_browser_tree();
        click(sys_key(s));
        calls.clear();
    }
};

TEST_F(AddMenuTest, NewSiteRefusesAConventionalSystem) {
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    // The type code is set in the table by hand, next to the record; 0 goes with Conventional, as
    // in kSystemRows.
    store().system_table.edit(1)->type_code = 0;
    select_system(1);
    add("New Site");
    EXPECT_EQ(prompts.messages(), QStringList({"error, not a trunk system."}));
    EXPECT_EQ(tv().count(), 1);
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}

TEST_F(AddMenuTest, NewSiteAddsTheTemplateAndABandPlanOnlyWhereNoneExists) {
    tv().add("", "SYS-002", sin("Motorola", "Metro", "0"));
    tv().add("SYS-002", "SIT-002-001", sif("North"));
    // This band plan carries number 002 before site 002 exists. Site 001 is taken, so the first
    // New Site gets 002 and must leave this record alone.
    tv().add("SYS-002", "MCP-002-002", "MCP,kept");
    store().system_table.edit(2)->type_code = 1;
    select_system(2);

    add("New Site");
    EXPECT_EQ(get_record("SIT-002-002", tv()), kSiteLine);
    EXPECT_EQ(get_record("MCP-002-002", tv()), QStringLiteral("MCP,kept"));
    EXPECT_EQ(tv().find("SIT-002-002")->parent->key, QStringLiteral("SYS-002"));
    // Shown and selected in the browser, without a click.
    ASSERT_NE(browser_tree().selected(), nullptr);
    EXPECT_EQ(browser_tree().selected()->key, QStringLiteral("SIT-002-002"));
    EXPECT_EQ(calls.first(), QStringLiteral("commit"));
    EXPECT_FALSE(calls.contains("display_data"));
    EXPECT_EQ(list_settings().unsaved_changes, 1);

    // Number 003 has no band plan yet, so this time both records are written. The band plan hangs
    // under the system, not under its site.
    add("New Site");
    EXPECT_EQ(get_record("SIT-002-003", tv()), kSiteLine);
    EXPECT_EQ(get_record("MCP-002-003", tv()), kBandPlanLine);
    EXPECT_EQ(tv().find("MCP-002-003")->parent->key, QStringLiteral("SYS-002"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// No system is clicked here. The command then returns silently, where New Department shows a
// message in the same situation.
TEST_F(AddMenuTest, NewSiteWithoutASystemAddsNothing) {
    tv().add("", "SYS-002", sin("Motorola", "Metro", "0"));
    add("New Site");
    EXPECT_EQ(tv().count(), 1);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(AddMenuTest, NewDepartmentTakesTheLowestFreeNumberFromZero) {
    std::vector<std::pair<int, QString>> names;
    QStringList filled;
    int tab_updates = 0;
    BrowserHooks& h = browser().hooks;
    h.set_grp_text = [&](int g, const QString& name) { names.emplace_back(g, name); };
    h.vul_group = [&](int s, int g) { filled << QStringLiteral("%1/%2").arg(s).arg(g); };
    h.update_tabcaption = [&] { ++tab_updates; };
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    // Department 1 exists and 0 does not, so a number taken from after the highest one would give
    // 2 instead of the expected 0.
    tv().add("SYS-001", "GRP-999-001-001", gin("Fire"));
    select_system(1);

    // A system without department 0 gets it back.
    add("New Department");
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(get_record("GRP-999-001-000", tv()),
              QStringLiteral("GIN,C-Group,CGroupId=0,AgencyId=0,Department: "
                             "0,Off,0.000000,-00.000000,0.0,Circle,Off"));
    EXPECT_EQ(names, (std::vector<std::pair<int, QString>>{{0, "Department: 0"}}));
    // vul_group runs for both departments of the system in number order, not just for the new one.
    EXPECT_EQ(filled, QStringList({"1/0", "1/1"}));
    EXPECT_EQ(tab_updates, 1);
    EXPECT_NE(browser_tree().find("GRP-999-001-000"), nullptr);
    EXPECT_EQ(store().group_table.row(1, 0).name, QStringLiteral("Department: 0"));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_FALSE(calls.contains("load_group_controls 0"));
}

TEST_F(AddMenuTest, NewDepartmentAboveTheLoadedControlsLoadsMore) {
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    // Numbers 0 to 19 are taken, so the new department is 20. That calls load_group_controls with
    // 20 and raises max_loaded_group to the same number.
    for (int g = 0; g <= 19; ++g) tv().add("SYS-001", group_key(1, g), gin("D"));
    select_system(1);
    add("New Department");
    EXPECT_TRUE(tv().contains("GRP-999-001-020"));
    EXPECT_TRUE(calls.contains("load_group_controls 20"));
    EXPECT_EQ(store().max_loaded_group, 20);
}

TEST_F(AddMenuTest, NewDepartmentNeedsASystemWithAFreeNumber) {
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    add("New Department");
    EXPECT_EQ(
        prompts.messages(),
        QStringList({"Can't add department. Please add a new system or select existing system."}));
    EXPECT_EQ(tv().count(), 1);

    // Numbers 0 to 399 fill the system. With the system's own node that makes 401 nodes, and the
    // count must still be 401 after the refusal.
    for (int g = 0; g <= 399; ++g) tv().add("SYS-001", group_key(1, g), gin("D"));
    select_system(1);
    prompts.clear();
    add("New Department");
    EXPECT_EQ(
        prompts.messages(),
        QStringList({"Can't add department. All department numbers of this system are in use."}));
    EXPECT_EQ(tv().count(), 401);
}

// One menu caption with the type name its record must carry and the type code its table row must
// hold.
struct SystemRow {
    const char* caption;
    const char* type;
    int code;
};

const SystemRow kSystemRows[] = {
    {"New Conventional System", "Conventional", 0},
    {"New Trunk System", "Motorola", 1},
    {"New Rebanded Trunk System", "Motorola", 1},
    {"New Motorola Trunk System", "Motorola", 1},
    {"New Edacs Trunk System", "Edacs Narrow/Wide", 2},
    {"New LT Trunk System", "LTR", 4},
    {"New P25 Trunk System", "P25 Standard", 5},
    {"New X2 TDMA Trunk System", "P25 X2 TDMA", 7},
    {"New MotoTRBO Trunk System", "MotoTRBO", 8},
    {"New DMR One Frequency System", "DMR One Frequency", 9},
    {"New Nxdn Trunk System", "Nxdn", 10},
    {"New Nxdn One Frequency System", "Nxdn One Frequency", 11},
};

TEST_F(AddMenuTest, EveryNewSystemGetsItsRecordInTheSelectedList) {
    open_list(3, "c.hpd", "Cee");
    tv().add("", "SYS-001", sin("Conventional", "City", "3"));
    int s = 1;
    for (const SystemRow& r : kSystemRows) {
        SCOPED_TRACE(r.caption);
        // Adding a system moves the selection to it, so each pass goes back to SYS-001, whose list
        // 3 the new system must take over. The change count is reset too, so that the 1 checked
        // below comes from this pass.
        select_system(1);
        list_settings().unsaved_changes = 0;
        add(r.caption);
        ++s;
        const QString key = sys_key(s);
        // The type stands in the record twice, and one arg() call fills both %1 places. The last
        // field, 003, is the list of the selected system.
        EXPECT_EQ(
            get_record(key, tv()),
            QStringLiteral("SIN,%1,,StateId=0,New System,0,,%1,0,Off,Auto,0,Search,None,Off,0,0,"
                           "Analog,0,0,400,Auto,8,003")
                .arg(r.type));
        EXPECT_TRUE(store().system_table.row(s).in_use);
        EXPECT_EQ(store().system_table.row(s).type_code, r.code);
        // Any type other than Conventional gets a unit ID record, the two One Frequency types
        // included.
        const bool trunked = QString(r.type) != "Conventional";
        EXPECT_EQ(get_record(uid_list_key(s), tv()),
                  trunked ? QStringLiteral("UID,UID Editor") : QString());
        EXPECT_EQ(list_settings().system_changed[s], -1);
        // Shown under its list and opened as a click opens it.
        ASSERT_NE(browser_tree().find(key), nullptr);
        EXPECT_EQ(browser_tree().find(key)->parent->key, QStringLiteral("FAV-003"));
        EXPECT_EQ(shell().labels.Label16, QStringLiteral("SYSTEM"));
        EXPECT_EQ(list_settings().current_system, s);
        EXPECT_EQ(calls.first(), QStringLiteral("commit"));
        EXPECT_EQ(calls.last(), QStringLiteral("display_data"));
        EXPECT_EQ(list_settings().unsaved_changes, 1);
    }
}

TEST_F(AddMenuTest, ItemsAreFoundByTheirIndex) {
    // Before any click the selection names no list: the system belongs to none.
    mnu_add1_Click(browser_sessions(*sessions), 11);
    EXPECT_EQ(get_record("SYS-001", tv()),
              QStringLiteral(
                  "SIN,MotoTRBO,,StateId=0,New System,0,,MotoTRBO,0,Off,Auto,0,Search,None,Off,0,"
                  "0,Analog,0,0,400,Auto,8,000"));
    EXPECT_EQ(store().system_table.row(1).type_code, 8);
    EXPECT_EQ(get_record("UID-001-001", tv()), QStringLiteral("UID,UID Editor"));
    EXPECT_EQ(browser_tree().find("SYS-001")->parent->key, QStringLiteral("FAV-000"));

    int rows = 0;
    browser().hooks.add_row = [&] { ++rows; };
    // Index 16 reaches the add_row hook and stores no record itself. The separator and the index
    // past the end do nothing, so the count stays at 2: the system and its unit ID record.
    mnu_add1_Click(browser_sessions(*sessions), 16);
    EXPECT_EQ(rows, 1);
    mnu_add1_Click(browser_sessions(*sessions), 1);  // a separator
    mnu_add1_Click(browser_sessions(*sessions), 99);
    EXPECT_EQ(tv().count(), 2);
}

TEST_F(AddMenuTest, NewFavouriteOpensAnEmptyList) {
    add("New Favourite");
    ASSERT_NE(browser_tree().find("FAV-001"), nullptr);
    // The caption is built as file name, list name and quick key. Both names are still empty,
    // which leaves just the separators before QK:None.
    EXPECT_EQ(browser_tree().find("FAV-001")->text, QStringLiteral(" /  / QK:None"));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

TEST_F(AddMenuTest, NewFileStartsAfresh) {
    int resets = 0;
    // The hook is replaced by a counter, so the test shows that a reset is requested once, not
    // what a reset clears.
    store().hooks.init_all = [&] { ++resets; };
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    add("New File");
    EXPECT_EQ(resets, 1);
}

}  // namespace
