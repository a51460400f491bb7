// The value-set checkers and the squelch-code classification.
#include "checks/value_sets.h"

#include <gtest/gtest.h>

#include "listfiles_ui/program_session.h"
#include "vocabulary/value_tables.h"

using namespace Qt::StringLiterals;

namespace {

using Checker = bool (*)(const QString&);

struct SetCase {
    const char* name;
    Checker check;
    std::initializer_list<const char*> accepted;
    std::initializer_list<const char*> rejected;
};

const SetCase kSets[] = {
    {"mode", check_mode, {"FM", "nfm", " Am ", "AUTO"}, {"", "WFM", "F M", "FM1"}},
    {"sq mode",
     check_sq_mode,
     {"All", "CTCSS", "dcs", "P25", "DMR", "RAN", "IDAS", "dPMR", "DPMR", "dpmr"},
     {"", "NAC", "Tone"}},
    {"on/off", check_on_off, {"on", " On ", "OFF"}, {"", "Yes", "1", "O N"}},
    {"delay time",
     check_delay_time,
     {"-10", "-5", "0", "5", "10", "30"},
     {"", "-3", "20", "+5", "05"}},
    {"volume offset", check_volume_offset, {"-3", "-1", "1", "3"}, {"", "0", "+1", "4", "-4"}},
    {"alert tone", check_alert_tone, {"1", "9", " 5 "}, {"", "01", "10", "Off", "0"}},
    {"alert level", check_alert_level, {"1", "10", "15"}, {"", "16", "Auto", "0", "01"}},
    {"alert light",
     check_alert_light,
     {"Blue", "RED", "magenta", "Green", "Cyan", "Yellow", "White"},
     {"", "Off", "Orange"}},
    {"alert pattern",
     check_alert_pattern,
     {"On", "Off", "Slow", "FAST", "Slow Blink", "fast blink"},
     {"", "Blink", "SlowBlink"}},
    {"audio type", check_audio_type, {"All", "analog", "DIGITAL"}, {"", "Mixed"}},
};

}  // namespace

TEST(ValueSets, EachCheckerAcceptsItsSetOnly) {
    for (const SetCase& s : kSets) {
        for (const char* t : s.accepted)
            EXPECT_TRUE(s.check(QString::fromLatin1(t))) << s.name << " " << t;
        for (const char* t : s.rejected)
            EXPECT_FALSE(s.check(QString::fromLatin1(t))) << s.name << " " << t;
    }
}

TEST(ValueSets, EveryValueTheOptionListsOfferForTheirColumnPasses) {
    // The whole-grid check replaces what its checker refuses, so a listed value must pass.
    for (const char* v : {"All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", "dPMR"})
        EXPECT_TRUE(check_sq_mode(QString::fromLatin1(v))) << v;
    for (const char* v : {"On", "Slow Blink", "Fast Blink"})
        EXPECT_TRUE(check_alert_pattern(QString::fromLatin1(v))) << v;
}

TEST(ClassifyTone, TellsTonesCodesAndNacsApart) {
    build_value_tables();
    struct Case {
        const char* text;
        ToneKind kind;
        const char* text_after;
    };
    const Case cases[] = {
        {"", kToneNone, ""},
        {"   ", kToneNone, ""},
        {"Search", kToneCtcss, "Search"},
        {"67.0", kToneCtcss, "67.0"},
        {" 254.1 ", kToneCtcss, "254.1"},
        {"023", kToneDcs, "023"},
        {"23", kToneDcs, "23"},
        {"23.0", kToneDcs, "23.0"},
        {"754", kToneDcs, "754"},
        {"67", kToneCtcss, "67.0"},  // a tone typed without its decimal
        {"100", kToneCtcss, "100.0"},
        {"69", kToneNac, "69"},  // 69.3 is no whole number: not guessed
        {"293", kToneNac, "293"},
        {"1000", kToneNac, "1000"},
        {"1001", kToneNone, "1001"},
        {"12.5", kToneNone, "12.5"},
        {"67.00", kToneNone, "67.00"},
        {" f2a ", kToneNac, "F2A"},
        {"search", kToneCtcss, "Search"},
        {" SEARCH ", kToneCtcss, "Search"},
        {"123456789", kToneNone, "123456789"},
        {"xyz", kToneNone, ""},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(classify_tone(text), c.kind) << '"' << c.text << '"';
        EXPECT_EQ(text, QString::fromLatin1(c.text_after)) << '"' << c.text << '"';
    }
}

// The mode a row needs for a chosen code: the mode whose list or series offered it, else the
// row's own, else the mode of the code's kind, each only when it takes the code.
TEST(SquelchModes, AChosenCodeGetsAModeThatTakesIt) {
    build_value_tables();
    struct Case {
        const char* mode;
        const char* code;
        const char* offered;
        const char* result;
    };
    const Case cases[] = {
        // From the tone list every mode without a list of its own is offered.
        {"", "100.0", "CTCSS", "CTCSS"},
        {"All", "100.0", "CTCSS", "CTCSS"},
        {"All", "Search", "CTCSS", "CTCSS"},
        {"CTCSS", "254.1", "CTCSS", "CTCSS"},
        // A series of the code table is DCS whatever the row had, P25 included.
        {"P25", "025", "DCS", "DCS"},
        {"CTCSS", "023", "DCS", "DCS"},
        {"DMR", "74.4", "CTCSS", "CTCSS"},
        // Each mode's own list.
        {"DCS", "754", "DCS", "DCS"},
        {"P25", "FFF", "P25", "P25"},
        {"DMR", "15", "DMR", "DMR"},
        {"RAN", "63", "RAN", "RAN"},
        {"IDAS", "1", "IDAS", "IDAS"},
        {"dPMR", "255", "dPMR", "dPMR"},
        // Typed into the set bar: what the offering list does not take goes by its kind.
        {"P25", "100.0", "P25", "CTCSS"},
        {"", "023", "CTCSS", "DCS"},
        {"P25", "023", "P25", "P25"},
        {"RAN", "Search", "RAN", "CTCSS"},
        {"DMR", "Search", "CTCSS", "DMR"},  // every mode that searches has the same search
        // Past the RAN list, a number a NAC and a dPMR code could be: no kind of its own.
        {"RAN", "64", "RAN", "RAN"},
        // Nothing offered: the own mode in its list spelling, else the kind.
        {"dmr", "5", "", "DMR"},
        {" DCS ", "023", "", "DCS"},
        {"DCS", "74.4", "", "CTCSS"},
        {"", "293", "", "P25"},
        // A short number is a NAC as much as a colour code, a RAN or an area: no mode is given.
        {"", "5", "", ""},
        {"All", "5", "", "All"},
        {"", "23", "", ""},
        {"", "Search", "", "CTCSS"},
        // Nothing takes it, or there is nothing to take: the mode stays as given.
        {"RAN", "12.5", "RAN", "RAN"},
        {"All", "12.5", "CTCSS", "All"},
        {"DCS", "23.0", "DCS", "DCS"},
        {"Tone", "", "CTCSS", "Tone"},
        {"CTCSS", "", "", "CTCSS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(squelch_mode_for(QString::fromLatin1(c.mode), QString::fromLatin1(c.code),
                                   QString::fromLatin1(c.offered)),
                  QString::fromLatin1(c.result))
            << '"' << c.mode << "\" \"" << c.code << "\" from \"" << c.offered << '"';
    }
}

TEST(SquelchModes, EachModeTakesTheCodesOfItsFormOnly) {
    build_value_tables();
    struct Case {
        const char* mode;
        std::initializer_list<const char*> taken;
        std::initializer_list<const char*> refused;
    };
    const Case cases[] = {
        {"CTCSS", {"67.0", "254.1", "Search"}, {"67", "67.00", "023", "search", ""}},
        // Three octal digits are a DCS code also outside the code table.
        {"DCS", {"023", "23", "754", "015", "017", "Search"}, {"018", "23.0", "67.0", "0023x", ""}},
        {"P25", {"0", "293", "f2a", "FFF", "Search"}, {"1000", "100.0", "G1", ""}},
        {"DMR", {"0", "15", "Search"}, {"16", "-1", "1.0", "01"}},
        {"RAN", {"0", "63"}, {"64", "Search", "023"}},
        {"IDAS", {"0", "1"}, {"2", "Search"}},
        {"dPMR", {"1", "255"}, {"0", "256", "Search"}},
        {"All", {}, {"67.0", "Search", "0"}},
        {"", {}, {"67.0", "Search"}},
        {"ctcss", {}, {"67.0"}},  // the file spells its modes one way
    };
    for (const Case& c : cases) {
        const QString mode = QString::fromLatin1(c.mode);
        for (const char* code : c.taken)
            EXPECT_TRUE(squelch_mode_takes(mode, QString::fromLatin1(code)))
                << c.mode << " " << code;
        for (const char* code : c.refused)
            EXPECT_FALSE(squelch_mode_takes(mode, QString::fromLatin1(code)))
                << c.mode << " " << code;
    }
    EXPECT_EQ(squelch_mode_spelling(QStringLiteral(" dpmr ")), QStringLiteral("dPMR"));
    EXPECT_EQ(squelch_mode_spelling(QStringLiteral("Tone")), QStringLiteral("Tone"));
}

// The kind a code is without its mode: only a code that no other kind could be.
TEST(SquelchModes, ACodeIsOfAKindByItselfOnlyWhenNoOtherKindTakesIt) {
    build_value_tables();
    // Three octal digits are spelt as a DCS code is, whatever else they could be.
    const std::pair<const char*, const char*> cases[] = {
        {"100.0", "CTCSS"}, {"023", "DCS"}, {"017", "DCS"}, {"754", "DCS"}, {"255", "DCS"},
        {"293", "P25"},     {"FFF", "P25"}, {"A1", "P25"},  {"258", "P25"}, {"1", ""},
        {"0", ""},          {"15", ""},     {"63", ""},     {"99", ""},     {"23", ""},
        {"Search", ""},     {"12.5", ""},   {"1000", ""},   {"TONE=C", ""},
    };
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(squelch_mode_of_code(QString::fromLatin1(code)), QString::fromLatin1(kind))
            << code;
}
