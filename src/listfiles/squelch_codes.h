#pragma once
// The two values a file packs into one field: a channel's audio option (squelch mode and
// code) and a site frequency's colour code or RAN.

#include <QString>
#include <optional>

struct Squelch {
    QString mode;  // "All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", or "" for a raw text
    QString code;
    bool operator==(const Squelch&) const = default;
};

// "TONE=C100.0" -> CTCSS "100.0"; a form the program does not model, or one whose code its
// mode does not take, keeps its text as the code with an empty mode, so it is written back
// unchanged.
Squelch read_audio_option(const QString& file_value);
// The one rule for the file's form of a squelch code, whatever set the row's mode and code:
// the mode's form when the mode takes the code and the file has a form for the mode; else the
// form of the kind the code is by itself (squelch_mode_of_code), so a code keeps its meaning
// under a mode changed after it was set; a search under no mode or a tone mode is "TONE=Srch",
// under "All" or "DMR" nothing. nullopt when the file has no form for the code: a dPMR code,
// a search under a mode without one, a code no mode takes or one that could be of more than
// one kind. A row the reader left without a mode keeps its raw text.
std::optional<QString> audio_option_form(const Squelch& squelch);
// audio_option_form, or "" where it has none; a save asks audio_option_form first and says
// so instead of writing that.
QString write_audio_option(const Squelch& squelch);

struct ColourRan {
    QString colour_code;
    QString ran;
    bool operator==(const ColourRan&) const = default;
};

ColourRan read_colour_ran(const QString& file_value, const QString& system_type);
QString write_colour_ran(const ColourRan& value, const QString& system_type);
