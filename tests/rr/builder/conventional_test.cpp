// The conventional system of checked frequencies.

#include "builder_fixture.h"
#include "listfiles_ui/program_session.h"
#include "vocabulary/squelch_modes.h"

// Builds a conventional system from the checked frequency rows and compares its system record,
// department nodes and channel lines with fixed texts. conv() adds the rows, build() hands the
// selection to maak_detemp245, and the results are read from the store and from one group file per
// department. Subcategories become departments in the order they are first met, numbered from 0,
// and channels are numbered from 1 within their department. The squelch, channel line and
// department line functions are also called directly, without a build.
class ConventionalTest : public BuilderTest {
  protected:
    void SetUp() override {
        BuilderTest::SetUp();
        s.view_type = 1;
        // build() goes past the command, which would otherwise fill Text1 from the county.
        s.Text1 = "Some County";
    }
    // Calls the builder without the command's checks, so a prompt seen after it comes from the
    // builder. The result 1 is the number the first system gets in an empty store.
    int build() {
        maak_detemp245(run, s, target());
        return 1;
    }
};

TEST_F(ConventionalTest, ToneTable) {
    struct Case {
        QString tone, mode, colour;
        const char* sq_mode;
        const char* sq_code;
    };
    // The word after the number picks the mode. For CC and DMR tones the code is the colour, not
    // the number: "1 CC" with colour 3 gives 3, and without a colour it gives Search. Mode "6"
    // with a colour overrides even a PL tone. A bare "RAN" counts as no tone, while "x RAN" keeps
    // the mode with code 0.
    const Case cases[] = {
        {"127.3 PL", "", "", "CTCSS", "127.3"}, {"023 DPL", "", "", "DCS", "023"},
        {"293 NAC", "", "", "P25", "293"},      {"1 RAN", "", "", "RAN", "1"},
        {" 12 RAN", "", "", "RAN", "12"},       {"RAN", "", "", "All", "Search"},
        {"x RAN", "", "", "RAN", "0"},          {"1 CC", "", "3", "DMR", "3"},
        {"1 CC", "", "", "DMR", "Search"},      {"1 DMR", "", "7", "DMR", "7"},
        {"127.3 PL", "6", "2", "DMR", "2"},     {"CSQ", "", "", "All", "Search"},
        {"", "", "", "All", "Search"},          {"100,0 PL", "", "", "CTCSS", "100.0"},
    };
    for (const Case& c : cases) {
        const ToneSquelch sq = conventional_squelch(c.tone, c.mode, c.colour);
        EXPECT_EQ(sq.mode, c.sq_mode) << c.tone.toStdString();
        EXPECT_EQ(sq.code.text, c.sq_code) << c.tone.toStdString();
        // The kind is the one the service's tone text names, never read from the digits.
        const SquelchKind kind = QString::fromLatin1(c.sq_code) == "Search"
                                     ? SquelchKind::Search
                                     : squelch_kind_of_mode(QString::fromLatin1(c.sq_mode));
        EXPECT_EQ(sq.code.kind, kind) << c.tone.toStdString();
    }
}

TEST_F(ConventionalTest, GoldenLinesAndDepartments) {
    s.Check13[4] = true;
    s.Combo3[4] = "Fire Dispatch";
    s.Combo4[4] = "Red";
    s.Combo5[4] = "On";
    // Row 5 names the same service type as row 4. The earlier row wins, so the Fire channel gets
    // Red and On, not Blue and Slow Blink.
    s.Check13[5] = true;
    s.Combo3[5] = "Fire Dispatch";
    s.Combo4[5] = "Blue";
    s.Combo5[5] = "Slow Blink";
    // The place for departments whose row gives none. Police, with "0,0,0", takes it; Fire keeps
    // the 41,-73,10 of its first row.
    s.Label10 = {"40.5", "-74.25", "25"};
    conv("154.43000", "Fire Main", "FIRE MN", "Fire", "127.3 PL", "3", "1", "41,-73,10");
    conv("33.5", "Police", "", "Police", "", "", "", "0,0,0");
    // Joins the existing Fire department as channel 2, although a Police row came between. Service
    // type 99 matches nothing, so the line falls back to Custom 1 and no alert colour.
    conv("155.1", "Fire 2", "", "Fire", "023 DPL", "99", "", "");
    conv("460.1", "Skip", "", "Police", "", "", "", "", "", false);
    build();
    EXPECT_EQ(node(sys_key(1)),
              "SIN,Conventional,0,StateId=0,SomeCounty,Off,01/01/2010 "
              "10:00:00,Conventional,,,,,,,,,,,,,,,,0");
    EXPECT_EQ(store().system_table.row(1).type_code, 0);
    EXPECT_EQ(node(group_key(1, 0)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,41,-73,10,Circle,0");
    EXPECT_EQ(node(group_key(1, 1)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Police,Off,40.5,-74.25,25,Circle,1");
    EXPECT_EQ(
        read_bytes(group_file_path(1, 0, list_settings().temp_folder)),
        "1,154.43000,Fire Main,Off,AUTO,CTCSS,127.3,Fire Dispatch,Off,2,0,Off,Auto,Red,On,Off,Off,"
        "CTCSS\r\n"
        "2,155.10000,Fire 2,Off,AUTO,DCS,023,Custom 1,Off,2,0,Off,Auto,Off,On,Off,Off,DCS\r\n");
    // Frequencies are padded to three digits before the point and five after it: 33.5 becomes
    // 033.50000.
    EXPECT_EQ(file_lines(1, 1), QStringList{"1,033.50000,Police,Off,AUTO,All,Search,Custom "
                                            "1,Off,2,0,Off,Auto,Off,On,Off,Off,Search"});
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(list_tables().fav(0).list_name, "RR import");
}

TEST_F(ConventionalTest, UntaggedChoiceAndEmptyServiceLed) {
    // Combo2[0] chooses the service type for frequencies that carry no tag; 2 gives Law Dispatch.
    s.Combo2[0] = 2;
    conv("154.43", "a", "", "S", "", "");
    s.Check13[0] = true;  // an enabled row of no service type meets the untagged frequency
    s.Combo4[0] = "Green";
    s.Combo5[0] = "Fast";
    build();
    EXPECT_EQ(file_lines(1, 0).value(0).split(u',')[7], "Law Dispatch");
    // Empties the store but not the selection, so the row added above is built a second time.
    fresh();
    s.Combo2[0] = 0;
    build();
    const QStringList f = file_lines(1, 0).value(0).split(u',');
    ASSERT_EQ(f.size(), 18);
    // No service type chosen: the default one, which the save writes for it.
    EXPECT_EQ(f[7], "Custom 1");
    EXPECT_EQ(f[13], "Green");
}

TEST_F(ConventionalTest, AlphaTagOptions) {
    // Three copies of 22 characters and 4 digits make 70, six more than a name may hold. Without
    // its 9 spaces the text has 61 and fits whole, which shows that spaces go before the cut to
    // 64.
    const QString desc70 = QStringLiteral("Fire Dispatch Channel ").repeated(3) + "1234";  // 70
    ASSERT_EQ(desc70.size(), 70);
    struct Case {
        bool no_spaces, short_tag, upper;
        QString desc, alpha, tag;
    };
    // The second row shows that a short tag keeps its space even with Check3 on.
    const Case cases[] = {
        {true, false, false, desc70, "ALPHA TAG", QString(desc70).remove(u' ').left(64)},
        {true, true, false, desc70, "ALPHA TAG", "ALPHA TAG"},
        {false, false, false, desc70, "", desc70.left(64)},
        // Upper-cased before the sanitiser runs, so the entity keeps its capitals; its ";"
        // stays a ";".
        {false, false, true, "fire &amp; ems", "", "FIRE &AMP; EMS"},
    };
    for (const Case& c : cases) {
        fresh();
        s.ListView3.clear();
        s.Check3 = c.no_spaces;
        s.Check5 = c.short_tag;
        s.Check7 = c.upper;
        conv("154.43", c.desc, c.alpha, "S");
        build();
        EXPECT_EQ(csv_field(file_lines(1, 0).value(0), 2), c.tag) << c.desc.toStdString();
    }
}

TEST_F(ConventionalTest, DontChangeWritesTheWholeRecord) {
    // With option1 at 0 the record keeps the name "New System" and Text1 is neither used nor
    // changed.
    s.option1 = 0;
    conv("154.43", "a", "", "S");
    build();
    const QString rec = node(sys_key(1));
    EXPECT_EQ(rec,
              "SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,"
              "Conventional,,,,,,,,,,,,,,,,0");
    EXPECT_EQ(fields(rec), 24);
    EXPECT_EQ(s.Text1, "Some County");
}

TEST_F(ConventionalTest, CustomNameAndDepartmentNumbers) {
    // Option 2 takes the name from Text10, with its spaces kept.
    s.option1 = 2;
    s.Text10 = "My, Net; 2";
    // S0 to S100 make departments 0 to 100. The number in a department's last field stops at 99,
    // so department 98 has 98 and department 100 has 99.
    for (int i = 0; i < 101; ++i) conv("154.43", "a", "", QStringLiteral("S%1").arg(i));
    // A repeated subcategory goes back to department 0, which then holds two lines, and opens no
    // new department.
    conv("154.43", "same twice", "", "S0");
    build();
    // A name the user typed keeps its ";" apart from its comma.
    EXPECT_EQ(csv_field(node(sys_key(1)), 4), "My, Net; 2");
    EXPECT_EQ(s.Text10, "My, Net; 2");
    EXPECT_EQ(node(group_key(1, 98)).split(u',')[10], "98");
    EXPECT_EQ(node(group_key(1, 100)).split(u',')[10], "99");
    EXPECT_EQ(file_lines(1, 0).size(), 2);
    EXPECT_EQ(loaded_groups.back(), 100);
}

TEST_F(ConventionalTest, EmptySubcategoryGetsItsDepartment) {
    // An empty subcategory is a department of its own with an empty name; its row is not merged
    // into another one.
    conv("154.43", "a", "", "");
    conv("155.43", "b", "", "Named");
    build();
    EXPECT_EQ(node(group_key(1, 0)).split(u',')[4], "");
    EXPECT_EQ(node(group_key(1, 1)).split(u',')[4], "Named");
    EXPECT_EQ(file_lines(1, 0).size(), 1);
    EXPECT_EQ(file_lines(1, 1).size(), 1);
}

TEST_F(ConventionalTest, BadTextsKeepTheLineShape) {
    // Commas, quotes and line breaks in nearly every text: a single one written raw would add a
    // field or split the line.
    conv("154,43", "a,\"b\"\r\nc", "x\ny", "Sub,\r\nCat", "1,2 PL\n", "", "", "1,2", "3,4");
    s.Check5 = true;
    build();
    const QStringList lines = file_lines(1, 0);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(fields(lines[0]), 18);
    EXPECT_EQ(fields(node(group_key(1, 0))), 11);
    // Reading the frequency stops at the comma, so "154,43" becomes 154. In a tone the comma is
    // turned into a point instead.
    EXPECT_EQ(lines[0].split(u',')[1], "154.00000");
}

TEST_F(ConventionalTest, StaleFilesNoFreeNumberAndTheDepartmentLimit) {
    // A file left under the same name must be replaced, not appended to, or its line would appear
    // in department 0.
    write_bytes(group_file_path(1, 0, list_settings().temp_folder), "1,999.00000,stale,Off\r\n");
    for (int i = 0; i < 401; ++i) conv("154.43", "a", "", QStringLiteral("S%1").arg(i));
    run_import();
    EXPECT_EQ(
        file_lines(1, 0),
        QStringList{
            "1,154.43000,a,Off,AUTO,All,Search,Custom 1,Off,2,0,Off,Auto,Off,On,Off,Off,Search"});
    EXPECT_EQ(keys("GRP-").size(), 400);
    EXPECT_EQ(prompts.messages(), QStringList{"Import incomplete, left out: 1 item(s) past the "
                                              "limit of 400 departments."});

    fresh();
    prompts.clear();
    rebuilds = 0;
    // Takes every system number from 1 to 999. The builder then reports -1 and stops before it
    // stores a node or rebuilds anything.
    for (int i = 1; i <= 999; ++i) store().tv_data.add(QString(), sys_key(i), "SIN");
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"Error, can not create new system: -1"});
    EXPECT_EQ(store().tv_data.count(), 999);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(ConventionalTest, ShortRowsAndLongNames) {
    const QString long_name = QString(80, u'n');
    // A row without columns has no subcategory, so it opens department 0 under an empty name and
    // the long name gets department 1.
    s.ListView3.set_checked(s.ListView3.add("cvfr-bare", "146.52"), true);  // no columns at all
    conv("abc", "a", "", long_name);
    build();
    EXPECT_EQ(
        file_lines(1, 0),
        QStringList{
            "1,146.52000,,Off,AUTO,All,Search,Custom 1,Off,2,0,Off,Auto,Off,On,Off,Off,Search"});
    EXPECT_EQ(node(group_key(1, 1)).split(u',')[4], long_name.left(64));
    // Text that is no number is read as 0, and the channel is still written.
    EXPECT_EQ(file_lines(1, 1).value(0).split(u',')[1], "000.00000");
}

// One kind of record alone: the channel line of one row, whatever department holds it.
TEST_F(ConventionalTest, ChannelLineOfOneRowAlone) {
    s.Check13[4] = true;
    s.Combo3[4] = "Fire Dispatch";
    s.Combo4[4] = "Red";
    s.Combo5[4] = "On";
    struct Case {
        int row;
        const char* number;
        const char* line;
    };
    conv("154.43000", "Fire Main", "FIRE MN", "Fire", "127.3 PL", "3", "1");
    conv("33.5", "Police", "", "Police", "", "", "");
    conv("155.1", "Fire 2", "", "Fire", "023 DPL", "99", "");
    // The channel number is written just as the caller passes it: row 1 gets "12" here, whatever
    // its place in the list.
    const Case cases[] = {
        {0, "1",
         "1,154.43000,Fire Main,Off,AUTO,CTCSS,127.3,Fire "
         "Dispatch,Off,2,0,Off,Auto,Red,On,Off,Off,CTCSS"},
        {1, "12",
         "12,033.50000,Police,Off,AUTO,All,Search,Custom 1,Off,2,0,Off,Auto,Off,On,Off,Off,Search"},
        {2, "2",
         "2,155.10000,Fire 2,Off,AUTO,DCS,023,Custom 1,Off,2,0,Off,Auto,Off,On,Off,Off,DCS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(conventional_channel_line(s, c.row, c.number, list_settings()), c.line) << c.row;
    // Here the caller gives the number that ends the line, as it gives the channel number above.
    EXPECT_EQ(conventional_department_line(s, 1, 4),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Police,Off,0.000000,-00.000000,0.0,Circle,4");
}
