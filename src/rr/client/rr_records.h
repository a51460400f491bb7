/*
 * Plain value types for parsed replies, nested from the general to the particular: a county or an
 * agency holds categories, these hold subcategories, and these hold frequencies. RrRecords gathers
 * the current set for a session. The vectors own their elements, so copying a record copies the
 * whole tree below it, and a pointer into a list must not be kept across a refill. Numbers start
 * at 0, so a 0 alone does not tell whether a reply supplied it.
 */
#pragma once
// The records the web-service methods fill, kept in the client's session. Lists hold one empty slot
// after their items (band plans two); readers go by the counts.

#include <QString>
#include <QStringList>
#include <vector>

// Serves lists with 32-bit ids, such as the tags and the metro areas.
struct RrIdName {
    qint32 id = 0;
    QString name;
};

// Differs from RrIdName in its 16-bit id; the mode and system-type lists use it.
struct RrTypeName {
    qint16 id = 0;
    QString name;
};

// Shared by two lists: sub_id takes sFlavor in the flavor list and sVoice in the voice list, while
// type takes sType in both.
struct RrSubtypeName {
    qint16 type = 0;
    qint16 sub_id = 0;
    QString name;
};

struct RrTalkgroup {
    qint32 tgId = 0;
    qint32 tgDec = 0;
    QString tgSubfleet;
    bool tgLtr = false;
    QString tgSlot;
    QString tgDescr;
    QString tgAlpha;
    QString tgMode;
    QString enc;
    std::vector<RrIdName> tags;
    qint16 tagCount = 0;
    qint32 tgCid = 0;
    qint16 tgSort = 0;
    QString tgDate;
    qint16 importMark = 0;
};

// The talkgroups come by a call of their own, which names the category's slot, so a category can
// stand here with talkgroupCount still 0.
struct RrTalkgroupCategory {
    qint32 tgCid = 0;
    qint32 sid = 0;
    QString tgCname;
    qint16 tgSort = 0;
    qint16 tgSortBy = 0;
    double lat = 0, lon = 0, range = 0;
    QString lastUpdated;
    std::vector<RrTalkgroup> talkgroups;
    qint16 talkgroupCount = 0;
    qint16 importMark1 = 0, importMark2 = 0;
};

struct RrSysid {
    QString sysid, ct, wacn;
};

struct RrBandPlanRow {
    QString base, spacing, offset;
};

struct RrTrsDetails {
    QString sName;
    qint16 sType = 0, sFlavor = 0, sVoice = 0;
    QString sCity;
    std::vector<qint32> sCounty;
    std::vector<qint32> sState;
    QString sCountry;
    double lat = 0, lon = 0, range = 0;
    QString lastUpdated;
    // Starts with one empty element, so sysid[0] exists before any reply, although sysidCount is
    // then 0. An int cannot become an RrSysid, so the braces choose the vector's size constructor;
    // in a vector of numbers they would make one element of value 1.
    std::vector<RrSysid> sysid{1};
    std::vector<RrBandPlanRow> bandplan;
    QString b0, b1, b2, b3, b4, b5, b6, b7;
    bool hasFleetmap = false;
    qint16 sCountyCount = 0, sStateCount = 0, sysidCount = 0, bandplanCount = 0;
};

struct RrSiteFreq {
    qint16 lcn = 0;
    double freq = 0;
    QString use, colorCode, ch_id;
    qint16 importMark = 0;
    // The reply gave no number for lcn (missing, nil or empty), which lcn's 0 cannot tell.
    bool lcn_missing = false;
};

struct RrSite {
    qint32 siteId = 0;  // 32-bit: the service's ids outgrow 16 bits
    qint32 sid = 0;
    // Where sites count within zones, this number alone is not unique: site 5 of zone 1 and site 5
    // of zone 2 differ only by zoneNumber.
    qint32 siteNumber = 0;
    // The zone of a system whose site numbers count within zones (DMR Tier 3): 0 and "" when
    // the reply gave none.
    qint32 zoneNumber = 0;
    QString zoneDescr;
    QString siteDescr, siteNeighbors, siteLocation;
    QString siteCtid;
    QString siteCt, siteModulation, siteNotes;
    double lat = 0, lon = 0, range = 0;
    qint32 splinter = 0, rebanded = 0;
    QStringList siteLicenses;
    std::vector<RrSiteFreq> siteFreqs;
    std::vector<RrBandPlanRow> bandplan;
    qint16 licenseCount = 0, siteFreqCount = 0, bandplanCount = 0;
    qint16 importMark1 = 0, importMark2 = 0;
    QString ran, nac;
};

struct RrStateRef {
    qint32 stid = 0;
    QString stateName;
    QString stateCode;
};

struct RrCountyRef {
    qint32 ctid = 0;
    QString countyName;
    QString countyHeader;
};

// A short entry in the lists of a state or a county; the full record is asked for with
// rr_get_agency_info and this aid.
struct RrAgencyRef {
    qint32 aid = 0;
    QString aName;
    qint16 aType = 0;
};

// A short entry for one system, used by both state and county; its sid is what rr_get_trs_details
// takes.
struct RrTrsRef {
    qint32 sid = 0;
    QString sName;
    qint16 sType = 0, sFlavor = 0, sVoice = 0;
    QString sCity;
    QString lastUpdated;
};

struct RrFrequency {
    qint32 fid = 0;
    double out = 0;
    double in = 0;
    QString callsign, descr, alpha, colorCode, tg, slot, tone, mode;
    // The underscore is needed because class is a reserved word in C++.
    QString class_;  // the element "class"
    std::vector<RrIdName> tags;
    qint16 tagCount = 0;
    qint16 sort = 0;
    QString lastUpdated;
    // A number here, whereas RrTalkgroup keeps its enc as text.
    qint16 enc = 0;
};

struct RrSubcategory {
    qint32 scid = 0;
    QString scName;
    double lat = 0, lon = 0, range = 0;
    std::vector<RrFrequency> freqs;
    qint16 freqCount = 0;
};

struct RrCategory {
    qint32 cid = 0;
    QString cName;
    std::vector<RrSubcategory> subcats;
    qint16 subcatCount = 0;
};

struct RrState {
    qint32 stid = 0;
    QString stateName;
    QString stateEntityType;
    std::vector<RrTrsRef> trsList;
    std::vector<RrAgencyRef> agencyList;
    std::vector<RrCountyRef> countyList;
    qint16 trsCount = 0, agencyCount = 0, countyCount = 0;
};

struct RrCounty {
    qint32 ctid = 0;
    QString countyName;
    QString countyHeader;
    qint32 stid = 0;
    double lat = 0, lon = 0, range = 0;
    QString lastUpdated;
    std::vector<RrCategory> cats;
    std::vector<RrTrsRef> trsList;
    std::vector<RrAgencyRef> agencyList;
    qint16 catCount = 0, trsCount = 0, agencyCount = 0;
};

struct RrAgency {
    qint32 aid = 0;
    QString agencyName;
    QString agencyType;
    qint32 ctid = 0;
    qint32 stid = 0;
    double lat = 0, lon = 0, range = 0;
    QString lastUpdated;
    std::vector<RrCategory> cats;
    qint16 catCount = 0;
};

struct RrSearchFrequency {
    double out = 0;
    double in = 0;
    QString callsign, descr, alpha, tone, mode;
    QString class_;  // the element "class"
    std::vector<RrIdName> tags;
    qint16 tagCount = 0;
    qint32 scid = 0, sid = 0, aid = 0, ctid = 0;
};

struct RrZipInfo {
    // Kept as a number, so leading zeros are lost: 02139 is held as 2139 and needs padding to five
    // digits for display.
    qint32 zipCode = 0;
    // The coordinates are text here, unlike the doubles of the other records.
    QString lat, lon, city;
    qint32 stid = 0, ctid = 0;
};

// Each list has its count beside it, and the two must be changed together. Three tags, for
// example, give rr_tag_count 3 but rr_tags.size() 4, so a loop over the whole vector would also
// visit the spare slot.
struct RrRecords {
    // Trunked systems.
    std::vector<RrTalkgroupCategory> rr_tg_cats;
    qint16 rr_tg_cat_count = 0;
    RrTrsDetails rr_trs_details;
    std::vector<RrSite> rr_sites;
    qint16 rr_site_count = 0;
    bool rr_sites_have_bandplan = false;

    // Lookup lists.
    std::vector<RrIdName> rr_tags;
    qint16 rr_tag_count = 0;
    std::vector<RrTypeName> rr_modes;
    qint16 rr_mode_count = 0;
    std::vector<RrTypeName> rr_types;
    // Can be -1 after a getTrsType reply without an item array, so test for less than 1 rather
    // than for 0.
    qint16 rr_type_count = 0;
    std::vector<RrSubtypeName> rr_flavors;
    qint16 rr_flavor_count = 0;
    std::vector<RrSubtypeName> rr_voices;
    qint16 rr_voice_count = 0;

    // Geography.
    std::vector<RrStateRef> rr_state_list;
    qint16 rr_state_count = 0;
    std::vector<RrStateRef> rr_country_agencies;  // aid, aName; the third field stays empty
    qint16 rr_country_agency_count = 0;
    RrState rr_state;
    RrCounty rr_county;
    RrCounty rr_county_summary;  // the head of a county asked for by the frequency search
    RrAgency rr_agency;

    // Frequencies and searches.
    std::vector<RrFrequency> rr_subcat_freqs;
    qint16 rr_subcat_freq_count = 0;
    std::vector<RrFrequency> rr_tag_freqs;
    qint16 rr_tag_freq_count = 0;
    std::vector<RrSearchFrequency> rr_search_freqs;
    qint16 rr_search_freq_count = 0;
    std::vector<RrSearchFrequency> rr_county_search_freqs;
    qint16 rr_county_search_freq_count = 0;

    // Areas and the account.
    std::vector<RrIdName> rr_metro_areas;
    qint16 rr_metro_area_count = 0;
    RrZipInfo rr_zip_info;
    QString rr_user_name;
    QString rr_subscription_expiry;
};
