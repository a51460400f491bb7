#pragma once
// The trunked system's sites and talkgroups as the selection trees and data lists show them.
// The talkgroups of each category come from a fetch that the window makes a service call and a
// benchmark replaces by records already in memory.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/node_tree.h"
#include "rr/client/rr_lookup_tables.h"
#include "rr/client/rr_records.h"
#include "rr/import/data_list.h"
#include "rr/import/frequency_view.h"

struct TrunkViewTarget {
    NodeTree* sites = nullptr;          // TV1
    NodeTree* talkgroups = nullptr;     // tv2
    DataList* site_rows = nullptr;      // ListView4
    DataList* freq_rows = nullptr;      // ListView2
    DataList* group_rows = nullptr;     // ListView5
    DataList* tg_rows = nullptr;        // ListView1
    DataList* recent = nullptr;         // ListView6
    QStringList* site_names = nullptr;  // List2, kept sorted
};

struct TrunkViewSettings {
    FrequencyFilter filter;       // the service-tag filter (encryption boxes unused)
    std::array<bool, 6> types{};  // Check12(0..5): A, D, M, T, full and partial encryption
    QString type_name;            // Label2(0)
    QDate today;
};

struct TrunkViewCounts {
    std::array<int, 6> types{};  // Label12(0..5)
    std::array<int, kServiceBoxes> services{};
    int talkgroups = 0;  // every talkgroup returned
};

// Fills the trees and lists from rec's rr_sites and rr_tg_cats. fetch(category slot) fills a
// category's talkgroups and returns false when it failed, which ends the view there.
bool build_trunk_view(RrRecords& rec, const TrunkViewTarget& to, const TrunkViewSettings& how,
                      TrunkViewCounts& counts, const std::function<bool(int)>& fetch,
                      const std::function<void(const QString&)>& progress = {});

// The service's number of a site as the window shows it; "" when the reply gave none.
QString rr_site_number(const RrSite& s);
// The site's zone as the window shows it ("Zone 1 Region 1"); "" when the reply gave none.
QString rr_site_zone(const RrSite& s);
QString rr_site_line(const RrSite& s);
QString rr_site_freq_line(const RrSiteFreq& f, const QString& type_name);
QString rr_talkgroup_line(const RrTalkgroup& t, const QString& service, const QString& date);

// The trunked system's details as the page "Trunk Info" shows them.
struct TrunkDetails {
    QString type, flavor, voice, flavor_id;  // an unknown type or voice is the first one's
    QString fleet_map;
    std::array<QString, 8> block_sizes;
    QString last_updated;
    QString sysid, ct, wacn;  // of the first system id
    QString lat, lon;
    // The band plan as listed, and "VHF" or "UHF" by its first base ("" below 136 MHz).
    int band_plan_rows = 0;
    QString band;
};
TrunkDetails trunk_details(const RrRecords& rec, const RrLookupTables& tables);
