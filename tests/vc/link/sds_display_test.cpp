#include "vc/link/sds_display.h"

#include <gtest/gtest.h>

#include <QList>
#include <QMap>

#include "reply_bytes.h"
#include "support/scanner_sim.h"
#include "support/test_env.h"

namespace {

QByteArray pad(const QByteArray& text, int len) {
    return text.leftJustified(len, ' ', true);
}

// A status reply whose texts and attribute fields are padded to their lines, as long as their
// form digit says (30, or the model's width for "1").
QByteArray padded_sts(const QByteArray& form, int width, const QList<QByteArray>& texts,
                      const QList<QByteArray>& attributes = {}) {
    QList<QByteArray> t, a;
    for (qsizetype n = 0; n < form.size(); ++n) {
        const int len = form[n] == '1' ? width : 30;
        t << pad(texts.value(n), len);
        a << pad(attributes.value(n), len);
    }
    return sim_status_reply(form, t, a);
}

// Decodes replies one after the other as the window does: each with the flags the reply
// before it left.
struct Decoder {
    SdsDisplay d;
    StsLineFlags flags;
    int width = 24;
    StatusDecode decode(const QByteArray& reply) {
        const StatusDecode done = decode_display(reply, width, flags, d);
        if (done == StatusDecode::Decoded) {
            const QByteArray line = sds_joined_reply(reply);
            sts_line_flags_of(place_sds_fields(*read_status_reply(line, sds_line_widths(width))),
                              flags);
        }
        return done;
    }
};

// What the SDS window shows of one of the simulator's screens: every label its form writes,
// the soft keys and the hit fields of the site's identity lines.
struct ScreenCase {
    SimScreen screen;
    int layout;
    QMap<QString, QByteArray> labels;
    std::array<QByteArray, 3> keys;
    std::array<QByteArray, 4> identity;  // site_index, system_index, rfss_id, wacn
    int smeter;
    QStringList rules = {};  // the labels with a rule under them
};

QByteArray column(const QByteArray& text) {
    return text.leftJustified(15, ' ');
}

const QByteArray kKeys[3] = {"SYSTEM", "   DEPT   ", " CHANNEL "};

// The labels given, and the halves option_A_k and option_B_k of the list lines 1 to rows
// empty where none is given.
QMap<QString, QByteArray> with_empty_list_lines(int rows, QMap<QString, QByteArray> labels) {
    for (int k = 1; k <= rows; ++k)
        for (const char* half : {"option_A_", "option_B_"})
            if (!labels.contains(half + QString::number(k))) labels[half + QString::number(k)] = "";
    return labels;
}

// The labels of the simulator's weather-alert screens.
QMap<QString, QByteArray> weather_labels(const QByteArray& frequency, const QByteArray& event,
                                         const QByteArray& areas, const QByteArray& until) {
    const QByteArray six(6, ' ');
    return with_empty_list_lines(
        5, {{"infoarea_1", column("WX Alert")},
            {"infoarea_2", ""},
            {"infoarea_3", ""},
            {"option_c_1", ""},
            {"option_c_2", ""},
            {"option_1", "ALERT"},
            {"option_2", " PRI  "},
            {"option_3", six},
            {"option_4", "09:41 "},
            {"option_7", six},
            {"option_8", six},
            {"systemname(0)", "NOAA Weather"},
            {"departmentname(0)", frequency},
            {"channelname(0)", event},
            {"extrainfo(0)", areas},
            {"extrainfo(1)", until},
            {"extrainfo(2)", ""},
            {"extrainfo(3)", " FM" + b({0x9C, 0x9D, 0x9E, 0x9F}) + " SAME    "},
            {"extrainfo(4)", "012073"},
            {"iconlijn", ""},
            {"soft(1)", " to Scan  "},
            {"soft(2)", QByteArray(10, '\x01')},
            {"soft(3)", " RESUME  "}});
}

// The labels of the simulator's 14-line conventional screens.
QMap<QString, QByteArray> conventional_labels(const QByteArray& department,
                                              const QByteArray& department_2,
                                              const QByteArray& info_2, const QByteArray& channel,
                                              const QByteArray& channel_2) {
    return with_empty_list_lines(1, {{"option_1", "SCAN "},
                                     {"option_2", " CONV "},
                                     {"option_3", " ATT  "},
                                     {"option_4", " " + b({0xA6})},
                                     {"option_5", ":-1---"},
                                     {"option_6", "------"},
                                     {"option_7", ""},
                                     {"option_8", ""},
                                     {"iconlijn", "REC"},
                                     {"systemname(0)", "Florida Airports"},
                                     {"systemname(1)", "Conventional"},
                                     {"infoarea_1", "S0:-1- VOL: 6 SQL: 3"},
                                     {"departmentname(0)", department},
                                     {"departmentname(1)", department_2},
                                     {"infoarea_2", info_2},
                                     {"channelname(0)", channel},
                                     {"channelname(1)", channel_2},
                                     {"infoarea_3", ""},
                                     {"soft(1)", " SYSTEM   "},
                                     {"soft(2)", "   DEPT   "},
                                     {"soft(3)", " CHANNEL "}});
}

// The labels under which the 14-line screens' marked rules lie: those of lines 2, 5, 8 and 12.
const QStringList kRuledLabels = {"option_5",   "option_6",   "option_7",   "option_8",
                                  "infoarea_1", "infoarea_2", "option_A_1", "option_B_1"};

QList<ScreenCase> screen_cases() {
    const QByteArray six(6, ' ');
    return {
        {SimScreen::SdsScanning,
         0,
         with_empty_list_lines(5, {{"infoarea_1", "F2:0-----5---  "},
                                   {"infoarea_2", column("S1:2--------")},
                                   {"infoarea_3", column("D3:--------")},
                                   {"option_c_1", column("VOL: 9 SQL: 2")},
                                   {"option_c_2", column("Tag:112")},
                                   {"option_1", "SCAN  "},
                                   {"option_2", "P25   "},
                                   {"option_3", "ATT   "},
                                   {"option_4", "09:41 "},
                                   {"option_7", six},
                                   {"option_8", six},
                                   {"systemname(0)", "Gulf Coast Marine"},
                                   {"systemname(1)", "Full Database"},
                                   {"departmentname(0)", "Statewide VHF Mutual"},
                                   {"departmentname(1)", ""},
                                   {"channelname(0)", "Scanning..."},
                                   {"channelname(1)", ""},
                                   {"option_A_2", column("Sys ID: 3A7")},
                                   {"option_B_2", column("Site ID: 014")},
                                   {"option_A_3", column("RFSS ID: 002")},
                                   {"option_B_3", column("")},
                                   {"option_A_4", column("WACN: BEE00")},
                                   {"option_B_4", column("NOISE: -118")},
                                   // The unit's line, right above the icon line.
                                   {"option_A_5", column("UID: 1234567")},
                                   {"option_B_5", column("RSSI: -87")},
                                   {"iconlijn", QByteArray(28, ' ') + "WX"},
                                   {"soft(1)", " SYSTEM   "},
                                   {"soft(2)", "   DEPT   "},
                                   {"soft(3)", " CHANNEL "}}),
         {kKeys[0], kKeys[1], kKeys[2]},
         {"Site ID: 014", "Sys ID: 3A7 ", "RFSS ID: 002", "WACN: BEE00 "},
         4},
        {SimScreen::SdsHolding,
         0,
         with_empty_list_lines(5, {{"infoarea_1", "F2:0-----5---  "},
                                   {"infoarea_2", column("S1:2--------")},
                                   {"infoarea_3", column("D3:--------")},
                                   {"option_c_1", column("VOL: 9 SQL: 2")},
                                   {"option_c_2", column("Tag:112")},
                                   {"option_1", "HOLD  "},
                                   {"option_2", "P25   "},
                                   {"option_3", "ATT   "},
                                   {"option_4", b({0xA8})},
                                   {"option_7", six},
                                   {"option_8", six},
                                   {"systemname(0)", "Bay County, Fire Rescue"},
                                   {"systemname(1)", "Conventional"},
                                   {"departmentname(0)", "Harbor Pilots Dispatch .."},
                                   {"departmentname(1)", "Q-Key 12"},
                                   {"channelname(0)", "Tower 2, North Ramp"},
                                   {"channelname(1)", "154.4300MHz FM"},
                                   {"iconlijn", "REC"},
                                   {"soft(1)", " SYSTEM   "},
                                   {"soft(2)", "   DEPT   "},
                                   {"soft(3)", " CHANNEL "}}),
         {kKeys[0], kKeys[1], kKeys[2]},
         {},
         2},
        {SimScreen::SdsWeatherAlert,
         2,
         weather_labels("162.5500MHz", "Tornado Warning", "Areas: Leon, Wakulla", "Until 10:15 PM"),
         // The key between, only glyph bytes, has no caption.
         {"to Scan", "", " RESUME  "},
         {},
         99},
        // The same screen as it comes: a blank line without its attribute field, two commas.
        {SimScreen::SdsWeatherWarning,
         2,
         weather_labels("162.4000MHz", "Severe Thunderstorm", "Areas: Leon, Wakulla, Gadsden",
                        "Until 11:30 PM"),
         {"to Scan", "", " RESUME  "},
         {},
         99},
        {SimScreen::SdsConventional,
         1,
         conventional_labels("Panama City, FL - ATC", "Q-Key 4", "D0:- Tag:7", "Approach East",
                             "125.8500MHz AM"),
         {kKeys[0], kKeys[1], kKeys[2]},
         {},
         0},
        // The rules of the screen marked by "_" in the attribute fields of lines 2, 5, 8, 12.
        {SimScreen::SdsRuledConventional,
         1,
         conventional_labels("Tallahassee, FL - RCAG", "Q-Key 5", "D0:- Tag:12",
                             "Jacksonville Center", "124.7250MHz AM"),
         {kKeys[0], kKeys[1], kKeys[2]},
         {},
         0,
         kRuledLabels},
        {SimScreen::SdsSimpleTrunked,
         1,
         {{"option_1", "SCAN "},
          {"option_2", " P25  "},
          {"option_3", " ATT  "},
          {"option_4", " " + b({0xA8})},
          {"option_5", ":-1---"},
          {"option_6", "------"},
          {"option_7", ""},
          {"option_8", ""},
          {"iconlijn", QByteArray(28, ' ') + "WX"},
          {"systemname(0)", "Leon County Simulcast"},
          {"systemname(1)", "P25 Trunk"},
          {"infoarea_1", "S2:--3- VOL: 9 SQL: 2"},
          {"departmentname(0)", "Leon County, Fire"},
          {"departmentname(1)", "Q-Key 21"},
          {"infoarea_2", "D1:-- Tag:3"},
          {"channelname(0)", "Fire Dispatch 1"},
          {"channelname(1)", "TGID:1001"},
          {"infoarea_3", ""},
          {"option_A_1", column("UID: 7654321")},
          {"option_B_1", column("RSSI: -71")},
          {"soft(1)", " SYSTEM   "},
          {"soft(2)", "   DEPT   "},
          {"soft(3)", " CHANNEL "}},
         {kKeys[0], kKeys[1], kKeys[2]},
         {},
         2,
         kRuledLabels},
    };
}

const char* screen_name(SimScreen s) {
    switch (s) {
        case SimScreen::SdsScanning:
            return "scanning";
        case SimScreen::SdsHolding:
            return "holding";
        case SimScreen::SdsWeatherAlert:
            return "weather alert";
        case SimScreen::SdsConventional:
            return "conventional";
        case SimScreen::SdsWeatherWarning:
            return "weather warning";
        case SimScreen::SdsRuledConventional:
            return "ruled conventional";
        case SimScreen::SdsSimpleTrunked:
            return "simple trunked";
        default:
            return "other";
    }
}

// The screens as the simulator sends them (texts not padded, commas in names, an extra line,
// glyph bytes, the status values at the end), each read at both model widths and before the
// model is known: every label of its form and every soft key shows the line the scanner
// shows there, whatever came before it in the reply, a rule lies under every line the reply
// marks with "_", and a line without its attribute field moves no other.
TEST(SdsDisplay, RealScreensPlaceEveryLabelAndKeyAtEveryWidth) {
    for (const ScreenCase& c : screen_cases()) {
        for (const int width : {24, 30, 0}) {
            SCOPED_TRACE(std::string(screen_name(c.screen)) + " width " + std::to_string(width));
            Decoder dec;
            dec.width = width;
            ASSERT_EQ(dec.decode(sim_status_reply(c.screen)), StatusDecode::Decoded);
            EXPECT_TRUE(dec.d.panels.graphic);
            EXPECT_EQ(dec.d.layout_requested, c.layout);
            for (auto it = c.labels.cbegin(); it != c.labels.cend(); ++it)
                EXPECT_EQ(dec.d.labels.value(it.key()), it.value())
                    << it.key().toStdString() << ": \""
                    << dec.d.labels.value(it.key()).toStdString() << '"';
            EXPECT_EQ(dec.d.soft_key_captions, c.keys);
            const HitFields<QByteArray>& hit = dec.d.ldat;
            EXPECT_EQ((std::array{hit.site_index, hit.system_index, hit.rfss_id, hit.wacn}),
                      c.identity);
            EXPECT_EQ(dec.d.smeter_level, c.smeter);
            QStringList rules = dec.d.ruled_labels, expected_rules = c.rules;
            rules.sort();
            expected_rules.sort();
            EXPECT_EQ(rules, expected_rules);
            EXPECT_EQ(dec.d.note, ScreenNote::None);
        }
    }
}

// A comma in any line, texts padded to their lines or not: each line keeps its text whole, its
// attribute field is its own, and the status values come after the last line.
TEST(SdsDisplay, ACommaInAnyLineShiftsNoOtherField) {
    const QByteArray form = "00001010100000000";
    for (const int width : {24, 30}) {
        for (const bool padded : {true, false}) {
            SCOPED_TRACE((padded ? "padded, width " : "not padded, width ") +
                         std::to_string(width));
            QList<QByteArray> texts, attributes;
            for (int n = 1; n <= 17; ++n) {
                texts << "L" + QByteArray::number(n) + ", with comma";
                attributes << (n % 3 == 0 ? QByteArray(16, '*') : QByteArray());
            }
            const QByteArray reply = padded ? padded_sts(form, width, texts, attributes)
                                            : sim_status_reply(form, texts, attributes);
            Decoder dec;
            dec.width = width;
            ASSERT_EQ(dec.decode(reply), StatusDecode::Decoded);
            for (int n = 1; n <= 17; ++n) {
                const int len = form[n - 1] == '1' ? width : 30;
                EXPECT_EQ(dec.d.display_fields[display_field::line_text(n)],
                          padded ? pad(texts[n - 1], len) : texts[n - 1])
                    << "line " << n;
                EXPECT_EQ(dec.d.display_fields[display_field::line_attributes(n)],
                          padded ? pad(attributes[n - 1], len) : attributes[n - 1])
                    << "line " << n;
            }
            EXPECT_EQ(dec.d.display_fields[display_field::line_text(18)], "0");
            EXPECT_EQ(dec.d.display_fields[display_field::line_attributes(21)], "OFF");
            EXPECT_EQ(dec.flags[7], "1") << "the attributes of line 3 are inverted";
            EXPECT_EQ(dec.flags[9], "0");
        }
    }
}

// A reply that cannot be placed does not leave the last screen looking current: its texts are
// drawn as plain lines, as a pop-up is, and the window says the screen was not recognised.
// Nothing of it reaches the screen's fields, labels or hit fields. Only a reply without any
// text keeps the last screen, marked old.
TEST(SdsDisplay, AReplyThatCannotBeReadIsDrawnAsPlainLinesOrMarksTheScreenOld) {
    const QByteArray good = sim_status_reply(SimScreen::SdsHolding);
    const QByteArray cut = good.left(good.indexOf("Conventional")) + '\r';
    const QByteArray without_values = good.left(good.lastIndexOf(",0,1,0,0")) + '\r';
    const QByteArray short_of_lines =
        "STS,00001010100000000,one,   ,two,   ," + QByteArray(kSdsStatusValues) + "\r";
    struct Case {
        QByteArray reply;
        QList<QByteArray> texts;  // none: the last screen stays, marked old
    };
    const QList<QByteArray> holding_start = {
        "  HOLD  P25   ATT   " + b({0xA8}),
        "F2:0-----5---" + QByteArray(15, ' ') + b({0x1A, 0x1B}),
        QByteArray("S1:2--------   VOL: 9 SQL: 2  "),
        QByteArray("D3:--------    Tag:112        "),
        QByteArray("Bay County"),
        QByteArray(" Fire Rescue"),
    };
    const Case cases[] = {
        {cut, holding_start},
        {without_values,
         holding_start + QList<QByteArray>{"Conventional", "Harbor Pilots Dispatch ..", "Q-Key 12",
                                           "Tower 2", " North Ramp"}},
        {short_of_lines, {"one", "two"}},
        {"STS,00001010100000000,abc\r", {"abc"}},
        {"STS,1111,a,,b,,c,,d,,e,f,g\r", {"a", "b", "c", "d", "e", "f", "g"}},
        {"00110110110000", {}},
        {",,,,", {}},
        {"", {}},
        {"STS,,0,1,0,0,,,0,OFF,3\r", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.left(60).toStdString());
        Decoder dec;
        dec.width = 30;
        ASSERT_EQ(dec.decode(good), StatusDecode::Decoded);
        ASSERT_EQ(dec.d.note, ScreenNote::None);
        const SdsDisplay before = dec.d;
        EXPECT_EQ(dec.decode(c.reply), StatusDecode::Unread);
        EXPECT_EQ(dec.d.display_fields, before.display_fields);
        EXPECT_EQ(dec.d.labels, before.labels);
        EXPECT_EQ(dec.d.ldat, before.ldat);
        if (c.texts.isEmpty()) {
            EXPECT_EQ(dec.d.note, ScreenNote::Old);
            EXPECT_TRUE(dec.d.panels.graphic);
            EXPECT_FALSE(dec.d.panels.text_lines);
            EXPECT_EQ(dec.d.soft_key_captions, before.soft_key_captions);
            EXPECT_EQ(dec.d.smeter_level, before.smeter_level);
            continue;
        }
        EXPECT_EQ(dec.d.note, ScreenNote::Unrecognised);
        EXPECT_FALSE(dec.d.panels.graphic);
        EXPECT_TRUE(dec.d.panels.text_lines);
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(dec.d.dislabel_visible[size_t(j)], j < c.texts.size()) << j;
            EXPECT_FALSE(dec.d.dislabel_inverted[size_t(j)]) << j;
            const QByteArray shown = j < c.texts.size() ? replace_sds_glyphs(c.texts[j]) : "";
            EXPECT_EQ(dec.d.dislabel_text[size_t(j)], shown) << j;
        }
        EXPECT_FALSE(dec.d.cc_icon);
        EXPECT_EQ(dec.d.smeter_level, 99);
        // The next screen that can be read is drawn as ever, and no longer noted.
        ASSERT_EQ(dec.decode(good), StatusDecode::Decoded);
        EXPECT_EQ(dec.d.note, ScreenNote::None);
        EXPECT_TRUE(dec.d.panels.graphic);
        EXPECT_FALSE(dec.d.panels.text_lines);
        EXPECT_EQ(dec.d.labels, before.labels);
    }
}

// A field with a letter where an attribute field would be is read as a line without one: the
// channel keeps its name whole, and the screen is drawn.
TEST(SdsDisplay, AFieldWithALetterInPlaceOfAnAttributeFieldIsALineWithoutOne) {
    QByteArray lettered = sim_status_reply(SimScreen::SdsHolding);
    lettered.replace(QByteArray(19, '*'), "Tower 2 attributes!");
    Decoder dec;
    dec.width = 30;
    ASSERT_EQ(dec.decode(lettered), StatusDecode::Decoded);
    EXPECT_EQ(dec.d.labels.value(QStringLiteral("channelname(0)")), "Tower 2, North Ramp");
    EXPECT_EQ(dec.d.labels.value(QStringLiteral("channelname(1)")), "Tower 2 attributes!");
    EXPECT_EQ(dec.d.soft_key_captions[0], "SYSTEM");
    EXPECT_EQ(dec.d.note, ScreenNote::None);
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
    dec.decode(sim_status_reply("1111", {"a", "x" + b({129, 130}) + "y", "", ""}));
    EXPECT_TRUE(dec.d.cc_icon);
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(2)], "xCCy");
    dec.decode(sim_status_reply("1111", {"a", "CC", "", ""}));
    EXPECT_FALSE(dec.d.cc_icon);
    // An extra line between the form's lines and its last two shows it too.
    dec.decode(sim_status_reply("1111", {"a", "", "", b({137, 138}), "c", "d"}));
    EXPECT_TRUE(dec.d.cc_icon);
}

// The screens whose status row's right end holds the most: the SDS100's conventional screen
// with the clock, the CC icon and the arrow, and the SDS200 holding on a weather channel with
// the clock and the arrow. The clock is the fourth status cell; the icons are their own.
TEST(SdsDisplay, TheStatusRowOfTheClockAndIconScreens) {
    struct Case {
        SimScreen screen;
        int width;
        QByteArray clock;
        bool cc;
    };
    const Case cases[] = {
        {SimScreen::SdsConventionalCloseCall, 24, "12:42 ", true},
        {SimScreen::SdsWeatherHold, 30, "09:41 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.screen));
        Decoder dec;
        dec.width = c.width;
        ASSERT_EQ(dec.decode(sim_status_reply(c.screen)), StatusDecode::Decoded);
        EXPECT_EQ(dec.d.labels.value("option_4"), c.clock);
        EXPECT_EQ(dec.d.cc_icon, c.cc);
        EXPECT_TRUE(dec.d.arrow_visible);
        EXPECT_EQ(dec.d.arrow, "t");
        EXPECT_EQ(dec.d.note, ScreenNote::None);
    }
}

TEST(SdsDisplay, SystemInformationTakesTwelveCharacters) {
    Decoder dec;
    dec.decode(sim_status_reply(
        "1111", {"Site ID: 123 more text", "Sys ID: 4AB", "WACN: BEE00 x", "RFSS ID: 1"}));
    EXPECT_EQ(dec.d.ldat.site_index, "Site ID: 123");
    EXPECT_EQ(dec.d.ldat.system_index, "Sys ID: 4AB");
    EXPECT_EQ(dec.d.ldat.rfss_id, "RFSS ID: 1");
    EXPECT_EQ(dec.d.ldat.wacn, "WACN: BEE00 ");
    dec.decode(sim_status_reply("1111", {"Site ID: ---", "Sys ID: ---", "", ""}));
    EXPECT_EQ(dec.d.ldat.site_index, "Site ID: 123");
    EXPECT_EQ(dec.d.ldat.system_index, "Sys ID: 4AB");
    // A name with a comma before the line: the line is read whole all the same.
    dec.decode(sim_status_reply("1111", {"Leon, North", "WACN: 92A1F, Sys ID: 1F2", "", ""}));
    EXPECT_EQ(dec.d.ldat.wacn, "WACN: 92A1F,");
    EXPECT_EQ(dec.d.ldat.system_index, "Sys ID: 1F2");
}

TEST(SdsDisplay, KeyAcknowledgementChangesNothing) {
    Decoder dec;
    dec.decode(sim_status_reply("1111", {"one", "two", "", ""}));
    const SdsDisplay before = dec.d;
    EXPECT_EQ(decode_display("STS,1111,x,,KEY,OK\r", 24, dec.flags, dec.d),
              StatusDecode::Acknowledgement);
    EXPECT_EQ(dec.d.display_fields, before.display_fields);
    EXPECT_EQ(dec.d.dislabel_text, before.dislabel_text);
}

TEST(SdsDisplay, ScanModeKeepsItsCommaInOneField) {
    Decoder dec;
    dec.decode("STS,1111,Scan Mode,Scan Hold,x,,b,,c,,d,," + QByteArray(kSdsStatusValues) + "\r");
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(1)], "Scan Mode.Scan Hold.x");
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(2)], "b");
}

TEST(SdsDisplay, LongRepliesFillFiftyOneFieldsAndShortOnesKeepTheRest) {
    Decoder dec;
    QList<QByteArray> thirty;
    for (int n = 1; n <= 30; ++n) thirty << "f" + QByteArray::number(2 * n);
    dec.decode(sim_status_reply("1111", thirty));
    // The form's last two lines are the reply's last two; the lines between are extra.
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(1)], "f2");
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(2)], "f4");
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(3)], "f58");
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(4)], "f60");
    EXPECT_EQ(dec.d.display_fields[display_field::line_attributes(8)], "OFF");
    dec.decode(sim_status_reply(QByteArray(30, '0'), thirty));
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(25)], "f50");
    EXPECT_EQ(dec.d.display_fields[display_field::line_attributes(8)],
              "   ");  // the attributes of line 8 now
    dec.decode(sim_status_reply("1111", {"new", "", "", ""}));
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(1)], "new");
    EXPECT_EQ(dec.d.display_fields[display_field::line_attributes(8)], "OFF");
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(17)], "f34");
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(25)], "f50");
}

TEST(SdsDisplay, TextLineForms) {
    Decoder dec;
    dec.d.panels.graphic = true;
    const QByteArray stars(24, '*');
    const QByteArray reply = sim_status_reply("1111", {"a", "b", "c", "d"}, {"", stars, "", ""});
    dec.decode(reply);  // its flags are the next reply's
    dec.decode(reply);
    EXPECT_TRUE(dec.d.panels.text_lines);
    EXPECT_FALSE(dec.d.panels.graphic || dec.d.panels.summary || dec.d.panels.indicators);
    EXPECT_EQ(dec.d.dislabel_text[1], "b");
    EXPECT_TRUE(dec.d.dislabel_inverted[1]);
    EXPECT_FALSE(dec.d.dislabel_inverted[0]);
    EXPECT_EQ(dec.d.swap_knob_keys, 1);
    EXPECT_EQ(dec.d.display_fields[display_field::kForm], "1111  ");
    const std::array<bool, 10> four = {true, true, true, true};
    EXPECT_EQ(dec.d.dislabel_visible, four);

    // A plausible unknown form: the text panel with its old captions, knob not reversed.
    dec.decode(sim_status_reply("0101", {"new"}));
    EXPECT_EQ(dec.d.swap_knob_keys, 0);
    EXPECT_EQ(dec.d.dislabel_text[0], "a");
    EXPECT_TRUE(dec.d.panels.indicators_in_text);
    EXPECT_EQ(dec.d.display_fields[display_field::kForm], "0101  ");

    // Not a form at all: nothing switched, field 1 not padded.
    for (const QByteArray& form :
         {QByteArray("AAAAA"), QByteArray("00000000000000001"), QByteArray("012")}) {
        Decoder other;
        other.d.swap_knob_keys = 1;
        ASSERT_EQ(other.decode(sim_status_reply(form, {"x"})), StatusDecode::Decoded);
        EXPECT_EQ(other.d.swap_knob_keys, 1) << form.constData();
        EXPECT_EQ(other.d.display_fields[display_field::kForm], form);
        EXPECT_FALSE(other.d.panels.text_lines) << form.constData();
    }
}

TEST(SdsDisplay, LineFlagsMarkStarRuns) {
    const QByteArray reply = sim_status_reply(
        "1111", {"a", "b", "c", "d"},
        {QByteArray(13, '*'), " " + QByteArray(12, '*'), QByteArray(36, '*') + "\n"});
    StsLineFlags f;
    sts_line_flags_of(place_sds_fields(*read_status_reply(reply, sds_line_widths(24))), f);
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
    dec.decode(padded_sts("00001010100000000", 24, t));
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
    dec.decode(padded_sts("00001010100000000", 24, t));
    EXPECT_TRUE(dec.d.volbar_visible[0]);
    EXPECT_EQ(dec.d.volbar_value[0], 2);
    EXPECT_EQ(dec.d.soft_key_captions[0], "Soft One");
}

// The soft keys are the reply's last line before its status values, whatever the model's
// width (0: no model reply yet), with an extra line or a comma in a line before them, texts
// padded or not. A reply too short for its form is not read, and the keys stay.
TEST(SdsDisplay, SoftKeysAreTheLastLineBeforeTheStatusValues) {
    const QByteArray keys = kSdsSoftKeys;
    const std::array<QByteArray, 3> captions = {"SYSTEM", "   DEPT   ", " CHANNEL "};
    for (const QByteArray& form : {QByteArray("00001010100000000"), QByteArray("00001110000000000"),
                                   QByteArray("00110110110000")}) {
        for (const int width : {0, 24, 30}) {
            for (const int extra : {0, 1, 3}) {
                for (const QByteArray& name : {QByteArray("Metro"), QByteArray("Metro, North")}) {
                    SCOPED_TRACE((form + " width " + QByteArray::number(width) + ", " +
                                  QByteArray::number(extra) + " extra, " + name)
                                     .toStdString());
                    QList<QByteArray> t(form.size() + extra);
                    t[4] = name;
                    t.last() = keys;
                    Decoder dec;
                    dec.width = width;
                    ASSERT_EQ(dec.decode(sim_status_reply(form, t, {{}, {}, {}, {}, "     "})),
                              StatusDecode::Decoded);
                    EXPECT_TRUE(dec.d.panels.graphic);
                    EXPECT_EQ(dec.d.labels["soft(1)"], keys.left(10));
                    EXPECT_EQ(dec.d.soft_key_captions, captions);
                    EXPECT_EQ(dec.d.display_fields[display_field::line_text(5)], name);
                }
            }
        }
    }

    Decoder dec;
    dec.width = 0;
    QList<QByteArray> t(17);
    t[16] = keys;
    dec.decode(sim_status_reply("00001010100000000", t));
    EXPECT_EQ(dec.decode("STS,00001010100000000,abc,,0,1,0,0,,,0,OFF,3\r"), StatusDecode::Unread);
    EXPECT_EQ(dec.d.soft_key_captions, captions);
}

TEST(SdsDisplay, OtherGraphicFormsAndTheBottomBarLeftBehind) {
    Decoder dec;
    QList<QByteArray> t(17);
    t[16] = "1 bar";
    dec.decode(padded_sts("00001110000000000", 24, t));
    EXPECT_EQ(dec.d.layout_requested, 2);
    EXPECT_TRUE(dec.d.volbar_visible[0]);
    EXPECT_EQ(dec.d.soft_key_captions, (std::array<QByteArray, 3>{}));

    // A 14-line reply reads field 34 as what it holds there: one of its status values.
    dec.decode(sim_status_reply("00110110110000", {"x"}));
    EXPECT_EQ(dec.d.layout_requested, 1);
    EXPECT_EQ(dec.d.display_fields[display_field::line_text(17)], "");
    EXPECT_FALSE(dec.d.volbar_visible[0]);
}

}  // namespace
