/*
 * Checks the functions that bring numbers, names and positions into the exact text a field
 * expects, mostly with tables of inputs and results. Positions have two forms: signed decimal
 * degrees, and a packed form of degrees, minutes, seconds and hundredths that ends in the
 * hemisphere's letter. Reading takes flag 0 for latitude and 1 for longitude, while writing takes
 * mode 2 and mode 3 for the same two. The conversions undo each other only to the hundredth of a
 * second that the packed form holds.
 */
#include "core/value_text.h"

#include <gtest/gtest.h>

namespace {

// The point stands at place `point`, counted from 1, and `width` counts the characters without it.
// With width 8 and point 5, "146.52" gets four places before the point and four after:
// "0146.5200". A minus sign takes one of the places in front. `padded` is the text before the cut
// to width, so it can keep more decimals than `result`.
struct FixedCase {
    const char* text;
    int width;
    int point;
    const char* result;
    const char* padded;
};

TEST(ValueTextTest, FixedNumberLayout) {
    const FixedCase cases[] = {
        {"146.52", 10, 5, "0146.520000", "0146.520000"},
        {"146.52", 8, 5, "0146.5200", "0146.5200"},
        {"146.52499", 8, 5, "0146.5249", "0146.52499"},  // cut, never rounded
        {"12.5", 6, 4, "012.500", "012.500"},
        {" 406.0125", 9, 5, "0406.01250", "0406.01250"},
        {"0851.006250", 8, 5, "0851.0062", "0851.006250"},
        {"29.7", 8, 5, "0029.7000", "0029.7000"},
        {"0.5", 8, 5, "0000.5000", "0000.5000"},  // the zero before the point goes too
        {"", 8, 5, "0000.0000", "0000.0000"},
        {"10306", 9, 5, "10306.0000", "10306.0000"},  // a long integer part costs decimals
        {"-5", 6, 4, "-05.000", "-05.000"},           // the sign stays in front
        {" -007.5", 6, 4, "-07.500", "-07.500"},
        {"-146.52", 10, 5, "-146.520000", "-146.520000"},
    };
    for (const auto& c : cases) {
        QString padded;
        EXPECT_EQ(format_fixed_number(c.text, c.width, c.point, &padded), c.result) << c.text;
        EXPECT_EQ(padded, c.padded) << c.text;
    }
}

TEST(ValueTextTest, LimitName) {
    EXPECT_EQ(limit_name("", "Group"), "Group");
    EXPECT_EQ(limit_name("   ", "Group"), "   ");
    EXPECT_EQ(limit_name(QString(70, u'a'), "x"), QString(64, u'a'));
    // The cut comes first, then the removals: the result may end up shorter than 64.
    EXPECT_EQ(limit_name(QString(60, u'a') + QString::fromUtf8("\u00e9\u20acbcdef"), "x"),
              QString(60, u'a') + "bc");
    EXPECT_EQ(limit_name(QString::fromUtf8("Caf\u00e9\t\x14 Bar~\x7f"), "x"), "Caf Bar~");
    EXPECT_EQ(limit_name(QString::fromUtf8("\u00e9"), "Group"), "");  // only "" gives the default
    EXPECT_EQ(limit_name(QString::fromUtf8("\u4e2dA"), ""), "A");     // no byte in the code page
}

TEST(ValueTextTest, LimitWrittenNameKeepsTheCodePagesLetters) {
    EXPECT_EQ(limit_written_name("", "Group"), "Group");
    EXPECT_EQ(
        limit_written_name(QString::fromUtf8("\u00c9quipe Montr\u00e9al \u20ac\u00ab\u00bb"), "x"),
        QString::fromUtf8("\u00c9quipe Montr\u00e9al \u20ac\u00ab\u00bb"));
    // What would break the record still goes, and the length limit stays.
    EXPECT_EQ(limit_written_name(QString::fromUtf8("Stra\u00dfe\t\x14 S\u00fcd"), "x"),
              QString::fromUtf8("Stra\u00dfe S\u00fcd"));
    EXPECT_EQ(limit_written_name(QString(70, QChar(0xe9)), "x"), QString(64, QChar(0xe9)));
}

TEST(ValueTextTest, CleanTgid) {
    const std::pair<const char*, const char*> cases[] = {
        {"I1234", "i1234"},    {"12I34", "1234"},      {"+I12", "12"},     {" I12", "i12"},
        {"1,234", "1234"},     {"01-2345", "01-2345"}, {"*12i*", "*12i*"}, {"ABCxyz", ""},
        {"12.5/3:4", "12534"}, {"(100) talk", "100"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(clean_tgid(in), out) << in;
}

TEST(ValueTextTest, PackedPositionsInDecimalDegrees) {
    // The digits are read from the right: four for seconds with hundredths, two for minutes, the
    // rest degrees. "40123456N" is 40 + 12/60 + 34.56/3600 = 40.2096. Only a capital S with flag 0
    // or a capital W with flag 1 makes the result negative. The sign is put before the finished
    // text, so a zero position in the west reads "-0".
    const std::tuple<const char*, int, const char*> cases[] = {
        {"40123456N", 0, "40.209600"},
        {"40123456S", 0, "-40.209600"},
        {"40123456S", 1, "40.209600"},
        {"074003600W", 1, "-74.010000"},
        {"122300000W", 1, "-122.500000"},
        {"074003600w", 1, "74.010000"},
        {"5300000N", 0, "5.500000"},
        {"0491806S", 0, "-0.821683"},
        {"00000000N", 0, "0"},
        {"000000000W", 1, "-0"},
        {"", 0, "0"},
        {"40.123456", 0, "0.000111"},
        {"40172556N", 0, "40.290433"},
    };
    for (const auto& [text, flag, out] : cases) EXPECT_EQ(dms_to_decimal(text, flag), out) << text;

    // Here the point stands before the hundredths and a minus sign replaces the letter. Minutes
    // and seconds above 59 are accepted: "9999.99" is 99/60 + 99.99/3600 = 1.677775. A result
    // beyond 180, such as 250 degrees, is held at 180.
    const std::pair<const char*, const char*> dotted[] = {
        {"401234.56", "40.209600"},
        {"-401234.56", "-40.209600"},
        {"2500000", "180.000000"},
        {"9999.99", "1.677775"},
        {"0.75", "0.000208"},
        {"0", "0"},
        {"-0", "0"},
    };
    for (const auto& [text, out] : dotted) EXPECT_EQ(dotted_dms_to_decimal(text), out) << text;
}

TEST(ValueTextTest, DecimalDegreesToPackedAndBack) {
    struct Case {
        const char* value;
        int mode;
        const char* packed;
    };
    // Longitude pads its degrees to three digits, while latitude leaves them as they are, so 5.5
    // gives "5300000N". For -33.8688 the fraction gives 52.128 minutes, and .128 of a minute is
    // 7.68 seconds: "33520768S". Zero and text that is not a plain decimal number both give an
    // empty result, so a caller cannot tell them apart.
    const Case cases[] = {
        {"40.5", 2, "40300000N"},
        {"5.5", 2, "5300000N"},
        {"-33.8688", 2, "33520768S"},
        {"-74.0059", 3, "074002124W"},
        {"151.2093", 3, "151123348E"},
        {"-0.5", 3, "000300000W"},
        // No carry: the minutes fall just below 18 and the seconds read 60.00.
        {"40.3", 2, "40176000N"},
        {"27.286735", 2, "27171225N"},
        {"40.123456", 2, "40072444N"},
        {"-0.821684", 2, "0491806S"},
        {" 40.5 ", 2, "40300000N"},
        {"0", 2, ""},
        {"0.000", 2, ""},
        {"", 2, ""},
        {"12abc", 2, ""},
        {"1E3", 2, ""},
        {"&H10", 2, ""},
        {"40,5", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimal_to_dms(QString::fromLatin1(c.value), c.mode), c.packed) << c.value;
    EXPECT_EQ(decimal_to_dms(40.5, 2), "40300000N");
    EXPECT_EQ(decimal_to_dms(0.0, 3), "");

    // Back to decimal degrees to the hundredth of a second.
    const std::pair<const char*, const char*> back[] = {
        {"40176000N", "40.300000"},
        {"27171225N", "27.286736"},
        {"40072444N", "40.123456"},
        // 9 degrees 59 minutes 59.96 seconds is 9.9999889: six decimals round it down.
        {"9595996N", "9.999989"},
    };
    for (const auto& [packed, decimal] : back)
        EXPECT_EQ(dms_to_decimal(QString::fromLatin1(packed), 0), decimal) << packed;
}

TEST(ValueTextTest, ClampsHoldAPositionInsideItsRange) {
    // A value inside the range keeps its text, and so does anything not read as a plain number,
    // "1E3" included. Only a value beyond a limit is replaced, by the limit without decimals.
    const std::pair<const char*, const char*> latitude[] = {
        {"95.5", "90"}, {"-100", "-90"}, {"45.5", "45.5"}, {"abc", "abc"}, {"", ""},
        {"90.5", "90"}, {"90", "90"},    {"45,5", "45,5"}, {"1E3", "1E3"},
    };
    for (const auto& [in, out] : latitude) EXPECT_EQ(clamp_latitude(in), out) << in;
    const std::pair<const char*, const char*> longitude[] = {
        {"180.5", "180"}, {"-181", "-180"}, {"-180", "-180"}, {"12", "12"}};
    for (const auto& [in, out] : longitude) EXPECT_EQ(clamp_longitude(in), out) << in;
}

TEST(ValueTextTest, PackedPositionForms) {
    EXPECT_TRUE(is_packed_position("40123456N", 0));
    EXPECT_TRUE(is_packed_position("0491806S", 0));
    EXPECT_TRUE(is_packed_position("074002124W", 1));
    EXPECT_FALSE(is_packed_position("074002124W", 0));
    EXPECT_FALSE(is_packed_position("40123456N", 1));
    EXPECT_FALSE(is_packed_position("40.209600", 0));
    EXPECT_FALSE(is_packed_position("-74.010000", 1));
    EXPECT_FALSE(is_packed_position("40123456n", 0));
    EXPECT_FALSE(is_packed_position("", 0));
    // The hemisphere's letter is looked for before the form: a line end may follow the letter,
    // and the other hemisphere's letters tell nothing.
    EXPECT_TRUE(is_packed_position("40123456N\n", 0));
    EXPECT_TRUE(is_packed_position("074002124E\n", 1));
    EXPECT_FALSE(is_packed_position("074002124E", 0));
    EXPECT_FALSE(is_packed_position("N40123456", 0));
    EXPECT_FALSE(is_packed_position("4012345NS", 0));
}

}  // namespace
