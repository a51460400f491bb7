// The import command: its checks, the builders it runs and what it leaves in the selection.

#include "builder_fixture.h"
#include "listfiles_ui/program_session.h"

// Runs the whole import command on a prepared selection and checks the prompts, the stored nodes,
// the group files and the flags it leaves. A test fills the selection `s`, calls run_import() and
// reads the result back through node(), keys() and read_bytes(). Tests that loop over cases call
// fresh(), assign a new selection and clear the prompts before each round, because all of this
// state lives in the fixture.
class CommandTest : public BuilderTest {
  protected:
    // The positions 0 and 1 given to freq() are rows of the site list, so both sites must be added
    // first.
    void trunked() {
        s.view_type = 0;
        s.Label2[0] = "Motorola";
        site("North");
        site("South");
        freq(0, "851.0125", "1", "d");
        freq(1, "852.0125", "2", "d");
        tg("100", "Dispatch", "", "Police");
    }
};

TEST_F(CommandTest, Refusals) {
    struct Case {
        int mode;
        bool site_checked, freq_checked, filters_on;
        const char* message;
    };
    const Case cases[] = {
        {0, false, true, true, "Please select at least one site."},
        {1, true, false, true, "Please select at least one frequency for import."},
        {2, true, false, true, "Please select at least one frequency for import."},
        {3, true, false, true, "Please select at least one frequency for import."},
        {0, true, true, false, "Error: all tg filters are disabled"},
    };
    for (const Case& c : cases) {
        fresh();
        s = ImportSelection{};
        s.CboSystem = "Metro";
        trunked();
        // Must follow trunked(), which sets view_type to 0.
        s.view_type = qint16(c.mode);
        s.ListView4.set_checked(0, c.site_checked);
        // Row 1 stays unchecked, so row 0 alone decides whether any site is chosen.
        s.ListView4.set_checked(1, false);
        conv("154.43", "a", "", "S", "", "", "", "", "", c.freq_checked);
        s.Check12.fill(c.filters_on);
        list_settings().unsaved_changes = 0;
        // A value other than 0, so that the 0 expected below can only come from the command.
        list_settings().current_fav_list = 5;
        prompts.clear();
        run_import();
        EXPECT_EQ(prompts.messages(), QStringList{c.message}) << c.mode;
        EXPECT_EQ(store().tv_data.count(), 0) << c.mode;
        EXPECT_EQ(list_settings().unsaved_changes, 0);
        EXPECT_EQ(list_settings().current_fav_list, 0);  // set before the checks
        EXPECT_TRUE(s.check8[3]);
    }
    // Every filter off matters to trunked imports only.
    fresh();
    s = ImportSelection{};
    s.view_type = 1;
    s.CboCounty = "Kings";
    conv("154.43", "a", "", "S");
    prompts.clear();
    run_import();
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(node(sys_key(1)).split(u',')[4], "Kings");
}

TEST_F(CommandTest, PlaceholdersBeepTwice) {
    trunked();
    // Neither placeholder is taken as a name, whatever its spacing. The command stops without a
    // message and before it touches check8, so index 3 stays false.
    s.CboSystem = "   >>> Select <<<";
    s.CboCounty = ">>>  Select  <<<";
    s.check8 = {};
    run_import();
    EXPECT_EQ(prompts.beeps(), 2);
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(store().tv_data.count(), 0);
    EXPECT_FALSE(s.check8[3]);
}

TEST_F(CommandTest, StoreLimit) {
    // The command refuses only above the limit: 30000 objects still pass, 30001 do not.
    for (const int nodes : {30000, 30001}) {
        fresh();
        s = ImportSelection{};
        s.CboSystem = "Metro";
        s.Check12.fill(true);
        trunked();
        NodeTree& t = store().tv_data;
        // FILL counts as an object itself, so F1 to F29999 bring the store to 30000. The growing
        // count also keeps the keys unique.
        t.add(QString(), "FILL", "x");
        while (t.count() < nodes) t.add("FILL", QStringLiteral("F%1").arg(t.count()), "x");
        prompts.clear();
        run_import();
        const QString full =
            QStringLiteral("Out of storage space, reached storage limit (30000 objects).");
        if (nodes == 30000) {
            // The command passes; the site builder checks again once the system is in.
            EXPECT_EQ(prompts.messages(), (QStringList{full, full}));
            EXPECT_NE(node(sys_key(1)), "<none>");
            EXPECT_EQ(list_settings().unsaved_changes, 1);
        } else {
            EXPECT_EQ(prompts.messages(), QStringList{full});
            EXPECT_EQ(t.count(), 30001);
            EXPECT_EQ(list_settings().unsaved_changes, 0);
        }
    }
}

TEST_F(CommandTest, TrunkedImportEndToEnd) {
    trunked();
    s.Label2[0] = "motorola";  // compared without regard to case
    // Marks only the second site as rebanded, which is why the keys below hold an MCP node for
    // site 2 and none for site 1.
    s.ListView4.set(1, lv4::kReband, "1");
    s.CboSystem = "Metro Net, City; North / Motorola / Type II / Updated: Jan/01/2024";
    s.check8 = {};
    run_import();
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(s.Text1, "MetroNet,City;North/Motorola/TypeII/Updated:Jan/01/2024");
    // With no check8 box set the command turns on index 3, which takes frequencies of every use.
    EXPECT_TRUE(s.check8[3]);
    EXPECT_EQ(keys(""),
              (QStringList{"SYS-001", "UID-001-001", "GRP-999-001-000", "SIT-001-001",
                           "TFQ-001-001-001", "SIT-001-002", "MCP-001-002", "TFQ-001-002-001"}));
    // The service's commas and semicolons, each as it was sent.
    EXPECT_EQ(csv_field(node("SYS-001"), 4),
              "MetroNet,City;North/Motorola/TypeII/Updated:Jan/01/2024");
    EXPECT_EQ(node("SIT-001-002").split(u',')[10], "Custom/Rebanded");
    // Quick keys are ranks by name counted from 0: North is 0, South is 1.
    EXPECT_EQ(s.ListView4.text(1, lv4::kQkey), "1");
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(read_bytes(group_file_path(1, 0, list_settings().temp_folder)),
              "1,100,Dispatch,Off,Digital,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any\r\n");
}

TEST_F(CommandTest, SingleSiteTakesAllItsFrequencies) {
    s.Label2[0] = "Motorola";
    // Site and frequencies all start unchecked. As the only site in the list, it is checked by the
    // command instead of being refused.
    site("Only", "1", "1", "1", QString(), false);
    freq(0, "851.0125", "1", "d", false);
    freq(0, "852.0125", "2", "a", false);
    // Index 0 admits frequencies of use "d" and index 1 those of use "a", one of each here.
    s.check8[0] = true;
    s.check8[1] = true;
    run_import();
    EXPECT_TRUE(s.ListView4.row(0).checked);
    EXPECT_EQ(keys("TFQ-"), (QStringList{"TFQ-001-001-001", "TFQ-001-001-002"}));
    // No talkgroup checked: one empty department.
    EXPECT_EQ(node("GRP-999-001-000").split(u',')[4], "Department: 1 ");
}

TEST_F(CommandTest, LeftOutItemsAreReported) {
    s.Label2[0] = "LTR";
    site("Only");
    // An LTR site holds 99 frequencies, so 2 of these 101 are left out.
    for (int k = 0; k < 101; ++k) freq(0, QString::number(851 + k), "1");
    // Each talkgroup has its own category and so its own department; the 401st is one too many.
    for (int i = 0; i < 401; ++i) tg(QString::number(i + 1), "t", "", QStringLiteral("C%1").arg(i));
    run_import();
    EXPECT_EQ(keys("GRP-").size(), 400);
    EXPECT_EQ(keys("TFQ-").size(), 99);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Import incomplete, left out: 1 item(s) past the limit of 400 "
                          "departments; 2 site frequency(ies) past a site's limit."});
    // A shortened import still changed the store, so it counts as unsaved.
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

TEST_F(CommandTest, ConventionalImportNamesFromTheCounty) {
    s.view_type = 1;
    s.CboCounty = "Kings &amp; \"Queens\", NY";
    conv("154.43", "a", "", "S");
    run_import();
    // The entity is decoded, double quotes become single ones and spaces go, while the comma
    // stays.
    EXPECT_EQ(s.Text1, "Kings&'Queens',NY");
    EXPECT_EQ(csv_field(node(sys_key(1)), 4), "Kings&'Queens',NY");
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(
        read_bytes(group_file_path(1, 0, list_settings().temp_folder)),
        "1,154.43000,a,Off,AUTO,All,Search,Custom 1,Off,2,0,Off,Auto,Off,On,Off,Off,Search\r\n");
}
