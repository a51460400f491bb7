/*
 * Checks how number texts are read, limited and written back, and how frequencies are picked out
 * of pasted text. Part of the results depends on Qt's default locale, which is state of the whole
 * process, so the tests concerned set it through a scope object that puts the old one back. The
 * list tests pass in a checker function and a list of tones. The checker normalises or refuses a
 * single value, while the list code decides from the place on the line whether a tone value is a
 * frequency.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "platform/numbers.h"
#include "support/test_env.h"

namespace {

// Sets the locale the program writes numbers in for one test.
class LocaleScope {
  public:
    // Members are initialised before this body runs, so saved_ already holds the previous default
    // when the new one is set.
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

  private:
    QLocale saved_;
};

// Normalises like the frequency checker does: four decimals inside 25 to 1300 MHz, else "".
QString check_frequency(const QString& text) {
    // An empty result is the refusal: the list leaves such a value out, as with 2000.5.
    const double v = val(text);
    // 25 itself passes here, so a test of the list's own lower limit needs the other checker,
    // which refuses nothing.
    return v >= 25 && v <= 1300 ? format_fixed(v, 4) : QString();
}

// Formats whatever it gets, so that only the list's own rules keep values out.
QString format_anything(const QString& text) {
    return format_fixed(val(text), 4);
}

// All five lie between 25 and 1300, so check_frequency would accept them as frequencies. Only
// their place on a line can tell them apart.
QStringList tones() {
    return {"67.0", "71.9", "100.0", "123.0", "250.3"};
}

}  // namespace

class NumberTextTest : public ZormTest {};

TEST_F(NumberTextTest, HexToNumber) {
    using K = HexNumber::Kind;
    // An empty text is the number 0, whereas Kind::Empty is the answer to certain words in any
    // letter case. The match is exact otherwise: "SRCH " with a blank at its end is invalid.
    const struct {
        const char* text;
        K kind;
        double value;
    } cases[] = {
        {"1A", K::Number, 26},  {"ff", K::Number, 255},   {"A", K::Number, 10},
        {"00A", K::Number, 10}, {"", K::Number, 0},       {"FFFFFFFF", K::Number, 4294967295.0},
        {"srch", K::Empty, 0},  {"SRCH", K::Empty, 0},    {"NoneErr", K::Empty, 0},
        {"1G", K::Invalid, 0},  {" 1", K::Invalid, 0},    {"&H1", K::Invalid, 0},
        {"-1", K::Invalid, 0},  {"SRCH ", K::Invalid, 0},
    };
    for (const auto& c : cases) {
        const HexNumber h = hex_to_number(QString::fromLatin1(c.text));
        EXPECT_EQ(h.kind, c.kind) << c.text;
        // The value is compared for numbers only. The 0 in the other rows just fills the column.
        if (c.kind == K::Number) {
            EXPECT_EQ(h.value, c.value) << c.text;
        }
    }
    // A text too long for any number fails instead of giving infinity.
    EXPECT_EQ(hex_to_number(QString(300, u'F')).kind, K::Invalid);
}

TEST_F(NumberTextTest, DecimalCommaFollowsTheLocale) {
    {
        // Each block ends its scope object before the next one starts, so the second locale is not
        // set on top of the first.
        LocaleScope l(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_TRUE(uses_decimal_comma());
    }
    {
        LocaleScope l(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_FALSE(uses_decimal_comma());
    }
}

// The text is rewritten to match the result, except when it is empty: then the default is returned
// and the text stays empty. Text without a number counts as 0, so "abc" with a lowest of 5 gives
// 5. The lower limit is applied before the upper one: 3 with limits 10 and 5 is raised to 10, then
// cut to 5.
TEST_F(NumberTextTest, ClampNumberText) {
    LocaleScope l(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        const char* text;
        int lowest, highest, def;
        const char* result;
        const char* text_after;
    } cases[] = {
        {"", 0, 99, 5, "5", ""},
        {"150", 0, 99, 1, "99", "99"},
        {"-3", 0, 99, 1, "0", "0"},
        {"12abc", 0, 99, 1, "12", "12"},
        {"7.50", 0, 99, 1, "7.5", "7.5"},
        {"012", 0, 99, 1, "12", "12"},
        {"abc", 5, 99, 1, "5", "5"},
        {"-0", -5, 5, 1, "0", "0"},
        {"123456", 0, 100000, 1, "100000", "100000"},
        // With lowest above highest a low value ends at highest.
        {"3", 10, 5, 1, "5", "5"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        // The lowest value and the default are passed as 16-bit numbers, but the highest is not,
        // which is what lets a row use 100000.
        EXPECT_EQ(clamp_number_text(text, std::int16_t(c.lowest), c.highest, std::int16_t(c.def)),
                  QString::fromLatin1(c.result))
            << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.text_after)) << c.text;
    }
}

// Only the writing follows the locale. The point in "7.50" is still read as a decimal sign under
// German rules.
TEST_F(NumberTextTest, ClampNumberTextWritesTheLocaleDecimalSign) {
    LocaleScope l(QLocale(QLocale::German, QLocale::Germany));
    QString text = "7.50";
    EXPECT_EQ(clamp_number_text(text, 0, 99, 1), QStringLiteral("7,5"));
    QString big = "1234.5";  // no thousands separator creeps in
    EXPECT_EQ(clamp_number_text(big, 0, 99999, 1), QStringLiteral("1234,5"));
}

// A tone value is dropped only when a frequency came before it on its line. In "12.5 kHz 127.3 /
// 67.0" the refused 12.5 does not count, so 127.3 leads and 67.0 goes. Repeats are found after
// normalising: 154.2800, 154.28 and 154.280 make one entry, and entries keep the order of their
// first appearance. A number needs a decimal point, so 155 is passed over while "156." is taken.
TEST_F(NumberTextTest, FrequenciesFromText) {
    const struct {
        const char* name;
        QString text;
        FrequencyChecker checker;
        QStringList expected;
    } cases[] = {
        {"web page line",
         "154.2800, 154.3400 PL 100.0 / 453.125MHz",
         check_frequency,
         {"154.2800", "154.3400", "453.1250"}},
        {"repeat and too low", "154.2800 12.5 154.28\t154.280", check_frequency, {"154.2800"}},
        {"25 and below never listed", "25.0 24.9 12.5 25.0001", format_anything, {"25.0001"}},
        {"a tone value after a frequency of its line",
         "151.1 71.9 250.3\t152.2",
         format_anything,
         {"151.1000", "152.2000"}},
        // Air and marine channels sit on tone values: alone, or first on their line, they stay.
        {"tone values alone on their lines",
         "123.0000\r\n100.0\n250.3000\r",
         check_frequency,
         {"123.0000", "100.0000", "250.3000"}},
        {"a table's tone column",
         "Tower\t118.8000\tAM\r\nMarine 16\t156.8000\t100.0\r\n1, 123.0000, 123.0",
         check_frequency,
         {"118.8000", "156.8000", "123.0000"}},
        // A spreadsheet's cell in quotes may hold line breaks; its row goes on past them.
        {"a quoted cell's line break inside a spreadsheet's row",
         "Repeater\t146.6400\t\"tone\n123.0 PL\"\r\nTower\t118.8000\t\"\"\"new\"\"\n\"\n",
         check_frequency,
         {"146.6400", "118.8000"}},
        {"a tone first on one line and later on another",
         "154.28 100.0\r\n100.0\r\n155.34 100.0",
         format_anything,
         {"154.2800", "100.0000", "155.3400"}},
        {"what is no frequency does not lead its line",
         "12.5 kHz 127.3 / 67.0",
         check_frequency,
         {"127.3000"}},
        {"line ends and tabs separate",
         "151.1\r\n152.2\t153.3,154.4",
         check_frequency,
         {"151.1000", "152.2000", "153.3000", "154.4000"}},
        {"needs a decimal point", "155 156. 0.0 .", check_frequency, {"156.0000"}},
        {"checker refuses", "2000.5 460.1", check_frequency, {"460.1000"}},
        {"letters and symbols go",
         QStringLiteral("Ch1 \u00e9155.5\u20ac x=460.025"),
         check_frequency,
         {"155.5000", "460.0250"}},
        {"empty", "", check_frequency, {}},
        {"only separators", ", , ,,, / !", check_frequency, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(freq_list_from_text(c.text, c.checker, tones()), c.expected) << c.name;
}
