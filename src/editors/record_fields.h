#pragma once
// Field numbers of the record lines the system and site editors write (fields from 0, the
// tag first).

namespace system_field {
enum : int {
    kTag = 0,
    kType,
    kId,
    kParent,
    kName,
    kAvoid,
    kLastChanged,
    kFamily,  // the type again, as the list file spelt it
    kIdSearch,
    kAlertTone,
    kAlertLevel,
    kStatusBit,
    kNac,
    kQuickKey,
    kNumberTag,
    kHoldTime,
    kPriorityScan,
    kEndCode,
    kAnalogAgc,
    kDigitalAgc,
    kP25Waiting,
    kP25Mode,
    kP25Level,
    kList,
    kCount
};
}

namespace site_field {
enum : int {
    kTag = 0,
    kKind,
    kSiteId,
    kTrunkId,
    kName,
    kAvoid,
    kLatitude,
    kLongitude,
    kRange,
    kModulation,
    kMotBand,
    kEdacsType,
    kLocationType,
    kAttenuator,
    kP25Waiting,
    kP25Mode,
    kP25Level,
    kQuickKey,
    kNac,
    kFilter,
    kCount
};
}

// Band-plan rows: row i holds lower, upper, step and offset in fields 2 + 4i to 5 + 4i.
constexpr int kBandPlanRows = 6;
constexpr int band_plan_field(int row, int column) {
    return 2 + 4 * row + column;
}
