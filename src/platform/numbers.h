#pragma once
// The program's values are decimal texts read leniently: "012" is 12, "" is 0, "12abc" is 12.
// None of these helpers looks at the user's locale: "." is the decimal sign everywhere.

#include <QString>
#include <QStringView>

// How leniently a text's leading number is read. The defaults are val()'s; the narrower
// readings (positions, tone codes, fill series, frequencies) name what they leave out, so
// every reading shares one scanner.
struct LeadingNumberRules {
    enum class Skip {
        BlanksTabsLineFeedsAnywhere,  // "1 2" is 12, "1\t2" is 12
        BlanksAnywhere,               // "1 2" is 12, a tab ends the number
        LeadingBlanks,                // "1 2" is 1
    };
    Skip skip = Skip::BlanksTabsLineFeedsAnywhere;
    bool exponent = true;      // "1E3" and "1D3" are 1000
    bool radix_prefix = true;  // "&H1F" is 31, "&O17" is 15
    QChar decimal_sign = u'.';
};

// The parts of a text's leading number, as the scanner found them (radix numbers aside).
struct LeadingNumber {
    QChar sign;                 // '+', '-' or null
    QString whole;              // the digits before the decimal sign
    QString fraction;           // the digits after it
    bool decimal_sign = false;  // a decimal sign was read, even with no digit after it
    QString exponent;           // "" or the exponent read, with its sign ("-3")
    QString rest;               // what follows the number, less any skipped characters
    bool has_digits() const { return !whole.isEmpty() || !fraction.isEmpty(); }
};

// Splits the number a text begins with: after the skipped characters an optional sign,
// digits, one decimal sign, more digits and, when the rules allow, an exponent (E or D).
LeadingNumber scan_leading_number(QStringView text, const LeadingNumberRules& rules = {});

// The value of a text's leading number read by the rules; 0 when the text starts with none.
double read_leading_number(QStringView text, const LeadingNumberRules& rules);

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped, then an
// optional sign, digits, one ".", more digits and an optional exponent (E or D); "&H" and
// "&O" introduce hexadecimal and octal numbers. 0 when the text starts with no number.
double val(QStringView text);

// Rounds to the nearest whole number, a tie to the even one (the rounding of the program's
// whole-number conversions).
long long round_half_even(double value);
// The same rounding to a number of decimals.
double round_half_even(double value, int decimals);

// val() rounded half to even and kept within [lo, hi].
long long val_int(QStringView text, long long lo = -2147483648LL, long long hi = 2147483647LL);

// Whole number with at least width digits, zero-padded after any sign ("007", "-005").
QString pad_number(long long value, int width);
// pad_number(value, width) appended to text, without a string of its own.
void append_padded_number(QString& text, long long value, int width);
// Fixed number of decimals with "." ("146.520000").
QString format_fixed(double value, int decimals);

// Every stored measure of the program is in twips; the screen shows 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;
int twips_to_pixels(int twips);
int pixels_to_twips(int pixels);
