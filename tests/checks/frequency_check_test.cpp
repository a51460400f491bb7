// Frequency, step and offset normalisation, as edge tables per region.
#include "checks/frequency_check.h"

#include "support/document_test.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the checkers over tables that pair an entry with the exact text expected back.
// check_frequency reads its limits from the settings, so the fixture's tests store a region in
// options[22] before calling it; the step, offset and digit tests need no document. The checkers
// edit their argument in place as well as returning a result, so each entry gets a fresh QString.
// An empty result means the entry gave no value, and the frequency tests also count the beeps in
// prompts.
class FrequencyCheck : public DocumentTest {
  protected:
    void set_region(const QString& region) { doc.settings.options[22] = region; }
};

// One entry and its result under four region values. Two-digit whole parts come back with a
// leading zero, as in "025.000000", but a single digit does not: "5" gives "5.000000" where no
// limit lifts it.
struct FreqCase {
    const char* entry;
    // The only column where 830 falls back to 823.987500 and 880 to 868.987500.
    const char* us;    // region "0"
    const char* euro;  // region "1"
    // Differs from the other limited regions at 600, which drops to 520 here and to 512 there.
    const char* aus;   // region "2"
    // Without limits the rasters still apply: 1300.5 stays, yet 146.524 becomes 146.520000.
    const char* none;  // a region value that selects no band limits
};

// Results per region; every frequency that is no rejection keeps the six-decimal form.
const FreqCase kFrequencies[] = {
    {"146.52", "146.520000", "146.520000", "146.520000", "146.520000"},
    {"146.52 MHz", "146.520000", "146.520000", "146.520000", "146.520000"},
    {"25", "025.000000", "025.000000", "025.000000", "025.000000"},
    {"24.9", "025.000000", "025.000000", "025.000000", "024.900000"},
    {"1240", "1240.000000", "1240.000000", "1240.000000", "1240.000000"},
    {"1300.5", "1300.000000", "1300.000000", "1300.000000", "1300.500000"},
    {"118.0083", "118.008333", "118.008333", "118.008333", "118.008333"},
    {"118.00833", "118.008333", "118.008333", "118.008333", "118.008333"},
    {"118.0166", "118.016666", "118.016666", "118.016666", "118.016666"},
    {"146.50625", "146.506250", "146.506250", "146.506250", "146.506250"},
    {"146.503125", "146.503125", "146.503125", "146.503125", "146.503125"},
    {"146.505625", "146.505000", "146.505000", "146.505000", "146.505000"},
    {"146.524", "146.520000", "146.520000", "146.520000", "146.520000"},
    {"146.5249", "146.520000", "146.520000", "146.520000", "146.520000"},
    {"152.0001", "152.000100", "152.000100", "152.000100", "152.000100"},
    {"150.8099", "150.805000", "150.805000", "150.805000", "150.805000"},
    {"154.6301", "154.630000", "154.630000", "154.630000", "154.630000"},
    {"512", "512.000000", "512.000000", "512.000000", "512.000000"},
    {"600", "512.000000", "512.000000", "520.000000", "600.000000"},
    {"758", "758.000000", "758.000000", "758.000000", "758.000000"},
    {"830", "823.987500", "830.000000", "830.000000", "830.000000"},
    {"849", "849.000000", "849.000000", "849.000000", "849.000000"},
    {"880", "868.987500", "880.000000", "880.000000", "880.000000"},
    {"1000", "960.000000", "960.000000", "960.000000", "1000.000000"},
    {"5", "025.000000", "025.000000", "025.000000", "5.000000"},
    {"0.5", "025.000000", "025.000000", "025.000000", "0.500000"},
    {"88.5", "088.500000", "088.500000", "088.500000", "088.500000"},
};

}  // namespace

TEST_F(FrequencyCheck, FrequenciesLandOnTheBandLimitsAndRastersOfEachRegion) {
    // The member pointer picks the expected column, so one loop serves all four regions. "7"
    // stands for a value without band limits.
    const std::pair<const char*, const char * FreqCase::*> regions[] = {{"0", &FreqCase::us},
                                                                        {"1", &FreqCase::euro},
                                                                        {"2", &FreqCase::aus},
                                                                        {"7", &FreqCase::none}};
    for (const auto& [region, column] : regions) {
        set_region(QString::fromLatin1(region));
        for (const FreqCase& c : kFrequencies) {
            QString text = QString::fromLatin1(c.entry);
            EXPECT_EQ(check_frequency(text, doc.settings), QString::fromLatin1(c.*column))
                << "region " << region << " entry " << c.entry;
        }
    }
    // Moving an entry to a limit or raster is silent; the count covers all regions, as nothing
    // clears it in between.
    EXPECT_EQ(prompts.beeps(), 0);
}

// 830 and 600 tell the regions apart here: only region "0" turns them into 823.987500 and
// 512.000000.
TEST_F(FrequencyCheck, AnEmptyRegionMeansTheUsLimits) {
    set_region(QString());
    for (const FreqCase& c : kFrequencies) {
        QString text = QString::fromLatin1(c.entry);
        EXPECT_EQ(check_frequency(text, doc.settings), QString::fromLatin1(c.us)) << c.entry;
    }
}

TEST_F(FrequencyCheck, ALoneCommaIsTheDecimalSign) {
    // A region that must leave 1234.5 alone; under region "0", for instance, 1000 is already
    // pulled down to 960.
    set_region(u"9"_s);
    const std::pair<const char*, const char*> cases[] = {
        {"146,52", "146.520000"},
        {"0146,5250", "146.525000"},
        // Beside a "." or another comma a comma is a thousands separator and goes.
        {"1,234.5", "1234.500000"},
        {"1,2,3", "123.000000"},
    };
    for (const auto& [in, out] : cases) {
        QString text = QString::fromLatin1(in);
        EXPECT_EQ(check_frequency(text, doc.settings), QString::fromLatin1(out)) << in;
    }
}

TEST_F(FrequencyCheck, UnusableEntriesGiveNothingAndBeepUnlessNothingWasLeft) {
    // This region lifts 0.5 to 025.000000, so the zero entries show that rejection wins over the
    // lower limit.
    set_region(u"0"_s);
    struct Case {
        const char* entry;
        // "abc" cleans to nothing and counts as empty, hence silent; "." and "1.2.3" leave
        // characters that form no number, hence one beep.
        int beeps;
    };
    const Case cases[] = {{"0", 1},       {".", 1},   {"1.2.3", 1}, {"12:5", 1},
                          {"0.00004", 1}, {"abc", 0}, {"", 0}};
    for (const Case& c : cases) {
        // Resets the beep count so that it belongs to this entry alone.
        prompts.clear();
        QString text = QString::fromLatin1(c.entry);
        EXPECT_EQ(check_frequency(text, doc.settings), QString()) << c.entry;
        EXPECT_EQ(prompts.beeps(), c.beeps) << c.entry;
    }
}

// The edited argument carries four whole digits, "0118.008333", while the returned value for the
// same number is "118.008333".
TEST_F(FrequencyCheck, TheEntryIsLeftCleanedAndDigitCompleted) {
    QString text = u" 118.0083 MHz"_s;
    check_frequency(text, doc.settings);
    EXPECT_EQ(text, u"0118.008333"_s);
    text = u"abc"_s;
    check_frequency(text, doc.settings);
    EXPECT_EQ(text, QString());
}

// Four decimals are enough to recognise a narrow step: .5031 becomes .503125. Decimals that match
// none, such as .5249, stay at four, and longer ones are cut to four.
TEST(CompleteFreqDigits, RestoresTheDigitsOfNarrowChannelSteps) {
    const std::pair<const char*, const char*> cases[] = {
        {"146.525", "0146.525000"},  {"146.5031", "0146.503125"}, {"146.5062", "0146.506250"},
        {"146.5093", "0146.509375"}, {"118.0083", "0118.008333"}, {"118.0166", "0118.016666"},
        {"146.5249", "0146.5249"},   {"146.52499", "0146.5249"},  {"1240", "1240.000000"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(complete_freq_digits(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    // The optional second argument receives the text padded to four whole digits but not cut, so
    // the fifth decimal survives there.
    QString padded;
    complete_freq_digits(u"146.52499"_s, &padded);
    EXPECT_EQ(padded, u"0146.52499"_s);
}

// Values between steps go down: 8.33 gives 5.000, and 99.9 gives 95.000 rather than 97.500. Below
// 2.5 they rise to 2.500 and above 100 they stop at 100.000, but zero gives an empty result
// instead of the minimum.
TEST(CheckStep, StepsLandOnTheirRaster) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.500"}, {"6.25", "6.250"},  {"3.125", "3.125"},   {"7.5", "7.500"},
        {"8.33", "5.000"},  {"1", "2.500"},     {"0.5", "2.500"},     {"99.9", "95.000"},
        {"150", "100.000"}, {"100", "100.000"}, {"25 kHz", "25.000"}, {"", ""},
        {"kHz", ""},        {"0", ""},          {"0.0", ""},
    };
    for (const auto& [in, out] : cases) {
        QString text = QString::fromLatin1(in);
        EXPECT_EQ(check_step(text), QString::fromLatin1(out)) << in;
    }
}

// Decimals are cut, not rounded, so 159.9999 stays below 160. From 160 the result is 159.000, and
// zero is a valid offset, unlike a zero step.
TEST(CheckOffset, OffsetsKeepThreeDecimalsCutAndNoSign) {
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5.000"},      {"0.6", "0.600"},        {"12.5", "12.500"},
        {"0.0125", "0.012"}, {"159.9999", "159.999"}, {"160", "159.000"},
        {"-5", "5.000"},     {"0", "0.000"},          {"", ""},
        {"MHz", ""},
    };
    for (const auto& [in, out] : cases) {
        QString text = QString::fromLatin1(in);
        EXPECT_EQ(check_offset(text), QString::fromLatin1(out)) << in;
    }
    // The argument loses sign and unit but gains no decimals; only the returned text has the
    // three-decimal form.
    QString text = u"-5 MHz"_s;
    check_offset(text);
    EXPECT_EQ(text, u"5"_s);
}
