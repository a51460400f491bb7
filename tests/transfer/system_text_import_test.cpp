#include "transfer/system_text_import.h"

#include "store/node_keys.h"
#include "store/record_fields.h"
#include "transfer/quoted_fields.h"
#include "transfer_fixture.h"

using SystemTextImportTest = FormatsDocumentTest;

TEST(QuotedFields, SplitsAtCommasOutsideQuotedCells) {
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"a,b,,c", {"a", "b", "", "c"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}},
        {"\"Ops \"One\"\",0", {"Ops \"One\"", "0"}},
        {"\"\",\"\"", {"", ""}},
        {"\"open, never closed", {"open, never closed"}},
        {"bare\"quote,1", {"bare\"quote", "1"}},
        {"\"\"\",\",x", {"\",", "x"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split_quoted_fields(QString::fromUtf8(c.line)), c.fields) << c.line;
}

TEST_F(SystemTextImportTest, ConventionalFileGivesItsRecordsAndChannelLines) {
    const ImportOutcome out =
        import_system_text_file(fixture("conventional.qxf"), headers, doc.settings, doc.store);
    EXPECT_TRUE(out.report.empty()) << out.report.message("x").toStdString();
    EXPECT_EQ(record(sys_key(1)),
              QString::fromUtf8("SIN,Conventional,0,StateId=0,County\t North é,Off,01/01/2010 "
                                "10:00:00,Conventional,,,,,,Off,Off,0,Off,Off,400,Auto,8,,,0"));
    EXPECT_TRUE(doc.store.system_table.row(1).in_use);
    EXPECT_EQ(doc.store.system_table.row(1).type_code, 0);
    // Banks 0, 3 and 7 are the departments 0, 1 and 2, in file order.
    EXPECT_EQ(record(group_key(1, 0)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Fire\t Dispatch,Off,40.209600,-74.005900,15");
    EXPECT_EQ(record(group_key(1, 1)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Police,Off,-33.866667,-151.200000,5");
    EXPECT_EQ(record(group_key(1, 2)), "GIN,C-Group,CGroupId=0,AgencyId=0,Empty,Off,0,0,");
    // Rows 1, 2 and 5 are channels 1 to 3; the tone and NAC decide the squelch.
    EXPECT_EQ(
        channel_lines(1, 0),
        (QStringList{
            "1,154.4300,Fire Disp,Off,FM,CTCSS,100.0,Fire "
            "Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,CTCSS",
            QString::fromUtf8("2,154.1900,Tac é,Off,NFM,DCS,023,Fire "
                              "Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,DCS"),
            "3,155.0000,EMS,Off,FM,P25,293,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,NAC"}));
    EXPECT_EQ(
        channel_lines(1, 1),
        (QStringList{
            "1,460.1250,PD Main,Off,FM,P25,3A1,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,NAC",
            "2,460.2250,PD Tac,Off,AM,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off"}));
    EXPECT_TRUE(channel_lines(1, 2).isEmpty());
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
}

TEST_F(SystemTextImportTest, TrunkedFileGivesSitesPlansFrequenciesAndTalkgroups) {
    const ImportOutcome out =
        import_system_text_file(fixture("trunked.qxf"), headers, doc.settings, doc.store);
    EXPECT_TRUE(out.report.empty()) << out.report.message("x").toStdString();
    EXPECT_EQ(record(sys_key(1)),
              "SIN,Motorola,0,StateId=0,Metro Trunk,Off,01/01/2010 10:00:00,Motorola,0,Off,Auto,0,"
              "Search,None,Off,0,0,Analog,0,0,400,Auto,8,0");
    EXPECT_EQ(doc.store.system_table.row(1).type_code, 1);
    EXPECT_EQ(record(site_key(1, 1)),
              "SIF,Site,SiteId=0,TrunkId=0,North Site,Off,40.209600,-74.005900,25,AUTO,Standard,"
              "Wide,Circle,0");
    EXPECT_EQ(record(site_key(1, 2)),
              "SIF,Site,SiteId=0,TrunkId=0,South Site,Off,-33.866667,-151.200000,10,AUTO,"
              "Standard,Wide,Circle,0");
    // Every site gets the default band plan, whatever the file's plan line says.
    for (int site : {1, 2})
        EXPECT_EQ(record(band_plan_key(1, site)),
                  "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,0,0,25.0,0,0,0,"
                  "25.0,0,0,0,25.0,0,0,0,25.0,0");
    EXPECT_EQ(record(site_freq_key(1, 1, 1)), "TFQ,851.0125,1");
    EXPECT_EQ(record(site_freq_key(1, 1, 2)), "TFQ,851.2625,2");
    EXPECT_EQ(record(site_freq_key(1, 2, 1)), "TFQ,852.5000,5");
    EXPECT_EQ(record(group_key(1, 1)),
              "GIN,T-Group,TGroupId=0,AgencyId=0,Ops,Off,40.209600,-74.005900,3");
    // The quoted comma is stored as ";", as every record stores a comma.
    EXPECT_EQ(channel_lines(1, 0),
              (QStringList{"1,100,Disp A,0,All,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any",
                           "2,200,Disp\t B,1,All,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any"}));
    EXPECT_EQ(
        channel_lines(1, 1),
        (QStringList{"1,300,Ops \"One\",0,All,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any"}));
    EXPECT_FALSE(doc.store.tv_data.contains(trunk_key(1)));
}

TEST_F(SystemTextImportTest, SecondSystemContinuesTheNumbersAndEveryCallTakesNewSystems) {
    const QByteArray body =
        "[SYSDATA],SIN,LTR,One\r\n[SITEDATA],SIF,,A\r\n[T-BANK],0,D1\r\n"
        "[T-CHAN],1,\"1\",\"x\",\"0\"\r\n"
        "[SYSDATA],SIN,P25 One Freq Trunk,Two\r\n[SITETFQ],TFQ,,851.0,1\r\n"
        "[SITEDATA],SIF,,B\r\n[T-BANK],0,D2\r\n[T-CHAN],1,\"2\",\"y\",\"0\"\r\n";
    const QString path = file_with("two.qxf", body);
    const ImportOutcome out = import_system_text_file(path, headers, doc.settings, doc.store);
    EXPECT_EQ(doc.store.system_table.row(2).type_code, 6);
    EXPECT_TRUE(doc.store.tv_data.contains(site_key(2, 2)));
    EXPECT_TRUE(doc.store.tv_data.contains(group_key(2, 1)));
    EXPECT_EQ(channel_lines(2, 1),
              (QStringList{"1,2,y,0,All,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any"}));
    // The site frequency before the second system's first site has no site to go under.
    EXPECT_EQ(out.report.count(qxf_reason::kNoSite), 1);
    EXPECT_EQ(out.report.lines(), (std::vector<int>{6}));
    import_system_text_file(path, headers, doc.settings, doc.store);
    EXPECT_TRUE(doc.store.tv_data.contains(sys_key(3)));
    EXPECT_TRUE(doc.store.tv_data.contains(sys_key(4)));
}

TEST_F(SystemTextImportTest, StoreTypesReadByExactNameAndUnknownTypesAreSkippedWithTheirLines) {
    const struct {
        const char* type;
        int code;
    } types[] = {{"P25 X2 TDMA", 7},         {"MotoTRBO", 8},
                 {"DMR One Frequency", 9},   {"Nxdn", 10},
                 {"Nxdn One Frequency", 11}, {"Edacs Narrow/Wide", 2},
                 {"Edacs Scat", 3},          {"P25 Standard", 5}};
    int s = 0;
    for (const auto& t : types) {
        ++s;
        import_system_text_file(
            file_with("t.qxf", QByteArray("[SYSDATA],SIN,") + t.type + ",Name\r\n"), headers,
            doc.settings, doc.store);
        EXPECT_EQ(doc.store.system_table.row(s).type_code, t.code) << t.type;
        EXPECT_EQ(csv_field(record(sys_key(s)), 1), t.type);
        EXPECT_EQ(csv_field(record(sys_key(s)), 23), "0");
    }
    const ImportOutcome out = import_system_text_file(
        file_with("u.qxf",
                  "[SYSDATA],SIN,Unknown,Name\r\n[SITEDATA],SIF,,A\r\n[C-BANK],0,D\r\n"
                  "[C-CHAN],1,\"1.0\"\r\n"),
        headers, doc.settings, doc.store);
    EXPECT_FALSE(doc.store.tv_data.contains(sys_key(s + 1)));
    EXPECT_FALSE(doc.store.system_table.row(s + 1).in_use);
    EXPECT_EQ(out.report.count(qxf_reason::kUnknownType), 1);
    EXPECT_EQ(out.report.count(qxf_reason::kSkippedSystem), 3);
}

TEST_F(SystemTextImportTest, MissingFileSaysSoAndKeepsTheUnsavedMark) {
    doc.settings.unsaved_changes = 1;
    const QString path = tmp_path("none.qxf");
    const ImportOutcome out = import_system_text_file(path, headers, doc.settings, doc.store);
    EXPECT_EQ(prompts.messages(),
              (QStringList{QStringLiteral("File error: check if file exists:    ") + path}));
    EXPECT_EQ(out.nodes_added, 0);
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
}

TEST_F(SystemTextImportTest, FullStoreStopsWithTheStatusText) {
    for (int s = 1; s <= doc.settings.max_systems; ++s)
        doc.store.tv_data.add("", sys_key(s), "SIN");
    const ImportOutcome out =
        import_system_text_file(fixture("conventional.qxf"), headers, doc.settings, doc.store);
    EXPECT_EQ(out.status, "out of storage space, reached system limit.");
    EXPECT_EQ(out.nodes_added, 0);
}

TEST_F(SystemTextImportTest, RangesAndLinesWithoutParentsAreReportedAndSkipped) {
    QByteArray body =
        "[C-CHAN],1,\"1.0\"\r\n[SYSDATA],SIN,Conventional,C\r\n[C-CHAN],1,\"2.0\"\r\n";
    for (int g = 0; g <= 400; ++g) body += "[C-BANK]," + QByteArray::number(g) + ",D\r\n";
    body += "[C-CHAN],1,\"3.0\"\r\n";
    const ImportOutcome out =
        import_system_text_file(file_with("r.qxf", body), headers, doc.settings, doc.store);
    EXPECT_TRUE(doc.store.tv_data.contains(group_key(1, 399)));
    EXPECT_EQ(out.report.count(qxf_reason::kBeforeSystem), 1);
    EXPECT_EQ(out.report.count(qxf_reason::kNoDepartment), 2);
    EXPECT_EQ(out.report.count(qxf_reason::kPastRange), 1);
    EXPECT_TRUE(channel_lines(1, 399).isEmpty());
}

// A file the release before the layout's mark wrote (its producer line names this program) is
// read in that release's own cells: every setting of its channels, names in the format's rule.
TEST_F(SystemTextImportTest, AFileOfTheReleaseBeforeTheMarkIsReadInItsOwnCells) {
    const ImportOutcome out = import_system_text_file(fixture("last_release/county_north.qxf"),
                                                      headers, doc.settings, doc.store);
    EXPECT_TRUE(out.report.empty()) << out.report.message("x").toStdString();
    EXPECT_EQ(csv_field(record(sys_key(1)), system_field::kName), "County, North");
    EXPECT_EQ(csv_field(record(group_key(1, 0)), group_field::kName), "Fire, Disp");
    const QStringList lines = channel_lines(1, 0);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0],
              "1,154.430000,Plain,On,FM,All,,Fire Dispatch,On,5,-3,1,1,Red,Slow Blink,0,On");
    EXPECT_EQ(lines[1],
              "2,154.280000,CTCSS\t \"Tac\" \u00e9,Off,NFM,CTCSS,100.0,Custom 1,Off,10,3,9,15,Blue,"
              "Fast Blink,999,On,CTCSS");
    EXPECT_EQ(
        lines[5],
        "6,155.200000,P25 NAC,Off,AUTO,P25,293,Law Tac,On,-10,-1,5,8,Yellow,Slow Blink,77,On,NAC");
    // The raw texts that release kept under no mode are raw texts still.
    const QStringList digital = channel_lines(1, 1);
    ASSERT_GE(digital.size(), 5);
    EXPECT_TRUE(digital[2].contains(",,Area=7,") && digital[2].endsWith(",Raw"))
        << digital[2].toStdString();
    EXPECT_TRUE(digital[4].contains(",Tone=C67.0,") && digital[4].endsWith(",Raw"))
        << digital[4].toStdString();
}

// Whatever a line's cells hold is placed as the layout says; what cannot be read as the cell's
// kind is reported with its line.
TEST_F(SystemTextImportTest, CellsItCannotReadAreReportedWithTheirLines) {
    QByteArray cells;
    const auto channel = [](const char* tone, const char* nac) {
        QByteArray line = "[C-CHAN],1,\"154.4300\",\"A\",\"FM\",\"" + QByteArray(tone) + '"';
        for (int c = 6; c <= 32; ++c) line += c == 18 ? ",\"" + QByteArray(nac) + '"' : ",\"\"";
        return line + "\r\n";
    };
    const QByteArray body = "[Zorm],ZormXT\r\n[SYSDATA],SIN,Conventional,C\r\n[C-BANK],0,D\r\n" +
                            channel("100.0", "") + channel("100,0", "") + channel("abc", "") +
                            channel("", "F2A") + channel("", "XYZ1") + channel("754", "") +
                            channel("67.0", "");
    const ImportOutcome out =
        import_system_text_file(file_with("cells.qxf", body), headers, doc.settings, doc.store);
    EXPECT_EQ(out.report.count(qxf_reason::kUnreadTone), 2);
    EXPECT_EQ(out.report.count(qxf_reason::kUnreadNac), 1);
    EXPECT_EQ(out.report.lines(), (std::vector<int>{5, 6, 8}));
    const QStringList lines = channel_lines(1, 0);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[1].section(u',', 5, 6), "DCS,100\t0");
    EXPECT_EQ(lines[2].section(u',', 5, 6), "DCS,abc");
    EXPECT_EQ(lines[4].section(u',', 5, 6), "P25,XYZ1");

    // This program's layout: a version it does not know is read in the format's cells, and a
    // channel line shorter than the layout is reported, its missing cells a new channel's.
    const QByteArray marked = "[ZormLayout],9\r\n[SYSDATA],SIN,Conventional,C\r\n[C-BANK],0,D\r\n" +
                              channel("100.0", "") +
                              "[ZormLayout],2\r\n[C-CHAN],2,\"155.0000\",\"B\"\r\n";
    const ImportOutcome again =
        import_system_text_file(file_with("marked.qxf", marked), headers, doc.settings, doc.store);
    EXPECT_EQ(again.report.count(qxf_reason::kUnknownLayout), 1);
    EXPECT_EQ(again.report.count(qxf_reason::kShortLine), 1);
    EXPECT_EQ(again.report.lines(), (std::vector<int>{1, 6}));
    const QStringList marked_lines = channel_lines(2, 0);
    ASSERT_EQ(marked_lines.size(), 2);
    EXPECT_EQ(
        marked_lines[0],
        "1,154.4300,A,Off,FM,CTCSS,100.0,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,CTCSS");
    EXPECT_EQ(marked_lines[1],
              "2,155.0000,B,Off,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off");
}

// A name loses its control characters as a typed or pasted name does, in either layout.
TEST_F(SystemTextImportTest, NamesLoseTheirControlCharacters) {
    for (const QByteArray& mark : {QByteArray(), QByteArray("[ZormLayout],2\r\n")}) {
        doc.store.tv_data.clear();
        import_system_text_file(
            file_with("c.qxf", mark + "[SYSDATA],SIN,Conventional,Sys\x01te\x7fm\r\n"
                                      "[C-BANK],0,Fire\x1f One\r\n"
                                      "[C-CHAN],1,\"154.4300\",\"Tab\tName\x0b\"\r\n"),
            headers, doc.settings, doc.store);
        EXPECT_EQ(csv_field(record(sys_key(1)), system_field::kName), "System") << mark.data();
        EXPECT_EQ(csv_field(record(group_key(1, 0)), group_field::kName), "Fire One");
        EXPECT_EQ(channel_lines(1, 0).value(0).section(u',', 2, 2), "TabName") << mark.data();
    }
}

TEST_F(SystemTextImportTest, DepartmentFilesStartEmpty) {
    write_bytes(group_file_path(1, 0, doc.settings.temp_folder), "1,999.0000,Stale\r\n");
    import_system_text_file(fixture("conventional.qxf"), headers, doc.settings, doc.store);
    EXPECT_EQ(channel_lines(1, 0).size(), 3);
    EXPECT_EQ(channel_lines(1, 0).first(),
              "1,154.4300,Fire Disp,Off,FM,CTCSS,100.0,Fire "
              "Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,CTCSS");
}

// The cells the format leaves to its producer are settings only in a file this program wrote,
// told by its layout mark or, in the release before the mark, by its producer line: the same
// lines read as the other program's hold the documented fields alone.
TEST_F(SystemTextImportTest, TheProducersOwnCellsAreReadOnlyInFilesThisProgramWrote) {
    QByteArray cells;
    for (int c = 1; c <= 31; ++c) cells += ",\"c" + QByteArray::number(c) + "\"";
    QByteArray talkgroup_cells;
    for (int c = 1; c <= 18; ++c) talkgroup_cells += ",\"t" + QByteArray::number(c) + "\"";
    const QByteArray body = "[SYSDATA],SIN,Conventional,C\r\n[C-BANK],0,D\r\n[C-CHAN],1" + cells +
                            "\r\n[SYSDATA],SIN,Motorola,M\r\n[SITEDATA],SIF,,S\r\n"
                            "[SITETFQ],TFQ,,851.0125,7,3,RAN=2\r\n[T-BANK],0,T\r\n[T-CHAN],1" +
                            talkgroup_cells + "\r\n";
    import_system_text_file(file_with("other.qxf", "[Zorm],ZormXT\r\n" + body), headers,
                            doc.settings, doc.store);
    EXPECT_EQ(
        channel_lines(1, 0),
        QStringList{"1,c1,c2,Off,c3,P25,c17,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,NAC"});
    // The second system's department continues the first one's numbers.
    EXPECT_EQ(channel_lines(2, 1),
              QStringList{"1,t1,t2,t3,All,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any"});
    EXPECT_EQ(record(site_freq_key(2, 1, 1)), "TFQ,851.0125,7");

    // This program's producer line alone, as the release before the mark wrote its files: its
    // own cells, the site told to take the defaults of the settings that release did not write.
    const ImportOutcome last = import_system_text_file(
        file_with("last.qxf", "[Zorm],Zorm536PRO\r\n" + body), headers, doc.settings, doc.store);
    EXPECT_EQ(channel_lines(3, 0),
              QStringList{"1,c1,c2,c8,c3,c18,c5,c15,c6,c7,c20,c23,c24,c21,c22,c19,c10,Raw"});
    EXPECT_EQ(channel_lines(4, 1),
              QStringList{"1,t1,t2,t3,t12,t17,t4,t14,t10,t11,t8,t9,t13,t6,t16"});
    EXPECT_EQ(record(site_freq_key(4, 1, 1)), "TFQ,851.0125,7,3,RAN=2");
    EXPECT_EQ(last.report.count(qxf_reason::kSiteDefaults), 1);

    // The record's columns in the editor's order: the squelch mode from res4, the code from
    // submode, the service type from res1 (res10 for talkgroups), the alert tone from res9.
    import_system_text_file(file_with("own.qxf", "[Zorm],Zorm536PRO\r\n[ZormLayout],2\r\n" + body),
                            headers, doc.settings, doc.store);
    EXPECT_EQ(channel_lines(5, 0),
              QStringList{"1,c1,c2,c8,c3,c18,c5,c15,c6,c7,c20,c23,c24,c21,c22,c19,c10,Raw"});
    EXPECT_EQ(channel_lines(6, 1),
              QStringList{"1,t1,t2,t3,t12,t17,t4,t14,t10,t11,t8,t9,t13,t6,t16"});
    EXPECT_EQ(record(site_freq_key(6, 1, 1)), "TFQ,851.0125,7,3,RAN=2");
}

// A system's departments and their files hold its own kind: a bank or channel line of the other
// kind is read as one of the system's, keeping the fields both kinds have, and reported.
TEST_F(SystemTextImportTest, LinesOfTheOtherKindOfSystemAreReadAsTheSystemsKind) {
    const auto cells = [](char mark, int count) {
        QByteArray line;
        for (int c = 1; c <= count; ++c)
            line += QByteArray(",\"") + mark + QByteArray::number(c) + '"';
        return line;
    };
    const QByteArray own = "[ZormLayout],3\r\n";
    const struct {
        QByteArray bytes;
        const char* department;
        QStringList lines;
        std::vector<int> reported;
    } cases[] = {
        // Lines parted by bare CRs, the system line without the comma after its tag.
        {"[ZormLayout],2\n[SYSDATA]SIN,Conventional\r[C-BANK]\r[T-CHAN],,u,,, ",
         "GIN,C-Group,CGroupId=0,AgencyId=0,,Off,0,0,",
         {"1,u,,Off,AUTO,All,,Fire Dispatch,Off, ,0,Off,Auto,Off,On,Off,Off"},
         {4, 4}},
        {own + "[SYSDATA],SIN,Conventional,C\r\n[C-BANK],0,D\r\n[T-CHAN],1" + cells('t', 18),
         "GIN,C-Group,CGroupId=0,AgencyId=0,D,Off,0,0,",
         {"1,t1,t2,t3,AUTO,All,,t17,Off,t4,t14,t10,t11,t8,t9,t13,t6"},
         {4}},
        {own + "[SYSDATA],SIN,Motorola,M\r\n[T-BANK],0,D\r\n[C-CHAN],1" + cells('c', 31),
         "GIN,T-Group,TGroupId=0,AgencyId=0,D,Off,0,0,",
         {"1,c1,c2,c8,All,c15,c7,c20,c23,c24,c21,c22,c19,c10,Any"},
         {4}},
        // The format's own cells.
        {"[SYSDATA],SIN,Conventional,C\r\n[C-BANK],0,D\r\n[T-CHAN],1,\"100\",\"Disp\",\"0\"",
         "GIN,C-Group,CGroupId=0,AgencyId=0,D,Off,0,0,",
         {"1,100,Disp,0,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off"},
         {3}},
        {"[SYSDATA],SIN,Motorola,M\r\n[T-BANK],0,D\r\n[C-CHAN],1,\"154.4300\",\"A\",\"FM\"",
         "GIN,T-Group,TGroupId=0,AgencyId=0,D,Off,0,0,",
         {"1,154.4300,A,Off,All,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any"},
         {3}},
        {"[SYSDATA],SIN,Conventional,C\r\n[T-BANK],0,D\r\n[C-CHAN],1,\"154.4300\",\"A\"",
         "GIN,C-Group,CGroupId=0,AgencyId=0,D,Off,0,0,",
         {"1,154.4300,A,Off,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off"},
         {2}},
    };
    for (const auto& c : cases) {
        doc.store.tv_data.clear();
        const ImportOutcome out = import_system_text_file(file_with("kind.qxf", c.bytes), headers,
                                                          doc.settings, doc.store);
        EXPECT_EQ(out.report.count(qxf_reason::kOtherKind), 1) << c.bytes.data();
        EXPECT_EQ(out.report.lines(), c.reported) << c.bytes.data();
        EXPECT_EQ(record(group_key(1, 0)), c.department) << c.bytes.data();
        EXPECT_EQ(channel_lines(1, 0), c.lines) << c.bytes.data();
    }
}

// The first release wrote its channels in the format's own cells under its producer line, with
// no mark: each channel's tone, NAC and lockout come from the format's cells, as that release
// wrote them, the names by the format's rule.
TEST_F(SystemTextImportTest, AFileOfTheFirstReleaseIsReadInTheFormatsCellsWithItsCodes) {
    const ImportOutcome out =
        import_system_text_file(fixture("last_version.qxf"), headers, doc.settings, doc.store);
    EXPECT_TRUE(out.report.empty()) << out.report.message("x").toStdString();
    EXPECT_EQ(csv_field(record(sys_key(1)), system_field::kName), "County, North");
    EXPECT_EQ(
        channel_lines(1, 0),
        (QStringList{"1,154.430000,North\tSouth,Off,NFM,CTCSS,100.0,Fire "
                     "Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,CTCSS",
                     "2,154.190000,Tac 2,On,FM,DCS,023,Fire "
                     "Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,DCS",
                     "3,155.000000,EMS,Off,AUTO,P25,293,Fire "
                     "Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,NAC",
                     "4,460.125000,PD,Off,FM,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off"}));
}

// The lines this program's layout gives the system's other records go only under the system,
// one of its sites or a record of such a line, and add no system, site, site frequency or
// department of their own: each other one is reported and left out. A trunk or QGL line with
// nothing in it adds no record, as the writer writes none for it.
TEST_F(SystemTextImportTest, OwnRecordLinesGoOnlyWhereTheyBelong) {
    const QByteArray bytes =
        "[Zorm],Zorm536PRO\r\n[ZormLayout],4\r\n"
        "[SYSDATA],SIN,Motorola,M,SIN,Motorola,,,M\r\n[QGLDATA],\r\n"
        "[SITEDATA],SIF,7,S\r\n"
        "[ZormRecord],SYS-009,UID-009-001,UID, OPEN FILE\r\n"        // under the system
        "[ZormRecord],UID-009-001,UDD-009-00-0001,UID,1001\r\n"      // under a record of these
        "[ZormRecord],SIT-009-007,XRC-009-0001,XRC,SIT-009-007\r\n"  // under a site
        "[ZormRecord],SYS-009,UID1009-001,UID\r\n"                   // no key of a system
        "[ZormRecord],SYS-009,SIT-009-001,SIT,Site\r\n"              // a site
        "[ZormRecord],SYS-009,GRP-999-009-004,GIN,T-Group\r\n"       // a department
        "[ZormRecord],SYS-009,SYS-010,SIN\r\n"                       // a system
        "[ZormRecord],GRP-999-009-000,XRC-009-0002,XRC\r\n"          // under no such parent
        "[ZormRecord],,XRC-009-0003,XRC\r\n";                        // under nothing
    const ImportOutcome out =
        import_system_text_file(file_with("own.qxf", bytes), headers, doc.settings, doc.store);
    EXPECT_EQ(out.report.count(qxf_reason::kNoPlace), 6) << out.report.message("x").toStdString();
    EXPECT_EQ(record(uid_list_key(1)), "UID, OPEN FILE");
    EXPECT_EQ(record(uid_key(1, 0, 1)), "UID,1001");
    EXPECT_EQ(record("XRC-001-0001"), "XRC,SIT-001-001");
    EXPECT_EQ(doc.store.tv_data.find("XRC-001-0001")->parent->key, site_key(1, 1));
    EXPECT_FALSE(doc.store.tv_data.contains(qgl_key(1)));
    EXPECT_EQ(doc.store.tv_data.roots().size(), 1u);
    int sites = 0;
    for (const TreeNode* c : doc.store.tv_data.find(sys_key(1))->children)
        sites += c->key.startsWith("SIT-");
    EXPECT_EQ(sites, 1);
}
