/*
 * Builds the two constant sets of columns, names and widths that let one log engine serve both
 * windows, and hands out references to them. Each builder fills the prefixes and tables first and
 * calls name_settings last, because the numbered names and the window names are joined from those
 * prefixes. The header, width and fallback lists are read by column number, so their order must
 * follow LogColumn as the window in question uses it.
 */
#include "vc/log/log_policy.h"

namespace {

// Slot 0 of both arrays stays empty, so a number or column serves as the index unchanged: "wvc"
// gives "wvc1" at 1 up to "wvc14" at 14.
void name_settings(VcLogPolicy& p) {
    for (size_t n = 1; n < p.option_names.size(); ++n)
        p.option_names[n] = p.option_prefix + QString::number(n);
    for (size_t c = 1; c < p.width_names.size(); ++c)
        p.width_names[c] = p.width_prefix + QString::number(c);
    const QString& w = p.window_prefix;
    // Filled by position: the order must be that of the members of WindowNames, or a part of the
    // place would be stored under another part's name.
    p.window_names = {w + QStringLiteral("left"), w + QStringLiteral("top"),
                      w + QStringLiteral("height"), w + QStringLiteral("width"),
                      w + QStringLiteral("state")};
}

VcLogPolicy make_sds() {
    VcLogPolicy p;
    p.model = VcModel::Sds;
    p.hitcount_col = LogColumn::kSdsHitcount;
    p.shift_last_col = LogColumn::kSdsDate;
    p.grid_file_name = QStringLiteral("loggridsds.ini");
    p.section = QStringLiteral("vc_sds");
    p.recorder_section = QStringLiteral("recorder_sds");
    p.option_prefix = QStringLiteral("VC_options");
    p.width_prefix = QStringLiteral("wvc_sds");
    p.window_prefix = QStringLiteral("vc_sds_");
    p.align_name = QStringLiteral("VC_align_sds");
    p.port_name = QStringLiteral("comport_sds");
    p.last_width_setting = log_view_column(LogColumn::kSdsDate);
    p.headers = {"Type",     "Frequency",   "Talkgroup ID", "Channel Tag", "Subtone-Detected",
                 "NAC",      "UID",         "Extra Info",   "System",      "Department",
                 "Hitcount", "Signal/RSSI", "Mode",         "Time",        "Date"};
    p.width_defaults = {1000, 1200, 1200, 800, 800,  800,  1000, 1000,
                        1000, 900,  650,  800, 1000, 1200, 500};
    // Not the same as the defaults: a stored Hitcount width of 5 becomes 1000 here, while a
    // missing one becomes 650.
    p.width_fallbacks = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                         1000, 1000, 1000, 1000, 1000, 1000, 500};
    p.export_header = QStringLiteral(
        "TYPE,FREQUENCY,TALKGROUP ID,CHANNEL TAG,SUBTONE_DETECTED,NAC,UID,EXTRA INFO,SYSTEM,"
        "DEPARTMENT,HITCOUNT,SIGNAL,MODE,TIME,DATE,N/A");
    p.removes_amp = true;
    p.volume_items = 30;
    name_settings(p);
    return p;
}

VcLogPolicy make_bcd() {
    VcLogPolicy p;
    p.model = VcModel::Bcd;
    p.hitcount_col = LogColumn::kBcdHitcount;
    // The shift stops at column 13, so a text in the spare column 14 stays in its row while the
    // hits move down past it.
    p.shift_last_col = LogColumn::kBcdDate;
    p.grid_file_name = QStringLiteral("loggrid.ini");
    p.section = QStringLiteral("vc");
    p.recorder_section = QStringLiteral("recorder");
    p.option_prefix = QStringLiteral("VC_option");
    p.width_prefix = QStringLiteral("wvc");
    p.window_prefix = QStringLiteral("vc_");
    p.align_name = QStringLiteral("VC_align");
    p.port_name = QStringLiteral("comport");
    // Reading stops at 13 as well, which leaves column 14 at its default width of 0.
    p.last_width_setting = log_view_column(LogColumn::kBcdDate);
    p.headers = {"Type",        "Frequency", "Talkgroup ID", "Channel Tag", "Subtone",
                 "NAC",         "UID",       "System",       "Department",  "Hitcount",
                 "Signal/RSSI", "Mode",      "Time",         "Date",        ""};
    p.width_defaults = {1000, 1200, 1200, 800, 800,  800,  1000, 1000,
                        1000, 900,  650,  800, 1000, 1200, 0};
    p.width_fallbacks = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                         1000, 1000, 1000, 1000, 1000, 1000, 0};
    p.export_header = QStringLiteral(
        "TYPE,FREQUENCY,TALKGROUP ID,CHANNEL TAG,SUBTONE,NAC,UID,SYSTEM,DEPARTMENT,HITCOUNT,"
        "SIGNAL,MODE,TIME,DATE,N/A");
    p.removes_amp = false;
    p.volume_items = 20;
    name_settings(p);
    return p;
}

}  // namespace

// Built at the first call and kept until the program ends, so a LogTable may hold the reference.
const VcLogPolicy& VcLogPolicy::sds() {
    static const VcLogPolicy p = make_sds();
    return p;
}

const VcLogPolicy& VcLogPolicy::bcd() {
    static const VcLogPolicy p = make_bcd();
    return p;
}
