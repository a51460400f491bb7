#pragma once
// The two values a file packs into one field: a channel's audio option (squelch mode and
// code) and a site frequency's colour code or RAN.

#include <QString>

struct Squelch {
    QString mode;  // "All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", or "" for a raw text
    QString code;
    bool operator==(const Squelch&) const = default;
};

// "TONE=C100.0" -> CTCSS "100.0"; a form the program does not model, or one whose code its
// mode does not take, keeps its text as the code with an empty mode, so it is written back
// unchanged.
Squelch read_audio_option(const QString& file_value);
// The code in its mode's form; a code its mode does not take in the form of its own kind, or
// not at all when it is of no kind the file has a form for.
QString write_audio_option(const Squelch& squelch);

struct ColourRan {
    QString colour_code;
    QString ran;
    bool operator==(const ColourRan&) const = default;
};

ColourRan read_colour_ran(const QString& file_value, const QString& system_type);
QString write_colour_ran(const ColourRan& value, const QString& system_type);
