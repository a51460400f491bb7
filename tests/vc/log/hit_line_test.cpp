#include "vc/log/hit_line.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "support/test_env.h"

namespace {

// The Time and Date fields follow the default locale; these tests pin it.
class HitLineTest : public ZormTest {
  protected:
    // The default locale is process-wide, so it is set for each test and put to C afterwards;
    // German gives the 24-hour time that the expected lines hold.
    void SetUp() override {
        ZormTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ZormTest::TearDown();
    }
    const QDateTime now{QDate(2026, 3, 9), QTime(14, 3, 27)};
};

TEST_F(HitLineTest, TimeHasSecondsAndDateIsTheLocalesShortForm) {
    EXPECT_EQ(hit_time_text(now), "14:03:27");
    EXPECT_EQ(hit_date_text(now), QLocale().toString(now.date(), QLocale::ShortFormat));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Only the start is compared, as what the locale puts after the seconds is left open.
    EXPECT_TRUE(hit_time_text(now).startsWith("2:03:27")) << hit_time_text(now).toStdString();
}

VcLogInputs sds_inputs() {
    VcLogInputs in;
    in.ldat.talkgroup_id = "";
    in.ldat.frequency = "154.4300";
    in.ldat.system_name = "County";
    in.ldat.department_name = "Fire";
    in.ldat.channel_name = "Dispatch";
    in.ldat.squelch_tone = "C100.0";
    in.ldat.modulation = "FM";
    in.ldat.nac = "293";
    in.ldat.unit_id = "1234";
    in.ldat.detected_tone = "C100.0";
    in.ldat.rec_slot = "Slot 1";
    in.ldat.rssi = "-80";
    in.ldat.system_type = "Conventional";
    in.ldat.unit_name = "Engine 5";
    in.ldat.extra_unit_id = "1234";
    // The blanks round the tone text are there to be trimmed: the tone-out line expects "A :
    // 600.0Hz" with its inner blanks kept.
    in.display_fields[display_field::line_text(10)] = " A :  600.0Hz    ";
    in.display_fields[display_field::line_text(11)] = "B : 1200.0Hz";
    return in;
}

TEST_F(HitLineTest, SdsLinesOfEveryKind) {
    const VcLogInputs in = sds_inputs();
    const QString d = hit_date_text(now);
    struct Case {
        HitKind kind;
        QString extra;
        QString count;
        QString line;
    };
    const Case cases[] = {
        {HitKind::Log, "", "3",
         "LOG,154.4300,,Dispatch,C100.0-C100.0,293,,,County,Fire,3,-80,FM,14:03:27," + d},
        {HitKind::Slot, "", "",
         "Slot,154.4300,,Dispatch,,,,Slot 1,County,Fire,-,,FM,14:03:27," + d},
        {HitKind::Sub, "", "", "SUB,154.4300,,Dispatch,C100.0,,,,County,Fire,-,,FM,14:03:27," + d},
        {HitKind::Uid, "", "",
         "UID,154.4300,,Dispatch / Engine 5,,,1234,,County,Fire,,,FM,14:03:27," + d},
        {HitKind::ToneOut, "", "",
         "T-OUT,A :  600.0Hz / B : 1200.0Hz,,,,,,Tone-Out,,,,,,14:03:27," + d},
    };
    // Column use varies by kind: the eighth field holds the slot or "Tone-Out", the unit ID goes
    // to the seventh, and the count is "-" for Slot and SUB. Only LOG carries the signal.
    for (const Case& c : cases) {
        const QString line = sds_hit_line(c.kind, in, c.extra, c.count, now);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.count(u','), 14);
    }
}

TEST_F(HitLineTest, SdsUnitTagWithoutNameWhenTheNameIsAnId) {
    VcLogInputs in = sds_inputs();
    // A unit name that is just the ID again is not added to the tag, where "Engine 5" would give
    // "Dispatch / Engine 5".
    in.ldat.unit_name = "UID:1234";
    EXPECT_TRUE(sds_hit_line(HitKind::Uid, in, "", "", now).startsWith("UID,154.4300,,Dispatch,,"));
}

TEST_F(HitLineTest, ExtraInfoChoices) {
    const VcLogInputs in = sds_inputs();
    ExtraInfoChoices none{};
    EXPECT_EQ(sds_extra_info(in, none), "");
    ExtraInfoChoices two{};
    // Choice 0 takes the system type and choice 13 a unit ID; the chosen texts are joined by " - "
    // in index order.
    two[0] = true;
    two[13] = true;
    EXPECT_EQ(sds_extra_info(in, two), "Conventional - 1234");
    ExtraInfoChoices empty_one{};
    empty_one[1] = true;  // its field is empty: the separator stays out, nothing else
    empty_one[13] = true;
    EXPECT_EQ(sds_extra_info(in, empty_one), " - 1234");
}

TEST_F(HitLineTest, FieldsKeepTheirCountWhateverTheNamesHold) {
    VcLogInputs in = sds_inputs();
    in.ldat.system_name = "Metro, Fire";
    // \r and \n become one blank each, hence the two blanks in "Line  break"; commas become
    // semicolons.
    in.ldat.channel_name = "Line\r\nbreak";
    in.ldat.department_name = QString(10000, u'x') + QChar(0xE9);
    const QString sds = sds_hit_line(HitKind::Log, in, "a,b", "1", now);
    EXPECT_EQ(sds.count(u','), 14);
    EXPECT_TRUE(sds.contains("Metro; Fire"));
    EXPECT_TRUE(sds.contains("Line  break"));
    EXPECT_FALSE(sds.contains(u'\r'));
    in.ldat.frequency = "";
    in.ldat.talkgroup_id = "12,34";
    const QString bcd = bcd_hit_line(HitKind::Log, in, "1", now);
    EXPECT_EQ(bcd.count(u','), 13);
    EXPECT_TRUE(bcd.contains(",12;34,"));
}

// A glyph byte of the scanner's screen (a control character) in a name never reaches a field
// of the hit log: it is a blank there, of either window's line, and the field keeps its place.
TEST_F(HitLineTest, GlyphBytesInANameAreBlanksInTheLine) {
    VcLogInputs in = sds_inputs();
    // The literal is split because C is a hex digit: "\x01County" would be read as starting with
    // the escape \x01C.
    in.ldat.system_name = QStringLiteral(
        "Bay\x01"
        "County");
    in.ldat.channel_name = QStringLiteral("Tower\x06\x07") + QChar(0x1A) + QChar(0x7F);
    for (const QString& line :
         {sds_hit_line(HitKind::Log, in, "", "1", now), bcd_hit_line(HitKind::Log, in, "1", now)}) {
        SCOPED_TRACE(line.toStdString());
        for (const QChar c : line) EXPECT_GE(c.unicode(), 32) << int(c.unicode());
        for (const QChar c : line) EXPECT_NE(c.unicode(), 127);
        EXPECT_TRUE(line.contains("Bay County"));
        // Four control characters, 7F among them, give four blanks: each is replaced singly, not
        // dropped or merged.
        EXPECT_TRUE(line.contains("Tower    "));
    }
    EXPECT_EQ(join_hit_fields({"a\x02",
                               "\x03"
                               "b"}),
              "a , b");
}

TEST_F(HitLineTest, BcdSubtoneAndNacTexts) {
    struct Case {
        const char* code;
        const char* text;
    };
    // Empty, 0 and None mean no tone. 64 reads as the tone C67.0 and 128 as the code D023, while
    // 9000 and -5 are kept as they are behind a D.
    const Case cases[] = {
        {"", ""},        {"0", ""},  {"None", ""},      {"64", "C67.0"},
        {"128", "D023"}, {"1", "D"}, {"9000", "D9000"}, {"-5", "D-5"},
    };
    for (const Case& c : cases) EXPECT_EQ(bcd_subtone_text(c.code), c.text) << c.code;
    EXPECT_EQ(bcd_nac_text("NONE"), "");
    EXPECT_EQ(bcd_nac_text("None"), "");
    EXPECT_EQ(bcd_nac_text("Off"), "");
    EXPECT_EQ(bcd_nac_text("293"), "293");
}

TEST_F(HitLineTest, BcdLinesOfEveryKind) {
    VcLogInputs in;
    in.ldat.talkgroup_id = "";
    in.ldat.frequency = "154.4300";
    in.ldat.system_name = "County";
    in.ldat.department_name = "Fire";
    in.ldat.channel_name = "Dispatch";
    in.ldat.squelch_tone = "64";
    in.ldat.modulation = "NFM";
    in.ldat.nac = "293";
    in.ldat.unit_id = "77";
    in.ccdata[0] = "0460.1250MHz";
    in.signal = "41";
    in.lbl_freq = "851.0125";
    in.display_fields[display_field::line_text(5)] = "A :  600.0Hz";
    in.display_fields[display_field::line_text(6)] = "B :  800.0Hz";
    in.display_fields[display_field::line_text(10)] = "A :  300.0Hz";
    in.display_fields[display_field::line_text(11)] = "B :  400.0Hz      0462.5500";
    const QString d = hit_date_text(now);
    struct Case {
        HitKind kind;
        QString line;
    };
    const Case cases[] = {
        {HitKind::Log, "LOG,154.4300,,Dispatch,,293,,County,Fire,2,41,NFM,14:03:27," + d},
        {HitKind::Cc, "CC,0460.1250MHz,,Close Call,,,,,,,41,NFM,14:03:27," + d},
        {HitKind::Nac, "NAC,154.4300,,Dispatch,,293,,County,Fire,-,41,NFM,14:03:27," + d},
        {HitKind::Sub, "SUB,154.4300,,Dispatch,C67.0,,,County,Fire,-,41,NFM,14:03:27," + d},
        {HitKind::Uid, "UID,154.4300,,Dispatch,,,77,County,Fire,,41,NFM,14:03:27," + d},
        {HitKind::ToneOut, "T-OUT,A :  600.0Hz / B :  800.0Hz,,,,,,Tone-Out,,,,,14:03:27," + d},
        {HitKind::ToneOut2,
         "T-OUT,0462.5500,,A :  300.0Hz / B :  400.0Hz,,,,Tone-Out,,,,,14:03:27," + d},
    };
    for (const Case& c : cases) {
        const QString line = bcd_hit_line(c.kind, in, "2", now);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.count(u','), 13);
    }
    // Without a frequency of its own, a talkgroup hit takes the one in lbl_freq, which the LOG
    // case above ignored.
    in.ldat.frequency = "";
    in.ldat.talkgroup_id = "4711";
    EXPECT_TRUE(bcd_hit_line(HitKind::Log, in, "1", now).startsWith("LOG,851.0125,4711,"));
}

}  // namespace
