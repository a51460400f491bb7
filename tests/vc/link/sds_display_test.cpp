#include "vc/link/sds_display.h"

#include <gtest/gtest.h>

#include <QList>

#include "reply_bytes.h"
#include "support/scanner_sim.h"
#include "support/test_env.h"

namespace {

QByteArray pad(const QByteArray& text, int len) {
    return text.leftJustified(len, ' ', true);
}

// A status reply as the scanner sends it: each line's text and attribute field as long as its
// form digit says (30, or the model's width for "1"), one pair per line of the form, then the
// status values of tail, when given.
QByteArray sts(const QByteArray& form, int width, const QList<QByteArray>& texts,
               const QList<QByteArray>& attributes = {}, const QByteArray& tail = {}) {
    QByteArray out = "STS," + form;
    for (qsizetype n = 0; n < form.size(); ++n) {
        const int len = form[n] == '1' ? width : 30;
        out += ',' + pad(n < texts.size() ? texts[n] : QByteArray(), len);
        out += ',' + pad(n < attributes.size() ? attributes[n] : QByteArray(), len);
    }
    if (!tail.isEmpty()) out += ',' + tail;
    return out + '\r';
}

struct Decoder {
    SdsDisplay d;
    StsLineFlags flags;
    int width = 24;
    bool decode(const QByteArray& reply) {
        const bool done = decode_display(reply, width, flags, d);
        flags = sts_line_flags_of(reply);
        return done;
    }
};

TEST(SdsDisplay, FixedColumnsStartWhereTheFormSays) {
    struct Case {
        QByteArray form;
        int width;
        QList<int> starts;  // 1-based, lines 1..N
    };
    const Case cases[] = {
        {"00001010100000000",
         24,
         {23, 85, 147, 209, 271, 321, 383, 433, 495, 545, 607, 669, 731, 793, 855, 917, 979}},
        {"00110110110000",
         24,
         {20, 82, 144, 194, 244, 306, 356, 406, 468, 518, 568, 630, 692, 754}},
        {"00001010100000000",
         30,
         {23, 85, 147, 209, 271, 333, 395, 457, 519, 581, 643, 705, 767, 829, 891, 953, 1015}},
        {"00110110110000",
         30,
         {20, 82, 144, 206, 268, 330, 392, 454, 516, 578, 640, 702, 764, 826}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> texts;
        for (int n = 1; n <= c.form.size(); ++n)
            texts << "L" + QByteArray::number(n) + ", with comma";
        const QByteArray reply = sts(c.form, c.width, texts);
        for (int n = 1; n <= c.form.size(); ++n)
            EXPECT_EQ(reply.mid(c.starts[n - 1] - 1, 2 + (n > 9)), "L" + QByteArray::number(n))
                << c.form.constData() << " " << c.width << " line " << n;
        Decoder dec;
        dec.width = c.width;
        ASSERT_TRUE(dec.decode(reply));
        for (int n = 1; n <= c.form.size(); ++n) {
            const int len = c.form[n - 1] == '1' ? c.width : 30;
            EXPECT_EQ(dec.d.display_fields[2 * n], pad(texts[n - 1], len))
                << c.form.constData() << " line " << n;
        }
    }
}

TEST(SdsDisplay, WithoutAModelWidthTheFieldsAreThePlainCommaSplit) {
    Decoder dec;
    dec.width = 0;
    const QByteArray reply = sts("00001010100000000", 24, {"", "", "", "", "AB,CD"});
    dec.decode(reply);
    EXPECT_EQ(dec.d.display_fields[10], "AB");
    // With the width the line keeps its comma and the attribute fields come from the split.
    Decoder cut;
    cut.decode(reply);
    EXPECT_EQ(cut.d.display_fields[10], pad("AB,CD", 24));
    EXPECT_EQ(cut.d.display_fields[11], "CD" + QByteArray(19, ' '));
}

TEST(SdsDisplay, ShortAndOddLinesAreCutWithinBounds) {
    for (const QByteArray& reply :
         {QByteArray("STS,00001010100000000,abc\r"), QByteArray("00110110110000"),
          QByteArray("STS,00001010100000000,00110110110000"), QByteArray(",,,,"), QByteArray()}) {
        Decoder dec;
        EXPECT_TRUE(dec.decode(reply));
    }
    Decoder dec;
    dec.decode("STS,00001010100000000,abc\r");
    EXPECT_EQ(dec.d.display_fields[2], "abc");  // fewer than the line's length
    EXPECT_EQ(dec.d.display_fields[4], "");
}

TEST(SdsDisplay, GlyphsBecomeTextRowByRow) {
    struct Case {
        QByteArray in;
        QByteArray out;
    };
    const Case cases[] = {
        {b({78, 20, 21, 22}), "NFM" + b({22})},  // row 4 before row 6
        {b({20, 21, 22}), "FMB"},
        {b({6, 7}) + "x" + b({14, 15, 12}) + b({8, 11, 12}), "..x FM AM"},
        {b({87, 20, 21, 131, 132}), "WFM "},
        {b({177, 178, 179, 139, 140, 141, 181, 182, 183}), "IFXRECGPS"},
        {b({160, 161, 162, 163, 164, 165, 200, 201, 202}), "PRIPRISCR"},
        {b({129, 130, 137, 138, 205, 206, 207}), "CCCCREP"},
        {b({146, 147, 133, 134}), "P KL"},
        {b({208, 209, 210, 211, 212, 213, 214, 215, 216}), "CloseCall"},
        {b({208, 209, 210}), b({208, 209, 210})},
        {b({0, 255, 1}), b({0, 255, 1})},
    };
    for (const Case& c : cases) EXPECT_EQ(replace_sds_glyphs(c.in), c.out) << c.out.constData();
}

TEST(SdsDisplay, CcIconFollowsEachReply) {
    Decoder dec;
    dec.decode(plain({"STS", "1111", "a", "", "x" + b({129, 130}) + "y", ""}));
    EXPECT_TRUE(dec.d.cc_icon);
    EXPECT_EQ(dec.d.display_fields[4], "xCCy");
    dec.decode(plain({"STS", "1111", "a", "", "CC", ""}));
    EXPECT_FALSE(dec.d.cc_icon);
    dec.decode(plain({"STS", "1111", b({137, 138}), ""}));
    EXPECT_TRUE(dec.d.cc_icon);
}

TEST(SdsDisplay, SystemInformationTakesTwelveCharacters) {
    Decoder dec;
    dec.decode(plain({"STS", "1111", "Site ID: 123 more text", "", "Sys ID: 4AB", "",
                      "WACN: BEE00 x", "", "RFSS ID: 1", ""}));
    EXPECT_EQ(dec.d.ldat[31], "Site ID: 123");
    EXPECT_EQ(dec.d.ldat[32], "Sys ID: 4AB");
    EXPECT_EQ(dec.d.ldat[33], "RFSS ID: 1");
    EXPECT_EQ(dec.d.ldat[34], "WACN: BEE00 ");
    dec.decode(plain({"STS", "1111", "Site ID: ---", "", "Sys ID: ---", ""}));
    EXPECT_EQ(dec.d.ldat[31], "Site ID: 123");
    EXPECT_EQ(dec.d.ldat[32], "Sys ID: 4AB");
}

TEST(SdsDisplay, KeyAcknowledgementChangesNothing) {
    Decoder dec;
    dec.decode(plain({"STS", "1111", "one", "", "two", ""}));
    const SdsDisplay before = dec.d;
    EXPECT_FALSE(decode_display("STS,1111,x,,KEY,OK\r", 24, dec.flags, dec.d));
    EXPECT_EQ(dec.d.display_fields, before.display_fields);
    EXPECT_EQ(dec.d.dislabel_text, before.dislabel_text);
}

TEST(SdsDisplay, ScanModeKeepsItsCommaInOneField) {
    Decoder dec;
    dec.decode(plain({"STS", "1111", "Scan Mode", "Scan Hold", "x"}));
    EXPECT_EQ(dec.d.display_fields[2], "Scan Mode.Scan Hold.x");
}

TEST(SdsDisplay, LongRepliesFillFiftyOneFieldsAndShortOnesKeepTheRest) {
    Decoder dec;
    QList<QByteArray> sixty = {"STS", "1111"};
    for (int i = 2; i < 60; ++i) sixty << "f" + QByteArray::number(i);
    dec.decode(plain(sixty));
    EXPECT_EQ(dec.d.display_fields[50], "f50");
    dec.decode(plain({"STS", "1111", "new"}));
    EXPECT_EQ(dec.d.display_fields[2], "new");
    EXPECT_EQ(dec.d.display_fields[34], "f34");
    EXPECT_EQ(dec.d.display_fields[50], "f50");
}

TEST(SdsDisplay, TextLineForms) {
    Decoder dec;
    dec.d.panels.graphic = true;
    const QByteArray stars(24, '*');
    dec.flags = sts_line_flags_of(plain({"STS", "1111", "a", "", "b", stars, "c", "", "d", ""}));
    dec.decode(plain({"STS", "1111", "a", "", "b", stars, "c", "", "d", ""}));
    EXPECT_TRUE(dec.d.panels.text_lines);
    EXPECT_FALSE(dec.d.panels.graphic || dec.d.panels.summary || dec.d.panels.indicators);
    EXPECT_EQ(dec.d.dislabel_text[1], "b");
    EXPECT_TRUE(dec.d.dislabel_inverted[1]);
    EXPECT_FALSE(dec.d.dislabel_inverted[0]);
    EXPECT_EQ(dec.d.swap_knob_keys, 1);
    EXPECT_EQ(dec.d.display_fields[1], "1111  ");
    const std::array<bool, 10> four = {true, true, true, true};
    EXPECT_EQ(dec.d.dislabel_visible, four);

    // A plausible unknown form: the text panel with its old captions, knob not reversed.
    dec.decode(plain({"STS", "0101", "new", ""}));
    EXPECT_EQ(dec.d.swap_knob_keys, 0);
    EXPECT_EQ(dec.d.dislabel_text[0], "a");
    EXPECT_TRUE(dec.d.panels.indicators_in_text);
    EXPECT_EQ(dec.d.display_fields[1], "0101  ");

    // Not a form at all: nothing switched, field 1 not padded.
    for (const QByteArray& form : {QByteArray("AAAAA"), QByteArray("00000000000000001"),
                                   QByteArray("012"), QByteArray("")}) {
        Decoder other;
        other.d.swap_knob_keys = 1;
        other.decode(plain({"STS", form, "x", ""}));
        EXPECT_EQ(other.d.swap_knob_keys, 1) << form.constData();
        EXPECT_EQ(other.d.display_fields[1], form);
        EXPECT_FALSE(other.d.panels.text_lines) << form.constData();
    }
}

TEST(SdsDisplay, LineFlagsMarkStarRuns) {
    const StsLineFlags f =
        sts_line_flags_of(plain({"STS", "1111", "a", QByteArray(13, '*'), "b",
                                 "x" + QByteArray(12, '*'), "c", QByteArray(36, '*') + "\n"}));
    EXPECT_EQ(f[3], "1");
    EXPECT_EQ(f[5], "0");
    EXPECT_EQ(f[7], "1");
    EXPECT_EQ(f[40], "0");
}

TEST(SdsDisplay, SeventeenLineFormDrawsTheGraphicDisplay) {
    Decoder dec;
    QList<QByteArray> t(17);
    t[0] = "  " + b({166}) + "x" + b({170}) + "MODE  OPT2  OPT3  OPT4  ";
    t[1] = "INFO" + b({26, 27});  // blanks at 28..29: the arrow is hidden again
    t[5] = "SYS " + b({152, 153, 154, 155});
    t[10] = "\x01\x01\x01" + QByteArray(14, ' ') + "\x01\x01";
    t[16] = "Soft One  Soft Two   Third";
    dec.decode(sts("00001010100000000", 24, t));
    EXPECT_TRUE(dec.d.panels.graphic);
    EXPECT_EQ(dec.d.layout_requested, 0);
    EXPECT_EQ(dec.d.smeter_level, 3);
    EXPECT_EQ(dec.d.arrow, "t");
    EXPECT_FALSE(dec.d.arrow_visible);
    EXPECT_TRUE(dec.d.avoid_system);
    EXPECT_FALSE(dec.d.avoid_channel);
    EXPECT_EQ(dec.d.volbar_value[1], 3);
    EXPECT_EQ(dec.d.volbar_value[6], 2);
    EXPECT_TRUE(dec.d.volbar_visible[1]);
    EXPECT_TRUE(dec.d.volbar_visible[6]);
    EXPECT_FALSE(dec.d.volbar_visible[0]);
    EXPECT_EQ(dec.d.labels["soft(1)"], "Soft One  ");
    EXPECT_EQ(dec.d.soft_key_captions[0], "Soft One");
    EXPECT_EQ(dec.d.soft_key_captions[2], "Third    ");
    EXPECT_EQ(dec.d.labels["systemname(1)"], pad("SYS " + b({152, 153, 154, 155}), 30));

    // A bottom bar in line 17 keeps the soft keys.
    t[16] = "\x01\x01 New keys";
    dec.decode(sts("00001010100000000", 24, t));
    EXPECT_TRUE(dec.d.volbar_visible[0]);
    EXPECT_EQ(dec.d.volbar_value[0], 2);
    EXPECT_EQ(dec.d.soft_key_captions[0], "Soft One");
}

// The soft keys are the text of the form's last line, field 2n of a form of n lines, with or
// without the status values a scanner sends after that line, whatever the model's width (0:
// no model reply yet), and with a comma in an earlier line where the width cuts the lines by
// their columns. A reply too short for its form leaves the soft keys the last line last had.
TEST(SdsDisplay, SoftKeysAreTheTextOfTheFormsLastLine) {
    const QByteArray keys = kSdsSoftKeys;
    const std::array<QByteArray, 3> captions = {"SYSTEM", "   DEPT   ", " CHANNEL "};
    struct Form {
        QByteArray digits;
        bool fixed_columns;
    };
    const Form forms[] = {
        {"00001010100000000", true}, {"00001110000000000", false}, {"00110110110000", true}};
    for (const Form& form : forms) {
        for (const int width : {0, 24, 30}) {
            for (const QByteArray& tail : {QByteArray(), QByteArray(kSdsStatusTail)}) {
                for (const QByteArray& name : {QByteArray("Metro"), QByteArray("Metro, North")}) {
                    if (name.contains(',') && (width == 0 || !form.fixed_columns)) continue;
                    SCOPED_TRACE((form.digits + " width " + QByteArray::number(width) +
                                  ", tail \"" + tail + "\", " + name)
                                     .toStdString());
                    QList<QByteArray> t(form.digits.size());
                    t[4] = name;
                    t.last() = keys;
                    Decoder dec;
                    dec.width = width;
                    const QByteArray reply = sts(form.digits, width, t, {}, tail);
                    ASSERT_EQ(
                        ReplyFields(reply).size(),
                        2 + 2 * form.digits.size() + (tail.isEmpty() ? 0 : 9) + name.count(','));
                    dec.decode(reply);
                    EXPECT_TRUE(dec.d.panels.graphic);
                    EXPECT_EQ(dec.d.labels["soft(1)"], keys.left(10));
                    EXPECT_EQ(dec.d.soft_key_captions, captions);
                }
            }
        }
    }

    Decoder dec;
    dec.width = 0;
    QList<QByteArray> t(17);
    t[16] = keys;
    dec.decode(sts("00001010100000000", 24, t, {}, kSdsStatusTail));
    dec.decode("STS,00001010100000000,abc\r");
    EXPECT_EQ(dec.d.soft_key_captions, captions);
}

TEST(SdsDisplay, OtherGraphicFormsAndTheBottomBarLeftBehind) {
    Decoder dec;
    QList<QByteArray> t(17);
    t[16] = "1 bar";
    dec.decode(sts("00001110000000000", 24, t));
    EXPECT_EQ(dec.d.layout_requested, 2);
    EXPECT_TRUE(dec.d.volbar_visible[0]);
    EXPECT_EQ(dec.d.soft_key_captions, (std::array<QByteArray, 3>{}));

    // A 14-line reply too short to reach field 34 reads it as the 17-line reply left it.
    dec.decode(plain({"STS", "00110110110000", "x", ""}));
    EXPECT_EQ(dec.d.layout_requested, 1);
    EXPECT_TRUE(dec.d.volbar_visible[0]);
}

}  // namespace
