#include "vc/link/reply_handlers.h"

#include <array>
#include <string>

#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "vc/link/reply_document.h"

namespace {

using display_field::line_text;

// Field n as the handlers read it: CR and LF gone.
QByteArray field(const ReplyFields& fields, int n) {
    QByteArray storage;
    return fields.text(n, storage).toByteArray();
}

QByteArray field(const QByteArray& text, int n) {
    return field(ReplyFields(text), n);
}

// The field distance places before the last one; only fields 0 to 50 are seen.
QByteArray field_from_end(const ReplyFields& fields, int distance) {
    const qsizetype n = fields.size() - 1 - distance;
    if (n < 0 || n > 50) return {};
    return field(fields, int(n));
}

// Field n without one leading and one trailing double quote.
QByteArrayView unquoted_field(const ReplyFields& fields, int n, QByteArray& storage) {
    QByteArrayView f = fields.text(n, storage);
    if (f.startsWith('"')) f = f.sliced(1);
    if (f.endsWith('"')) f.chop(1);
    return f;
}

QByteArray time_of_day(const QDateTime& now) {
    return now.toString(QStringLiteral("HH:mm:ss")).toLatin1();
}

QByteArray date_of(const QDateTime& now) {
    return now.toString(QStringLiteral("MM-dd-yyyy")).toLatin1();
}

// A debug-log record: the reply with the CR it ended with, CR LF, and the line end.
VcLogRecord data_log(const QByteArray& text) {
    return {QString::fromLatin1(kDataLogName), text + "\r\n\r\n"};
}

// Characters 2 to 4, ".", characters 5 to 8 of an eight-digit frequency field.
QByteArray frequency_label(const QByteArray& f) {
    return f.mid(1, 3) + '.' + f.mid(4, 4);
}

void hide_port_controls(VcWindowState& s) {
    s.port_controls_visible = false;
    s.marker_keys_visible = true;
}

void append_number(std::string& out, qsizetype n) {
    char digits[24];
    int k = 0;
    do {
        digits[k++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (k > 0) out += digits[--k];
}

void append_field_view(std::string& out, VcModel model, QByteArrayView field, int i) {
    // Every byte of the field comes back as "," and up to three digits.
    out.reserve(out.size() + size_t(field.size()) * 4 + 32);
    if (model == VcModel::Sds) {
        append_number(out, field.size());
        out += " : ";
    }
    out.append(field.data(), size_t(field.size()));
    out += '.';
    for (const char c : field) {
        const unsigned v = static_cast<unsigned char>(c);
        out += ',';
        if (v >= 100) out += char('0' + v / 100);
        if (v >= 10) out += char('0' + v / 10 % 10);
        out += char('0' + v % 10);
    }
    out += " / ";
    append_number(out, i);
    if (model == VcModel::Sds) out += " / ";
}

// The fields of a status reply into the field view and the flags the next decode reads.
void show_status_fields(VcWindowState& s, const PlacedFields& fields) {
    StsLineFlags flags;
    if (s.model == VcModel::Sds)
        sts_line_flags_of(fields, flags);
    else
        bcd_line_flags_of(fields, flags);
    const int last_view = s.model == VcModel::Sds ? 40 : 36;
    QByteArray storage;
    std::string view;
    for (int i = 0; i <= s.sts_last_field && i < display_field::kViewed; ++i) {
        const QByteArrayView f =
            without_line_ends(fields.field[display_field::reply_field(i)], storage);
        s.sts_line_flags[i] = flags[i];
        if (i % 2 == 0 && i >= 2 && i <= last_view) {
            view.clear();
            append_field_view(view, s.model, f, i);
            keep_text(s.status_fields[i], QByteArrayView(view.data(), qsizetype(view.size())));
        } else {
            keep_text(s.status_fields[i], f);
        }
    }
}

// The end of an activity reply, once the hit fields it gives are in: the labels, the NAC and
// whether the scanner receives.
void activity(VcWindowState& s, const QByteArray& reply, const ReplyFields& fields,
              VcReplyEffects& e) {
    s.lbl_id = s.ldat.talkgroup_id;
    const QByteArray& modulation = s.ldat.modulation;
    s.lbl_mode = !modulation.isEmpty() && s.busy ? modulation : QByteArray();
    keep_text(s.ldat.nac, field(fields, 12));
    const bool receiving = field(fields, 9) == "0" || text_holds(reply, "1,0,,,NONE") ||
                           field_from_end(fields, 3) == "0";
    if (receiving) {
        e.stop_busydelay = true;
        e.stop_delaylog = true;
        s.busy = true;
        s.mini_busy = s.model == VcModel::Bcd;
        if (s.options.resume_delay_index > 0 && s.options.log_and_resume_after)
            e.start_timer16 = true;
    } else {
        s.mini_busy = false;
        e.start_busydelay = true;
    }
}

// The model name from a model reply; false for a reply without one.
bool read_model_name(VcWindowState& s, const QByteArray& reply) {
    const std::optional<QByteArray> name = model_name_of(reply);
    if (!name) return false;
    s.model_name = *name;
    return true;
}

// The model belongs to the other window.
void refuse_model(VcWindowState& s, const QString& message, VcReplyEffects& e) {
    s.model_refused = true;
    s.refusal_message = message;
    e.refuse = true;
}

VcReplyEffects service_types(VcWindowState& s, const QByteArray& reply) {
    s.last_service_reply = reply;
    const ReplyFields fields(reply);
    QByteArray storage;
    for (int i = 1; i <= 37; ++i) {
        const QByteArrayView v = unquoted_field(fields, i, storage);
        if (v == "1") s.service_colours[i] = VcServiceColour::Red;
        if (v == "0") s.service_colours[i] = VcServiceColour::White;
    }
    return {};
}

// "FQK" (SDS) and "WIN" (BCD): the frequency label.
VcReplyEffects frequency(VcWindowState& s, const QByteArray& reply) {
    s.lbl_freq = frequency_label(field(reply, 2));
    return {};
}

// --- SDS ---

VcReplyEffects sds_status(VcWindowState& s, const QByteArray& reply) {
    VcReplyEffects e;
    if (text_holds(reply, "KEY,OK")) {
        if (s.options.debug_log) e.logs << data_log(reply + '\r');
        show_status_fields(s, split_fields(ReplyFields(reply)));
        return e;
    }
    const QByteArray text = sds_joined_reply(reply);
    if (s.options.debug_log) e.logs << data_log(text + '\r');
    // One reading serves the display, the field view and the flags.
    const std::optional<StatusReading> reading =
        read_status_reply(text, sds_line_widths(s.line_width));
    if (!reading) {
        ++s.unread_status_replies;
        show_unread_reply(text, s.sds);
        return e;
    }
    // The decoder keeps the hit fields it reads and writes in its own display; they are the
    // window's, so they go in and come back.
    std::swap(s.sds.ldat, s.ldat);
    decode_display(*reading, s.sts_line_flags, s.sds);
    std::swap(s.sds.ldat, s.ldat);
    show_status_fields(s, place_sds_fields(*reading));
    return e;
}

VcReplyEffects sds_activity(VcWindowState& s, const QByteArray& glg) {
    VcReplyEffects e;
    QByteArray reply = glg;
    if (text_holds(reply, ", City of")) reply.replace(", City of", "; City of");
    const ReplyFields fields(reply);
    s.last_activity_reply = reply;
    activity(s, reply, fields, e);
    return e;
}

VcReplyEffects sds_model(VcWindowState& s, const QByteArray& reply) {
    VcReplyEffects e;
    if (!read_model_name(s, reply)) return e;
    if (model_of_other_window(VcModel::Sds, s.model_name)) {
        refuse_model(s,
                     QStringLiteral("Scanner model 436/536 model detected, please select BCD VC "
                                    "for correct interface"),
                     e);
        return e;
    }
    if (s.model_name.contains("SDS100")) s.line_width = 24;
    if (s.model_name.contains("SDS200")) s.line_width = 30;
    if (s.model_name.contains("SDS") && s.options.auto_hide_port) {
        hide_port_controls(s);
        e.caption =
            QStringLiteral("Zorm536PRO for SDS series - Virtual Control  -  version 2.2010");
    }
    return e;
}

// --- BCD ---

VcReplyEffects bcd_status(VcWindowState& s, const QByteArray& sts) {
    VcReplyEffects e;
    QByteArray reply = sts;
    if (text_holds(reply, ", City of,")) reply.replace(", City of,", "; City of,");
    if (text_holds(reply, "Precincts 121, 122, 123"))
        reply.replace("Precincts 121, 122, 123", "Precincts 121 122 123");
    if (s.options.debug_log) e.logs << data_log(reply + '\r');
    s.last_status_reply = reply;
    PlacedFields fields;
    if (text_holds(reply, "KEY,OK")) {
        decode_bcd_display(reply, s.sts_line_flags, s.bcd);
        fields = split_fields(ReplyFields(reply));
    } else {
        // One reading serves the display, the field view, the flags and the hit fields.
        const std::optional<StatusReading> reading = read_status_reply(reply, bcd_line_widths());
        if (!reading) {
            ++s.unread_status_replies;
            show_unread_bcd_reply(reply, s.bcd);
            return e;
        }
        BcdDecodeInputs in;
        in.busy = s.busy;
        in.last_glg = s.last_activity_reply;
        in.glg_names = {s.ldat.system_name, s.ldat.department_name, s.ldat.channel_name};
        in.xml_support = s.options.xml_support;
        if (decode_bcd_display(*reading, s.sts_line_flags, s.bcd, in).press_e)
            e.port_output = "KEY,E,P\r";
        fields = place_bcd_fields(*reading);
    }
    show_status_fields(s, fields);

    // The hit fields come from the reply's own lines, not from the display: its glyphs turned
    // into text would otherwise end up in the hit log as part of a frequency or unit ID.
    std::array<QByteArray, 12> storage;
    const auto line = [&](int k) {
        return without_line_ends(fields.field[line_text(k)], storage[size_t(k)]);
    };
    QByteArray& unit_id = s.ldat.unit_id;
    if (text_mid(line(3), 0, 10) == "Close Call") {
        keep_text(s.ccdata[0], text_mid(line(4), 0, 12));
        keep_text(s.ccdata[1], text_mid(line(4), 17, 3));
    } else {
        s.ccdata = {};
    }
    if (line(7).startsWith("UID:")) {
        keep_text(unit_id, text_mid(line(7), 4, 9).trimmed());
        s.lbl_uid = unit_id;
    }
    // A line of blanks, however long, names no unit.
    if (text_mid(line(6), 14, 5) == "TGID:" && !line(7).trimmed().isEmpty() &&
        !line(7).startsWith("UID:")) {
        keep_text(unit_id, text_mid(line(7), 0, 37));
        s.lbl_uid = "TaggedID?";
    }
    if (line(11).startsWith("UID:")) {
        keep_text(unit_id, text_mid(line(11), 4, 9).trimmed());
        s.lbl_uid = unit_id;
    }
    return e;
}

VcReplyEffects bcd_activity(VcWindowState& s, const QByteArray& glg) {
    VcReplyEffects e;
    QByteArray reply = glg;
    if (text_holds(reply, ", City of")) reply.replace(", City of", "; City of");
    const ReplyFields fields(reply);
    s.last_activity_reply = reply;
    if (s.options.debug_log && reply != "GLG,,,,,,,,,,,,") e.logs << data_log(reply);
    const QByteArray f1 = field(fields, 1);
    if (f1.contains('.')) {
        s.ldat.frequency = f1.startsWith('0') ? f1.mid(1, 8) : f1;
        s.ldat.talkgroup_id.clear();
    } else {
        s.ldat.frequency.clear();
        s.ldat.talkgroup_id = f1;
    }
    s.ldat.squelch_tone = field(fields, 4);
    s.ldat.modulation = field(fields, 2);
    s.ldat.system_name = field(fields, 5);
    s.ldat.department_name = field(fields, 6);
    s.ldat.channel_name = field(fields, 7);
    activity(s, reply, fields, e);
    return e;
}

VcReplyEffects bcd_model(VcWindowState& s, const QByteArray& reply) {
    VcReplyEffects e;
    if (!read_model_name(s, reply)) return e;
    if (model_of_other_window(VcModel::Bcd, s.model_name)) {
        refuse_model(
            s, QStringLiteral("New sds model detected, please select SDS VC for correct interface"),
            e);
        return e;
    }
    const bool x36 = s.model_name.contains("436") || s.model_name.contains("536") ||
                     s.model_name.contains("3600");
    if (x36 && s.options.auto_hide_port) hide_port_controls(s);
    return e;
}

QByteArray prepared_document(QByteArray text) {
    text.replace(" />", " />\r\n");
    text.replace("  <", "<<");
    text.replace("<ScannerInfo", "\r\n<ScannerInfo");
    return text;
}

VcReplyEffects bcd_information(VcWindowState& s, const QByteArray& reply) {
    s.xml_text = prepared_document(reply);
    QString doc = decode_ansi(s.xml_text);
    s.xmls = xml_attribute(doc, "System", "Name", 1);
    s.xmld = xml_attribute(doc, "SrchFrequency", "SAD", 1);
    s.xmlc = xml_attribute(doc, "SrchFrequency", "RecSlot", 1);
    return {};
}

VcReplyEffects bcd_identity(VcWindowState& s, const QByteArray& reply) {
    s.last_gid_reply = reply;
    return {};
}

VcReplyEffects bcd_power(VcWindowState& s, const QByteArray& reply) {
    if (reply.contains("PWR,"))
        s.signal_level = static_cast<int>(val_int(QString::fromLatin1(field(reply, 1))));
    return {};
}

}  // namespace

QByteArray sts_field_view(VcModel model, const QByteArray& field, int i) {
    std::string view;
    append_field_view(view, model, field, i);
    return QByteArray(view.data(), qsizetype(view.size()));
}

VcMeterLevel vc_meter_level(const QByteArray& rssi) {
    const double v = val(QString::fromLatin1(rssi));
    VcMeterLevel m;
    const long long first = round_half_even(v + 125);
    m.shown = round_half_even(static_cast<double>(first) * 1.25);
    // An idle scanner sends -999, its "no signal", not a level: the label rests at the
    // needle's zero rather than showing -1092. A weak signal below the scale still shows its
    // level.
    if (v <= -999) m.shown = 0;
    m.needle = static_cast<int>(m.shown < 0 ? 0 : (m.shown > 125 ? 125 : m.shown));
    return m;
}

QString xml_log_name(const QDateTime& now) {
    return QStringLiteral("xml_log_-%1-%2.txt").arg(now.date().day()).arg(now.time().hour());
}

void Check10_Click(VcWindowState& s) {
    s.analyze_page_visible = s.options.xml_support;
}

VcWindowState::VcWindowState(VcModel m) : model(m), sts_last_field(m == VcModel::Sds ? 40 : 28) {
    sts_line_flags.fill("0");
}

std::span<const VcReply> vc_replies(VcModel model) {
    using namespace poll_step;
    // The SDS window's information document goes to handle_information, part by part.
    static constexpr VcReply kSds[] = {
        {"STS", kStatus, sds_status},      {"GLG", kSdsActivity, sds_activity},
        {"MDL", kModel, sds_model},        {"SVC", kServiceTypes, service_types},
        {"FQK", kSdsFrequency, frequency},
    };
    static constexpr VcReply kBcd[] = {
        {"STS", kStatus, bcd_status},          {"GID", kBcdIdentity, bcd_identity},
        {"GLG", kBcdActivity, bcd_activity},   {"MDL", kModel, bcd_model},
        {"PWR", kBcdPower, bcd_power},         {"GSI", kInformation, bcd_information},
        {"SVC", kServiceTypes, service_types}, {"WIN", kBcdWindow, frequency},
    };
    if (model == VcModel::Sds) return kSds;
    return kBcd;
}

VcReplyEffects handle_reply(VcWindowState& s, int poll_step, const QByteArray& reply) {
    for (const VcReply& r : vc_replies(s.model))
        if (r.poll_step == poll_step) return r.handler(s, reply);
    return {};
}

VcReplyEffects handle_information(VcWindowState& s, const QByteArray& text, bool complete,
                                  const QDateTime& now) {
    VcReplyEffects e;
    if (!complete) return e;
    QByteArray prepared = prepared_document(time_of_day(now) + ": " + text);
    prepared.replace(',', ';');
    prepared.replace('\n', QByteArray());
    s.xml_text = prepared;
    if (s.options.xml_debug_log)
        e.logs << VcLogRecord{xml_log_name(now), prepared + "\r\n" + time_of_day(now) + " - " +
                                                     date_of(now) + "\r\n \r\n"};
    // The hit fields are read only from a whole document: a pass on a part would write "---"
    // names. They belong to a reception; the signal is the scanner's at any time.
    QString doc = decode_ansi(prepared);
    if (s.busy) read_document(s, doc);
    read_meter(s, doc);
    return e;
}
