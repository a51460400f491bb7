#pragma once
// Field numbers of the store's record lines and of the department channel lines (fields
// from 0, the tag first where a line has one). The list-file reader and writer, the codec
// between file and store, and the editors all count fields by these names.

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

// "MCP,type," and the six rows; the closing comma leaves an empty last field.
namespace band_plan_column {
enum : int { kLower = 0, kUpper, kStep, kOffset, kCount };
}
namespace band_plan_record {
enum : int { kTag = 0, kType, kCount = band_plan_field(kBandPlanRows, 0) + 1 };
}

// A department ("GIN"): "C-Group" or "T-Group" in field 1; the filter is read for
// conventional departments only.
namespace group_field {
enum : int {
    kTag = 0,
    kKind,  // "C-Group"
    kGroupId,
    kAgencyId,
    kName,
    kAvoid,
    kLatitude,
    kLongitude,
    kRange,
    kLocationType,  // "Circle"
    kQuickKey,
    kFilter,
    kCount
};
}

// A line of a conventional department's channel file (no tag: field 0 is the row number).
namespace channel_field {
enum : int {
    kNumber = 0,
    kFrequency,  // empty: no channel on this row
    kAlphaTag,
    kAvoid,
    kMode,
    kSqMode,
    kSqCode,
    kServiceType,
    kAttenuator,
    kDelay,
    kVolumeOffset,
    kAlertTone,
    kAlertLevel,
    kAlertLight,
    kAlertPattern,
    kNumberTag,
    kPriority,
    kCount,            // the fields a grid row shows: the editing grid's columns 1 to 16
    kSqKind = kCount,  // the kind of kSqCode's code (squelch_kind_token), which no column shows
    kLineCount,
};
}

// A line of a trunked department's channel file.
namespace talkgroup_field {
enum : int {
    kNumber = 0,
    kTalkgroup,  // empty: no talkgroup on this row
    kAlphaTag,
    kAvoid,
    kAudioType,
    kServiceType,
    kDelay,
    kVolumeOffset,
    kAlertTone,
    kAlertLevel,
    kAlertLight,
    kAlertPattern,
    kNumberTag,
    kPriority,
    kDmrSlot,
    kCount
};
}

// Both kinds of department line keep the row number, the frequency or talkgroup (a frequency
// has a ".") and the tag in the same fields, so a reader that does not know the line's kind
// reads them by the conventional line's names.
static_assert(int(talkgroup_field::kNumber) == int(channel_field::kNumber) &&
              int(talkgroup_field::kTalkgroup) == int(channel_field::kFrequency) &&
              int(talkgroup_field::kAlphaTag) == int(channel_field::kAlphaTag));

// A unit ID ("UID") under a system's unit-ID list.
namespace unit_id_field {
enum : int {
    kTag = 0,
    kUnitId,  // empty: no unit ID on this row
    kAlphaTag,
    kAlertTone,
    kAlertLevel,
    kAlertLight,
    kAlertPattern,
    kCount
};
}

// A site frequency ("TFQ").
namespace site_freq_field {
enum : int { kTag = 0, kFrequency, kLcn, kColourCode, kRan, kCount };
}

// A fleet map ("FMP"): eight block size codes, block 0 first.
namespace fleet_map_field {
enum : int { kTag = 0, kFirstBlock, kBlocks = 8, kCount = kFirstBlock + kBlocks };
}
