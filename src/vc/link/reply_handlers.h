#pragma once
// What a window does with each reply its link hands over: the fields go into the window's
// state, and what must happen beyond the state (a command written to the port, a timer of the
// hit logger started or stopped, a debug log line, a refused model) comes back as effects.
// The functions are pure apart from the state they are given; VcReplyHandling
// (reply_handling.h) wires them to a link controller and carries the effects out.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <span>

#include "vc/link/vc_state.h"

// Bytes appended to a file of the data folder.
struct VcLogRecord {
    QString file_name;
    QByteArray bytes;
};

struct VcReplyEffects {
    QByteArray port_output;  // written straight to the port, open or not
    bool start_busydelay = false;
    bool stop_busydelay = false;
    bool stop_delaylog = false;
    bool start_timer16 = false;
    // The model belongs to the other window: stop the link, show state.refusal_message once
    // and close the window.
    bool refuse = false;
    QString caption;  // a new window caption; "" leaves it
    QList<VcLogRecord> logs;
};

// One reply a window reads: its reply word, the poll step that awaits it and what it does with
// the reply.
struct VcReply {
    const char* word;
    int poll_step;
    VcReplyEffects (*handler)(VcWindowState& s, const QByteArray& reply);
};
// The replies of a window's cycle it reads; the others change nothing.
std::span<const VcReply> vc_replies(VcModel model);

// A complete reply to the poll that left poll_step (from its reply word, without its CR; a
// lone "KEY,OK" in the status slot as it stands).
VcReplyEffects handle_reply(VcWindowState& s, int poll_step, const QByteArray& reply);
// One pass over the SDS scanner-information reply gathered so far.
VcReplyEffects handle_information(VcWindowState& s, const QByteArray& text, bool complete,
                                  const QDateTime& now);

// The status reply's field i as the field view shows it: SDS "<length> : <field>.,<codes> / i / ",
// BCD "<field>.,<codes> / i".
QByteArray sts_field_view(VcModel model, const QByteArray& field, int i);
// The analogue meter of a signal value: the level shown (before the limit; 0 for the idle
// scanner's "no signal") and the level the needle takes (0 to 125).
struct VcMeterLevel {
    long long shown = 0;
    int needle = 0;
};
VcMeterLevel vc_meter_level(const QByteArray& rssi);

// The files the debug logs go to, in the data folder.
inline constexpr char kDataLogName[] = "datalog.txt";
// "xml_log_-D-H.txt" for the day of the month D and the hour H.
QString xml_log_name(const QDateTime& now);

// Check10_Click: the analyse-logger page is shown only while "XML support" is ticked.
void Check10_Click(VcWindowState& s);
