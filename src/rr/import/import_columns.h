#pragma once
// The columns of the import window's data lists, counted from 1 (the row's own text), as the
// record builders read them. A reader that counts the row's text as column 0 adds 1.

#include <array>

struct DataColumn {
    const char* header;
    double width;  // a fraction of the list's width; below 1 twip for fixed tiny widths
};

// ListView1: one row per talkgroup.
namespace lv1 {
inline constexpr int kNumber = 1, kTalkgroup = 2, kDescription = 3, kDisplay = 4, kGroup = 5,
                     kSubfleet = 6, kTag = 7, kMode = 8, kUnused = 9, kGps = 10, kSlot = 11,
                     kDate = 12;
inline constexpr std::array<DataColumn, 12> kColumns = {{{"#", 0.05},
                                                         {"Talkgroup:", 0.05},
                                                         {"Description:", 0.05},
                                                         {"Display:", 0.05},
                                                         {"Group:", 0.05},
                                                         {"Subfleet:", 0.05},
                                                         {"tag:", 0.05},
                                                         {"mode:", 0.05},
                                                         {"", 0.0},
                                                         {"gps:", 0.05},
                                                         {"slot:", 0.2},
                                                         {"date:", 0.2}}};
}  // namespace lv1

// ListView2: one row per site frequency.
namespace lv2 {
// kNoLcn is "1" when the service gave the frequency no LCN: "LCN:" then holds "0", which the
// service may also have sent.
inline constexpr int kNumber = 1, kSite = 2, kFreq = 3, kLcn = 4, kUse = 5, kKey = 6, kSiteId = 7,
                     kColorCode = 8, kChId = 9, kRan = 10, kFreqCount = 11, kNac = 12, kNoLcn = 13;
inline constexpr std::array<DataColumn, 13> kColumns = {{{"#", 0.08},
                                                         {"Site:", 0.15},
                                                         {"Freq:", 0.15},
                                                         {"LCN:", 0.1},
                                                         {"USe", 0.2},
                                                         {"key", 0.1},
                                                         {"id", 0.1},
                                                         {"colorcode", 0.1},
                                                         {"ch_id", 0.1},
                                                         {"RAN", 0.1},
                                                         {"freq count", 0.1},
                                                         {"NAC", 0.1},
                                                         {"no lcn", 0.1}}};
}  // namespace lv2

// ListView4: one row per site.
namespace lv4 {
// kSiteNumber is the service's number of the site (empty when it gave none), which tells sites of
// one name apart.
inline constexpr int kNumber = 1, kSite = 2, kId = 3, kKey = 4, kReband = 5, kSplinter = 6,
                     kLat = 7, kLon = 8, kRange = 9, kCounty = 10, kUpd = 11, kQkey = 12,
                     kSiteNumber = 13;
inline constexpr std::array<DataColumn, 13> kColumns = {{{"#", 0.1},
                                                         {"Site:", 0.1},
                                                         {"ID:", 0.1},
                                                         {"key:", 0.1},
                                                         {"reband:", 0.1},
                                                         {"splinter:", 0.1},
                                                         {"lat:", 0.1},
                                                         {"lon:", 0.1},
                                                         {"range", 0.1},
                                                         {"county", 0.1},
                                                         {"upd", 0.1},
                                                         {"qkey:", 0.1},
                                                         {"site no:", 0.1}}};
}  // namespace lv4

// ListView5: one row per talkgroup category.
namespace lv5 {
inline constexpr int kGroups = 1, kCount = 2, kUnused = 3;
inline constexpr std::array<DataColumn, 3> kColumns = {
    {{"Groups:", 0.7}, {"# TGid's:", 0.25}, {"", 0.0}}};
}  // namespace lv5

// ListView3: one row per conventional or agency frequency.
namespace lv3 {
inline constexpr int kFrequency = 1, kDescription = 2, kDisplay = 3, kSubtone = 4, kSubcatCat = 5,
                     kTag = 6, kSubcategory = 7, kMode = 8, kGps = 9, kService = 10,
                     kColorCode = 11, kSlot = 12, kUpd = 13, kEnc = 14, kTg = 15;
inline constexpr std::array<DataColumn, 15> kColumns = {{{"Frequencies:", 0.1},
                                                         {"Description:", 0.1},
                                                         {"Display:", 0.1},
                                                         {"Subtone:", 0.1},
                                                         {"SubCategory/Category:", 0.1},
                                                         {"Callsign:", 0.1},
                                                         {"SubCategory:", 0.1},
                                                         {"Mode:", 0.1},
                                                         {"GPS:", 0.1},
                                                         {"Service:", 0.1},
                                                         {"CC", 0.1},
                                                         {"slut", 0.1},
                                                         {"upd", 0.1},
                                                         {"enc", 0.1},
                                                         {"tg", 0.1}}};
}  // namespace lv3

// ListView7: the frequencies of mode 6.
namespace lv7 {
inline constexpr int kFrequency = 1, kDescription = 2, kDisplay = 3, kCategory = 4,
                     kSubcategory = 5, kService = 6, kColorCode = 7, kSlot = 8, kEnc = 9, kTg = 10;
inline constexpr std::array<DataColumn, 10> kColumns = {{{"Frequencies:", 0.1},
                                                         {"Description:", 0.1},
                                                         {"Display:", 0.1},
                                                         {"Category:", 0.1},
                                                         {"SubCategory:", 0.1},
                                                         {"Service:", 0.1},
                                                         {"CC", 0.1},
                                                         {"slut", 0.1},
                                                         {"enc", 0.1},
                                                         {"tg", 0.1}}};
}  // namespace lv7

// ListView6: the items updated in the last 90 days.
namespace lv6 {
inline constexpr int kFrequency = 1, kAlpha = 2, kDescription = 3, kSubtone = 4, kServiceTag = 5,
                     kLastUpdated = 6, kSort = 7;
inline constexpr std::array<DataColumn, 7> kColumns = {{{"Frequency/TGid:", 0.15},
                                                        {"Alpha Tag:", 0.15},
                                                        {"Description:", 0.4},
                                                        {"Subtone:", 0.1},
                                                        {"ServiceTag:", 0.15},
                                                        {"Last Updated:", 0.1},
                                                        {"sort", 0.0}}};
}  // namespace lv6
