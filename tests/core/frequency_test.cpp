// Frequency texts read in the unit each one names and written in the files' layouts.
#include "core/frequency.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <limits>

namespace {

// Both readers refuse a leading sign, so an accepted text does not give a negative value. That
// leaves -1 free to stand for an empty optional in the same column as real results.
constexpr std::int64_t kNone = -1;
// The tables try this value and the one just above it: 9223372036854775807 Hz is read, while one
// hertz more must come back empty instead of wrapping round to a negative number.
constexpr std::int64_t kMaxHz = std::numeric_limits<std::int64_t>::max();

// One row shape serves both readers. The table a row stands in decides the unit, because the text
// carries none.
struct ReadCase {
    const char* text;
    std::int64_t hz;  // kNone: the text is no frequency
};

// The first six decimals are the single hertz, so 118.008333 is 118 * 1000000 + 8333. Either side
// of the decimal sign may be empty, as in "146." and ".5", but not both at once.
const ReadCase kMhzTexts[] = {
    {"154.43", 154430000},
    {"851.0125", 851012500},  // exactly, with no rounding on the way
    {"0851.012500", 851012500},
    {"146,52", 146520000},  // a lone comma is the decimal sign
    {"  146.52", 146520000},
    {"146", 146000000},
    {"146.", 146000000},
    {".5", 500000},
    {"0", 0},
    {"118.008333", 118008333},
    {"146.5200009", 146520000},  // below 1 Hz is cut, never rounded
    {"0.0000009", 0},
    {"9223372036854.775807", kMaxHz},
    {"9223372036854.775808", kNone},
    {"99999999999999999999", kNone},
    {"", kNone},
    {" ", kNone},
    {".", kNone},
    {",", kNone},
    {"-146.52", kNone},
    {"+146.52", kNone},
    {"146.52 MHz", kNone},
    {"146.52 ", kNone},
    {"146.52.1", kNone},
    {"1,234.5", kNone},  // beside a "." a comma is no decimal sign
    {"1,2,3", kNone},
    {"146.52,5", kNone},
    {"1e3", kNone},
    {"&H10", kNone},
    {"\t146.52", kNone},  // only blanks may lead
};

// Blanks and zeros may lead here too, but nothing may follow the digits. A decimal sign is refused
// even with no decimals after it, so a text in MHz cannot pass as a tiny number of hertz.
const ReadCase kHzTexts[] = {
    {"154430000", 154430000},
    {"  154430000", 154430000},
    {"000154430000", 154430000},
    {"0", 0},
    {"9223372036854775807", kMaxHz},
    {"9223372036854775808", kNone},
    {"154.43", kNone},  // MHz is no hertz text
    {"154430000.", kNone},
    {"154,43", kNone},
    {"", kNone},
    {"-5", kNone},
    {"+5", kNone},
    {"154430000Hz", kNone},
    {"154430000 ", kNone},
};

struct WriteCase {
    std::int64_t hz;
    const char* hz_text;
    const char* channel;
    const char* site;
};

// The two padded layouts differ below 100 MHz. The channel layout gives two whole digits a leading
// zero but leaves a single digit bare, so 25 MHz is 025.000000 and 9.5 MHz is 9.500000. The site
// layout fills up to four whole digits in both cases.
const WriteCase kLayouts[] = {
    {146520000, "146520000", "146.520000", "0146.520000"},
    {851012500, "851012500", "851.012500", "0851.012500"},
    {154430000, "154430000", "154.430000", "0154.430000"},
    {118008333, "118008333", "118.008333", "0118.008333"},
    {25000000, "25000000", "025.000000", "0025.000000"},
    {88500000, "88500000", "088.500000", "0088.500000"},
    {9500000, "9500000", "9.500000", "0009.500000"},
    {500000, "500000", "0.500000", "0000.500000"},
    {1, "1", "0.000001", "0000.000001"},
    {0, "0", "0.000000", "0000.000000"},
    {1240000000, "1240000000", "1240.000000", "1240.000000"},
    {9999999999, "9999999999", "9999.999999", "9999.999999"},
    {10000000000, "10000000000", "10000.00000", "10000.00000"},
    // From 10000 MHz the 11 characters of the layouts leave fewer decimals.
    {12345678901, "12345678901", "12345.67890", "12345.67890"},
    {123456789012, "123456789012", "123456.7890", "123456.7890"},
};

// Kept apart from its test so that the same rows can run again under another locale.
void check_reading() {
    for (const ReadCase& c : kMhzTexts) {
        // An empty optional becomes kNone before the comparison, so one check covers refusals and
        // values, and a failure prints the number that came back.
        const std::optional<Frequency> f = Frequency::from_mhz_text(QString::fromLatin1(c.text));
        EXPECT_EQ(f ? f->hz() : kNone, c.hz) << "MHz text \"" << c.text << '"';
    }
    for (const ReadCase& c : kHzTexts) {
        const std::optional<Frequency> f = Frequency::from_hz_text(QString::fromLatin1(c.text));
        EXPECT_EQ(f ? f->hz() : kNone, c.hz) << "Hz text \"" << c.text << '"';
    }
}

void check_writing() {
    for (const WriteCase& c : kLayouts) {
        const Frequency f = Frequency::from_hz(c.hz);
        EXPECT_EQ(f.hz_text(), QString::fromLatin1(c.hz_text)) << c.hz;
        EXPECT_EQ(f.channel_text(), QString::fromLatin1(c.channel)) << c.hz;
        EXPECT_EQ(f.site_text(), QString::fromLatin1(c.site)) << c.hz;
    }
}

}  // namespace

TEST(Frequency, TextsReadInTheUnitTheReaderNames) {
    check_reading();
}

TEST(Frequency, LayoutsOfTheListChannelAndSiteFiles) {
    check_writing();
}

TEST(Frequency, ReadingAndWritingIgnoreTheLocale) {
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // setDefault replaces it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; Qt's default matters most
    check_reading();
    check_writing();
    // The EXPECT checks do not leave the function when they fail, so these two restoring lines are
    // still reached and later tests do not run with German number rules.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
}

TEST(Frequency, EveryLayoutBelow10000MhzReadsBackToTheSameHertz) {
    for (const WriteCase& c : kLayouts) {
        // From this limit on a layout has lost decimals: 12345678901 Hz is written 12345.67890,
        // which reads back as 12345678900. The row of 9999999999 Hz is the highest one still
        // compared.
        if (c.hz >= Frequency::from_whole_mhz(10000).hz()) continue;
        const Frequency f = Frequency::from_hz(c.hz);
        // An optional compared with a plain value is unequal when it is empty, so a text the
        // reader refuses fails the check without being dereferenced.
        EXPECT_EQ(Frequency::from_hz_text(f.hz_text()), f) << c.hz;
        EXPECT_EQ(Frequency::from_mhz_text(f.channel_text()), f) << c.hz;
        EXPECT_EQ(Frequency::from_mhz_text(f.site_text()), f) << c.hz;
    }
}

TEST(Frequency, ALoneCommaIsTheDecimalSign) {
    EXPECT_TRUE(comma_is_decimal_sign(u"146,52"));
    EXPECT_FALSE(comma_is_decimal_sign(u"146.52"));
    EXPECT_FALSE(comma_is_decimal_sign(u"1,234.5"));
    EXPECT_FALSE(comma_is_decimal_sign(u"1,2,3"));
}

TEST(Frequency, ComparesByHertz) {
    EXPECT_LT(Frequency::from_whole_mhz(25), Frequency::from_hz(25000001));
    EXPECT_EQ(Frequency::from_whole_mhz(851), Frequency::from_hz(851000000));
    // A default-made Frequency equals a real 0 Hz, so it cannot serve as a mark for "no
    // frequency". The readers return an optional for that.
    EXPECT_EQ(Frequency(), Frequency::from_hz(0));
}
