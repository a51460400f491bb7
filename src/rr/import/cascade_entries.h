#pragma once
// The entries of the import window's chooser lists, made from what the service returned: each
// carries the service id and the list it came from, so that a step resolves a choice by id
// whatever order the sorted list shows.

#include <QMetaType>
#include <QString>
#include <vector>

struct RrLookupTables;
struct RrRecords;
struct RrState;

// What a list entry stands for: its position in the service's list it came from, the service
// id and that list. The Select entries carry index -1 (the county's Select entry as well).
enum class RrSource { None, Country, State, County, CountryAgencies };
struct CascadeItem {
    int index = -1;
    qint32 id = 0;
    RrSource source = RrSource::None;
};
Q_DECLARE_METATYPE(CascadeItem)

struct CascadeEntry {
    QString text;
    CascadeItem item;
};

// The country's states, "code / name".
std::vector<CascadeEntry> state_entries(const RrRecords& rec);
// The state's counties, counted from 1: row 0 of the list is its Select entry.
std::vector<CascadeEntry> county_entries(const RrState& st);
// The trunked systems of the county chosen, or of the state, with their type (and the county's
// with their flavor) and the date of their last update.
std::vector<CascadeEntry> trunk_system_entries(const RrRecords& rec, const RrLookupTables& lookup,
                                               bool county);
// The agencies of the county chosen, or of the state. The county "Statewide" adds the state's
// agencies: each agency once, every entry opening its own agency.
std::vector<CascadeEntry> agency_view_entries(const RrRecords& rec, bool county, bool statewide);
// The state's agencies, all of them.
std::vector<CascadeEntry> state_agency_entries(const RrState& st);
// The entries of the country's agency list.
std::vector<CascadeEntry> country_agency_entries(const RrRecords& rec);
