// The trunked system's details as the page "Trunk Info" shows them, built without a window.

#include <gtest/gtest.h>

#include "rr/import/trunk_view.h"

namespace {

// Built afresh in each test and each band plan case, so a changed record or a pushed base never
// carries over to the next one.
struct TrunkDetailsFixture {
    RrRecords rec;
    RrLookupTables tables;

    TrunkDetailsFixture() {
        // The counts are the highest accepted codes, not array sizes: sType 3 with a count of 3
        // still gives EDACS Standard, and sVoice 2 with a count of 2 gives Mixed, the third entry.
        rec.rr_type_count = 3;
        rec.rr_voice_count = 2;
        rec.rr_voices = {{0, 0, QStringLiteral("Analog")},
                         {0, 1, QStringLiteral("Digital")},
                         {0, 2, QStringLiteral("Mixed")}};
        tables.rr_trunk_types[1] = QStringLiteral("Motorola Type II Smartnet");
        tables.rr_trunk_types[3] = QStringLiteral("EDACS Standard");
        tables.rr_trunk_flavors[7] = QStringLiteral("Project 25 Phase II");
        RrTrsDetails& d = rec.rr_trs_details;
        d.sType = 3;
        d.sVoice = 2;
        d.sFlavor = 7;
        d.lastUpdated = QStringLiteral("2025-11-02 10:00:00");
        d.sysid = {{QStringLiteral("4A2"), QStringLiteral("CT"), QStringLiteral("BEE00")}};
        d.lat = 40.5;
        d.lon = -74.00006;
    }
};

TEST(TrunkDetailsTest, TheSystemsNamesNumbersAndFleetMap) {
    TrunkDetailsFixture f;
    TrunkDetails t = trunk_details(f.rec, f.tables);
    EXPECT_EQ(t.type, "EDACS Standard");
    EXPECT_EQ(t.flavor, "Project 25 Phase II");
    EXPECT_EQ(t.flavor_id, "7");
    EXPECT_EQ(t.voice, "Mixed");
    EXPECT_EQ(t.last_updated, "2025-11-02 10:00:00");
    EXPECT_EQ(t.sysid, "4A2");
    EXPECT_EQ(t.ct, "CT");
    EXPECT_EQ(t.wacn, "BEE00");
    EXPECT_EQ(t.lat, "40.5");
    // Needs seven significant digits; Qt's default of six would give -74.0001.
    EXPECT_EQ(t.lon, "-74.00006");
    EXPECT_EQ(t.fleet_map, " - - - - - - - - ");
    for (const QString& size : t.block_sizes) EXPECT_TRUE(size.isEmpty());
    // A type or voice past the service's counts is the first one; no system id leaves them
    // empty.
    f.rec.rr_trs_details.sType = 4;
    // Voice 3 falls back to entry 1, Digital, and not to entry 0, just as type 4 falls back to
    // type 1.
    f.rec.rr_trs_details.sVoice = 3;
    f.rec.rr_trs_details.sysid.clear();
    t = trunk_details(f.rec, f.tables);
    EXPECT_EQ(t.type, "Motorola Type II Smartnet");
    EXPECT_EQ(t.voice, "Digital");
    EXPECT_TRUE(t.sysid.isEmpty());
}

TEST(TrunkDetailsTest, TheBandFollowsTheFirstBaseOfTheBandPlan) {
    // The rows are the smaller of the listed count and the bases held: 3 listed with one base
    // gives 1, and 0 listed with one base gives 0 and no band. Order matters too: 150.0 ahead of
    // 851.0 is VHF, the reverse is UHF. A base of 72.5 has its row but no band name.
    const struct {
        std::vector<const char*> bases;
        int listed;  // bandplanCount
        int rows;
        const char* band;
    } cases[] = {
        {{"851.0125", "150.0"}, 2, 2, "UHF"},
        {{"150.0", "851.0"}, 2, 2, "VHF"},
        {{"136"}, 1, 1, "VHF"},
        {{"200"}, 1, 1, "UHF"},
        {{"72.5"}, 1, 1, ""},
        {{}, 0, 0, ""},
        {{"851.0"}, 0, 0, ""},
        {{"851.0"}, 3, 1, "UHF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bases.size() << " listed " << c.listed);
        TrunkDetailsFixture f;
        for (const char* base : c.bases)
            f.rec.rr_trs_details.bandplan.push_back(
                {QString::fromLatin1(base), QStringLiteral("12.5"), QStringLiteral("380")});
        f.rec.rr_trs_details.bandplanCount = qint16(c.listed);
        const TrunkDetails t = trunk_details(f.rec, f.tables);
        EXPECT_EQ(t.band_plan_rows, c.rows);
        EXPECT_EQ(t.band, c.band);
    }
}

}  // namespace
