#include "vc/link/bcd_display.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

QByteArray b(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out += char(v);
    return out;
}

QByteArray plain(const QList<QByteArray>& fields) {
    return fields.join(',') + '\r';
}

TEST(BcdDisplay, GlyphsBecomeTextRowByRow) {
    struct Case {
        QByteArray in;
        QByteArray out;
    };
    const Case cases[] = {
        {"abc" + b({0x0C, 0x0E, 0x0B}), "abc FM"},
        {b({0x0C, 0x0E, 0x15, 0x16}), " FMB"},
        {b({0x08, 0x09, 0x0B, 0x0F, 0x10, 0x0E, 0x0B, 0x12, 0x14, 0x0E, 0x0B}), " AM NFM WFM"},
        {"0123456789ABCD" + b({0x06, 0x07}), "0123456789ABCD..."},  // 16 in, 17 out
        {b({0x91, 0x92}) + "x", "PRI x"},
        {b({0x91, 0xB1, 0xB1, 0xB2, 0xB3}), "  IFX"},
        {b({0x80, 0x81, 0x86, 0x87, 0xFF}), "_" + b({0x81, 0x86}) + "  "},
        {b({0x20, 0x02, 0x20, 0x20, 0x03, 0x20, 0x02, 0x03}), " U  D " + b({0x02, 0x03})},
        {b({0x87, 0x90, 0xA0, 0xC0, 0xFE}), "     "},
    };
    for (const Case& c : cases) EXPECT_EQ(replace_bcd_glyphs(c.in), c.out) << c.out.constData();
}

TEST(BcdDisplay, LayoutStringsArrangeThePanels) {
    struct Case {
        QByteArray form;
        int layout;
        BcdDecodeEnd end;
        bool display, plain, icons, frequency_rows;
        int swap;  // starting from 7: 7 means unchanged
        int visible_lines;
    };
    const Case cases[] = {
        {"0000100", 0, BcdDecodeEnd::Complete, true, false, true, true, 0, 7},
        {"00110110110000", 3, BcdDecodeEnd::Complete, true, false, true, true, 0, 10},
        {"00111", 1, BcdDecodeEnd::Complete, true, false, true, false, 0, 5},
        {"1111", 2, BcdDecodeEnd::Complete, false, true, false, false, 1, 4},
        {"1111111111", 0, BcdDecodeEnd::Complete, false, true, false, false, 1, 10},
        {"001100", 0, BcdDecodeEnd::Complete, false, true, true, false, 7, 6},
        {"0101010101", 0, BcdDecodeEnd::Complete, false, true, true, false, 0, 10},
        {"012", 0, BcdDecodeEnd::NoLayout, false, false, false, false, 7, 3},
        {"AAAAA", 0, BcdDecodeEnd::NoLayout, false, false, false, false, 7, 5},
        {"00000000000000000", 0, BcdDecodeEnd::NoLayout, false, false, false, false, 7, 10},
    };
    for (const Case& c : cases) {
        BcdDisplay d;
        d.swap_knob_keys = 7;
        d.display_layout = 9;
        const BcdDecodeResult r = decode_bcd_display(plain({"STS", c.form, "x", ""}), {}, d);
        const char* f = c.form.constData();
        EXPECT_EQ(r.end, c.end) << f;
        EXPECT_EQ(d.display_layout, c.layout) << f;
        EXPECT_EQ(d.panels.display, c.display) << f;
        EXPECT_EQ(d.panels.plain, c.plain) << f;
        EXPECT_EQ(d.panels.icons, c.icons) << f;
        EXPECT_EQ(d.panels.frequency_rows, c.frequency_rows) << f;
        EXPECT_EQ(d.swap_knob_keys, c.swap) << f;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(d.dislabel_visible[i], i < c.visible_lines) << f;
        if (c.form.size() == 4) EXPECT_EQ(d.display_fields[1], c.form + "  ");
    }
}

TEST(BcdDisplay, KeyAcknowledgementOnlyStoresTheFields) {
    BcdDisplay d;
    decode_bcd_display(plain({"STS", "1111", "one", ""}), {}, d);
    const BcdDisplay before = d;
    const BcdDecodeResult r = decode_bcd_display("KEY,OK\r", {}, d);
    EXPECT_EQ(r.end, BcdDecodeEnd::Acknowledgement);
    EXPECT_EQ(d.display_fields[0], "KEY");
    EXPECT_EQ(d.display_fields[1], "OK\r");
    EXPECT_EQ(d.dislabel_text, before.dislabel_text);
    EXPECT_EQ(d.swap_knob_keys, before.swap_knob_keys);
}

TEST(BcdDisplay, LinesTheirColoursAndTheTenLineForm) {
    QList<QByteArray> fields = {"STS", "0001111000000000"};
    for (int k = 1; k <= 14; ++k) fields << "line " + QByteArray::number(k) << "";
    fields[5] = QByteArray(30, '*');
    fields[28] = "line 14" + b({0x91, 0x92});
    const QByteArray reply = plain(fields);
    BcdDisplay d;
    const StsLineFlags flags = bcd_line_flags_of(reply);
    EXPECT_EQ(flags[5], "1");
    EXPECT_EQ(flags[3], "0");
    decode_bcd_display(reply, flags, d);
    const QList<QByteArray> shown = {
        "line 1", "line 2",  "line 4",  "line 5",  "line 7",
        "line 9", "line 10", "line 11", "line 13", "line 14" + b({0x91, 0x92})};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.dislabel_text[i], shown[i]) << i;
    EXPECT_TRUE(d.dislabel_inverted[1]);  // the colour stays with the label, not the line
    EXPECT_FALSE(d.dislabel_inverted[0]);
}

TEST(BcdDisplay, CloseCallFoundPressesEOncePerReply) {
    BcdDisplay d;
    EXPECT_TRUE(decode_bcd_display(plain({"STS", "1111", "CC Found!", ""}), {}, d).press_e);
    EXPECT_TRUE(decode_bcd_display(plain({"STS", "AAA", "CC Found!", ""}), {}, d).press_e);
    EXPECT_FALSE(decode_bcd_display(plain({"STS", "1111", "CC Found", ""}), {}, d).press_e);
}

TEST(BcdDisplay, LongRepliesKeepFiftyOneFields) {
    QList<QByteArray> sixty = {"STS", "1111"};
    for (int i = 2; i < 60; ++i) sixty << "f" + QByteArray::number(i);
    BcdDisplay d;
    decode_bcd_display(plain(sixty), {}, d);
    EXPECT_EQ(d.display_fields[50], "f50");
    decode_bcd_display(plain({"STS", "1111"}), {}, d);
    EXPECT_EQ(d.display_fields[50], "f50");
}

}  // namespace
