// The value-set checkers.
#include "checks/value_sets.h"

#include <gtest/gtest.h>

#include "listfiles_ui/program_session.h"
#include "vocabulary/value_tables.h"

using namespace Qt::StringLiterals;

namespace {

using Checker = bool (*)(const QString&);

// The lists do not own their strings: each points at an array made for its braces, which lives as
// long as kSets because the braces fill the aggregate directly. A constructor taking the lists
// would leave them dangling.
struct SetCase {
    const char* name;
    Checker check;
    std::initializer_list<const char*> accepted;
    std::initializer_list<const char*> rejected;
};

// The rejected texts mark where matching stops being lenient. Letter case and blanks around a
// value are ignored (" Am " passes), blanks inside it are not ("F M" fails), and numbers are
// compared as written, so "05" and "+5" fail although 5 is a delay time.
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
        // Empty text stands in every rejected list: none of these checkers takes a missing value
        // as valid.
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
