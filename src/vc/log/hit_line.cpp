/*
 * Turns the current scanner inputs into the text of one hit line. The two line builders choose a
 * field list by the kind of hit, fill it from the inputs and pass it to join_hit_fields, which
 * cleans the fields and joins them. Nothing is remembered between calls, and the time comes from
 * the caller. The position of a field is its meaning: the hit logger splits the line at its commas
 * again and picks cells by column, so a field without a value still needs its empty place.
 */
#include "vc/log/hit_line.h"

#include <QLocale>
#include <QRegularExpression>

#include "platform/numbers.h"
#include "vocabulary/tone_tables.h"

using display_field::line_text;

namespace {

// The hit fields that lines of every kind carry.
struct HitNames {
    // Binds references to the inputs instead of copying them, so an object of this type must not
    // outlive the VcLogInputs it was made from.
    explicit HitNames(const VcLogInputs& in)
        : frequency(in.ldat.frequency),
          talkgroup(in.ldat.talkgroup_id),
          channel(in.ldat.channel_name),
          system(in.ldat.system_name),
          department(in.ldat.department_name),
          modulation(in.ldat.modulation) {}
    const QString& frequency;
    const QString& talkgroup;
    const QString& channel;
    const QString& system;
    const QString& department;
    const QString& modulation;
};

}  // namespace

// A long format such as "HH:mm:ss t" becomes "HH:mm:ss " by the replacement and "HH:mm:ss" by the
// trim.
QString hit_time_text(const QDateTime& now) {
    // The long form is the one that carries seconds; its time-zone part is left out.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Takes the blanks around the zone letters along; the single blank put in their place keeps
    // the neighbours apart when the zone stands in the middle of a format.
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return QLocale().toString(now.time(), format.trimmed());
}

QString hit_date_text(const QDateTime& now) {
    return QLocale().toString(now.date(), QLocale::ShortFormat);
}

// Empty fields keep their place, so "a", "" and "b" give "a,,b". Each replacement is one character
// for one, which leaves the length of a field unchanged: "Fire, North" becomes "Fire; North".
QString join_hit_fields(const QStringList& fields) {
    QStringList clean;
    clean.reserve(fields.size());
    // Taken by value because the field is changed below while the caller's list stays as it is.
    for (QString f : fields) {
        f.replace(u',', u';');
        // A line end, or any other control character (a glyph byte of the scanner's screen),
        // becomes a blank.
        for (QChar& c : f)
            if (c.unicode() < 32 || c.unicode() == 127) c = u' ';
        clean << f;
    }
    return clean.join(u',');
}

// A ticked choice whose field is empty still adds its separator: the values "P25" and "" give " -
// P25 - " and, after the cut, "P25 - ". With nothing ticked the text stays empty.
QString sds_extra_info(const VcLogInputs& in, const ExtraInfoChoices& choices) {
    QString text;
    for (int i = 0; i < kExtraInfoChoices; ++i)
        if (choices[size_t(i)])
            text += QStringLiteral(" - ") + in.ldat.*kExtraInfoFields<QString>[size_t(i)];
    if (text.startsWith(QStringLiteral(" - "))) text.remove(0, 3);
    return text;
}

// A line shorter than 13 characters is taken whole, and two empty lines leave just the separator.
QString tone_pair(const QString& a_line, const QString& b_line) {
    return a_line.left(13).trimmed() + QStringLiteral(" / ") + b_line.left(13).trimmed();
}

// The list for each kind must have fifteen entries in the same column order. Only the Log kind
// uses extra_info and hitcount; Slot and Sub put "-" in the count column, and Slot puts the
// receive slot where Log has the extra info.
QString sds_hit_line(HitKind kind, const VcLogInputs& in, const QString& extra_info,
                     const QString& hitcount, const QDateTime& now) {
    const auto& hf = in.ldat;
    const HitNames h(in);
    const QString &frequency = h.frequency, &talkgroup = h.talkgroup, &channel = h.channel;
    const QString &system = h.system, &department = h.department, &modulation = h.modulation;
    QStringList f(15);
    const QString time = hit_time_text(now);
    const QString date = hit_date_text(now);
    switch (kind) {
        case HitKind::Log:
            f = {
                "LOG",    frequency, talkgroup,  channel, hf.squelch_tone + u'-' + hf.detected_tone,
                hf.nac,   "",        extra_info, system,  department,
                hitcount, hf.rssi,   modulation, time,    date};
            break;
        case HitKind::Slot:
            f = {"Slot", frequency,  talkgroup, channel, "",         "",   "",  hf.rec_slot,
                 system, department, "-",       "",      modulation, time, date};
            break;
        case HitKind::Sub:
            f = {"SUB",  frequency,  talkgroup, channel, hf.detected_tone, "",   "",  "",
                 system, department, "-",       "",      modulation,       time, date};
            break;
        // A unit name that contains "UID:" is left out of the tag. Otherwise the channel
        // "Dispatch" and the unit name "Engine 5" give "Dispatch / Engine 5".
        case HitKind::Uid: {
            const QString tag = hf.unit_name.contains(QStringLiteral("UID:"))
                                    ? channel
                                    : channel + QStringLiteral(" / ") + hf.unit_name;
            f = {"UID",  frequency,  talkgroup, tag, "",         "",   hf.unit_id, "",
                 system, department, "",        "",  modulation, time, date};
            break;
        }
        // Takes the kinds without a case of their own. The tones go into the frequency column, and
        // the channel and talkgroup columns stay empty.
        default: {
            const QString tones =
                tone_pair(in.display_fields[line_text(10)], in.display_fields[line_text(11)]);
            f = {"T-OUT", tones, "", "", "", "", "", "Tone-Out", "", "", "", "", "", time, date};
            break;
        }
    }
    return join_hit_fields(f);
}

// A code from 0 to kToneCodeLast is replaced by its table text, and one outside that range keeps
// its own text. The dot then decides the letter: the text "100.0" becomes "C100.0" and "023"
// becomes "D023".
QString bcd_subtone_text(const QString& tone_code) {
    if (tone_code.isEmpty() || tone_code == u"0" || tone_code == u"None") return QString();
    const long long code = val_int(tone_code);
    QString text = tone_code;
    if (code >= 0 && code <= kToneCodeLast) {
        // Has to come before the lookup on the next line, which reads the table.
        build_tone_code_table();
        text = tone_code_text(ToneCode(code));
    }
    return (text.contains(u'.') ? QStringLiteral("C") : QStringLiteral("D")) + text;
}

// The comparison is exact in case, and any other text passes through unchanged. Callers can test
// for an empty result to learn that there is no NAC.
QString bcd_nac_text(const QString& nac) {
    if (nac == u"NONE" || nac == u"None" || nac == u"Off") return QString();
    return nac;
}

// Each list here must have fourteen entries, one fewer than in the other window, as there is no
// extra info column. The columns from the system name on therefore sit one place further left than
// in sds_hit_line.
QString bcd_hit_line(HitKind kind, const VcLogInputs& in, const QString& hitcount,
                     const QDateTime& now) {
    const auto& ld = in.ldat;
    const auto& sts = in.display_fields;
    const HitNames h(in);
    const QString &frequency = h.frequency, &talkgroup = h.talkgroup, &channel = h.channel;
    const QString &system = h.system, &department = h.department, &modulation = h.modulation;
    const QString time = hit_time_text(now);
    const QString date = hit_date_text(now);
    const QString nac = bcd_nac_text(ld.nac);
    QStringList f;
    switch (kind) {
        case HitKind::Log:
            // Only this kind falls back on lbl_freq, so a talkgroup hit without a frequency of its
            // own still shows one.
            f = {"LOG",      frequency.isEmpty() ? in.lbl_freq : frequency,
                 talkgroup,  channel,
                 "",         nac,
                 "",         system,
                 department, hitcount,
                 in.signal,  modulation,
                 time,       date};
            break;
        case HitKind::Cc:
            f = {"CC", in.ccdata[0], "", "Close Call", "",         "",   "",
                 "",   "",           "", in.signal,    modulation, time, date};
            break;
        case HitKind::Nac:
            f = {"NAC",  frequency,  talkgroup, channel,   "",         nac,  "",
                 system, department, "-",       in.signal, modulation, time, date};
            break;
        case HitKind::Sub:
            f = {"SUB",     frequency,  talkgroup, channel,    bcd_subtone_text(ld.squelch_tone),
                 "",        "",         system,    department, "-",
                 in.signal, modulation, time,      date};
            break;
        case HitKind::Uid:
            f = {"UID",  frequency,  talkgroup, channel,   "",         "",   ld.unit_id,
                 system, department, "",        in.signal, modulation, time, date};
            break;
        case HitKind::ToneOut2:
            // The "B" line supplies two fields: its first 13 characters are the tone, and the 12
            // characters from index 18 on fill the frequency column. A line of 18 characters or
            // fewer leaves that column empty. The tone pair moves to the channel column.
            f = {"T-OUT", sts[line_text(11)].mid(18, 12),
                 "",      tone_pair(sts[line_text(10)], sts[line_text(11)]),
                 "",      "",
                 "",      "Tone-Out",
                 "",      "",
                 "",      "",
                 time,    date};
            break;
        // In this layout the tone pair itself fills the frequency column.
        default:
            f = {"T-OUT", tone_pair(sts[line_text(5)], sts[line_text(6)]),
                 "",      "",
                 "",      "",
                 "",      "Tone-Out",
                 "",      "",
                 "",      "",
                 time,    date};
            break;
    }
    return join_hit_fields(f);
}
