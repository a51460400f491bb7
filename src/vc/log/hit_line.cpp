#include "vc/log/hit_line.h"

#include <QLocale>
#include <QRegularExpression>

#include "platform/numbers.h"
#include "vocabulary/tone_tables.h"

QString hit_time_text(const QDateTime& now) {
    // The long form is the one that carries seconds; its time-zone part is left out.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return QLocale().toString(now.time(), format.trimmed());
}

QString hit_date_text(const QDateTime& now) {
    return QLocale().toString(now.date(), QLocale::ShortFormat);
}

QString join_hit_fields(const QStringList& fields) {
    QStringList clean;
    clean.reserve(fields.size());
    for (QString f : fields) {
        f.replace(u',', u';');
        f.replace(u'\r', u' ');
        f.replace(u'\n', u' ');
        clean << f;
    }
    return clean.join(u',');
}

QString sds_extra_info(const VcLogInputs& in, const ExtraInfoChoices& choices) {
    QString text;
    for (int i = 0; i < kExtraInfoChoices; ++i)
        if (choices[size_t(i)]) text += QStringLiteral(" - ") + in.ldat[size_t(17 + i)];
    if (text.startsWith(QStringLiteral(" - "))) text.remove(0, 3);
    return text;
}

QString tone_pair(const QString& a_line, const QString& b_line) {
    return a_line.left(13).trimmed() + QStringLiteral(" / ") + b_line.left(13).trimmed();
}

QString sds_hit_line(HitKind kind, const VcLogInputs& in, const QString& extra_info,
                     const QString& hitcount, const QDateTime& now) {
    const auto& hf = in.ldat;
    QStringList f(15);
    const QString time = hit_time_text(now);
    const QString date = hit_date_text(now);
    switch (kind) {
        case HitKind::Log:
            f = {"LOG",    hf[1],  hf[0],      hf[4], hf[6] + u'-' + hf[12],
                 hf[8],    "",     extra_info, hf[2], hf[3],
                 hitcount, hf[14], hf[7],      time,  date};
            break;
        case HitKind::Slot:
            f = {"Slot", hf[1], hf[0], hf[4], "",    "",   "",  hf[13],
                 hf[2],  hf[3], "-",   "",    hf[7], time, date};
            break;
        case HitKind::Sub:
            f = {"SUB", hf[1], hf[0], hf[4], hf[12], "",   "",  "",
                 hf[2], hf[3], "-",   "",    hf[7],  time, date};
            break;
        case HitKind::Uid: {
            const QString tag = hf[29].contains(QStringLiteral("UID:"))
                                    ? hf[4]
                                    : hf[4] + QStringLiteral(" / ") + hf[29];
            f = {"UID", hf[1], hf[0], tag, "",    "",   hf[9], "",
                 hf[2], hf[3], "",    "",  hf[7], time, date};
            break;
        }
        default: {
            const QString tones = tone_pair(in.display_fields[20], in.display_fields[22]);
            f = {"T-OUT", tones, "", "", "", "", "", "Tone-Out", "", "", "", "", "", time, date};
            break;
        }
    }
    return join_hit_fields(f);
}

QString bcd_subtone_text(const QString& tone_code) {
    if (tone_code.isEmpty() || tone_code == u"0" || tone_code == u"None") return QString();
    const long long code = val_int(tone_code);
    QString text = tone_code;
    if (code >= 0 && code <= kToneCodeLast) {
        build_tone_code_table();
        text = tone_code_text(ToneCode(code));
    }
    return (text.contains(u'.') ? QStringLiteral("C") : QStringLiteral("D")) + text;
}

QString bcd_nac_text(const QString& nac) {
    if (nac == u"NONE" || nac == u"None" || nac == u"Off") return QString();
    return nac;
}

QString bcd_hit_line(HitKind kind, const VcLogInputs& in, const QString& hitcount,
                     const QDateTime& now) {
    const auto& ld = in.ldat;
    const auto& sts = in.display_fields;
    const QString time = hit_time_text(now);
    const QString date = hit_date_text(now);
    const QString nac = bcd_nac_text(ld[8]);
    QStringList f;
    switch (kind) {
        case HitKind::Log:
            f = {"LOG",     ld[1].isEmpty() ? in.lbl_freq : ld[1],
                 ld[0],     ld[4],
                 "",        nac,
                 "",        ld[2],
                 ld[3],     hitcount,
                 in.signal, ld[7],
                 time,      date};
            break;
        case HitKind::Cc:
            f = {"CC", in.ccdata[0], "", "Close Call", "",    "",   "",
                 "",   "",           "", in.signal,    ld[7], time, date};
            break;
        case HitKind::Nac:
            f = {"NAC", ld[1], ld[0], ld[4],     "",    nac,  "",
                 ld[2], ld[3], "-",   in.signal, ld[7], time, date};
            break;
        case HitKind::Sub:
            f = {"SUB",     ld[1], ld[0], ld[4], bcd_subtone_text(ld[6]), "", "", ld[2], ld[3], "-",
                 in.signal, ld[7], time,  date};
            break;
        case HitKind::Uid:
            f = {"UID", ld[1], ld[0], ld[4],     "",    "",   ld[9],
                 ld[2], ld[3], "",    in.signal, ld[7], time, date};
            break;
        case HitKind::ToneOut2:
            f = {"T-OUT", sts[22].mid(18, 12),
                 "",      tone_pair(sts[20], sts[22]),
                 "",      "",
                 "",      "Tone-Out",
                 "",      "",
                 "",      "",
                 time,    date};
            break;
        default:
            f = {"T-OUT", tone_pair(sts[10], sts[12]),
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
