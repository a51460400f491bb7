#pragma once
// The numbered fields a virtual-control window keeps between replies: the hit fields ldat
// (what a hit line, the recorder and the mini view read) and the status reply's display fields.
// Every reader and writer counts them by these names.

// ldat(0) to ldat(35). The BCDx36HP window fills kTalkgroupId to kUnitId from its activity and
// status replies; the SDS window fills them from the scanner-information document, 17 on being
// the values the "Extra Info Log:" choices add to a hit line, in the order of those choices.
namespace hit_field {
enum : int {
    kTalkgroupId = 0,
    kFrequency = 1,
    kSystemName = 2,
    kDepartmentName = 3,
    kChannelName = 4,  // or the talkgroup's or unit's name
    kSquelchTone = 6,  // SDS: "SAS"; BCDx36HP: the activity reply's tone code
    kModulation = 7,
    kNac = 8,
    kUnitId = 9,
    kChannelIndex = 10,
    kDetectedTone = 12,  // "SAD"
    kRecSlot = 13,
    kRssi = 14,
    kMode = 15,
    kScreen = 16,
    kExtraInfoFirst = 17,
    kSystemType = kExtraInfoFirst,
    kScanMode = 18,
    kScanScreen = 19,
    kListName = 20,
    kListType = 21,
    kListQuickKey = 22,
    kSystemQuickKey = 23,
    kDepartmentQuickKey = 24,
    kSiteQuickKey = 25,
    kNameTag = 26,
    kSetSlot = 27,
    kExtraRecSlot = 28,
    kUnitName = 29,
    kExtraUnitId = 30,
    kSiteIndex = 31,  // "Site ID:" of a display line, and the three after it
    kSystemIndex = 32,
    kRfssId = 33,
    kWacn = 34,
    kServiceType = 35,
    kCount = 36
};
}

// The status reply's comma fields 0 to 50: the reply word, the display form (one digit per
// display line), then a text and an attribute field per display line, lines counted from 1.
namespace display_field {
enum : int {
    kWord = 0,
    kForm = 1,
    kViewed = 41,  // the fields the field view and the inverted-line flags cover
    kCount = 51
};
constexpr int line_text(int line) {
    return 2 * line;
}
constexpr int line_attributes(int line) {
    return 2 * line + 1;
}
}  // namespace display_field
