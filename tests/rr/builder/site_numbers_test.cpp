// What tells a site's frequencies and the sites themselves apart: the frequencies' channel
// numbers and colour-code or RAN fields, and the names and quick keys of sites of one name.

#include <QSet>
#include <array>

#include "builder_fixture.h"

class SiteNumbersTest : public BuilderTest {
  protected:
    // A fresh program and selection for the next case of a table, as SetUp leaves them.
    void reset() {
        fresh();
        s = ImportSelection{};
        s.Check12.fill(true);
        s.option1 = 1;
        s.CboSystem = QStringLiteral("Metro Net");
        s.CboCounty = QStringLiteral(">>>  Select  <<<");
        s.selected_sid = 1234;
        prompts.clear();
    }
    // A frequency for which the service gave no lcn: "LCN:" holds "0", as the window writes it.
    int bare_freq(int pos, const QString& mhz, bool checked = true) {
        const int r = freq(pos, mhz, QStringLiteral("0"), QString(), checked);
        s.ListView2.set(r, lv2::kNoLcn, QStringLiteral("1"));
        return r;
    }
    // The frequency lines of a site of the system the import built, in store order.
    static QStringList freq_lines(int site) {
        QStringList out;
        for (const QString& key : keys(site_freq_key(1, site, 0).left(12))) out << node(key);
        return out;
    }
    static QStringList lcns(int site) {
        QStringList out;
        for (const QString& line : freq_lines(site)) out << line.split(u',').value(2);
        return out;
    }
    static QString site_field(int site, int field) {
        return node(site_key(1, site)).split(u',').value(field);
    }
};

// The service's LCN is the frequency's LCN, whatever the user leaves out: a scanner follows a
// call by it.
TEST_F(SiteNumbersTest, TheServicesLcnsStandThroughGaps) {
    struct Case {
        const char* type;
        const char* flavor;
        QStringList expected;
    };
    const Case cases[] = {
        {"Edacs", "", {"1", "3", "5"}},
        {"LTR", "", {"1", "3", "5"}},
        {"Edacs", "Conventional Networked", {"1", "3", "5"}},
        {"Motorola", "", {"1", "3", "5"}},
    };
    for (const Case& c : cases) {
        reset();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        site("Alpha");
        site("Beta", "1", "1", "1", QString(), false);
        for (int lcn = 1; lcn <= 5; ++lcn)
            freq(0, QString::number(851.0125 + lcn, 'f', 4), QString::number(lcn), QString(),
                 lcn % 2 == 1);
        run_import();
        EXPECT_EQ(lcns(1), c.expected) << c.type << " " << c.flavor;
        EXPECT_EQ(prompts.messages(), QStringList{}) << c.type;
    }
}

// Only a frequency the service numbers with none is counted, by its place among the site's
// written frequencies, and the import names its site.
TEST_F(SiteNumbersTest, FrequenciesWithoutLcnAreCountedAndReported) {
    s.Label2[0] = "Edacs";
    site("Alpha");
    site("Beta");
    site("Gamma");
    freq(0, "851.0125", "7");
    bare_freq(0, "852.0125");
    bare_freq(0, "853.0125", false);
    bare_freq(0, "854.0125");
    freq(1, "855.0125", "0");  // a 0 the service sent stays
    bare_freq(2, "856.0125");
    run_import();
    EXPECT_EQ(lcns(1), (QStringList{"7", "2", "3"}));
    EXPECT_EQ(lcns(2), (QStringList{"0"}));
    EXPECT_EQ(lcns(3), (QStringList{"1"}));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0],
              "The web service gave no LCN for some frequencies; they were numbered in list "
              "order. Check the LCNs of the sites: Alpha, Gamma.");
}

// With control-channel mode on the count runs over the frequencies written, and the report
// follows a note on what was left out.
TEST_F(SiteNumbersTest, CountedLcnsInControlChannelModeAndBesideTheLimit) {
    s.Label2[0] = "Motorola";
    s.check8 = {};
    s.check8[0] = true;
    site("Alpha");
    site("Beta");
    freq(0, "851.0125", "4", "d");
    freq(0, "852.0125", "5", "");  // not a control channel: left out, takes no number
    const int bare = bare_freq(0, "853.0125");
    s.ListView2.set(bare, lv2::kUse, QStringLiteral("d"));
    for (int k = 0; k < 101; ++k)
        freq(1, QString::number(860 + k * 0.025, 'f', 4), QString::number(k), "d");
    run_import();
    EXPECT_EQ(lcns(1), (QStringList{"4", "2"}));
    EXPECT_EQ(lcns(2).size(), 100);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0],
              "Import incomplete, left out: 1 site frequency(ies) past a site's limit.\r"
              "The web service gave no LCN for some frequencies; they were numbered in list "
              "order. Check the LCNs of the sites: Alpha.");
}

// The LCN: ch_id when the service gives a channel number there (for every type), else lcn;
// the colour-code and RAN fields as the scanner's own files hold them.
TEST_F(SiteNumbersTest, LcnColourCodeAndRanFields) {
    struct Case {
        const char* type;
        const char* flavor;
        QString lcn, ch_id, colour, ran;
        const char* line;
    };
    const Case cases[] = {
        // DMR Tier 3 and NXDN: ch_id is the channel number, lcn a row number.
        {"DMR", "Tier 3 Standard", "1", "302", "1", "RAN=", "TFQ,851.01250,302,1,RAN="},
        {"NXDN", "", "2", "347", "", "RAN=5", "TFQ,851.01250,347,,RAN=5"},
        {"Project 25", "", "3", " 12 ", "", "RAN=0", "TFQ,851.01250,12,,RAN="},
        {"DMR", "", "4", "0", "7", "RAN=", "TFQ,851.01250,0,7,RAN="},
        // No channel number in ch_id: lcn.
        {"DMR", "", "44", "x", "5", "RAN=99", "TFQ,851.01250,44,5,Srch"},
        {"DMR", "", "44", "", "", "RAN=", "TFQ,851.01250,44,Srch,RAN="},
        {"DMR", "", "44", "", " ", "RAN=", "TFQ,851.01250,44,Srch,RAN="},
        {"NXDN", "", "44", "3a", "", "RAN=", "TFQ,851.01250,44,,RAN="},
        // IDAS keeps its area, and the site's position without ch_id.
        {"NXDN", "Icom IDAS Type D", "44", "x", "5", "RAN=3", "TFQ,851.01250,44,5,Area=3"},
        {"NXDN", "Icom IDAS Type C", "44", "", "5", "RAN=3", "TFQ,851.01250,0,5,Area=3"},
        {"NXDN", "Icom IDAS Type C", "44", "9", "5", "RAN=3", "TFQ,851.01250,9,5,Area=3"},
        {"Motorola", "Icom IDAS Type C", "44", "c7", "5", "RAN=", "TFQ,851.01250,44,5,Area="},
        // Every other type: "Srch", whatever the site's RAN (a P25 site's "0" is none).
        {"Project 25", "", "44", "x", "", "RAN=0", "TFQ,851.01250,44,,RAN="},
        {"Motorola", "", "44", "x", "5", "RAN=2", "TFQ,851.01250,44,,RAN="},
        {"Edacs", "", "44", "x", "", "RAN=99", "TFQ,851.01250,44,,RAN="},
        {"LTR", "", "44", "x", "1", "RAN=", "TFQ,851.01250,44,,RAN="},
    };
    for (const Case& c : cases) {
        reset();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        site("Alpha");
        freq(0, "851.0125", c.lcn, "", true, c.colour, c.ran, "", c.ch_id);
        run_import();
        EXPECT_EQ(freq_lines(1), QStringList{c.line})
            << c.type << " " << c.flavor << " " << c.ch_id.toStdString();
    }
}

// Several checked sites of one name are saved each under its name and number, each with its
// own quick key; one of them alone keeps its name. The number is the service's site number
// when it tells them apart, else that number with its zone, else its site id, else the site's
// row.
TEST_F(SiteNumbersTest, SitesOfOneNameAreSavedApart) {
    struct Case {
        QStringList numbers;  // the site numbers of the three "Ames" rows
        std::vector<qint32> ids;
        std::array<bool, 3> checked;
        QStringList names;  // of the checked "Ames" sites, in row order
        std::vector<qint32> zones = {0, 0, 0};
    };
    const Case cases[] = {
        {{"310011", "310012", "310013"},
         {1, 2, 3},
         {true, false, true},
         {"Ames (310011)", "Ames (310013)"}},
        {{"310011", "310012", "310013"}, {1, 2, 3}, {false, true, false}, {"Ames"}},
        {{"1", "1", "2"},
         {70001, 70002, 70003},
         {true, true, false},
         {"Ames (70001)", "Ames (70002)"}},
        {{"", "", ""}, {0, 0, 0}, {true, true, true}, {"Ames (1)", "Ames (3)", "Ames (5)"}},
        // Numbers counted within zones: the zone tells one number's sites apart.
        {{"1", "1", "2"},
         {70001, 70002, 70003},
         {true, true, true},
         {"Ames (1 Zone 1)", "Ames (1 Zone 2)", "Ames (2 Zone 1)"},
         {1, 2, 1}},
        {{"1", "1", "2"},
         {70001, 70002, 70003},
         {true, true, false},
         {"Ames (70001)", "Ames (70002)"},
         {4, 4, 4}},
    };
    for (const Case& c : cases) {
        reset();
        s.Label2[0] = "Project 25";
        const char* rows[] = {"Ames", "Boone", "Ames", "Marshalltown", "Ames"};
        int ames = 0;
        std::vector<int> ames_rows;
        for (int r = 0; r < 5; ++r) {
            const bool is_ames = QString(rows[r]) == "Ames";
            site(rows[r], "42", "-93.6", "10", QString(), !is_ames || c.checked[size_t(ames)]);
            if (is_ames) {
                s.ListView4.set(r, lv4::kSiteNumber, c.numbers[ames]);
                rr.records.rr_sites[size_t(r)].siteId = c.ids[size_t(ames)];
                rr.records.rr_sites[size_t(r)].zoneNumber = c.zones[size_t(ames)];
                if (c.checked[size_t(ames)]) ames_rows.push_back(r);
                ++ames;
            }
            freq(r, QString::number(851 + r), "1", "d");
        }
        run_import();
        QStringList names;
        QStringList qkeys;
        for (const int r : ames_rows) {
            names << site_field(r + 1, 4);
            qkeys << site_field(r + 1, 17);
        }
        EXPECT_EQ(names, c.names) << c.numbers.join(u' ').toStdString();
        // Sorted: Ames, Ames, Ames, Boone, Marshalltown. Each saved Ames takes its own place.
        EXPECT_EQ(qkeys.size(), QSet<QString>(qkeys.begin(), qkeys.end()).size());
        for (const QString& k : qkeys) EXPECT_LT(k.toInt(), 3);
        EXPECT_EQ(site_field(2, 4), "Boone");
        EXPECT_EQ(site_field(2, 17), "3");
        EXPECT_EQ(site_field(4, 17), "4");
    }
}

TEST_F(SiteNumbersTest, ANameAndItsNumberKeepToTheNameField) {
    const QString long_name = QString(70, u'n');
    s.Label2[0] = "Motorola";
    site(long_name);
    site(long_name);
    s.ListView4.set(0, lv4::kSiteNumber, "310011");
    s.ListView4.set(1, lv4::kSiteNumber, "310012");
    freq(0, "851.0125", "1", "d");
    freq(1, "852.0125", "1", "d");
    run_import();
    EXPECT_EQ(site_field(1, 4), QString(55, u'n') + " (310011)");
    EXPECT_EQ(site_field(2, 4), QString(55, u'n') + " (310012)");
    EXPECT_EQ(site_field(1, 4).size(), 64);
}
