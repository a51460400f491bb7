#pragma once
// The two values a file packs into one field: a channel's audio option (squelch mode and
// code) and a site frequency's colour code or RAN.

#include <QString>
#include <optional>

#include "core/squelch_code.h"

struct Squelch {
    QString mode;  // "All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", "dPMR", or ""
    SquelchCode code;
    bool operator==(const Squelch&) const = default;
};

// "TONE=C100.0" -> CTCSS, the CTCSS tone "100.0"; "NAC=660" -> P25, the NAC "660"; "" -> All,
// no code. A form the program does not model, or one whose code its kind does not take, is a
// raw text under no mode, written back unchanged.
Squelch read_audio_option(const QString& file_value);
// The one rule for the file's form of a row's squelch code: the form of the code's kind
// ("TONE=C", "TONE=D", "NAC=", "ColorCode=", "RAN=", "Area="), a raw text as it was read, a
// search "TONE=Srch" or "NAC=Srch" by the row's mode (under "DMR" and "All" nothing). nullopt when
// the code cannot be written as the row shows it: its kind is not one the row's mode holds
// (squelch_mode_holds), it has no kind, its text is none of its kind's codes (an imported
// "23" of the tone column, a DCS code of two digits), or the file has no form for it (a dPMR
// code).
std::optional<QString> audio_option_form(const Squelch& squelch);
// Why audio_option_form gives nothing for squelch, as a save names it; "" when it gives a form.
QString squelch_fault(const Squelch& squelch);

struct ColourRan {
    QString colour_code;
    QString ran;
    bool operator==(const ColourRan&) const = default;
};

ColourRan read_colour_ran(const QString& file_value, const QString& system_type);
QString write_colour_ran(const ColourRan& value, const QString& system_type);
