#pragma once
// Frequencies, channel steps and offsets turned into the fixed-digit texts the program stores
// and compares: frequencies in MHz with six decimals ("146.520000"), steps in kHz and offsets
// in MHz with three ("12.500", "5.000"). "." is the decimal sign in and out, whatever the
// user's locale. The layout helper format_fixed_number lives in core/value_text.h.

#include <QString>

struct ListSettings;

// The frequency laid out with four integer digits and four decimals, cut, and two more
// decimals where the last two show a 3.125, 6.25 or 8.33 kHz channel ("118.0083" gives
// "0118.008333"). padded, when given, receives the layout before its cut.
QString complete_freq_digits(const QString& text, QString* padded = nullptr);

// The normalised frequency, held to the band limits of p's region setting (option 22: "0" or
// empty US, "1" Euro, "2" Aus, anything else none) and to the channel rasters. A single ","
// without a "." is read as the decimal sign; other commas are dropped. An entry that
// cleans to nothing gives "" quietly; one that is no number or is zero gives "" and a beep.
// text receives the cleaned entry and then, when it is a number, its digit-completed form.
QString check_frequency(QString& text, const ListSettings& p);

// The step in kHz (at most 100, on the 2.5 or 3.125 kHz raster or else on 5 kHz), or "" for
// an empty entry or a step of 0. text receives the cleaned entry.
QString check_step(QString& text);

// The offset in MHz (at most 159.999, never signed), or "" for an empty entry. text receives
// the cleaned entry.
QString check_offset(QString& text);
