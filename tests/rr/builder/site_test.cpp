// The sites of a trunked system: site lines, band plans, site frequencies and quick keys.

#include "builder_fixture.h"
#include "listfiles_ui/program_session.h"

// Builds trunked systems from site and frequency rows and checks the site records, band plans,
// frequency lines and quick keys that result. build() creates the system first, which leaves its
// number in the run state, and then adds each checked site under its row number counted from 1.
// Band plans are read from rr.records, where plan() puts them, while the rebanded and splinter
// members are passed on to every site. Cases in a loop must clear the lists and rr_sites as well
// as call fresh(), which does not empty the selection.
class SiteTest : public BuilderTest {
  protected:
    void SetUp() override {
        BuilderTest::SetUp();
        s.Label2[0] = "Motorola";
        // Takes frequencies of every use, so that tests not about control channels see all they
        // add.
        s.check8[3] = true;
    }
    // The system, then every checked site as the command hands them over.
    int build() {
        // -1 means no system. If create_data245 failed to set a number, the site calls below would
        // be refused instead of writing into an earlier system.
        run.b.import_system_number = -1;
        create_data245(run, s, target());
        const int sss = run.b.import_system_number;
        for (int n = 1; n <= s.ListView4.count(); ++n)
            if (s.ListView4.row(n - 1).checked)
                create_site245(run, s, n, s.ListView4.text(n - 1, lv4::kSite), rebanded, splinter,
                               store());
        return sss;
    }
    static void plan(std::vector<RrBandPlanRow>& rows, qint16& count,
                     const std::vector<RrBandPlanRow>& given) {
        // The vector gets one empty row more than was given, while count holds the given number.
        // Readers therefore have to go by count and not by the vector's size.
        rows = given;
        rows.resize(given.size() + 1);
        count = qint16(given.size());
    }
    QStringList freqs_of(int sss, int site) const {
        QStringList out;
        store().tv_data.for_each([&](const TreeNode* n) {
            // The first 12 characters, such as "TFQ-001-002-", name the system and site, so any
            // frequency number matches.
            if (n->key.startsWith(site_freq_key(sss, site, 0).left(12))) out << n->text;
        });
        return out;
    }
    // Both apply to all sites of the next build(), so a test sets them before calling it.
    bool rebanded = false, splinter = false;
};

TEST_F(SiteTest, SiteLineWithQuickKeyAndPlace) {
    // The comma in the name is stored as a tab so that it can't split the record; the quotes stay
    // as they are. The range of 0 becomes 25.
    site("Metro Central, \"East\"", "40.7128", "-74.006", "0");
    freq(0, "851.0125", "1", "d");
    const int sss = build();
    EXPECT_EQ(node(site_key(sss, 1)),
              "SIF,Site,SiteId=1,TrunkId=1234,Metro Central\t \"East\",Off,40.7128,-74.006,25,AUTO,"
              "Standard,Wide,Circle,0,,,,0,,,,,,,,");
    EXPECT_EQ(fields(node(site_key(sss, 1))), 26);
    EXPECT_EQ(node(site_freq_key(sss, 1, 1)), "TFQ,851.01250,1,,RAN=");
    EXPECT_EQ(keys("MCP-"), QStringList{});
}

TEST_F(SiteTest, BandRules) {
    struct Case {
        const char* type;
        qint16 flavor;
        bool system_plan, site_plan, reband, splint;
        const char* band;
        const char* edacs;
        const char* qkey;
        const char* nac;
    };
    // A system or site plan makes a Motorola site custom but leaves a Project 25 site standard,
    // and rebanding wins over splinter. Flavors 10 and 11 give narrow. In this table the quick key
    // is written only for a standard, wide site. The NAC is written for Project 25 alone, without
    // its H: "29H3" becomes 293.
    const Case cases[] = {
        {"Motorola", 1, false, false, false, false, "Standard", "Wide", "0", ""},
        {"Motorola", 1, true, false, false, false, "Custom/Rebanded", "Wide", "", ""},
        {"Motorola", 1, false, true, false, false, "Custom/Rebanded", "Wide", "", ""},
        {"Project 25", 1, true, false, false, false, "Standard", "Wide", "0", "293"},
        {"Motorola", 1, false, false, true, false, "Custom/Rebanded", "Wide", "", ""},
        {"Motorola", 1, false, false, false, true, "Splinter", "Wide", "", ""},
        {"Motorola", 1, false, false, true, true, "Custom/Rebanded", "Wide", "", ""},
        {"Edacs", 10, false, false, false, false, "Standard", "Narrow", "", ""},
        {"Project 25", 11, false, false, false, false, "Standard", "Narrow", "", ""},
    };
    for (const Case& c : cases) {
        fresh();
        s.ListView4.clear();
        s.ListView2.clear();
        s.List2.clear();
        rr.records.rr_sites.clear();
        s.Label2[0] = c.type;
        rebanded = c.reband;
        splinter = c.splint;
        site("Alpha");
        freq(0, "851.0125", "1", "d", true, "", "RAN=", "29H3");
        RrRecords& rec = rr.records;
        rec.rr_trs_details.sFlavor = c.flavor;
        if (c.system_plan)
            plan(rec.rr_trs_details.bandplan, rec.rr_trs_details.bandplanCount,
                 {{"851.0125", "25", "0"}});
        // rr_sites[0] exists only once site() has been called, so the plan goes in after it.
        if (c.site_plan)
            plan(rec.rr_sites[0].bandplan, rec.rr_sites[0].bandplanCount,
                 {{"851.0125", "25", "0"}});
        const int sss = build();
        const QStringList f = node(site_key(sss, 1)).split(u',');
        ASSERT_EQ(f.size(), 26) << c.type;
        EXPECT_EQ(f[10], c.band) << c.type << c.reband << c.splint;
        EXPECT_EQ(f[11], c.edacs) << c.type;
        EXPECT_EQ(f[17], c.qkey) << c.type;
        EXPECT_EQ(f[18], c.nac) << c.type;
    }
}

TEST_F(SiteTest, GoldenBandPlans) {
    struct Case {
        std::vector<RrBandPlanRow> system_rows, site_rows;
        bool reband;
        const char* plan;
    };
    // The ready-made plan, written whole with its own number formats and trailing commas. It is
    // used for rebanded sites and for one exact pair of system rows.
    const char* fixed =
        "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,";
    // A row's upper end is base + spacing x (last channel - offset), where the last channel is one
    // below the next row's offset, or 759 for the final row. So 851.0125 + 0.025 x 439 = 861.9875
    // and 851.025 + 0.025 x 319 = 859. With offsets 440 then 0 the first row ends at channel -1,
    // which gives 840. The fixed plan needs the same text: "851.0250" instead of "851.025" is
    // calculated. A site's own plan replaces the system's.
    const Case cases[] = {
        {{{"851.0125", "25", "0"}, {"851.025", "25", "440"}},
         {},
         false,
         "MCP,type,851.0125,861.9875,25,0,851.025,859,25,440"},
        {{{"851.025", "25", "440"}, {"851.0125", "25", "0"}}, {}, false, fixed},
        {{{"851.0250", "25", "440"}, {"851.0125", "25", "0"}},
         {},
         false,
         "MCP,type,851.0250,840,25,440,851.0125,869.9875,25,0"},
        {{}, {{"136", "12.5", ""}}, false, "MCP,type,136,145.4875,12.5,0"},
        {{{"851.0125", "25", "0"}},
         {{"406.1", "12.5", "0"}},
         false,
         "MCP,type,406.1,415.5875,12.5,0"},
        {{{"851.0125", "25", "0"}}, {}, true, fixed},
        {{}, {{"abc", "25", "0"}}, false, ""},
        {{}, {{"851", "25", "0"}, {"852", "x", "1"}}, false, ""},
        {{}, {{"851", "25", "0"}, {"852", "25", "1a"}}, false, ""},
    };
    int i = 0;
    for (const Case& c : cases) {
        fresh();
        s.ListView4.clear();
        s.ListView2.clear();
        s.List2.clear();
        rr.records.rr_sites.clear();
        rebanded = c.reband;
        site("Alpha");
        freq(0, "851.0125", "1", "d");
        RrRecords& rec = rr.records;
        if (!c.system_rows.empty())
            plan(rec.rr_trs_details.bandplan, rec.rr_trs_details.bandplanCount, c.system_rows);
        if (!c.site_rows.empty())
            plan(rec.rr_sites[0].bandplan, rec.rr_sites[0].bandplanCount, c.site_rows);
        const int sss = build();
        // An empty expected text means that no plan is stored. One bad row drops the whole plan,
        // even after a good one, but an empty offset counts as 0.
        if (*c.plan) {
            EXPECT_EQ(node(band_plan_key(sss, 1)), c.plan) << i;
        } else {
            // A plan of rows that are no numbers is left out; the rest of the site is there.
            EXPECT_EQ(keys("MCP-"), QStringList{}) << i;
            EXPECT_NE(node(site_key(sss, 1)), "<none>") << i;
            EXPECT_EQ(freqs_of(sss, 1).size(), 1) << i;
        }
        ++i;
    }
}

TEST_F(SiteTest, FrequenciesPerSiteAndTheirLimit) {
    struct Case {
        const char* type;
        bool control_mode;
        int last;
    };
    // 120 usable frequencies are added below, so LTR leaves out 21 and Motorola 20.
    const Case cases[] = {{"LTR", false, 99}, {"Motorola", true, 100}};
    for (const Case& c : cases) {
        fresh();
        s.ListView4.clear();
        s.ListView2.clear();
        s.List2.clear();
        rr.records.rr_sites.clear();
        s.Label2[0] = c.type;
        s.check8 = {};
        s.check8[3] = true;
        site("Alpha");
        freq(0, "0", "7", "d");  // a zero frequency takes no number
        // LCNs start at 500 so that they can't be mistaken for the frequency's number within the
        // site, which starts at 1.
        for (int k = 0; k < 120; ++k)
            freq(0, QString::number(851.0125 + k * 0.025, 'f', 4), QString::number(500 + k), "d");
        const int sss = build();
        const QStringList f = freqs_of(sss, 1);
        ASSERT_EQ(f.size(), c.last) << c.type;
        // The size and the last key together show that the numbers run from 1 to the limit without
        // a gap.
        EXPECT_EQ(keys(site_freq_key(sss, 1, 0).left(12)).back(), site_freq_key(sss, 1, c.last));
        // The service's LCN stands, in either mode.
        EXPECT_EQ(f[0], "TFQ,851.01250,500,,RAN=");
        // The zero frequency is not counted as left out: 121 rows were added, but the sum starts
        // from 120.
        EXPECT_EQ(run.b.skipped_site_freqs, 120 - c.last) << c.type;
    }
}

TEST_F(SiteTest, ControlChannelChoices) {
    struct Case {
        const char* type;
        std::array<bool, 10> check8;
        bool second_site_control;  // a control channel of the other site checked
        QStringList freqs;
    };
    // check8 index 0 takes use "d", index 1 use "a" and index 3 everything. In the last case
    // Beta's control channel is enough to end the Project 25 fallback for Alpha too, which is left
    // with no frequency.
    const Case cases[] = {
        {"Motorola", {true, false, false, false}, false, {"TFQ,851.01250,1,,RAN="}},
        {"Motorola", {false, true, false, false}, false, {"TFQ,852.01250,2,,RAN="}},
        {"Motorola",
         {false, false, false, true},
         false,
         {"TFQ,851.01250,1,,RAN=", "TFQ,852.01250,2,,RAN=", "TFQ,853.01250,3,,RAN="}},
        // Project 25 without a checked control channel anywhere: every frequency.
        {"Project 25", {true, false, false, false}, false, {"TFQ,853.01250,3,,RAN="}},
        {"Project 25", {true, false, false, false}, true, {}},
    };
    for (const Case& c : cases) {
        fresh();
        s.ListView4.clear();
        s.ListView2.clear();
        s.List2.clear();
        rr.records.rr_sites.clear();
        s.Label2[0] = c.type;
        s.check8 = c.check8;
        site("Alpha");
        site("Beta");
        const bool p25 = QString(c.type) == "Project 25";
        // The Project 25 cases leave out the "d" and "a" rows, so that Alpha has no control
        // channel of its own.
        if (!p25) freq(0, "851.0125", "1", "d");
        if (!p25) freq(0, "852.0125", "2", "a");
        freq(0, "853.0125", "3", "");
        freq(1, "854.0125", "4", c.second_site_control ? "d" : "");
        const int sss = build();
        EXPECT_EQ(freqs_of(sss, 1), c.freqs) << c.type;
    }
}

TEST_F(SiteTest, RanAreaAndLcnRules) {
    struct Case {
        const char* type;
        const char* flavor;
        QString ran, ch_id;
        const char* line;
    };
    // A ch_id such as "x" or "c7" is no number, so the lcn 44 is used. With IDAS Type C an empty
    // ch_id gives the site's position instead, 0 for the first row. RAN=99 becomes Srch for DMR,
    // IDAS flavors write Area=, and plain Motorola drops the colour code.
    const Case cases[] = {
        {"DMR", "", "RAN=99", "x", "TFQ,851.01250,44,5,Srch"},
        {"NXDN", "Icom IDAS Type D", "RAN=3", "x", "TFQ,851.01250,44,5,Area=3"},
        {"Motorola", "Icom IDAS Type C", "RAN=3", "", "TFQ,851.01250,0,5,Area=3"},
        {"Motorola", "Icom IDAS Type C", "RAN=", "c7", "TFQ,851.01250,44,5,Area="},
        {"Motorola", "", "RAN=", "x", "TFQ,851.01250,44,,RAN="},
    };
    for (const Case& c : cases) {
        fresh();
        s.ListView4.clear();
        s.ListView2.clear();
        s.List2.clear();
        rr.records.rr_sites.clear();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        site("Alpha");
        freq(0, "851.0125", "44", "", true, "5", c.ran, "", c.ch_id);
        const int sss = build();
        EXPECT_EQ(node(site_freq_key(sss, 1, 1)), c.line) << c.type << c.flavor;
    }
}

TEST_F(SiteTest, LocationFromTheCounty) {
    struct Case {
        QString lat, lon, range, county;
        bool fails;
        double county_range;
        const char* place;
        int lookups;
    };
    // The county is looked up only when both coordinates are 0 and the county is neither empty nor
    // "0"; the last case has a latitude and keeps its longitude of 0. A range of 0 takes the
    // county's range, or 25 if that is 0 too.
    const Case cases[] = {
        {"0", "0", "0", "", false, 0, "0,0,25", 0},
        {"0", "0", "0", "0", false, 0, "0,0,25", 0},
        {"0", "0", "0", "77", false, 0, "41.25,-73.5,25", 1},
        {"0", "0", "0", "77", false, 12.5, "41.25,-73.5,12.5", 1},
        {"0", "0", "0", "77", true, 0, "0,0,25", 1},
        {"40.5", "0", "10", "77", false, 0, "40.5,0,10", 0},
    };
    for (const Case& c : cases) {
        fresh();
        s.ListView4.clear();
        s.ListView2.clear();
        s.List2.clear();
        rr.records.rr_sites.clear();
        // The lookups are counted per case, so those of the case before must go.
        lookups.clear();
        // A place an earlier lookup left must not be taken after a failed one.
        rr.records.rr_county.lat = 10;
        rr.records.rr_county.lon = 20;
        county_fails = c.fails;
        county_range = c.county_range;
        site("Alpha", c.lat, c.lon, c.range, c.county);
        const int sss = build();
        const QStringList f = node(site_key(sss, 1)).split(u',');
        ASSERT_EQ(f.size(), 26);
        // Fields 6 to 8 are latitude, longitude and range.
        EXPECT_EQ(QStringList(f.mid(6, 3)).join(u','), c.place) << c.county.toStdString();
        EXPECT_EQ(int(lookups.size()), c.lookups);
    }
}

TEST_F(SiteTest, QuickKeysRankSitesByName) {
    // Added in reverse, so that list order and name order differ. The three-digit padding makes
    // the order by text the same as the order by number.
    for (int i = 119; i >= 0; --i) site(QStringLiteral("Site %1").arg(i, 3, 10, QChar(u'0')));
    const int sss = build();
    // Row 1 is "Site 119", the last by name; row 120 is "Site 000", the first.
    EXPECT_EQ(node(site_key(sss, 120)).split(u',')[17], "0");
    EXPECT_EQ(node(site_key(sss, 22)).split(u',')[17], "98");  // "Site 098"
    EXPECT_EQ(node(site_key(sss, 21)).split(u',')[17], "99");  // "Site 099"
    EXPECT_EQ(node(site_key(sss, 1)).split(u',')[17], "99");   // "Site 119"
    // The list keeps the full rank, while the record stops at 99, so the last sites by name share
    // that key.
    EXPECT_EQ(s.ListView4.text(0, lv4::kQkey), "119");
}

TEST_F(SiteTest, SitesOfTheSameNameKeepTheirOwnFrequencies) {
    site("Same", "1", "1", "1");
    site("Same", "2", "2", "2");
    site("Other");
    // Unchecked, so neither this site nor its 854.0125 may turn up in the store, although its name
    // matches two saved sites.
    site("Same", "3", "3", "3", QString(), false);
    freq(0, "851.0125", "1", "d", true, "", "RAN=", "1H");
    freq(1, "852.0125", "2", "d", true, "", "RAN=", "2H");
    freq(2, "853.0125", "3", "d");
    freq(3, "854.0125", "4", "d");
    s.Label2[0] = "Project 25";
    const int sss = build();
    EXPECT_EQ(keys("SIT-"), (QStringList{site_key(sss, 1), site_key(sss, 2), site_key(sss, 3)}));
    // Frequencies are matched to a site by its row. Matching by name would give both sites the
    // same lines.
    EXPECT_EQ(freqs_of(sss, 1), QStringList{"TFQ,851.01250,1,,RAN="});
    EXPECT_EQ(freqs_of(sss, 2), QStringList{"TFQ,852.01250,2,,RAN="});
    const QStringList one = node(site_key(sss, 1)).split(u','),
                      two = node(site_key(sss, 2)).split(u',');
    // Imported together, sites of one name are saved apart, each with its own quick key.
    EXPECT_EQ(one[4], "Same (1)");
    EXPECT_EQ(two[4], "Same (2)");
    EXPECT_NE(one[17], two[17]);
    // The NAC, too, comes from each site's own frequency: "1H" gives 1 and "2H" gives 2.
    EXPECT_EQ(one[18], "1");
    EXPECT_EQ(two[18], "2");
}

TEST_F(SiteTest, UncheckedSitesLeaveGaps) {
    site("A");
    site("B", "1", "1", "1", QString(), false);
    site("C");
    site("D");
    const int sss = build();
    // A site's number is its list row, checked or not. Site 2 is missing, and C stays 3 instead of
    // moving up.
    EXPECT_EQ(keys("SIT-"), (QStringList{site_key(sss, 1), site_key(sss, 3), site_key(sss, 4)}));
    EXPECT_EQ(node(site_key(sss, 3)).split(u',')[2], "SiteId=3");
}

TEST_F(SiteTest, RefusedWithoutSystem) {
    site("A");
    // create_data245 is not called here, so no system number is available.
    run.b.import_system_number = -1;
    create_site245(run, s, 1, "A", false, false, store());
    // The second call shows that every attempt is refused with its own message, not only the
    // first.
    create_site245(run, s, 1, "A", false, false, store());
    EXPECT_EQ(prompts.messages(),
              (QStringList{"error , can not add site.", "error , can not add site."}));
    EXPECT_EQ(store().tv_data.count(), 0);
}

TEST_F(SiteTest, ShortRowsAndLongNames) {
    const QString long_name = QString(80, u's');
    site(long_name);
    DataList& l = s.ListView2;
    l.set_checked(l.add("bare", "0"), true);  // a row without columns: no site, no frequency
    freq(0, "abc", "1", "d");                 // not a number: read as 0, left out
    // The LCN is copied as text, so "x" reaches the line unchanged.
    freq(0, "851.0125", "x", "d");
    // An empty talkgroup and the bare row after it still produce a line each. Fields the row
    // doesn't have are written empty or with their defaults, as the second line shows.
    tg("", "", "", "");
    s.ListView1.set_checked(s.ListView1.add("tgr-bare", "9"), true);
    const int sss = build();
    EXPECT_EQ(node(site_key(sss, 1)).split(u',')[4], long_name.left(64));
    EXPECT_EQ(freqs_of(sss, 1), QStringList{"TFQ,851.01250,x,,RAN="});
    const QStringList lines = file_lines(sss, 0);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], "2,,,Off,All,Custom 1,2,0,Off,Auto,Off,On,Off,Off,Any");
}

// One kind of record alone: the frequency lines of one site, before any of them is stored,
// and the site's band plan beside them.
TEST_F(SiteTest, FrequencyLinesOfOneSiteAlone) {
    site("Alpha");
    site("Beta");
    // Belongs to Alpha and must not appear among the lines asked for site 2.
    freq(0, "851.0125", "1", "d");
    freq(1, "852.5", "2", "a", true, "3", "RAN=99");
    freq(1, "0", "3", "d");  // no frequency: no line, no number
    // An unchecked frequency gives no line either, so two of Beta's four rows remain.
    freq(1, "853.0", "4", "d", false);
    freq(1, "854.25", "5", "d", true, "", "RAN=1");
    run.b.import_system_number = -1;
    // Only the system is created; the site is never added, so the functions below work before
    // their site exists.
    create_data245(run, s, target());
    const std::vector<QString> expected = {"TFQ,852.50000,2,3,Srch", "TFQ,854.25000,5,,RAN=1"};
    // Set after the system is built, because the type is read when the lines are made. NXDN writes
    // the RAN, which Motorola would leave empty, so RAN=1 and the Srch for 99 can be seen.
    s.Label2[0] = "NXDN";
    EXPECT_EQ(trunk_site_frequency_lines(run, s, 2), expected);
    // The lines are returned to the caller and no site node is created along the way.
    EXPECT_EQ(store().tv_data.find(site_key(run.b.import_system_number, 2)), nullptr);
    // No plan rows were given, so the line is empty unless the site is rebanded, when the
    // ready-made plan is returned.
    EXPECT_EQ(trunk_site_band_plan_line(rr.records, 2, false), "");
    EXPECT_EQ(trunk_site_band_plan_line(rr.records, 2, true),
              "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,");
}
