// The scanner's replies, as the fuzz corpus of the windows' reply handling keeps them: the
// first byte chooses the window, whether the scanner receives and the poll step the reply
// answers; the rest is the reply. Each is handled as the window's link hands it over, and the
// record keeps the effects, the window's fields it filled (hit fields, display fields, labels
// and diagnostics) and the hit log's lines of every kind made of them.

#include <QDateTime>

#include "outputs.h"
#include "platform/ansi_codec.h"
#include "vc/link/reply_handlers.h"
#include "vc/log/hit_line.h"
#include "vc/log/log_inputs.h"
#include "workspace.h"

namespace {

// Pairs a field's name with a pointer to the member, so that one loop can write all hit fields of
// a given state. The text type is a parameter because HitFields is itself a template over it.
template <typename Text>
struct NamedHitField {
    const char* name;
    Text HitFields<Text>::*field;
};

// Uses the parameter Text of the table below and so works only inside it. The member's name
// doubles as the name in the record.
#define HIT(x) \
    { #x, &HitFields < Text> ::x }
// The size is fixed by hand at the 34 entries. One entry more would not compile, but one fewer
// would compile and leave a last element with a null name and a null member pointer, so the number
// has to change with the list.
template <typename Text>
const std::array<NamedHitField<Text>, 34> kHitFields = {{
    HIT(talkgroup_id),
    HIT(frequency),
    HIT(system_name),
    HIT(department_name),
    HIT(channel_name),
    HIT(squelch_tone),
    HIT(modulation),
    HIT(nac),
    HIT(unit_id),
    HIT(channel_index),
    HIT(detected_tone),
    HIT(rec_slot),
    HIT(rssi),
    HIT(mode),
    HIT(screen),
    HIT(system_type),
    HIT(scan_mode),
    HIT(scan_screen),
    HIT(list_name),
    HIT(list_type),
    HIT(list_quick_key),
    HIT(system_quick_key),
    HIT(department_quick_key),
    HIT(site_quick_key),
    HIT(name_tag),
    HIT(set_slot),
    HIT(extra_rec_slot),
    HIT(unit_name),
    HIT(extra_unit_id),
    HIT(site_index),
    HIT(system_index),
    HIT(rfss_id),
    HIT(wacn),
    HIT(service_type),
}};
#undef HIT

// An empty value leaves no line, so a field that appears in the record is one that holds text. The
// bytes are decoded from the ANSI code page before they are written.
void text_field(Outputs& out, const QString& name, const QByteArray& value) {
    if (!value.isEmpty()) out.field(name, decode_ansi(value));
}

void effects_outputs(const VcReplyEffects& e, Outputs& out) {
    text_field(out, QStringLiteral("port output"), e.port_output);
    // Written for each reply even when no timer is touched, whereas the port output and the
    // caption appear only when there is one.
    out.field(QStringLiteral("timers"),
              QStringLiteral("busydelay start %1 stop %2, delaylog stop %3, "
                             "timer16 start %4, refuse %5")
                  .arg(e.start_busydelay)
                  .arg(e.stop_busydelay)
                  .arg(e.stop_delaylog)
                  .arg(e.start_timer16)
                  .arg(e.refuse));
    if (!e.caption.isEmpty()) out.field(QStringLiteral("caption"), e.caption);
    for (const VcLogRecord& r : e.logs) out.bytes(QStringLiteral("log ") + r.file_name, r.bytes);
}

// Writes the state as it stands after all handling, so it can't tell which reply or call set a
// field. It changes nothing in it.
void state_outputs(const VcWindowState& s, Outputs& out) {
    for (const auto& [name, field] : kHitFields<QByteArray>)
        text_field(out, QStringLiteral("hit ") + QLatin1String(name), s.ldat.*field);
    for (int i = 0; i < display_field::kCount; ++i)
        text_field(out, QStringLiteral("display %1").arg(i),
                   s.display_fields()[display_field::reply_field(i)]);
    for (std::size_t i = 0; i < s.mini_view_lines().size(); ++i)
        text_field(out, QStringLiteral("mini view %1").arg(i), s.mini_view_lines()[i]);
    QByteArray flags;
    // An empty flag becomes "-" so that each line keeps its position: empty, "1", empty gives
    // "-1-".
    for (const QByteArray& f : s.sts_line_flags) flags += f.isEmpty() ? QByteArray("-") : f;
    out.field(QStringLiteral("line flags"), QString::fromLatin1(flags));
    // The values follow the order of the names between the slashes; a value added to one has to be
    // added to the other.
    out.numbers(QStringLiteral("line width / last field / layout / unread"),
                {s.line_width, s.sts_last_field, s.layout_shown, s.unread_status_replies});
    out.numbers(QStringLiteral("busy / mini busy / signal / meter"),
                {s.busy, s.mini_busy, s.signal_level, s.meter_level});
    // The members are references, so the table copies no text and is valid only as long as s.
    const struct {
        const char* name;
        const QByteArray& value;
    } texts[] = {{"model", s.model_name},
                 {"freq", s.lbl_freq},
                 {"id", s.lbl_id},
                 {"mode", s.lbl_mode},
                 {"uid", s.lbl_uid},
                 {"cc 0", s.ccdata[0]},
                 {"cc 1", s.ccdata[1]},
                 {"xml text", s.xml_text},
                 {"xmls", s.xmls},
                 {"xmld", s.xmld},
                 {"xmlc", s.xmlc},
                 {"label16", s.looked_up_value},
                 {"label20", s.signal_text},
                 {"meter tip", s.meter_tool_tip},
                 {"text1", s.poll_step_text},
                 {"text2", s.last_status_reply},
                 {"text3", s.last_gid_reply},
                 {"text4", s.last_activity_reply},
                 {"text15", s.last_service_reply}};
    for (const auto& t : texts) text_field(out, QLatin1String(t.name), t.value);
    for (std::size_t i = 0; i < s.status_fields.size(); ++i)
        text_field(out, QStringLiteral("text6 %1").arg(i), s.status_fields[i]);
    QString colours;
    // The colours' numbers are run together without a separator, one after the other in the order
    // of the array.
    for (const VcServiceColour c : s.service_colours) colours += QString::number(int(c));
    out.field(QStringLiteral("service colours"), colours);
    out.numbers(QStringLiteral("port controls / marker keys / analyse page"),
                {s.port_controls_visible, s.marker_keys_visible, s.analyze_page_visible});
    if (s.model_refused) out.field(QStringLiteral("refused"), s.refusal_message);
}

// What the window copies for its hit logger, as it copies it after each reply.
VcLogInputs log_inputs(const VcWindowState& s) {
    VcLogInputs in;
    // The window's fields are bytes and the logger's are text, so each pair goes through the ANSI
    // decoding. The display fields and labels below are turned in the same way.
    each_hit_field([](QString& to, const QByteArray& from) { to = decode_ansi(from); }, in.ldat,
                   s.ldat);
    for (int i = 0; i < 2; ++i) in.ccdata[i] = decode_ansi(s.ccdata[i]);
    for (int i = 0; i < display_field::kCount; ++i) {
        const DisplayField f = display_field::reply_field(i);
        in.display_fields[f] = decode_ansi(s.display_fields()[f]);
    }
    in.busy = s.busy;
    in.lbl_freq = decode_ansi(s.lbl_freq);
    in.signal = QString::number(s.signal_level);
    return in;
}

// The two models have separate line builders and sets of kinds; the SDS branch returns before the
// BCD one. The hit count and the time are fixed by the walk, so only the state can change the
// lines.
void hit_line_outputs(const VcWindowState& s, const QDateTime& now, Outputs& out) {
    const VcLogInputs in = log_inputs(s);
    const QString hitcount = QStringLiteral("1");
    if (s.model == VcModel::Sds) {
        // With every choice on, the extra information is as full as the state allows. It is made
        // once and passed to each kind of line.
        ExtraInfoChoices all;
        all.fill(true);
        const QString extra = sds_extra_info(in, all);
        out.field(QStringLiteral("extra info"), extra);
        // The lines are labelled by the enum's number, so reordering HitKind changes the labels in
        // the record.
        for (const HitKind k :
             {HitKind::Log, HitKind::Slot, HitKind::Sub, HitKind::Uid, HitKind::ToneOut})
            out.field(QStringLiteral("hit line %1").arg(int(k)),
                      sds_hit_line(k, in, extra, hitcount, now));
        return;
    }
    for (const HitKind k : {HitKind::Log, HitKind::Cc, HitKind::Nac, HitKind::Sub, HitKind::Uid,
                            HitKind::ToneOut, HitKind::ToneOut2})
        out.field(QStringLiteral("hit line %1").arg(int(k)), bcd_hit_line(k, in, hitcount, now));
}

void scanner_reply_outputs(const WalkFolders& folders, const QString& file, Outputs& out) {
    out.begin(QStringLiteral("replies"), file);
    const Workspace w(folders, out);
    const QByteArray bytes = file_bytes(folders.corpus + u'/' + file);
    // Without a first byte there is no window or step to choose, so an empty file leaves only its
    // heading.
    if (bytes.isEmpty()) return;
    // Read as unsigned, because a plain char may be signed and a byte from 128 up would then give
    // a negative step. The byte 14 has bit 0 clear and bit 1 set, so the window is SDS and busy,
    // and 14 >> 2 gives step 3.
    const auto pick = static_cast<unsigned char>(bytes[0]);
    const QByteArray reply = bytes.mid(1);
    VcWindowState s(pick & 1 ? VcModel::Bcd : VcModel::Sds);
    s.busy = (pick & 2) != 0;
    s.options.debug_log = true;
    s.options.xml_debug_log = true;
    // The upper six bits give 0 to 63, and the remainder brings them into the steps 0 to 10: the
    // byte 47 gives 11 and so step 0.
    const int step = (pick >> 2) % 11;
    out.field(QStringLiteral("window / busy / step"),
              QStringLiteral("%1 %2 %3")
                  .arg(s.model == VcModel::Sds ? "SDS" : "BCD")
                  .arg(s.busy)
                  .arg(step));
    // A fixed moment, as it goes into the hit lines and would otherwise differ on each run.
    const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
    effects_outputs(handle_reply(s, step, reply), out);
    // An SDS reply is handled a second time on the same state, on top of what handle_reply left
    // there. The effects are written separately for the two calls, the state only once after both.
    // The test for the closing tag tells the handler whether the document's end is in this reply.
    if (s.model == VcModel::Sds) {
        out.line(QStringLiteral("-- as the scanner-information document"));
        effects_outputs(handle_information(s, reply, reply.contains("</ScannerInfo>"), now), out);
    }
    state_outputs(s, out);
    hit_line_outputs(s, now, out);
}

}  // namespace

void walk_vc_replies(const WalkFolders& folders, Outputs& out) {
    // No suffix is given, so every file of the corpus folder is taken, in name order.
    for (const QString& file : fixture_files(folders.corpus, QStringLiteral("vc_reply_handling")))
        scanner_reply_outputs(folders, file, out);
}

// The order here is the order of the record: the web service's replies, with the trunked view at
// their end, then the scanner's.
void walk_replies(const WalkFolders& folders, Outputs& out) {
    walk_rr_replies(folders, out);
    walk_vc_replies(folders, out);
}
