#pragma once
// What the two virtual-control windows' hit logs differ in: the columns, the hit-count column,
// the grid file, the settings names and the export's header. One engine serves both.

#include <QString>
#include <QStringList>
#include <array>

#include "vc/link/poll_cycle.h"

// The columns of a log row, which are the fields of a hit line. The two windows' rows begin
// alike; after the UID the SDS window's rows carry the extra information, so its later columns
// lie one further on. A column is named, never numbered: the few places that must count (a loop
// over every column, the grid view's own column numbers, a line's fields) go through
// each_log_column, log_column_at_view and hit_field.
enum class LogColumn : int {
    kType = 0,
    kFrequency,
    kTalkgroupId,
    kChannelTag,
    kSubtone,
    kNac,
    kUid,
    kSdsExtraInfo,
    kSdsSystem,
    kSdsDepartment,
    kSdsHitcount,
    kSdsSignal,
    kSdsMode,
    kSdsTime,
    kSdsDate,
    kBcdSystem = kSdsExtraInfo,
    kBcdDepartment,
    kBcdHitcount,
    kBcdSignal,
    kBcdMode,
    kBcdTime,
    kBcdDate,
    // The BCDx36HP window's column after its date: no line fills it, a grid file may.
    kBcdSpare,
    // The last column shown, saved and exported (the SDS window's date, the other's spare).
    kLastShown = kSdsDate,
    // The sixteenth field of a line: kept in the row, neither shown nor saved.
    kLastKept,
};

// Calls f(column) for the columns first to last, in order.
template <typename F>
void each_log_column(LogColumn first, LogColumn last, F&& f) {
    for (int c = int(first); c <= int(last); ++c) f(LogColumn(c));
}

// The column shown in column view_column (0 to 14) of the grid view, whose columns are the
// table's in order.
constexpr LogColumn log_column_at_view(int view_column) {
    return LogColumn(view_column);
}
constexpr int log_view_column(LogColumn c) {
    return int(c);
}

// The field of a split hit line that fills the column ("" past the line's end).
inline QString hit_field(const QStringList& fields, LogColumn c) {
    return fields.value(int(c));
}

struct VcLogPolicy {
    VcModel model = VcModel::Sds;
    // The "Hitcount" column of the grid, and the last column a new row pushes down.
    LogColumn hitcount_col = LogColumn::kSdsHitcount;
    LogColumn shift_last_col = LogColumn::kSdsDate;
    QString grid_file_name;    // in the work folder
    QString section;           // the window's settings section
    QString recorder_section;  // its recorder's section
    QString option_prefix;     // "VC_options" / "VC_option" followed by the number
    QString width_prefix;      // the log-grid column widths, followed by the column
    QString window_prefix;     // the window place: prefix + "left", "top", "height", ...
    QString align_name;        // the view alignment
    QString port_name;         // the chosen port
    // The names made of the prefixes, made once with the policy: a window's load and close ask
    // for dozens, and making each anew was one allocation in every ten of a load.
    std::array<QString, 21> option_names;  // option_prefix and 1 to 20; 0 unused
    std::array<QString, 15> width_names;   // width_prefix and the column 1 to 14; 0 unused
    struct WindowNames {
        QString left, top, height, width, state;
    } window_names;  // window_prefix and the part of the place
    // The widths read at set-up: columns 1 to this.
    int last_width_setting = log_view_column(LogColumn::kSdsDate);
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
