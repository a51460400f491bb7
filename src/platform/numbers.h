#pragma once
// The program's values are decimal texts read leniently: "012" is 12, "" is 0, "12abc" is 12.
// None of these helpers looks at the user's locale: "." is the decimal sign everywhere.

#include <QString>
#include <QStringView>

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
// Fixed number of decimals with "." ("146.520000").
QString format_fixed(double value, int decimals);

// Every stored measure of the program is in twips; the screen shows 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;
int twips_to_pixels(int twips);
int pixels_to_twips(int pixels);
