// The trunked system: its kind, record, departments and talkgroup lines.

#include "builder_fixture.h"
#include "listfiles_ui/program_session.h"

// Drives create_data245 with the import's state in s and checks what it leaves in the store: the
// system record, the department nodes, and the talkgroup lines in one file per department. A test
// sets labels and options, adds talkgroups with tg, calls build, then reads the result back with
// node and file_lines under the returned number. Tests with a table of cases call fresh before
// each row, and those that use talkgroups also clear the list, so that no row sees the output of
// the one before.
class TrunkTest : public BuilderTest {
  protected:
    // Builds the system alone and returns its number.
    int build() {
        // Set to -1 first, so that a run which creates no system returns -1 and not the number of
        // an earlier build.
        run.b.import_system_number = -1;
        create_data245(run, s, target());
        return run.b.import_system_number;
    }
};

// The type alone does not settle the kind. Flavor id 33 turns Motorola into "P25 X2 TDMA" with
// code 7, a VHF band turns Edacs into Motorola with code 1, and "Conventional Networked" picks the
// one-frequency form of DMR and NXDN.
TEST_F(TrunkTest, KindRules) {
    struct Case {
        const char* type;
        const char* flavor;
        const char* flavor_id;
        const char* band;
        const char* field1;
        const char* field7;
        int code;
        bool tag_filters;
    };
    const Case cases[] = {
        {"Motorola", "", "1", "", "Motorola", "Motorola", 1, true},
        {"TETRA", "", "1", "", "Motorola", "Motorola", 1, true},
        {"MPT-1327", "", "1", "", "Motorola", "Motorola", 1, true},
        {"LTR", "", "1", "", "LTR", "LTR", 4, false},
        {"Edacs", "", "1", "", "Edacs Narrow/Wide", "Edacs Narrow/Wide", 2, false},
        {"Edacs", "", "10", "", "Edacs Narrow/Wide", "Edacs Narrow/Wide", 2, false},
        {"Edacs", "", "1", "VHF", "Motorola", "Motorola", 1, false},
        {"DMR", "", "1", "", "MotoTRBO", "DMR", 8, false},
        {"DMR", "Conventional Networked", "1", "", "DMR One Frequency", "DMR", 9, false},
        {"NXDN", "", "1", "", "Nxdn", "Nxdn", 10, false},
        {"NXDN", "Conventional Networked", "1", "", "Nxdn One Frequency", "Nxdn", 11, false},
        {"Project 25", "", "1", "", "P25 Standard", "P25 Standard", 5, true},
        {"Project 25", "", "1", "UHF", "P25 Standard", "P25 Standard", 5, true},
        {"Motorola", "", "33", "", "P25 X2 TDMA", "P25 X2 TDMA", 7, true},
        {"Motorola", "", "1", "UHF", "Motorola", "Motorola", 1, true},
    };
    for (const Case& c : cases) {
        fresh();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        s.Label2[16] = c.flavor_id;
        s.Label20 = c.band;
        // Starts as the opposite of the expected value, so the last check of the loop holds only
        // if the build sets Check2 itself, whether to true or to false.
        s.Check2 = !c.tag_filters;
        const int sss = build();
        ASSERT_EQ(sss, 1) << c.type;
        const QStringList f = node(sys_key(1)).split(u',');
        ASSERT_EQ(f.size(), 24) << c.type;
        EXPECT_EQ(f[1], c.field1) << c.type << c.flavor_id << c.band;
        EXPECT_EQ(f[7], c.field7) << c.type;
        EXPECT_EQ(store().system_table.row(1).type_code, c.code) << c.type;
        EXPECT_EQ(s.Check2, c.tag_filters) << c.type;
    }
}

// The comma in the system name must reach the record as a tab, or the name would split into two
// fields and shift those after it.
TEST_F(TrunkTest, SystemRecordAndItsNodes) {
    s.Label2[0] = "Motorola";
    run.b.import_system_name = "Metro,Net";
    // With no date given, the build puts a fixed one in the record and also writes it back to this
    // label.
    s.Label2[4] = "";
    list_settings().options[Option::LocationControl] = "1";
    tg("100", "Dispatch", "", "Police");
    const int sss = build();
    EXPECT_EQ(
        node(sys_key(sss)),
        "SIN,Motorola,1234,StateId=0,Metro\tNet,Off,10-10-2001 10:10:10,Motorola,,,,,,,,,,,,,,,,0");
    EXPECT_EQ(s.Label2[4], "10-10-2001 10:10:10");
    EXPECT_EQ(node(uid_list_key(sss)), "UID,UID Editor");
    EXPECT_TRUE(store().system_table.row(sss).in_use);
    EXPECT_EQ(list_settings().system_changed[size_t(sss)], -1);
    EXPECT_TRUE(list_tables().fav(0).in_use);
    EXPECT_EQ(list_tables().fav(0).list_name, "RR import");
    EXPECT_EQ(list_tables().fav(0).location, true);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(TrunkTest, GoldenTalkgroupLines) {
    s.Check13[1] = false;
    s.Combo3[1] = "Law Dispatch";
    s.Combo4[1] = "Green";
    // Slots 1 to 3 all name "Law Dispatch". Slot 1 is not checked and is passed over, and slot 2
    // wins over slot 3, so the first case ends in "Red,Slow Blink". A service type with no checked
    // slot gets "Off,On".
    s.Check13[2] = true;
    s.Combo3[2] = "Law Dispatch";
    s.Combo4[2] = "Red";
    s.Combo5[2] = "Slow Blink";
    s.Check13[3] = true;
    s.Combo3[3] = "Law Dispatch";
    s.Combo4[3] = "Blue";
    struct Case {
        const char* type;
        const char* flavor_id;
        bool afs;
        QString id, subfleet, tag, mode;
        int combo2;
        const char* line;
    };
    // Ids change by system. LTR pads four or five digits to six (1234 gives 001234) but leaves 123
    // alone; flavor id 36 puts a dash before the last four digits (12345 gives 01-2345). With afs,
    // 700 is 5 * 128 + 60 and 60 is 7 * 8 + 4, hence 05-074; 99999 gives 15-157, the same as 2047.
    // An id of 0 yields to the subfleet, and an empty tag takes the type chosen in Combo2.
    const Case cases[] = {
        {"Motorola", "1", false, "100", "", "2", "D", 0,
         "1,100,Dispatch,Off,Digital,Law Dispatch,2,0,Off,Auto,Red,Slow Blink,Off,Off,Any"},
        {"Motorola", "1", false, "0", "7-12", "3", "A", 0,
         "1,7-12,Dispatch,Off,Analog,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Motorola", "1", false, "100", "", "", "T", 3,
         "1,100,Dispatch,Off,Digital,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Motorola", "1", false, "100", "", "5", "M", 0,
         "1,100,Dispatch,Off,All,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Motorola", "1", false, "100", "", "", "", 0,
         "1,100,Dispatch,Off,All,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"LTR", "1", false, "1234", "", "", "a", 0,
         "1,001234,Dispatch,Off,Analog,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"LTR", "1", false, "12345", "", "", "A", 0,
         "1,012345,Dispatch,Off,Analog,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"LTR", "1", false, "123", "", "", "A", 0,
         "1,123,Dispatch,Off,Analog,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Motorola", "36", false, "12345", "", "", "D", 0,
         "1,01-2345,Dispatch,Off,Digital,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Motorola", "36", false, "123456", "", "", "D", 0,
         "1,12-3456,Dispatch,Off,Digital,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Motorola", "36", false, "1234", "", "", "D", 0,
         "1,1234,Dispatch,Off,Digital,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Edacs", "1", true, "700", "", "", "D", 0,
         "1,05-074,Dispatch,Off,Digital,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Edacs", "1", false, "700", "", "", "D", 0,
         "1,700,Dispatch,Off,Digital,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
        {"Edacs", "1", true, "99999", "", "", "D", 0,
         "1,15-157,Dispatch,Off,Digital,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any"},
    };
    for (const Case& c : cases) {
        fresh();
        // fresh leaves the talkgroups in place, so without this the earlier rows would join the
        // same department and the file would hold more than one line.
        s.ListView1.clear();
        s.Label2[0] = c.type;
        s.Label2[16] = c.flavor_id;
        s.Check9 = c.afs;
        s.Combo2[1] = c.combo2;
        tg(c.id, "Dispatch", "", "Police", c.tag, c.mode, "", true, c.subfleet);
        const int sss = build();
        const QStringList lines = file_lines(sss, 0);
        ASSERT_EQ(lines.size(), 1) << c.line;
        EXPECT_EQ(lines[0], c.line);
    }
}

TEST_F(TrunkTest, AlphaTagOptions) {
    const QString long_desc = QStringLiteral("Word ").repeated(14) + "end";  // 73 characters
    struct Case {
        bool short_tag, no_spaces, upper;
        QString desc, alpha, tag;
    };
    // Removing spaces touches only a text that is too long: "Short one" keeps its space, while the
    // long text drops from 73 to 59 characters and then fits whole. Without that option it is cut
    // at 64. The short tag is used only when there is one; otherwise the description stands in.
    const Case cases[] = {
        {false, false, false, "Fire &amp; EMS &quot;Main&quot;", "FIRE", "Fire & EMS Main"},
        {true, false, false, "Fire Main", "FIRE", "FIRE"},
        {true, false, false, "Fire Main", "", "Fire Main"},
        {false, false, true, "Fire Main", "", "FIRE MAIN"},
        {false, false, false, "say \"hi\", now", "", "say 'hi', now"},
        {false, true, false, "Short one", "", "Short one"},
        {false, true, false, long_desc, "", (QStringLiteral("Word").repeated(14) + "end").left(64)},
        {false, false, false, long_desc, "", long_desc.left(64)},
        {false, false, false, QString::fromUtf8("Caf\u00e9\tx"), "",
         QString::fromUtf8("Caf\u00e9x")},
    };
    for (const Case& c : cases) {
        fresh();
        s.ListView1.clear();
        s.Label2[0] = "Motorola";
        s.Check5 = c.short_tag;
        s.Check3 = c.no_spaces;
        s.Check7 = c.upper;
        tg("100", c.desc, c.alpha, "Police");
        const int sss = build();
        // One case has a comma in its tag, which the line holds as a tab; record_values gives it
        // back as a comma for the comparison.
        const QStringList f = record_values(file_lines(sss, 0).value(0));
        ASSERT_EQ(f.size(), 15) << c.desc.toStdString();
        EXPECT_EQ(f[2], c.tag) << c.desc.toStdString();
    }
}

// Departments are numbered by the first checked talkgroup of each category, so Police is 0 and
// Fire is 1. Police takes the location of its first talkgroup; Fire's "0,0,0" counts as none and
// falls back to the county in Label10. Each line starts with its place in the department and then
// the id, hence "2,4," for the second Police talkgroup.
TEST_F(TrunkTest, DepartmentsInListOrderWithTheirLocations) {
    s.Label2[0] = "Motorola";
    s.Label10 = {"40.7", "-74", "25"};
    tg("1", "a", "", "Police", "", "D", "41.5,-73.25,12");
    tg("2", "b", "", "Fire", "", "D", "0,0,0");
    tg("3", "c", "", "Police", "", "D", "", false);  // unchecked: passed over
    tg("4", "d", "", "Police");
    const int sss = build();
    EXPECT_EQ(node(group_key(sss, 0)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Police,Off,41.5,-73.25,12,,0,");
    EXPECT_EQ(node(group_key(sss, 1)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,40.7,-74,25,,1,");
    EXPECT_EQ(file_lines(sss, 0).size(), 2);
    EXPECT_TRUE(file_lines(sss, 0).value(1).startsWith("2,4,"));
    EXPECT_TRUE(file_lines(sss, 1).value(0).startsWith("1,2,"));

    // Without a county: the fixed place.
    fresh();
    // One empty value is enough to drop the whole county: -74 and 25 do not appear in the expected
    // node either.
    s.Label10 = {"", "-74", "25"};
    const int again = build();
    EXPECT_EQ(node(group_key(again, 1)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,0.000000,-00.000000,0.0,,1,");
}

TEST_F(TrunkTest, QuickKeysAndEditorTabsOfManyDepartments) {
    s.Label2[0] = "Motorola";
    for (int i = 0; i < 101; ++i)
        tg(QString::number(i + 1), "t", "", QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')));
    // The 101 categories differ, so each talkgroup makes its own department, numbered 0 to 100.
    // The quick key follows that number up to 99, and department 100 shares 99.
    const int sss = build();
    EXPECT_EQ(node(group_key(sss, 98)).split(u',')[10], "98");
    EXPECT_EQ(node(group_key(sss, 99)).split(u',')[10], "99");
    EXPECT_EQ(node(group_key(sss, 100)).split(u',')[10], "99");
    EXPECT_EQ(loaded_groups.size(), 81u);  // 20 to 100
    EXPECT_EQ(loaded_groups.front(), 20);
    EXPECT_EQ(store().max_loaded_group, 100);
}

// Talkgroups 1 and 3 meet in one department although Fire lies between them, so an empty name is
// matched like any other.
TEST_F(TrunkTest, EmptyCategoryNameIsADepartmentOfItsOwn) {
    s.Label2[0] = "Motorola";
    tg("1", "a", "", "");
    tg("2", "b", "", "Fire");
    tg("3", "c", "", "");
    const int sss = build();
    EXPECT_EQ(node(group_key(sss, 0)).split(u',')[4], "");
    EXPECT_EQ(node(group_key(sss, 1)).split(u',')[4], "Fire");
    EXPECT_EQ(file_lines(sss, 0).size(), 2);
    EXPECT_TRUE(file_lines(sss, 0).value(1).startsWith("2,3,"));
    EXPECT_EQ(file_lines(sss, 1).size(), 1);
}

TEST_F(TrunkTest, EmptyImportHasOneDepartmentWithoutFile) {
    s.Label2[0] = "Motorola";
    tg("1", "a", "", "Police", "", "D", "", false);
    // The leftover file must sit where the new system will look, which is why the number 1 is
    // asserted after the build. The build has to delete it, since a department without talkgroups
    // gets no file.
    write_bytes(group_file_path(1, 0, list_settings().temp_folder), "1,999,stale,Off\r\n");
    const int sss = build();
    ASSERT_EQ(sss, 1);
    EXPECT_EQ(node(group_key(sss, 0)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Department: 1 ,Off,0.000000,-00.000000,0.0,,,");
    EXPECT_FALSE(has_file(sss, 0));
}

TEST_F(TrunkTest, StaleDepartmentFileIsReplaced) {
    s.Label2[0] = "Motorola";
    write_bytes(group_file_path(1, 0, list_settings().temp_folder),
                "1,999,stale,Off,All,,2,0,Off,Auto,,,,,Any\r\n");
    tg("100", "Dispatch", "", "Police");
    build();
    // Comparing the whole file, line end included, shows that the old line was kept neither before
    // nor after the new one.
    EXPECT_EQ(read_bytes(group_file_path(1, 0, list_settings().temp_folder)),
              "1,100,Dispatch,Off,Digital,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any\r\n");
}

TEST_F(TrunkTest, BadServiceTextsKeepTheLineShape) {
    s.Label2[0] = "Motorola";
    tg("1,2", "a,b\r\nc\"d&quot;", "", "Cat,\"x\"\nY", "", "D", "1,2");
    const int sss = build();
    const QStringList lines = file_lines(sss, 0);
    ASSERT_EQ(lines.size(), 1);
    // Id, description, category and location all carry commas here, some with quotes and line
    // breaks too. One that got through would raise these field counts or split the line in two.
    EXPECT_EQ(fields(lines[0]), 15);
    EXPECT_EQ(fields(node(group_key(sss, 0))), 12);
    EXPECT_EQ(node(group_key(sss, 0)).split(u',')[6], "0.000000");  // "1,2" is no place
}

TEST_F(TrunkTest, NoFreeSystemNumberCreatesNothing) {
    // Takes every number from 1 to 999, so the search for a free one fails. The count afterwards
    // must still be 999, which shows that no partial node was added.
    for (int i = 1; i <= 999; ++i) store().tv_data.add(QString(), sys_key(i), "SIN");
    tg("1", "a", "", "Police");
    EXPECT_EQ(build(), -1);
    EXPECT_EQ(prompts.messages(), QStringList{"Error, can not create new system: -1"});
    EXPECT_EQ(store().tv_data.count(), 999);
}
