#pragma once
// Number texts: hexadecimal values, the locale's decimal sign, keeping a number text inside a
// range, and picking frequencies out of pasted text.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

struct HexNumber {
    enum class Kind {
        Number,   // value holds the number
        Empty,    // "SRCH" and "NONEERR": the scanner's words for "no number"
        Invalid,  // a character is no hexadecimal digit; callers keep their previous value
    };
    Kind kind = Kind::Invalid;
    double value = 0;
};

// The value of a hexadecimal text, any letter case; "" is 0. A blank is no digit either.
HexNumber hex_to_number(const QString& text);

// True when the user's locale writes decimals with a comma.
bool uses_decimal_comma();

// Forces a number text into [lowest, highest]. An empty text gives the default and stays
// empty. Otherwise the text becomes the shortest decimal text of its leading number (decimal
// sign as the locale writes it), then lowest when below it, then highest when above it; the
// caller's text receives the result, which is also returned.
QString clamp_number_text(QString& text, std::int16_t lowest, std::int32_t highest,
                          std::int16_t default_value);

// The value checks live above this layer, so the frequency checker comes in from the caller:
// it normalises a frequency text, or gives "" for a text that is no valid frequency.
using FrequencyChecker = std::function<QString(const QString&)>;

// The frequencies found in any text (a web page, a spreadsheet, a document), in order, each
// as the checker formats it and each value once. Tokens without "." and values of 25 or less
// are left out. A value equal to one of ctcss_tones is left out too where it follows another
// frequency on its line, so that the tone column of a pasted table does not stay; the first
// frequency of a line, one standing alone included, stays whatever its value. Callers pass
// the CTCSS tone texts 1 to 50 of the tone table.
QStringList freq_list_from_text(const QString& text, const FrequencyChecker& check_frequency,
                                const QStringList& ctcss_tones);
