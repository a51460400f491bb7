// The trunked system of model code 396 in the store.

#include "core/afs_text.h"
#include "listfiles_ui/program_session.h"
#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

using namespace Qt::StringLiterals;

// The 396 system is stored as comma-separated records under keys such as SYS-001 or
// TID-001-00-0001. The tests compare these records whole, so a moved or missing field shows up as
// a difference.
class System396Test : public OtherModelsTest {
  protected:
    // The name has to be in the run state before the builder starts, because the system record
    // takes it from there.
    void build() {
        run.b.import_system_name = name;
        ImportContext ctx = context();
        create_data396(ctx);
    }
    QString name = "Metro";
};

TEST_F(System396Test, SystemLinesByType) {
    struct Case {
        const char* type;
        const char* flavor;
        const char* flavor_id;
        const char* band;
        const char* line_type;
        int code;
        bool tag_filters;
    };
    // The type alone does not settle the code: Project 25 becomes X2 TDMA with flavor id 33, and
    // DMR is told apart from Mototrbo by its flavor text. A band leaves Motorola at code 1, unlike
    // in the 330 family.
    const Case cases[] = {
        {"Motorola", "Type II", "1", "", "Motorola", 1, true},
        {"Motorola", "Type II", "1", "VHF", "Motorola", 1, true},
        {"EDACS", "Narrowband", "10", "", "Edacs Narrow/Wide", 2, false},
        {"EDACS", "Wide", "9", "", "Edacs Narrow/Wide", 2, false},
        {"LTR", "", "", "", "LTR", 4, false},
        {"Project 25", "", "", "UHF", "P25 Standard", 5, true},
        {"Project 25", "", "33", "VHF", "P25 X2 TDMA", 6, true},
        {"DMR", "", "", "", "Mototrbo", 7, false},
        {"DMR", "Conventional Networked", "", "", "DMR", 8, false},
        {"NXDN", "", "", "", "NXDN", 9, false},
    };
    for (const Case& c : cases) {
        restart();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        s.Label2[16] = c.flavor_id;
        s.Label20 = c.band;
        build();
        EXPECT_EQ(node("SYS-001"),
                  QStringLiteral("SIN,%1,Metro,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400")
                      .arg(c.line_type))
            << c.type;
        EXPECT_EQ(store().system_table.row(1).type_code, c.code) << c.type;
        // The builder writes to the selection itself: Check2 comes back set for Motorola and
        // Project 25 and cleared for the other types.
        EXPECT_EQ(s.Check2, c.tag_filters) << c.type;
        EXPECT_EQ(run.b.import_system_number, 1);
        EXPECT_EQ(list_settings().system_changed[1], -1);
        EXPECT_EQ(node("QGL-001"), "QGL data:");
    }
    // Nxdn One Frequency: its name shown, nothing stored.
    restart();
    s.Label2[0] = "NXDN";
    s.Label2[1] = "Conventional Networked";
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"Nxdn One Frequency"});
    EXPECT_EQ(store().tv_data.count(), 0);
    // The row has no type code at all, so the builder gives up before it claims a system number.
    EXPECT_EQ(store().system_table.row(1).type_code, std::nullopt);
}

TEST_F(System396Test, FleetMapAndTalkgroups) {
    s.Label2[0] = "Motorola";
    s.Label2[1] = "Type I";
    // Each cell becomes one hexadecimal digit and an empty cell counts as 0: 11, empty, 2, four
    // empty cells and 14 give B020000E in the TRN record.
    s.Label24 = {"11", "", "2", "", "", "", "", "14"};
    m.default_gps = "40.5,-74.2,10,1";
    tg("100", "Fire, &amp; Rescue", "", "Fire", QString(), "A");
    tg("200", "Police", "PD", "Police", QString(), "T");
    // A talkgroup with a subfleet id: the record carries 07-1 in place of the number 0.
    tg("0", "Sub", "", "Fire", QString(), "X", QString(), true, "07-1");
    build();
    EXPECT_EQ(node("TRN-001"),
              "TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,B020000E,1,2,3,4,5,6,7,8,9,"
              "10,False,Off,On,,0");
    // Departments count from 00 in the order their categories first appear, and each ends with the
    // four values of default_gps unchanged.
    EXPECT_EQ(node("GRP-001-00"), "GIN,type,Fire,.,0,40.5,-74.2,10,1");
    EXPECT_EQ(node("GRP-001-01"), "GIN,type,Police,.,0,40.5,-74.2,10,1");
    // A comma inside a name would split the record, so it is stored as a semicolon; the HTML
    // entity is turned back into a plain ampersand.
    EXPECT_EQ(node("TID-001-00-0001"), "TID,100,Fire; & Rescue,,,,,,,Analog,,,,Any");
    EXPECT_EQ(node("TID-001-01-0001"), "TID,200,Police,,,,,,,Digital,,,,Any");
    // Talkgroups count from 0001 within their department, so the third one, back in Fire, is
    // number 2 there.
    EXPECT_EQ(node("TID-001-00-0002"), "TID,07-1,Sub,,,,,,,All,,,,Any");
    EXPECT_EQ(fields(node("TID-001-00-0001")), 14);
}

// "Convert To Upper Case" keeps the letters whose capital the code page has not.
TEST_F(System396Test, UpperCaseStaysInTheCodePage) {
    s.Label2[0] = "Motorola";
    s.Check5 = false;
    s.Check7 = true;
    tg("100", u"\u00b5wave link"_s, "", "Fire", QString(), "A");
    // QString::toUpper would turn the sharp s into SS and make the name longer; here the letter
    // has to stay single.
    tg("200", u"Stra\u00dfe 1"_s, "", "Fire", QString(), "D");
    build();
    EXPECT_EQ(node("TID-001-00-0001"), u"TID,100,\u00b5WAVE LINK,,,,,,,Analog,,,,Any"_s);
    EXPECT_EQ(node("TID-001-00-0002"), u"TID,200,STRA\u00dfE 1,,,,,,,Digital,,,,Any"_s);
}

TEST_F(System396Test, EdacsLtrAndLimits) {
    s.Label2[0] = "EDACS";
    s.Check9 = true;
    tg("2047", "x", "", "A");
    build();
    // The expected id goes through the same helper, so this checks that Check9 makes the builder
    // convert, not what the conversion itself yields.
    EXPECT_EQ(node("TID-001-00-0001"), "TID," + decimal_to_afs(2047) + ",x,,,,,,,Digital");
    // An EDACS record stops after the audio type, where a Motorola one goes on to 14 fields.
    EXPECT_EQ(fields(node("TID-001-00-0001")), 10);
    restart();
    s.Label2[0] = "LTR";
    tg("1234", "x", "", "A");
    tg("12345", "y", "", "A");
    build();
    // LTR ids are filled up with zeros to six digits: 1234 becomes 001234.
    EXPECT_TRUE(node("TID-001-00-0001").startsWith("TID,001234,"));
    EXPECT_TRUE(node("TID-001-00-0002").startsWith("TID,012345,"));
    // 21 categories: the last joins department 19; talkgroup 501 stops with the message.
    restart();
    s.Label2[0] = "Motorola";
    for (int i = 0; i < 501; ++i)
        tg(QString::number(i + 1), "t", "", QStringLiteral("C%1").arg(i % 21));
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"TG Limit reached"});
    EXPECT_EQ(keys("GRP-").size(), 20);
    EXPECT_EQ(keys("TID-").size(), 500);
    EXPECT_EQ(node("TID-001-19-0001"), "TID,20,t,,,,,,,Digital,,,,Any");
    // Talkgroup 20 opens C19 as department 19. Talkgroup 21 brings C20, the 21st category, and
    // lands in the same department as its second entry.
    EXPECT_EQ(node("TID-001-19-0002"), "TID,21,t,,,,,,,Digital,,,,Any");
    // No free system number: one message and no node.
    restart();
    // One system is allowed and SYS-001 already takes it, so the search for a free number ends
    // with -1, which the message shows.
    list_settings().max_systems = 1;
    store().tv_data.add(QString(), "SYS-001", "SIN");
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"Error, can not create new system: -1"});
    EXPECT_EQ(store().tv_data.count(), 1);
}

// Adds sites to a system that build() has already stored. The site builder takes the system number
// from the run state, which create_data396 sets, so the order in prepare matters.
class Site396Test : public System396Test {
  protected:
    void SetUp() override {
        System396Test::SetUp();
        prepare();
    }
    void prepare() {
        s.Label2[0] = "Motorola";
        s.Combo8 = "7";
        m.default_gps = "1,2,3,0";
        build();
        site("A very long site name!", "40.5", "-74.25", "0");
        site("South");
    }
    // The index counts sites from 1 while the list rows count from 0, hence the minus one when the
    // name is fetched.
    void add_site(int index, bool rebanded = false, bool splinter = false) {
        ImportContext ctx = context();
        create_site396(ctx, index, s.ListView4.text(index - 1, lv4::kSite), rebanded, splinter);
    }
};

TEST_F(Site396Test, SiteRecordAndBandPlan) {
    add_site(1);
    // The name is cut to 16 characters and the 7 comes from Combo8. The site has coordinates of
    // its own, but with check8[5] left alone the record carries default_gps, 1,2,3,0.
    EXPECT_EQ(node("SIT-001-001"),
              "SIF,type,A very long site,7,0,0,AUTO,0,1,rsv,rsv,None,1,2,3,0,rsv,800/900 "
              "Standard,Wide(standard),400,");
    // No band plan was given for the site, so it gets no MCP record.
    EXPECT_EQ(node("MCP-001-001"), "<none>");
    struct Case {
        bool rebanded, splinter;
        int flavor;
        QString band, plan;
    };
    const QString fixed =
        "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,";
    // Rebanded wins over splinter: with both set the fixed plan is written and the band is Custom.
    // Splinter alone changes only the band name, and flavor 10 makes the site Narrow and keeps the
    // standard band even though a plan exists.
    const Case cases[] = {
        {false, false, 0, "Custom,Wide(standard)", "MCP,type,851.0125,869.9875,25,0"},
        {true, true, 0, "Custom,Wide(standard)", fixed},
        {false, true, 0, "800 Splinter,Wide(standard)", "MCP,type,851.0125,869.9875,25,0"},
        {false, false, 10, "800/900 Standard,Narrow", "MCP,type,851.0125,869.9875,25,0"},
    };
    for (const Case& c : cases) {
        restart();
        prepare();
        s.check8[5] = true;
        RrSite& first = rr.records.rr_sites[0];
        first.bandplan = {{"851.0125", "25", "0"}, {"0", "0", "0"}};
        // One row of the plan counts, so the row of zeros after it adds nothing to the MCP record.
        first.bandplanCount = 1;
        rr.records.rr_trs_details.sFlavor = qint16(c.flavor);
        add_site(1, c.rebanded, c.splinter);
        EXPECT_TRUE(node("SIT-001-001").endsWith(",rsv," + c.band + ",400,")) << c.flavor;
        EXPECT_TRUE(node("SIT-001-001").contains(",15,1,rsv,") == false);
        EXPECT_TRUE(node("SIT-001-001").contains(",25,1,rsv,"))
            << node("SIT-001-001").toStdString();
        EXPECT_EQ(node("MCP-001-001"), c.plan);
    }
}

TEST_F(Site396Test, Frequencies) {
    struct Case {
        const char* type;
        const char* flavor;
        bool primary, all;
        QStringList lines;
    };
    // The second field tells the mode: type2 is plain, type3 primary only, type4 all, and type1 is
    // NXDN, which stores both frequencies even with the primary box set. RAN=99 is written as
    // Srch, and for IDAS Type C the word RAN becomes Area.
    const Case cases[] = {
        {"Motorola",
         "",
         false,
         false,
         {"TFQ,type2,0851.0125,1,,,,,,Srch", "TFQ,type2,0852.5000,2,,,,,,RAN=3"}},
        {"Motorola", "", true, false, {"TFQ,type3,0851.0125"}},
        {"Motorola", "", true, true, {"TFQ,type4,0851.0125,1,,,,,", "TFQ,type4,0852.5000,2,,,,,"}},
        {"NXDN",
         "",
         true,
         false,
         {"TFQ,type1,0851.0125,c1,,,,,,Srch", "TFQ,type1,0852.5000,c2,,,,,,RAN=3"}},
        {"NXDN",
         "Icom IDAS Type C",
         false,
         false,
         {"TFQ,type1,0851.0125,c1,,,,,,Srch", "TFQ,type1,0852.5000,c2,,,,,,Area=3"}},
    };
    for (const Case& c : cases) {
        restart();
        prepare();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        s.check8[0] = c.primary;
        s.check8[3] = c.all;
        // The last argument, c1, is what an NXDN record shows as its channel; the other types show
        // the channel number 1.
        freq(0, "851.0125", "1", "d", true, "", "RAN=99", "", "c1");
        freq(0, "852.5", "2", "", true, "", "RAN=3", "", "c2");
        freq(0, "0", "3", "d");
        freq(1, "853.0", "4", "d");  // the other site's
        add_site(1);
        QStringList lines;
        for (const QString& k : keys("TFQ-001-001-")) lines << node(k);
        EXPECT_EQ(lines, c.lines) << c.type << " " << c.flavor << c.primary << c.all;
    }
    // Plain mode keeps 99 of 120.
    restart();
    prepare();
    for (int i = 0; i < 120; ++i) freq(0, QString::number(851 + i * 0.025, 'f', 4));
    add_site(1);
    EXPECT_EQ(keys("TFQ-001-001-").size(), 99);
    EXPECT_EQ(keys("TFQ-001-001-").last(), "TFQ-001-001-099");
    // No system: the message and nothing written.
    run.b.import_system_number = -1;
    // restart and prepare may have left messages behind, and the check below expects exactly one.
    prompts.clear();
    add_site(2);
    EXPECT_EQ(prompts.messages(), QStringList{"error , can not add site."});
    EXPECT_EQ(node("SIT-001-002"), "<none>");
}

// One kind of record alone: the frequency lines of one site before any is stored, and the
// count that reached the limit with the 100th frequency, which has no line.
TEST_F(Site396Test, FrequencyLinesOfOneSiteAlone) {
    freq(0, "851.0125", "1");
    freq(1, "853.0", "4", "", true, "", "RAN=99");
    freq(1, "0", "5");  // no frequency: no line, no number
    ImportContext ctx = context();
    // The function only returns the lines. Storing them is left to the caller, which is why no TFQ
    // key exists two lines below.
    EXPECT_EQ(site396_frequency_lines(ctx, 2),
              std::vector<QString>{"TFQ,type2,0853.0000,4,,,,,,Srch"});
    EXPECT_EQ(ctx.t.site_freq_count, 1);
    EXPECT_EQ(keys("TFQ-"), QStringList{});
    // An empty line stands for a site without a band plan.
    EXPECT_EQ(site396_band_plan_line(rr.records, 2, false), "");
    for (int i = 0; i < 120; ++i) freq(0, QString::number(852 + i * 0.025, 'f', 4));
    const std::vector<QString> lines = site396_frequency_lines(ctx, 1);
    ASSERT_EQ(lines.size(), 99u);
    // A frequency without any RAN text still gets the word, with nothing after the equals sign.
    EXPECT_EQ(lines.front(), "TFQ,type2,0851.0125,1,,,,,,RAN=");
    EXPECT_EQ(ctx.t.site_freq_count, 100);
}
