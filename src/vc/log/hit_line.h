#pragma once
// The hit line: one comma-separated line per logged hit, appended to the CSV hit log and split
// into a row of the log table. The SDS window's lines have fifteen fields, the BCDx36HP
// window's fourteen. A field never carries a comma or a control character of its own (a comma
// becomes ";", a line end or a glyph byte below 32 a blank), so a name cannot shift the
// columns of the log, the grid or the export, nor show a box.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

#include "vc/log/log_inputs.h"

enum class HitKind {
    Log,       // "LOG": a channel or talkgroup hit
    Slot,      // "Slot": a DMR receive slot (SDS)
    Sub,       // "SUB": a detected or programmed subaudio tone
    Uid,       // "UID": a unit ID
    ToneOut,   // "T-OUT": a tone-out page (the BCDx36HP window's first layout)
    ToneOut2,  // "T-OUT" of the BCDx36HP window's second layout
    Cc,        // "CC": a close call (BCDx36HP)
    Nac,       // "NAC": a P25 NAC (BCDx36HP)
};

// The Time and Date fields: the default locale's time with seconds and its short date.
QString hit_time_text(const QDateTime& now);
QString hit_date_text(const QDateTime& now);
// Joins the fields with ",", each field's own commas made ";" and line ends blanks.
QString join_hit_fields(const QStringList& fields);

// The SDS window's Extra Info choices "System Type" to "Service Type".
inline constexpr int kExtraInfoChoices = 19;
using ExtraInfoChoices = std::array<bool, kExtraInfoChoices>;
// " - " and hit field 17 + i for every ticked choice i, without the leading " - ".
QString sds_extra_info(const VcLogInputs& in, const ExtraInfoChoices& choices);
// "A" tone text " / " "B" tone text: the first 13 characters of each line, trimmed.
QString tone_pair(const QString& a_line, const QString& b_line);
// The SDS window's line of a kind (Log, Slot, Sub, Uid or ToneOut).
QString sds_hit_line(HitKind kind, const VcLogInputs& in, const QString& extra_info,
                     const QString& hitcount, const QDateTime& now);

// The BCDx36HP window's subtone text of a tone code: "" for none, else "C" and the CTCSS tone
// or "D" and the DCS code.
QString bcd_subtone_text(const QString& tone_code);
// The NAC text: "" when the scanner reports none.
QString bcd_nac_text(const QString& nac);
// The BCDx36HP window's line of a kind (Log, Cc, Nac, Sub, Uid, ToneOut or ToneOut2).
QString bcd_hit_line(HitKind kind, const VcLogInputs& in, const QString& hitcount,
                     const QDateTime& now);
