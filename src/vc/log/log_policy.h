#pragma once
// What the two virtual-control windows' hit logs differ in: the columns, the hit-count column,
// the grid file, the settings names and the export's header. One engine serves both.

#include <QString>
#include <QStringList>
#include <array>

#include "vc/link/poll_cycle.h"

// The columns of a log row, which are the fields of a hit line. The two windows' rows begin
// alike; after the UID the SDS window's rows carry the extra information, so its later columns
// lie one further on.
namespace log_column {
enum : int { kType = 0, kFrequency, kTalkgroupId, kChannelTag, kSubtone, kNac, kUid };
namespace sds {
enum : int { kExtraInfo = kUid + 1, kSystem, kDepartment, kHitcount, kSignal, kMode, kTime, kDate };
}
namespace bcd {
enum : int { kSystem = kUid + 1, kDepartment, kHitcount, kSignal, kMode, kTime, kDate };
}
}  // namespace log_column

struct VcLogPolicy {
    VcModel model = VcModel::Sds;
    // The "Hitcount" column of the grid, and the last column a new row pushes down.
    int hitcount_col = log_column::sds::kHitcount;
    int shift_last_col = log_column::sds::kDate;
    QString grid_file_name;    // in the work folder
    QString section;           // the window's settings section
    QString recorder_section;  // its recorder's section
    QString option_prefix;     // "VC_options" / "VC_option" followed by the number
    QString width_prefix;      // the log-grid column widths, followed by the column
    QString window_prefix;     // the window place: prefix + "left", "top", "height", ...
    QString align_name;        // the view alignment
    QString port_name;         // the chosen port
    // The widths read at set-up: columns 1 to this.
    int last_width_setting = log_column::sds::kDate;
    QStringList headers;  // row 0 of the grid, columns 0 to 14 ("" where none)
    // The width a stored value stands for when the setting is missing, by column 0 to 14.
    std::array<int, 15> width_defaults{};
    // The width that replaces a stored value below 10, by column.
    std::array<int, 15> width_fallbacks{};
    QString export_header;    // line 2 of "Save Log"
    bool removes_amp = true;  // "&amp;" taken out of recording names
    int volume_items = 30;    // the volume list holds "0" to volume_items - 1

    static const VcLogPolicy& sds();
    static const VcLogPolicy& bcd();
};
