/*
 * Checks the justifying and case changes of text, and the filters that decide which typed
 * characters an edit box takes. Some filters only judge a character code; those given the session
 * also record an accepted key as an unsaved change. The tests filter through list_session() and
 * look for the marks in list_settings(), so both must lead to the same settings object. The last
 * test sends real key events through an installed filter.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "core/key_filters.h"
#include "core/text_shaping.h"
#include "listfiles_ui/marking_key_filters.h"
#include "listfiles_ui/program_session.h"
#include "platform/key_codes.h"
#include "support/test_env.h"

class TextToolsTest : public ZormTest {};

TEST_F(TextToolsTest, ShapingCases) {
    QString abc = "ABC";
    // The field is 30 wide here: (30 - 3) / 2 leaves 13 blanks before "ABC", the odd one being
    // dropped, and right alignment puts 27. No blanks are added after the text. The function
    // returns the result and also stores it in its argument, so both are checked.
    EXPECT_EQ(center_text(abc, justify_field_width(list_settings())), QString(13, ' ') + "ABC");
    EXPECT_EQ(abc, QString(13, ' ') + "ABC");
    QString r = "ABC";
    EXPECT_EQ(right_align_text(r, justify_field_width(list_settings())), QString(27, ' ') + "ABC");
    QString padded = "  ABCD  ";
    EXPECT_EQ(center_text(padded, justify_field_width(list_settings())), QString(13, ' ') + "ABCD");
    QString five = "ABCDE";
    EXPECT_EQ(center_text(five, justify_field_width(list_settings())), QString(12, ' ') + "ABCDE");

    // Longer than the field once trimmed: left whole, only trimmed. Blanks at the ends do not
    // count, so a text that fits without them is justified.
    const struct {
        QString in, centred, right;
    } long_names[] = {
        {QString(40, 'x'), QString(40, 'x'), QString(40, 'x')},
        {"  " + QString(40, 'x') + " ", QString(40, 'x'), QString(40, 'x')},
        {"ABC" + QString(27, ' ') + "DEFGHIJKLM", "ABC" + QString(27, ' ') + "DEFGHIJKLM",
         "ABC" + QString(27, ' ') + "DEFGHIJKLM"},
        {QString(31, 'x'), QString(31, 'x'), QString(31, 'x')},
        {" " + QString(30, 'x') + "  ", QString(30, 'x'), QString(30, 'x')},
        {"  " + QString(28, 'x') + "  ", " " + QString(28, 'x'), "  " + QString(28, 'x')},
    };
    for (const auto& c : long_names) {
        QString centred = c.in, right = c.in;
        EXPECT_EQ(center_text(centred, justify_field_width(list_settings())), c.centred)
            << c.in.toStdString();
        EXPECT_EQ(centred, c.centred);
        EXPECT_EQ(right_align_text(right, justify_field_width(list_settings())), c.right)
            << c.in.toStdString();
        EXPECT_EQ(right, c.right);
    }

    // The place in the text decides the case, and blanks and digits count as places: even places,
    // from 0, become capitals and odd ones small. In "123abc" the "a" stands at 3 and stays small,
    // while the "b" at 4 becomes "B".
    QString a = "alpha tag";
    EXPECT_EQ(alternate_case(a), QStringLiteral("AlPhA TaG"));
    QString d = "123abc";
    EXPECT_EQ(alternate_case(d), QStringLiteral("123aBc"));
    // "µ" and "ß" have no capital in the code page and keep their form; "ÿ" has "Ÿ".
    QString e = QStringLiteral("\u00b5\u00ff\u00ff\u00df\u00e9");
    EXPECT_EQ(alternate_case(e), QStringLiteral("\u00b5\u00ff\u0178\u00df\u00c9"));
    EXPECT_EQ(proper_case(QStringLiteral("\u00b5wave \u00ffork \u0192X")),
              QStringLiteral("\u00b5wave \u0178ork \u0192x"));

    // Mode 0 only trims, mode 2 aligns right and the unknown mode 3 gives an empty text. Unlike
    // the two functions above, justify_text leaves its argument as it was.
    QString t = "  x  ";
    EXPECT_EQ(justify_text(t, 3, justify_field_width(list_settings())), QString());
    EXPECT_EQ(justify_text(t, 0, justify_field_width(list_settings())), QStringLiteral("x"));
    EXPECT_EQ(t, QStringLiteral("  x  "));
    EXPECT_EQ(justify_text(t, 2, justify_field_width(list_settings())), QString(29, ' ') + "x");

    list_settings().justify_width = 0;  // falls back to the tag width
    QString w = "A";
    EXPECT_EQ(right_align_text(w, justify_field_width(list_settings())).size(), 64);
}

TEST_F(TextToolsTest, KeyFilterTablesOverEveryCode) {
    auto in = [](int c, std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [lo, hi] : ranges)
            if (c >= lo && c <= hi) return true;
        return false;
    };
    // The five bytes the code page leaves undefined.
    const auto undefined = [&in](int c) {
        return in(c, {{0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x90}, {0x9D, 0x9D}});
    };
    // The loop runs to 256, one past the last byte, to show that a code too large for the code
    // page is refused.
    for (int c = 0; c < 257; ++c) {
        // A name takes the editing keys and every character its file can hold.
        const bool tag =
            in(c, {{0, 12}, {14, 24}}) || (in(c, {{32, 126}, {128, 255}}) && !undefined(c));
        EXPECT_EQ(filter_tag_key(list_session(), c), tag) << c;
        EXPECT_EQ(is_name_key(c), tag) << c;
        const bool digit = in(c, {{0, 12}, {14, 24}, {48, 57}});
        EXPECT_EQ(filter_digit_key(list_session(), c), digit) << c;
        EXPECT_EQ(accepts_digit_key(c), digit) << c;
        // Unlike the other filters, this one lets the carriage return, 13, through, and the blank
        // as well.
        EXPECT_EQ(filter_hex_key(c), in(c, {{0, 24}, {32, 32}, {48, 57}, {65, 70}, {97, 102}}))
            << c;
        // Codes 45 and 46 are the minus sign and the point. The comma, 44, is refused.
        const bool dec = in(c, {{0, 12}, {14, 24}, {45, 46}, {48, 57}});
        EXPECT_EQ(filter_decimal_key(c), dec) << c;
        EXPECT_EQ(filter_decimal_key2(c), dec) << c;
    }
    // Negative codes pass although they lie outside the ranges of the table above.
    EXPECT_TRUE(filter_tag_key(list_session(), -3));
    EXPECT_TRUE(filter_decimal_key(-1));
}

TEST_F(TextToolsTest, TagAndDigitFiltersMarkTheSystemChanged) {
    ListSettings& p = list_settings();
    // With system 0 current, an accepted key raises unsaved_changes but leaves system_changed[0]
    // alone. With system 7 current, further down, the same kind of key also sets that system's own
    // entry to -1.
    p.current_system = 0;
    EXPECT_TRUE(filter_digit_key(list_session(), 8));
    EXPECT_EQ(p.unsaved_changes, 1);
    EXPECT_EQ(p.system_changed[0], 0);

    p.unsaved_changes = 0;
    p.current_system = 7;
    EXPECT_FALSE(filter_tag_key(list_session(), 13));  // swallowed keys mark nothing
    EXPECT_EQ(p.unsaved_changes, 0);
    EXPECT_TRUE(filter_tag_key(list_session(), 'a'));
    EXPECT_EQ(p.unsaved_changes, 1);
    EXPECT_EQ(p.system_changed[7], -1);
    p.unsaved_changes = 0;
    EXPECT_TRUE(filter_hex_key('a'));
    EXPECT_EQ(p.unsaved_changes, 0);

    // The entry is cleared first, so that a mark set by the plain checks below would be seen. They
    // judge the code and must leave both flags untouched.
    p.system_changed[7] = 0;
    EXPECT_TRUE(is_name_key(3));
    EXPECT_TRUE(accepts_digit_key(8));
    EXPECT_EQ(p.unsaved_changes, 0);
    EXPECT_EQ(p.system_changed[7], 0);
}

TEST_F(TextToolsTest, InstalledFilterSwallowsTypedKeys) {
    QLineEdit box;
    install_key_filter(&box, [](int c) { return filter_digit_key(list_session(), c); });
    QTest::keyClicks(&box, "a1b2,3");
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    // The cursor now stands between "1" and "2", so the "9" lands in the middle; "129" would mean
    // that the arrow key never reached the box.
    QTest::keyClick(&box, Qt::Key_Left);  // keys that type nothing always pass
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), QStringLiteral("192"));
}
