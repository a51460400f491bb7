// The chooser's entries made from what the service returned: the texts shown and the item each
// entry opens, whatever order the lists later sort them in.

#include "rr/import/cascade_entries.h"

#include <gtest/gtest.h>

#include <QDate>

#include "rr/client/client_helpers.h"
#include "rr/client/rr_lookup_tables.h"
#include "rr/client/rr_records.h"

namespace {

RrAgencyRef agency(qint32 aid, const char* name) {
    RrAgencyRef a;
    a.aid = aid;
    a.aName = QString::fromLatin1(name);
    return a;
}

// What the entries stand for, as "text=index/id" each.
QStringList described(const std::vector<CascadeEntry>& entries) {
    QStringList out;
    for (const CascadeEntry& e : entries)
        out << QStringLiteral("%1=%2/%3").arg(e.text).arg(e.item.index).arg(e.item.id);
    return out;
}

TEST(CascadeEntriesTest, StatewideListsEachAgencyOnceTheCountysFirst) {
    RrRecords rec;
    rec.rr_county.agencyList = {agency(7, "County Sheriff"), agency(9, "State Police")};
    rec.rr_county.agencyCount = 2;
    rec.rr_state.agencyList = {agency(9, "State Police"), agency(11, "Parks"),
                               agency(12, "Beyond the count")};
    rec.rr_state.agencyCount = 2;
    const auto statewide = agency_view_entries(rec, true, true);
    EXPECT_EQ(described(statewide),
              QStringList({"County Sheriff=0/7", "State Police=1/9", "Parks=1/11"}));
    for (size_t i = 0; i < statewide.size(); ++i)
        EXPECT_EQ(statewide[i].item.source, i < 2 ? RrSource::County : RrSource::State);
    // Another county lists its own; the state's view its own, up to the service's count.
    EXPECT_EQ(described(agency_view_entries(rec, true, false)),
              QStringList({"County Sheriff=0/7", "State Police=1/9"}));
    EXPECT_EQ(described(agency_view_entries(rec, false, false)),
              QStringList({"State Police=0/9", "Parks=1/11"}));
    EXPECT_EQ(described(state_agency_entries(rec.rr_state)),
              QStringList({"State Police=0/9", "Parks=1/11"}));
}

TEST(CascadeEntriesTest, TrunkedSystemsShowTypeFlavorOfTheCountyAndTheirDate) {
    RrRecords rec;
    RrLookupTables lookup;
    lookup.rr_trunk_types[1] = QStringLiteral("Motorola Type II Smartnet");
    lookup.rr_trunk_flavors[2] = QStringLiteral("Project 25 Phase II");
    RrTrsRef t;
    t.sid = 4242;
    t.sName = QStringLiteral("Metro");
    t.sType = 1;
    t.sFlavor = 2;
    t.lastUpdated = QStringLiteral("2025-11-02 10:00:00");
    RrTrsRef odd = t;
    odd.sid = 5;
    odd.sType = 250;  // no such type
    odd.lastUpdated = QStringLiteral("soon");
    rec.rr_county.trsList = {t, odd};
    rec.rr_county.trsCount = 2;
    rec.rr_state.trsList = {t};
    rec.rr_state.trsCount = 1;
    const QString date = rr_short_date(QDate(2025, 11, 2));
    const auto county = trunk_system_entries(rec, lookup, true);
    ASSERT_EQ(county.size(), 2u);
    EXPECT_EQ(county[0].text,
              "Metro / Motorola Type II Smartnet / Project 25 Phase II /Updated: " + date);
    EXPECT_EQ(county[0].item.id, 4242);
    EXPECT_EQ(county[0].item.source, RrSource::County);
    // A type the tables lack is empty; a date that reads as none is shown as it came.
    EXPECT_EQ(county[1].text, "Metro /  / Project 25 Phase II /Updated: soon");
    const auto state = trunk_system_entries(rec, lookup, false);
    ASSERT_EQ(state.size(), 1u);
    EXPECT_EQ(state[0].text, "Metro / Motorola Type II Smartnet /Updated: " + date);
    EXPECT_EQ(state[0].item.source, RrSource::State);
}

TEST(CascadeEntriesTest, StatesCountiesAndCountryAgenciesCarryTheirIds) {
    RrRecords rec;
    rec.rr_state_list = {{41, QStringLiteral("Oregon"), QStringLiteral("OR")},
                         {6, QStringLiteral("California"), QStringLiteral("CA")}};
    rec.rr_state_count = 2;
    EXPECT_EQ(described(state_entries(rec)),
              QStringList({"OR / Oregon=0/41", "CA / California=1/6"}));
    RrState st;
    st.countyList = {{101, QStringLiteral("Benton"), {}}, {102, QStringLiteral("Lane"), {}}};
    st.countyCount = 1;  // the service's count bounds the list
    // Counties count from 1: the list's row 0 is its Select entry.
    EXPECT_EQ(described(county_entries(st)), QStringList({"Benton=1/101"}));
    rec.rr_country_agencies = {{900, QStringLiteral("Coast Guard"), {}}};
    rec.rr_country_agency_count = 3;  // more than the list holds
    const auto nationwide = country_agency_entries(rec);
    EXPECT_EQ(described(nationwide), QStringList({"Coast Guard=0/900"}));
    EXPECT_EQ(nationwide[0].item.source, RrSource::CountryAgencies);
}

}  // namespace
