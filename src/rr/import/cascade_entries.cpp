/*
 * Converts the service's records into rows for the chooser lists, pairing each display text with a
 * CascadeItem that tells which list the row came from, where it stood there and its service id.
 * The functions only read the records passed to them and return new vectors. Loops are bounded by
 * both the reported count and the real list size, so a count larger than its list reads nothing
 * past the end.
 */
#include "rr/import/cascade_entries.h"

#include <QDate>
#include <QSet>

#include "rr/client/client_helpers.h"
#include "rr/client/rr_lookup_tables.h"
#include "rr/client/rr_records.h"

namespace {

// The id is used as the index into names; one outside the list gives an empty string, so the row
// is still shown with that part blank.
QString name_of(const QStringList& names, qint32 id) {
    return id >= 0 && id < names.size() ? names[id] : QString();
}

// Text that cannot be read as a date is returned unchanged instead of being dropped.
QString short_date(const QString& text) {
    const QDate d = rr_read_date(text);
    return d.isValid() ? rr_short_date(d) : text;
}

// A skipped agency does not shift the others: index remains the position in the service's list,
// not in the result.
std::vector<CascadeEntry> agencies_of(const std::vector<RrAgencyRef>& list, int count,
                                      RrSource source, const QSet<qint32>& skip = {}) {
    std::vector<CascadeEntry> out;
    for (int i = 0; i < count && size_t(i) < list.size(); ++i)
        if (!skip.contains(list[size_t(i)].aid))
            out.push_back({list[size_t(i)].aName, {i, list[size_t(i)].aid, source}});
    return out;
}

}  // namespace

std::vector<CascadeEntry> state_entries(const RrRecords& rec) {
    std::vector<CascadeEntry> states;
    for (int i = 0; i < rec.rr_state_count && size_t(i) < rec.rr_state_list.size(); ++i) {
        const RrStateRef& s = rec.rr_state_list[size_t(i)];
        states.push_back(
            {s.stateCode + QStringLiteral(" / ") + s.stateName, {i, s.stid, RrSource::Country}});
    }
    return states;
}

std::vector<CascadeEntry> county_entries(const RrState& st) {
    std::vector<CascadeEntry> counties;
    for (int i = 0; i < st.countyCount && size_t(i) < st.countyList.size(); ++i)
        counties.push_back({st.countyList[size_t(i)].countyName,
                            {i + 1, st.countyList[size_t(i)].ctid, RrSource::State}});
    return counties;
}

std::vector<CascadeEntry> trunk_system_entries(const RrRecords& rec, const RrLookupTables& lookup,
                                               bool county) {
    std::vector<CascadeEntry> entries;
    const auto& list = county ? rec.rr_county.trsList : rec.rr_state.trsList;
    const int count = county ? rec.rr_county.trsCount : rec.rr_state.trsCount;
    for (int i = 0; i < count && size_t(i) < list.size(); ++i) {
        const RrTrsRef& t = list[size_t(i)];
        // A county row reads "name / type / flavor /Updated: date"; a state row has no flavor
        // part.
        QString line = t.sName + QStringLiteral(" / ") + name_of(lookup.rr_trunk_types, t.sType);
        if (county) line += QStringLiteral(" / ") + name_of(lookup.rr_trunk_flavors, t.sFlavor);
        line += QStringLiteral(" /Updated: ") + short_date(t.lastUpdated);
        entries.push_back({line, {i, t.sid, county ? RrSource::County : RrSource::State}});
    }
    return entries;
}

std::vector<CascadeEntry> agency_view_entries(const RrRecords& rec, bool county, bool statewide) {
    std::vector<CascadeEntry> entries;
    if (county)
        entries =
            agencies_of(rec.rr_county.agencyList, rec.rr_county.agencyCount, RrSource::County);
    else
        entries = agencies_of(rec.rr_state.agencyList, rec.rr_state.agencyCount, RrSource::State);
    if (statewide) {
        // Agencies already listed are left out by id. With county agencies 5 and 9 and state
        // agencies 9 and 12, only 12 is added, with index 1 and source State, while 9 keeps its
        // County source. Without county the state's agencies are already listed, so nothing is
        // added.
        QSet<qint32> listed;
        for (const CascadeEntry& e : entries) listed.insert(e.item.id);
        const auto more =
            agencies_of(rec.rr_state.agencyList, rec.rr_state.agencyCount, RrSource::State, listed);
        entries.insert(entries.end(), more.begin(), more.end());
    }
    return entries;
}

std::vector<CascadeEntry> state_agency_entries(const RrState& st) {
    return agencies_of(st.agencyList, st.agencyCount, RrSource::State);
}

std::vector<CascadeEntry> country_agency_entries(const RrRecords& rec) {
    std::vector<CascadeEntry> entries;
    for (int i = 0; i < rec.rr_country_agency_count && size_t(i) < rec.rr_country_agencies.size();
         ++i) {
        // Country agencies arrive in the same record type as states, so stateName supplies the
        // row's text and stid its id; the CountryAgencies source tells them apart from real
        // states.
        const RrStateRef& a = rec.rr_country_agencies[size_t(i)];
        entries.push_back({a.stateName, {i, a.stid, RrSource::CountryAgencies}});
    }
    return entries;
}
