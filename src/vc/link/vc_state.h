#pragma once
// What one virtual-control window shows of its scanner and what its hit logger and recorder
// read: one plain struct per window, written by the reply handling and the display decoders,
// shown by the widgets. Texts from the scanner stay bytes; a label turns them into text
// through the program's 8-bit codec.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <array>

#include "vc/link/bcd_display.h"
#include "vc/link/poll_cycle.h"
#include "vc/link/sds_display.h"
#include "vc/link/vc_fields.h"

// The back colour of a service-type button command3(i).
enum class VcServiceColour { Face, Red, White };

// The window's options that the reply handling reads; the window copies them from its
// controls (all off until its options are restored).
struct VcWindowOptions {
    bool auto_hide_port = false;        // Check2 "Auto Hide USB port setup"
    bool debug_log = false;             // Check4 "debug": status and activity replies
    bool xml_support = false;           // Check10, BCD window
    bool xml_debug_log = false;         // Check13 "debug": scanner-information documents
    bool log_and_resume_after = false;  // Option2(1) "Log And Resume After:"
    int resume_delay_index = 0;         // Combo5's chosen position
    QString data_folder;                // where the debug logs go; "" writes none
};

struct VcWindowState {
    explicit VcWindowState(VcModel m = VcModel::Sds);

    VcModel model = VcModel::Sds;
    VcWindowOptions options;

    // The port controls: Command1, Combo1 and Label5(2), hidden by a model reply while
    // "Auto Hide USB port setup" is ticked; the keys marker_click(7), (8) shown instead.
    bool port_controls_visible = true;
    bool marker_keys_visible = false;
    // Page 5 of SSTab2, "Analyze Logger (BCD536):", shown while "XML support" is ticked.
    bool analyze_page_visible = false;

    // The display mirror; the window's model uses its own one.
    SdsDisplay sds;
    BcdDisplay bcd;
    StsLineFlags sts_line_flags;
    int sts_last_field = 40;  // 40 SDS, 28 BCD
    int line_width = 0;       // SDS: 24 SDS100, 30 SDS200, 0 before the model reply
    int layout_shown = -1;    // SDS: the layout indeling last applied; -1 after Start
    // Status replies that could not be read whole: each left the screen as it was.
    int unread_status_replies = 0;

    HitFields<QByteArray> ldat;
    std::array<QByteArray, 2> ccdata;  // BCD: the Close Call line's frequency and three more
    int signal_level = 0;              // BCD: the value of the last "PWR" reply
    QByteArray lbl_freq, lbl_id, lbl_mode, lbl_uid;
    bool busy = false;                                  // pic_busy: the scanner receives
    bool mini_busy = false;                             // the BCD mini view's label2
    QByteArray model_name;                              // Label7
    std::array<VcServiceColour, 38> service_colours{};  // command3(1..37), index 0 unused

    // The scanner-information document.
    QByteArray xml_text;  // Text10: the last complete document, prepared for reading
    QByteArray xmls = "---", xmld = "---", xmlc = "---";  // BCD: three of its values
    // SDS: the value the document's reading looked up last (the light's colour, as it ends).
    QByteArray looked_up_value;
    QColor led_colour;  // SDS Shape1; invalid before any
    // SDS: the signal value, then the meter level computed from it.
    QByteArray signal_text;
    QByteArray meter_tool_tip;  // SDS Picture9(7): "Rssi=" and the value
    int meter_level = -1;       // SDS: the level last passed to setameter; -1 before any

    // What the diagnostics panel shows of the link.
    QByteArray poll_step_text;       // SDS: poll_step after each poll
    QByteArray last_status_reply;    // BCD
    QByteArray last_gid_reply;       // BCD: the last "GID" reply
    QByteArray last_activity_reply;  // the last "GLG" reply
    QByteArray last_service_reply;
    std::array<QByteArray, display_field::kViewed> status_fields;  // of the last status reply

    // A scanner of the other window's kind: the message the window shows once before it
    // closes; the link is stopped already.
    bool model_refused = false;
    QString refusal_message;

    DisplayFields<QByteArray>& display_fields() {
        return model == VcModel::Sds ? sds.display_fields : bcd.display_fields;
    }
    const DisplayFields<QByteArray>& display_fields() const {
        return model == VcModel::Sds ? sds.display_fields : bcd.display_fields;
    }
    const std::array<QByteArray, 3>& mini_view_lines() const {
        return model == VcModel::Sds ? sds.mini_view_lines : bcd.mini_view_lines;
    }
    int swap_knob_keys() const {
        return model == VcModel::Sds ? sds.swap_knob_keys : bcd.swap_knob_keys;
    }
};
