#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLocale>
#include <clocale>

#include "platform/key_codes.h"
#include "platform/numbers.h"

namespace {

struct ValCase {
    const char* text;
    double value;
};

const ValCase kValCases[] = {
    {"", 0},          {"012", 12},        {"12abc", 12},     {"  7", 7},
    {"1 2 3", 123},   {"-4.5", -4.5},     {"+3", 3},         {"146.520000", 146.52},
    {"154,43", 154},  {".5", 0.5},        {"abc", 0},        {"1e3", 1000},
    {"2D2", 200},     {"1e", 1},          {"&H1F", 31},      {"&o17", 15},
    {"3.14.15", 3.14}, {"-", 0},
};

void check_val_table() {
    for (const auto& c : kValCases)
        EXPECT_DOUBLE_EQ(val(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(format_fixed(146.52, 6), QStringLiteral("146.520000"));
    EXPECT_EQ(val_int(QStringLiteral("2.5")), 2);
    EXPECT_EQ(val_int(QStringLiteral("3.5")), 4);
}

}  // namespace

TEST(Numbers, ValIsLenientAndLocaleFree) {
    check_val_table();
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; Qt's default matters most
    check_val_table();
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
}

TEST(Numbers, RoundingPaddingAndClamping) {
    EXPECT_EQ(round_half_even(0.5), 0);
    EXPECT_EQ(round_half_even(1.5), 2);
    EXPECT_EQ(round_half_even(-2.5), -2);
    EXPECT_EQ(round_half_even(2.6), 3);
    EXPECT_DOUBLE_EQ(round_half_even(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(round_half_even(2.665, 2), 2.66);
    EXPECT_EQ(val_int(QStringLiteral("5000"), 0, 999), 999);
    EXPECT_EQ(val_int(QStringLiteral("-5"), 0, 999), 0);
    EXPECT_EQ(pad_number(7, 3), QStringLiteral("007"));
    EXPECT_EQ(pad_number(1234, 3), QStringLiteral("1234"));
    EXPECT_EQ(pad_number(-5, 3), QStringLiteral("-005"));
    EXPECT_EQ(twips_to_pixels(1500), 100);
    EXPECT_EQ(pixels_to_twips(100), 1500);
}

TEST(KeyCodes, QtKeysBecomeCharacterCodes) {
    auto code = [](int key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        return ansi_key_code(e);
    };
    EXPECT_EQ(code(Qt::Key_Backspace, Qt::NoModifier, "\b"), 8);
    EXPECT_EQ(code(Qt::Key_Return, Qt::NoModifier, "\r"), 13);
    EXPECT_EQ(code(Qt::Key_Escape, Qt::NoModifier, ""), 27);
    EXPECT_EQ(code(Qt::Key_C, Qt::ControlModifier, ""), 3);
    EXPECT_EQ(code(Qt::Key_V, Qt::ControlModifier, ""), 22);
    EXPECT_EQ(code(Qt::Key_A, Qt::NoModifier, "a"), 97);
    EXPECT_EQ(code(Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00E9")), 0xE9);
    EXPECT_EQ(code(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u20AC")), 0x80);
    EXPECT_FALSE(code(Qt::Key_Left, Qt::NoModifier, "").has_value());
    EXPECT_FALSE(code(Qt::Key_Delete, Qt::NoModifier, "").has_value());
}
