/*
 * Checks how numbers are read from loose text, rounded, clamped and padded, and how key presses
 * become character codes. val() is the most lenient reader; read_leading_number applies narrower
 * rules to the same texts, and scan_leading_number shows the pieces a number is split into. The
 * table of val() readings runs under two locales, since a stored number must read the same in
 * both.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLocale>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "platform/key_codes.h"

namespace {

struct ValCase {
    const char* text;
    double value;
};

// The reading ends at the first character that cannot continue the number: "154,43" stops at the
// comma and gives 154, "3.14.15" at the second point. Blanks are passed over, so "1 2 3" is 123. D
// works as an exponent letter like e, and an exponent without digits is dropped, so "1e" is 1.
const ValCase kValCases[] = {
    {"", 0},           {"012", 12},    {"12abc", 12}, {"  7", 7},
    {"1 2 3", 123},    {"-4.5", -4.5}, {"+3", 3},     {"146.520000", 146.52},
    {"154,43", 154},   {".5", 0.5},    {"abc", 0},    {"1e3", 1000},
    {"2D2", 200},      {"1e", 1},      {"&H1F", 31},  {"&o17", 15},
    {"3.14.15", 3.14}, {"-", 0},
};

void check_val_table() {
    for (const auto& c : kValCases)
        EXPECT_DOUBLE_EQ(val(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(format_fixed(146.52, 6), QStringLiteral("146.520000"));
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(val_int(QStringLiteral("2.5")), 2);
    EXPECT_EQ(val_int(QStringLiteral("3.5")), 4);
}

}  // namespace

TEST(Numbers, ValIsLenientAndLocaleFree) {
    check_val_table();
    // A default-constructed QLocale copies the current default, so it must be taken before
    // setDefault changes it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; Qt's default matters most
    check_val_table();
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
}

// The narrower readings keep what each of their callers always read: a tab, an inner blank
// or a letter after the digits ends the number there, where val() reads on.
TEST(Numbers, NarrowerRulesStopWhereValReadsOn) {
    using Skip = LeadingNumberRules::Skip;
    // With the default skip, tabs and line ends are passed over as blanks are: "1\t2" still reads
    // 12 here.
    const LeadingNumberRules plain{.exponent = false, .radix_prefix = false};
    const LeadingNumberRules blanks{
        .skip = Skip::BlanksAnywhere, .exponent = false, .radix_prefix = false};
    const LeadingNumberRules leading{
        .skip = Skip::LeadingBlanks, .exponent = false, .radix_prefix = false};
    // "- 4" tells the last two rules apart: skipping blanks anywhere reads -4, while skipping only
    // leading ones stops after the sign with no digit and gives 0. "074D2" is 7400 with an
    // exponent and 74 without.
    const struct {
        const char* text;
        double val, plain, blanks, leading;
    } cases[] = {
        {"1 2", 12, 12, 12, 1},
        {"1\t2", 12, 12, 1, 1},
        {"\n7", 7, 7, 0, 0},
        {"  -4.5", -4.5, -4.5, -4.5, -4.5},
        {"- 4", -4, -4, -4, 0},
        {"1E3", 1000, 1, 1, 1},
        {"074D2", 7400, 74, 74, 74},
        {"&H1F", 31, 0, 0, 0},
        {"3.1.4", 3.1, 3.1, 3.1, 3.1},
        {".", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(val(text), c.val) << c.text;
        EXPECT_DOUBLE_EQ(read_leading_number(text, plain), c.plain) << c.text;
        EXPECT_DOUBLE_EQ(read_leading_number(text, blanks), c.blanks) << c.text;
        EXPECT_DOUBLE_EQ(read_leading_number(text, leading), c.leading) << c.text;
    }
}

// A sign and digits alone are read without the scan; what they read must stay what the
// scan's conversion gives, to the last bit and the sign of a zero, on either side of the
// fifteen digits a sum of them stays exact for.
TEST(Numbers, SignedDigitsReadAsTheirConversion) {
    const LeadingNumberRules plain{.exponent = false, .radix_prefix = false};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it checks the rounding as well
    // as the digits.
    const char* const texts[] = {
        "0",
        "-0",
        "+0",
        "7",
        "007",
        "-12",
        "+12",
        "100000000000000",
        "999999999999999",
        "-999999999999999",
        "9007199254740993",
        "9999999999999999",
        "12345678901234567890123",
    };
    for (const char* t : texts) {
        const double expected = std::strtod(t, nullptr);
        const QString text = QString::fromLatin1(t);
        for (const double got : {val(text), read_leading_number(text, plain)}) {
            // Compared exactly, as EXPECT_DOUBLE_EQ would let the last bits differ.
            EXPECT_EQ(got, expected) << t;
            // 0 and -0 compare equal, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(got), std::signbit(expected)) << t;
        }
    }
}

TEST(Numbers, TheScannerSplitsTheLeadingNumber) {
    const LeadingNumber n = scan_leading_number(u" -146,52 MHz", {.decimal_sign = u','});
    EXPECT_EQ(n.sign, u'-');
    EXPECT_EQ(n.whole, u"146");
    EXPECT_TRUE(n.decimal_sign);
    EXPECT_EQ(n.fraction, u"52");
    EXPECT_EQ(n.rest, u"MHz");  // blanks anywhere are skipped by default
    const LeadingNumber e = scan_leading_number(u"2.5e-3x");
    // The exponent keeps its sign but not its letter.
    EXPECT_EQ(e.exponent, u"-3");
    EXPECT_EQ(e.rest, u"x");
    // Without digits nothing is consumed: the whole text comes back as the rest.
    const LeadingNumber none = scan_leading_number(u"abc");
    EXPECT_FALSE(none.has_digits());
    EXPECT_EQ(none.rest, u"abc");
}

TEST(Numbers, RoundingPaddingAndClamping) {
    EXPECT_EQ(round_half_even(0.5), 0);
    EXPECT_EQ(round_half_even(1.5), 2);
    EXPECT_EQ(round_half_even(-2.5), -2);
    EXPECT_EQ(round_half_even(2.6), 3);
    // The double nearest 2.675 lies just below it, yet the result is 2.68: it counts as the tie it
    // looks like and goes to the even 268 hundredths. 2.665 goes to 266 the same way.
    EXPECT_DOUBLE_EQ(round_half_even(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(round_half_even(2.665, 2), 2.66);
    EXPECT_EQ(val_int(QStringLiteral("5000"), 0, 999), 999);
    EXPECT_EQ(val_int(QStringLiteral("-5"), 0, 999), 0);
    EXPECT_EQ(pad_number(7, 3), QStringLiteral("007"));
    EXPECT_EQ(pad_number(1234, 3), QStringLiteral("1234"));
    // The width counts digits only; the sign comes on top of it.
    EXPECT_EQ(pad_number(-5, 3), QStringLiteral("-005"));
    EXPECT_EQ(pad_number(0, 3), QStringLiteral("000"));
    EXPECT_EQ(pad_number(0, 0), QStringLiteral("0"));
    // The largest 64-bit value has 19 digits, so a width of 20 adds one zero.
    EXPECT_EQ(pad_number(9223372036854775807LL, 20), QStringLiteral("09223372036854775807"));
    EXPECT_EQ(pad_number(42, 25), QString(23, u'0') + QStringLiteral("42"));
    EXPECT_EQ(twips_to_pixels(1500), 100);
    EXPECT_EQ(pixels_to_twips(100), 1500);
}

TEST(KeyCodes, QtKeysBecomeCharacterCodes) {
    // The result is optional: a key that stands for no character gives no value rather than 0.
    auto code = [](int key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        return ansi_key_code(e);
    };
    EXPECT_EQ(code(Qt::Key_Backspace, Qt::NoModifier, "\b"), 8);
    EXPECT_EQ(code(Qt::Key_Return, Qt::NoModifier, "\r"), 13);
    EXPECT_EQ(code(Qt::Key_Escape, Qt::NoModifier, ""), 27);
    // Ctrl with a letter gives the letter's place in the alphabet, though the event carries no
    // text: C is 3 and V is 22.
    EXPECT_EQ(code(Qt::Key_C, Qt::ControlModifier, ""), 3);
    EXPECT_EQ(code(Qt::Key_V, Qt::ControlModifier, ""), 22);
    EXPECT_EQ(code(Qt::Key_A, Qt::NoModifier, "a"), 97);
    EXPECT_EQ(code(Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00E9")), 0xE9);
    // The code is the code page's byte, not the Unicode value: U+20AC becomes 0x80.
    EXPECT_EQ(code(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u20AC")), 0x80);
    EXPECT_FALSE(code(Qt::Key_Left, Qt::NoModifier, "").has_value());
    EXPECT_FALSE(code(Qt::Key_Delete, Qt::NoModifier, "").has_value());
}
