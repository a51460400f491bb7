#pragma once
// Whether a cell's text is one of the values its column allows. Each checker trims blanks at
// both ends, ignores letter case and compares whole texts ("01" is not "1", "+1" not "1");
// an empty text is never allowed. The caller's text is left alone.

#include <QString>

#include "vocabulary/squelch_modes.h"

bool check_mode(const QString& text);           // "Mode"
bool check_sq_mode(const QString& text);        // "SQ Mode": every mode its option list offers
bool check_on_off(const QString& text);         // "Attenuator", "Priority"
bool check_delay_time(const QString& text);     // "Delay Time"
bool check_volume_offset(const QString& text);  // "Volume Offset" (not "0")
bool check_alert_tone(const QString& text);     // "Alert Tone" (not "Off")
bool check_alert_level(const QString& text);    // "Alert Level" (not "Auto")
bool check_alert_light(const QString& text);    // "Alert Light" (not "Off")
bool check_alert_pattern(const QString& text);  // "Alert Pattern"
bool check_audio_type(const QString& text);     // "AudioType"

// The kind of a squelch code.
enum ToneKind : int {
    kToneNone = -1,  // empty, or no squelch code
    kToneCtcss = 1,  // a CTCSS tone of the tone table (also without its decimal), or "Search"
    kToneDcs = 2,    // a DCS code of the code table, compared by value ("23" is "023")
    kToneNac = 3,    // a hexadecimal NAC from 0 to 1000 hex
};

// text loses its blanks at both ends; "Search" is recognised in any letter case and written
// "Search", a tone typed without its decimal ("67") becomes the table's text ("67.0"), and a
// text read as a NAC becomes its cleaned hexadecimal form ("f2a" becomes "F2A").
ToneKind classify_tone(QString& text);

// The squelch mode of a code's kind: "CTCSS", "DCS" or "P25"; "" for kToneNone.
QString squelch_mode_of_kind(ToneKind kind);

// The squelch mode a row needs once code is chosen for it: `offered`, the mode whose list or
// series offered the code, when that takes it; else the row's own mode (in its list spelling)
// when that takes it; else the mode of the kind the code is by itself (squelch_mode_of_code,
// "CTCSS" for "Search"), as the list writer reads it. When none does, or the code is empty, the
// row's mode as given. "Search" keeps a row's own mode that has it.
QString squelch_mode_for(const QString& mode, const QString& code, const QString& offered = {});
