#pragma once
// Pure value helpers shared by the list-file writer and the value checks: the fixed-layout
// number text, the two cleaners of names and talkgroup IDs written to the scanner's files,
// and the packed degree-minute-second positions turned into decimal degrees.

#include <QString>
#include <optional>

// The text as a fixed-layout number of at most width + 1 characters: leading blanks and
// zeros go, "." is appended when there is none, zeros are put in front until the "." stands
// at the 1-based position point and appended up to width + 1 characters; what lies beyond
// is cut, never rounded ("146.52", 10, 5 gives "0146.520000"). A leading "-" stays in front
// of the zeros ("-5", 6, 4 gives "-05.000"). padded, when given, receives the text before
// that cut.
QString format_fixed_number(const QString& text, int width, int point, QString* padded = nullptr);

// A name fit for the scanner's files: "" gives default_text; otherwise the first 64
// characters without the code-page characters 1 to 20 and 127 to 255 (and without any
// character the code page cannot hold). The result may be empty.
QString limit_name(const QString& text, const QString& default_text);
// A name as the list-file writer puts it back: "" gives default_text; otherwise the first 64
// characters without the code-page characters 1 to 20, which would break the record. Letters
// of the code page's upper half stay: a name read from a file is written back as read, and
// limit_name belongs where a name is typed or imported.
QString limit_written_name(const QString& text, const QString& default_text);

// A talkgroup ID reduced to digits, "*", "-" and "i": control characters, blanks and
// ! " # $ % & ' ( ) go first, then a leading "I" becomes "i", then every other character goes.
QString clean_tgid(const QString& text);

// A packed position ("40123456N", "074002124W") in decimal degrees ("40.209600"): flag 0
// reads a latitude (8 characters, "S" is south), any other flag a longitude (9 characters,
// "W" is west, for flag 1 only). Every text gives some result; "" gives "0".
QString dms_to_decimal(const QString& text, int flag);
// A dotted position ("401234.56" = 40 degrees 12 minutes 34.56 seconds) in decimal degrees.
QString dotted_dms_to_decimal(const QString& text);
// A typed latitude held inside -90..90 by its leading number: "95.5" gives "90", "-100"
// "-90"; anything inside, or with no number, comes back unchanged; "" stays "".
QString clamp_latitude(const QString& text);
// The same inside -180..180.
QString clamp_longitude(const QString& text);
// Decimal degrees in the packed form: mode 2 a latitude ("40300000N", degrees without leading
// zeros), mode 3 a longitude ("074002124W"). The seconds are not carried into the minutes
// ("40.3" gives "40176000N"). 0, "" and a text that is not as a whole a plain decimal number
// give "".
QString decimal_to_dms(const QString& value, int mode);
QString decimal_to_dms(double value, int mode);
// True when the text, blanks around it aside, is an optional sign and digits with at most one
// "." and nothing else.
bool is_decimal_text(const QString& text);
// True for a packed latitude (flag 0: 7 or 8 digits and "N" or "S") or longitude (flag 1: 9
// digits and "E" or "W"): the form the location editor keeps, which files must not receive.
bool is_packed_position(const QString& text, int flag);

// A decimal number (blanks around it aside, an optional "-", digits and at most one ".") from
// lowest to highest; nullopt for anything else, an empty text included.
std::optional<double> decimal_within(const QString& text, double lowest, double highest);
// Decimal degrees as a number in range (-90..90 latitude, -180..180 longitude); nullopt for
// anything else, an empty text included.
std::optional<double> decimal_degrees(const QString& text, bool longitude);

// The packed form of decimal degrees: two (latitude) or three (longitude) digits of degrees,
// two of minutes, the seconds in hundredths, then the hemisphere letter. "" for 0, an empty
// text or a text that is no position in range.
QString decimal_to_packed(const QString& decimal, bool longitude);
