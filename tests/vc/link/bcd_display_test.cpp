#include "vc/link/bcd_display.h"

#include <gtest/gtest.h>

#include <QList>

#include "reply_bytes.h"
#include "support/scanner_sim.h"

namespace {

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

// The lines the window draws go through the same table with the font's marks ("PRI", "IFX")
// kept as their bytes, for the window to draw as the scanner does; turned into text they are
// the fields' text. A line breaks into pieces of text and marks that fill its cells.
TEST(BcdDisplay, LinesShownKeepTheMarksOfTheFontInTheirCells) {
    struct Piece {
        QByteArray text;
        int cells;
        bool mark;
    };
    struct Case {
        QByteArray in;
        QByteArray shown;
        QList<Piece> pieces;
    };
    const QByteArray pri = b({0x91, 0x92}), ifx = b({0xB1, 0xB2, 0xB3});
    const Case cases[] = {
        {"Law Dispatch" + pri,
         "Law Dispatch" + pri,
         {{"Law Dispatch", 12, false}, {"PRI", 2, true}}},
        {pri + "x", pri + "x", {{"PRI", 2, true}, {"x", 1, false}}},
        // A byte of a mark alone is no mark: it is blanked as every other glyph.
        {b({0x91, 0xB1}) + ifx, "  " + ifx, {{"  ", 2, false}, {"IFX", 3, true}}},
        {"a" + b({0x06, 0x07, 0x92, 0x91}) + pri,
         "a...  " + pri,
         {{"a...  ", 6, false}, {"PRI", 2, true}}},
        {"plain", "plain", {{"plain", 5, false}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toHex().toStdString());
        const QByteArray shown = replace_bcd_glyphs(c.in, BcdMarks::Kept);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(bcd_marks_as_text(shown), replace_bcd_glyphs(c.in));
        const QList<BcdLinePiece> pieces = bcd_line_pieces(shown);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.pieces[i].text) << i;
            EXPECT_EQ(pieces[i].cells, c.pieces[i].cells) << i;
            EXPECT_EQ(pieces[i].mark, c.pieces[i].mark) << i;
        }
    }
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
        const BcdDecodeResult r = decode_bcd_display(sim_status_reply(c.form, {"x"}), {}, d);
        const char* f = c.form.constData();
        EXPECT_EQ(r.end, c.end) << f;
        EXPECT_EQ(d.display_layout, c.layout) << f;
        EXPECT_EQ(d.panels.display, c.display) << f;
        EXPECT_EQ(d.panels.plain, c.plain) << f;
        EXPECT_EQ(d.panels.icons, c.icons) << f;
        EXPECT_EQ(d.panels.frequency_rows, c.frequency_rows) << f;
        EXPECT_EQ(d.swap_knob_keys, c.swap) << f;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(d.dislabel_visible[i], i < c.visible_lines) << f;
        if (c.form.size() == 4) {
            EXPECT_EQ(d.display_fields[display_field::kForm], c.form + "  ");
        }
    }
}

TEST(BcdDisplay, KeyAcknowledgementOnlyStoresTheFields) {
    BcdDisplay d;
    decode_bcd_display(sim_status_reply("1111", {"one"}), {}, d);
    const BcdDisplay before = d;
    const BcdDecodeResult r = decode_bcd_display("KEY,OK\r", {}, d);
    EXPECT_EQ(r.end, BcdDecodeEnd::Acknowledgement);
    EXPECT_EQ(d.display_fields[display_field::kWord], "KEY");
    EXPECT_EQ(d.display_fields[display_field::kForm], "OK\r");
    EXPECT_EQ(d.dislabel_text, before.dislabel_text);
    EXPECT_EQ(d.swap_knob_keys, before.swap_knob_keys);
}

TEST(BcdDisplay, LinesTheirColoursAndTheTenLineForm) {
    QList<QByteArray> texts, attributes(16);
    for (int k = 1; k <= 16; ++k) texts << "line " + QByteArray::number(k);
    attributes[1] = QByteArray(30, '*');
    texts[13] = "line 14" + b({0x91, 0x92});
    const QByteArray reply = sim_status_reply("0001111000000000", texts, attributes);
    BcdDisplay d;
    StsLineFlags flags;
    bcd_line_flags_of(place_bcd_fields(*read_status_reply(reply, bcd_line_widths())), flags);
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
    EXPECT_TRUE(decode_bcd_display(sim_status_reply("1111", {"CC Found!"}), {}, d).press_e);
    EXPECT_TRUE(decode_bcd_display(sim_status_reply("AAA", {"CC Found!"}), {}, d).press_e);
    EXPECT_FALSE(decode_bcd_display(sim_status_reply("1111", {"CC Found"}), {}, d).press_e);
}

TEST(BcdDisplay, LongRepliesKeepFiftyOneFields) {
    QList<QByteArray> thirty;
    for (int n = 1; n <= 30; ++n) thirty << "f" + QByteArray::number(2 * n);
    BcdDisplay d;
    decode_bcd_display(sim_status_reply("1111", thirty), {}, d);
    EXPECT_EQ(d.display_fields[display_field::line_text(25)], "f50");
    decode_bcd_display(sim_status_reply("1111", {}), {}, d);
    EXPECT_EQ(d.display_fields[display_field::line_text(4)], "");
    EXPECT_EQ(d.display_fields[display_field::line_attributes(8)], "OFF");
    EXPECT_EQ(d.display_fields[display_field::line_text(25)], "f50");
}

// The screens a BCDx36HP sends: seven lines of 36 characters, each with an empty attribute
// field, then the nine status values; a name with a comma and the glyphs of the font. Every
// named field shows its line whole, and a reply that cannot be read leaves them as they were.
TEST(BcdDisplay, ARealScreenWithACommaInAName) {
    BcdDisplay d;
    BcdDecodeInputs in;
    in.last_glg = "GLG,,,,,,,,,,,,";
    in.busy = true;
    StsLineFlags flags;
    flags.fill("0");
    ASSERT_EQ(decode_bcd_display(sim_status_reply(SimScreen::BcdScanning), flags, d, in).end,
              BcdDecodeEnd::Complete);
    const auto line = [](const QByteArray& text) { return text.leftJustified(36, ' '); };
    // No hit: the channel row shows the scanner's channel line.
    const std::array<QByteArray, 3> names = {line("Leon County, FL Public Safety").left(34),
                                             line("Sheriff Dispatch").left(34),
                                             line("Scanning...").left(34)};
    EXPECT_EQ(d.name_labels, names);
    EXPECT_EQ(d.mini_view_lines, names);
    // The PRI mark stays in the lines shown, in its two cells, in the top line as in the
    // bottom one; the field keeps its text.
    EXPECT_EQ(d.lbl_service, "Law Dispatch" + b({0x91, 0x92}) + " ");
    EXPECT_EQ(d.lbl_fav, "Favorites 1     ");
    EXPECT_EQ(d.labelfq[2], line("Law Dispatch" + b({0x91, 0x92})));
    EXPECT_EQ(d.display_fields[display_field::line_text(6)],
              "Law DispatchPRI " + QByteArray(22, ' '));  // a glyph of two, text of four
    EXPECT_EQ(d.dislabel_text[2], line("Leon County, FL Public Safety"));
    EXPECT_EQ(d.smeter_level, 0);
    EXPECT_EQ(d.display_fields[display_field::line_text(8)], "1");
    EXPECT_EQ(d.display_fields[display_field::line_attributes(11)], "OFF");
    EXPECT_TRUE(d.panels.display && d.panels.frequency_rows);

    // Holding on a channel: commas in the department and the channel, a marquee at the
    // channel's end, another backlight. With no hit in the last GLG the third name is the
    // channel's line, its marquee drawn; the lines themselves are shown whole.
    ASSERT_EQ(decode_bcd_display(sim_status_reply(SimScreen::BcdHolding), flags, d, in).end,
              BcdDecodeEnd::Complete);
    const std::array<QByteArray, 3> held = {line("Wakulla County").left(34),
                                            line("Fire, EMS Dispatch").left(34),
                                            line("Station 3, Crawfordville ...").left(34)};
    EXPECT_EQ(d.name_labels, held);
    EXPECT_EQ(d.mini_view_lines, held);
    EXPECT_EQ(d.dislabel_text[3], line("Fire, EMS Dispatch"));
    // The marquee's two glyphs are drawn as the three dots they stand for.
    EXPECT_EQ(d.dislabel_text[4], "Station 3, Crawfordville ..." + QByteArray(9, ' '));
    EXPECT_EQ(d.lbl_fav, "Favorites 2     ");
    EXPECT_EQ(d.display_fields[display_field::line_text(8)], "1");
    EXPECT_EQ(d.display_fields[display_field::line_attributes(11)], "BLUE");

    ASSERT_EQ(decode_bcd_display(sim_status_reply(SimScreen::BcdScanning), flags, d, in).end,
              BcdDecodeEnd::Complete);
    const BcdDisplay before = d;
    QByteArray cut = sim_status_reply(SimScreen::BcdScanning);
    cut.chop(10);
    EXPECT_EQ(decode_bcd_display(cut, flags, d, in).end, BcdDecodeEnd::Unread);
    EXPECT_EQ(d.display_fields, before.display_fields);
    EXPECT_EQ(d.name_labels, before.name_labels);
    EXPECT_EQ(d.labelfq, before.labelfq);
    // Not left looking current: the reply's texts on the line labels, said to be unrecognised.
    EXPECT_EQ(d.note, ScreenNote::Unrecognised);
    EXPECT_TRUE(d.panels.plain);
    EXPECT_FALSE(d.panels.display);
    // Drawn with the glyphs of every line: the meter's glyph is no letter of the code page.
    EXPECT_EQ(d.dislabel_text[0], QByteArray("    SCAN").leftJustified(36));
    EXPECT_EQ(d.dislabel_text[2], QByteArray("Leon County"));
    EXPECT_TRUE(d.dislabel_visible[2]);
    // Without any text the screen stays, said to be old; the next screen read is current.
    ASSERT_EQ(decode_bcd_display(sim_status_reply(SimScreen::BcdScanning), flags, d, in).end,
              BcdDecodeEnd::Complete);
    EXPECT_EQ(d.note, ScreenNote::None);
    EXPECT_EQ(decode_bcd_display("STS,0000100,,,\r", flags, d, in).end, BcdDecodeEnd::Unread);
    EXPECT_EQ(d.note, ScreenNote::Old);
    EXPECT_TRUE(d.panels.display);
    EXPECT_EQ(d.name_labels, before.name_labels);
}

// A reply of the given layout whose line k (1..14) is lines[k - 1], shorter lists padded, each
// with an empty attribute field.
QByteArray reply_of(const QByteArray& form, QList<QByteArray> lines) {
    while (lines.size() < 14) lines << "";
    return sim_status_reply(form, lines, QList<QByteArray>(14));
}

TEST(BcdDisplay, SmeterBarsAndLevels) {
    struct Case {
        int level;
        int after;
        int bars;
    };
    const Case cases[] = {{0, 0, 1},   {3, 3, 4},    {5, 5, 6},  {7, 7, 6},
                          {99, 99, 0}, {120, 99, 0}, {-1, -1, 0}};
    for (const Case& c : cases) {
        int level = c.level;
        const std::array<bool, 6> bars = smeter(level);
        EXPECT_EQ(level, c.after) << c.level;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(bars[i], i < c.bars) << c.level << " bar " << i;
    }
    EXPECT_EQ(smeter_level_of("4"), 4);
    EXPECT_EQ(smeter_level_of("3 bars"), 3);
    EXPECT_EQ(smeter_level_of(""), 0);
    EXPECT_EQ(smeter_level_of("x"), 0);
}

TEST(BcdDisplay, MeterGlyphsCountOnlyWhileBusyAndTheLastRowWins) {
    struct Case {
        QByteArray line1;
        bool busy;
        int level;
    };
    const Case cases[] = {
        {b({0xA6}), true, 0},
        {b({0xA7}), true, 1},
        {b({0xA8, 0xA9}), true, 2},
        {b({0xAA, 0xAB}), true, 3},
        {b({0xA6, 0x20, 0xAC, 0xAD}), true, 4},
        {b({0xAC, 0xAD}), false, 99},
        {b({0xA8}), true, 99},
        {"plain", true, 99},
    };
    for (const Case& c : cases) {
        BcdDisplay d;
        d.smeter_level = 2;
        BcdDecodeInputs in;
        in.busy = c.busy;
        decode_bcd_display(reply_of("0000100", {c.line1}), {}, d, in);
        EXPECT_EQ(d.smeter_level, c.level) << c.line1.toHex().constData();
    }
}

TEST(BcdDisplay, IconsAndDirectionTakeTheirGlyphsOut) {
    struct Case {
        QByteArray line1, line2;
        bool pic_f, image1;
        QByteArray direction;  // "-" unchanged
        QByteArray shown1, shown2;
    };
    const Case cases[] = {
        {"a" + b({0x04}) + "b", "", true, false, "-", "a b", ""},
        {"a" + b({0x87, 0x88}), b({0x89, 0x8A}), false, true, "-", "a  ", "  "},
        {"a", "x" + b({0x89, 0x8A}), false, false, "-", "a", "x  "},
        {b({0xB5, 0xB6}), b({0xB7, 0xB8}), false, true, "-", "  ", "  "},
        {"a" + b({0x02}), "", false, false, "t", "a ", ""},
        {"a", b({0x02}) + "b", false, false, "t", "a", " b"},
        {"a" + b({0x02}), "b" + b({0x03}), false, false, "u", "a ", "b "},
        {b({0x03}), b({0x02}), false, false, "u", " ", " "},
    };
    for (const Case& c : cases) {
        BcdDisplay d;
        d.pic_f = true;
        d.image1 = true;
        d.direction = "-";
        decode_bcd_display(reply_of("0000100", {c.line1, c.line2}), {}, d);
        const QByteArray name = c.line1.toHex() + "/" + c.line2.toHex();
        EXPECT_EQ(d.pic_f, c.pic_f) << name.constData();
        EXPECT_EQ(d.image1, c.image1) << name.constData();
        EXPECT_EQ(d.direction, c.direction) << name.constData();
        EXPECT_EQ(d.dislabel_text[0], c.shown1) << name.constData();
        EXPECT_EQ(d.dislabel_text[1], c.shown2) << name.constData();
    }
}

TEST(BcdDisplay, AvoidAndHoldMarksByLayout) {
    const QByteArray hold9c = b({0x9C, 0x9D, 0x9E, 0x9F});
    const QByteArray hold88 = b({0x88, 0x89, 0x8A, 0x8B});
    const QByteArray avoid = b({0x98, 0x99, 0x9A, 0x9B});
    const QByteArray blanks(40, ' ');
    struct Case {
        QByteArray form;
        int line;  // the department row's line in that layout
        QByteArray mark;
        bool avoid, hold;  // department row after the decode, starting from both shown
    };
    const Case cases[] = {
        {"0000100", 4, avoid, true, true},
        {"0000100", 4, hold9c, false, true},
        {"0000100", 4, blanks, false, false},
        {"0000100", 4, "not blank at column 33 ....... x  ", true, true},
        {"00111", 4, hold88, false, true},
        {"00111", 4, hold9c, true, true},
        {"00110110110000", 8, avoid, true, true},
        {"00110110110000", 8, QByteArray(30, ' '), false, false},
        {"1111", 4, blanks, true, true},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines(14, "x");
        lines[c.line - 1] = c.mark;
        BcdDisplay d;
        d.avoid_shown = {true, true, true};
        d.hold_shown = {true, true, true};
        decode_bcd_display(reply_of(c.form, lines), {}, d);
        const QByteArray name = c.form + " " + c.mark.toHex();
        EXPECT_EQ(d.avoid_shown[1], c.avoid) << name.constData();
        EXPECT_EQ(d.hold_shown[1], c.hold) << name.constData();
        EXPECT_TRUE(d.avoid_shown[0] && d.hold_shown[2]) << name.constData();
    }
}

TEST(BcdDisplay, NamedFieldsMiniViewAndFrequencyLines) {
    QList<QByteArray> lines;
    for (int k = 1; k <= 14; ++k)
        lines << "L" + QByteArray::number(k) + QByteArray(40, char('a' + k - 1));
    lines[13] += b({0x91, 0x92});  // line 14 stays as received
    const auto l = [&](int k) { return lines[k - 1]; };
    const std::array<QByteArray, 3> from_glg = {"sys", "dept", "chan"};
    struct Case {
        QByteArray form;
        QByteArray last_glg;
        bool xml;
        std::array<QByteArray, 3> names;
    };
    const Case cases[] = {
        {"0000100", "GLG,,,,,,,,,,,,", false, {l(3).left(34), l(4).left(34), l(5).left(34)}},
        {"0000100", "GLG,,,,,,,,,,,,", true, {"sys", "dept", l(5).left(34)}},
        {"00111", "GLG,,,,,,,,,,,,", false, {l(3).left(34), l(4).left(34), l(5).left(34)}},
        // A screen of four lines has no channel line.
        {"1111", "GLG,,,,,,,,,,,,", false, {l(3).left(34), l(4).left(34), "Scanning"}},
        {"0000100", "GLG,1,FM", false, from_glg},
        {"0000100", "", false, from_glg},
        {"00110110110000",
         "GLG,,,,,,,,,,,,",
         false,
         {l(3).left(24) + l(4).left(24), l(6).left(24) + l(7).left(24),
          l(9).left(24) + l(10).left(24)}},
        {"00110110110000", "GLG,1", false, from_glg},
    };
    for (const Case& c : cases) {
        BcdDisplay d;
        BcdDecodeInputs in;
        in.last_glg = c.last_glg;
        in.glg_names = from_glg;
        in.xml_support = c.xml;
        decode_bcd_display(reply_of(c.form, lines), {}, d, in);
        const QByteArray name = c.form + " " + c.last_glg;
        EXPECT_EQ(d.name_labels, c.names) << name.constData();
        EXPECT_EQ(d.mini_view_lines, c.names) << name.constData();
    }

    BcdDisplay d;
    decode_bcd_display(reply_of("00110110110000", lines), {}, d);
    const std::array<QByteArray, 4> layout3 = {l(1), l(2), l(5) + l(8),
                                               l(11) + l(12) + l(14) + l(13)};
    EXPECT_EQ(d.labelfq, layout3);
    EXPECT_EQ(d.lbl_service, "");  // only layout 0 writes it
    decode_bcd_display(reply_of("0000100", lines), {}, d);
    const std::array<QByteArray, 4> layout0 = {l(1), l(2), l(6), l(7)};
    EXPECT_EQ(d.labelfq, layout0);
    EXPECT_EQ(d.lbl_service, l(6).left(15));
    EXPECT_EQ(d.lbl_fav, l(7).mid(20, 16));
}

// The service and list labels read lines 6 and 7 by their columns as received, and draw them
// with the glyphs of every other line: the PRI mark kept for drawing, another glyph a blank,
// never a letter of the code page.
TEST(BcdDisplay, ServiceAndListLabelsDrawTheGlyphsOfEveryLine) {
    QList<QByteArray> lines(14, "");
    lines[5] = "Police" + b({0x91, 0x92}) + QByteArray(6, ' ') + b({0x91, 0x92});
    lines[6] = QByteArray(20, ' ') + "Fav" + b({0xC0});
    BcdDisplay d;
    decode_bcd_display(reply_of("0000100", lines), {}, d);
    // The second mark is cut at column 15: its lone first byte is blanked.
    EXPECT_EQ(d.lbl_service, "Police" + b({0x91, 0x92}) + QByteArray(7, ' '));
    EXPECT_EQ(d.lbl_fav, "Fav ");
    EXPECT_EQ(d.labelfq[2], lines[5]);
}

// Without a hit the channel row shows the scanner's line 5 whenever the screen has one with
// text; a blank line 5 says "Scanning", and a hit names the channel the activity reply gives.
TEST(BcdDisplay, TheChannelRowShowsTheChannelLineWithoutAHit) {
    struct Case {
        QByteArray line5;
        QByteArray last_glg;
        QByteArray channel;
    };
    const Case cases[] = {
        {"BCSO Brevard 2 East", "GLG,,,,,,,,,,,,", "BCSO Brevard 2 East"},
        {"ID Scanning...", "GLG,,,,,,,,,,,,", "ID Scanning..."},
        {"Tower " + b({0x06, 0x07}), "GLG,,,,,,,,,,,,", "Tower ..."},
        {QByteArray(36, ' '), "GLG,,,,,,,,,,,,", "Scanning"},
        {"", "GLG,,,,,,,,,,,,", "Scanning"},
        {"BCSO Brevard 2 East", "GLG,0154.8000,FM,,0,Brevard,Sheriff,BCSO Hit,,0,,,", "BCSO Hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line5.toStdString() + " " + c.last_glg.toStdString());
        QList<QByteArray> lines = {"  SCAN", "Scan Mode", "Brevard County", "Sheriff", c.line5};
        BcdDisplay d;
        BcdDecodeInputs in;
        in.last_glg = c.last_glg;
        in.glg_names = {"Brevard", "Sheriff", "BCSO Hit"};
        decode_bcd_display(reply_of("0000100", lines), {}, d, in);
        EXPECT_EQ(d.name_labels[2], c.channel);
        EXPECT_EQ(d.mini_view_lines[2], c.channel);
    }
}

TEST(BcdDisplay, ClearTagsCaptionsNamedTypesOnly) {
    QStringList names(39);
    for (int i = 0; i <= 38; ++i) names[i] = "Type " + QString::number(i);
    names[5] = "";
    const std::array<QString, 38> captions = clear_tags(names);
    EXPECT_EQ(captions[0], "");
    EXPECT_EQ(captions[1], "Type 1");
    EXPECT_EQ(captions[5], "");
    EXPECT_EQ(captions[37], "Type 37");
    EXPECT_EQ(clear_tags({})[3], "");
}

}  // namespace
