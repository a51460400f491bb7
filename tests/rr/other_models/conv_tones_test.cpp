// Reading a row's tone text by each conventional family's rules.

#include "rr/other_models/conv_tones.h"

#include <gtest/gtest.h>

namespace {

// Feeds tone texts to read_tone() under the rules of several families and compares the kind, the
// value and the places in the tone and code tables. The rules travel with each case as a
// reference, so one table can put the same text to many families and show where they part. check()
// does the comparing for the tests below and names family, text and mode in its message, since a
// failure inside a loop would not tell which case it was.
struct Case {
    const char* family;
    const ToneRules& rules;
    const char* text;
    // The mode id can outrank the marker: with "6", "127.3 PL" is of kind DMR for 396 and 245 but
    // stays CTCSS for the grid family.
    const char* mode;
    const char* kind;
    // What is left of the text after the family's stripping. It can be filled while the kind is
    // empty, as for "100.0" without a marker.
    const char* value;
    // Counts from 1, which keeps 0 free for no match: 100.0 is entry 13 and 127.3 is entry 20.
    int ctcss;  // entry of ctcss_tones, 0 none
    int dcs;    // entry of dcs_codes, 0 none
};

void check(const Case& c) {
    const ReadTone t = read_tone(QString::fromUtf8(c.text), QString::fromUtf8(c.mode), c.rules);
    const std::string where = std::string(c.family) + " \"" + c.text + "\" mode \"" + c.mode + '"';
    EXPECT_EQ(t.kind, QString::fromUtf8(c.kind)) << where;
    EXPECT_EQ(t.value, QString::fromUtf8(c.value)) << where;
    EXPECT_EQ(t.ctcss, c.ctcss) << where;
    EXPECT_EQ(t.dcs, c.dcs) << where;
    // matched() gives the value only if one of the two tables holds it, so "999.9 PL" has the
    // value 999.9 and still an empty match.
    EXPECT_EQ(t.matched(), c.ctcss || c.dcs ? QString::fromUtf8(c.value) : QString()) << where;
}

}  // namespace

TEST(ConvTones, BadInputByFamily) {
    // Strips letters even without a marker, so "136.5PL" reads as 136.5 and finds entry 22.
    const ToneRules& r396 = tone_rules396();
    // Recognises a NAC as P25 but drops its value, for "293 NAC" as well as for "F2A NAC".
    const ToneRules& r330 = tone_rules330();
    // Keeps letters that are not part of a marker, so "136.5PL" stays whole and matches nothing.
    // The table lookup ignores the kind: "245 NAC" is P25 and also code entry 41.
    const ToneRules& grid = tone_rules_grid();
    // Drops a NAC that is no plain number but keeps 293. Letters from A to F survive the
    // stripping, which turns "2 RAN" into "2A".
    const ToneRules& r500 = tone_rules500();
    // Leaves the kind empty for PL and DPL texts, though the table entry is still found: "754 DPL"
    // has no kind and entry 104.
    const ToneRules& r250 = tone_rules250();
    const Case cases[] = {
        {"396", r396, "", "", "", "", 0, 0},
        {"396", r396, "CSQ", "", "SEARCH", "", 0, 0},  // "C" is left and reads as 0
        {"396", r396, "293 NAC", "", "P25", "293", 0, 0},
        {"396", r396, "F2A NAC", "", "P25", "F2A", 0, 0},  // kept although it reads as 0
        {"396", r396, "5 CC", "", "", "5", 0, 0},
        {"396", r396, "2 RAN", "", "RAN", "2", 0, 0},
        {"396", r396, "136.5PL", "", "", "136.5", 22, 0},  // no marker, letters stripped
        {"396", r396, "136.5 PL", "", "CTCSS", "136.5", 22, 0},
        {"396", r396, "999.9 PL", "", "CTCSS", "999.9", 0, 0},
        {"396", r396, "754 DPL", "", "DCS", "754", 0, 104},
        {"396", r396, "023 DPL", "", "DCS", "023", 0, 1},
        {"396", r396, "67 PL", "", "CTCSS", "67", 0, 0},  // whole texts only
        {"396", r396, "127.3 PL", "6", "DMR", "127.3", 20, 0},
        {"396", r396, "", "7", "RAN", "", 0, 0},
        {"396", r396, "100.0", "", "", "100.0", 13, 0},

        {"330", r330, "", "", "", "", 0, 0},
        {"330", r330, "CSQ", "", "", "", 0, 0},
        {"330", r330, "293 NAC", "", "P25", "", 0, 0},
        {"330", r330, "F2A NAC", "", "P25", "", 0, 0},
        {"330", r330, "5 CC", "", "", "5", 0, 0},
        {"330", r330, "2 RAN", "", "", "2", 0, 0},
        {"330", r330, "136.5PL", "", "", "136.5", 22, 0},
        {"330", r330, "123.0 PL", "", "CTCSS", "123.0", 19, 0},
        {"330", r330, "999.9 PL", "", "CTCSS", "999.9", 0, 0},
        {"330", r330, "754 DPL", "", "DCS", "754", 0, 104},
        {"330", r330, "023 DPL", "", "DCS", "023", 0, 1},

        {"grid", grid, "", "", "", "", 0, 0},
        {"grid", grid, "CSQ", "", "", "CSQ", 0, 0},
        {"grid", grid, "293 NAC", "", "P25", "293", 0, 0},
        {"grid", grid, "F2A NAC", "", "P25", "F2A", 0, 0},
        {"grid", grid, "5 CC", "", "DMR", "5", 0, 0},
        {"grid", grid, "5 DMR", "", "DMR", "5DMR", 0, 0},  // only the blank of " DMR" goes
        {"grid", grid, "2 RAN", "", "NXDN", "2", 0, 0},
        {"grid", grid, "136.5PL", "", "", "136.5PL", 0, 0},
        {"grid", grid, "999.9 PL", "", "CTCSS", "999.9", 0, 0},
        {"grid", grid, "754 DPL", "", "DCS", "754", 0, 104},
        {"grid", grid, "023 DPL", "", "DCS", "023", 0, 1},
        {"grid", grid, "245 NAC", "", "P25", "245", 0, 41},
        {"grid", grid, "250.3 PL", "", "CTCSS", "250.3", 49, 0},
        {"grid", grid, "127.3 PL", "6", "CTCSS", "127.3", 20, 0},  // mode ids decide later

        {"500", r500, "", "", "", "", 0, 0},
        {"500", r500, "CSQ", "", "SEARCH", "", 0, 0},
        {"500", r500, "293 NAC", "", "P25", "293", 0, 0},
        {"500", r500, "F2A NAC", "", "P25", "", 0, 0},
        {"500", r500, "5 CC", "", "", "5CC", 0, 0},  // "A" to "F" stay
        {"500", r500, "2 RAN", "", "", "2A", 0, 0},
        {"500", r500, "136.5PL", "", "", "136.5", 22, 0},
        {"500", r500, "100.0 PL", "", "CTCSS", "100.0", 13, 0},
        {"500", r500, "999.9 PL", "", "CTCSS", "999.9", 0, 0},
        {"500", r500, "754 DPL", "", "DCS", "754", 0, 104},
        {"500", r500, "023 DPL", "", "DCS", "023", 0, 1},

        {"250", r250, "", "", "", "", 0, 0},
        {"250", r250, "CSQ", "", "", "", 0, 0},
        {"250", r250, "293 NAC", "", "P25", "", 0, 0},
        {"250", r250, "F2A NAC", "", "P25", "", 0, 0},
        {"250", r250, "5 CC", "", "", "5CC", 0, 0},
        {"250", r250, "2 RAN", "", "", "2A", 0, 0},
        {"250", r250, "136.5PL", "", "", "136.5", 22, 0},
        {"250", r250, "192.8 PL", "", "", "192.8", 38, 0},
        {"250", r250, "196.6 PL", "", "", "196.6", 0, 0},  // past the 38 tones of the family
        {"250", r250, "999.9 PL", "", "", "999.9", 0, 0},
        {"250", r250, "754 DPL", "", "", "754", 0, 104},
        {"250", r250, "023 DPL", "", "", "023", 0, 1},
    };
    for (const Case& c : cases) check(c);
}

// A decimal comma between digits reads as a point in every family; a comma elsewhere is no
// decimal comma.
TEST(ConvTones, ADecimalCommaReadsAsAPoint) {
    // The comma needs a digit on both sides: "100,0" becomes 100.0 and finds entry 13, while ",5"
    // and "5," keep theirs. The change is not limited to tones, as "1,2 RAN" shows.
    const Case cases[] = {
        {"245", tone_rules245(), "100,0 PL", "", "CTCSS", "100.0", 13, 0},
        {"245", tone_rules245(), "100,0", "", "", "100.0", 13, 0},
        {"245", tone_rules245(), "1,2 RAN", "", "RAN", "1.2", 0, 0},
        {"245", tone_rules245(), ",5 PL", "", "CTCSS", ",5", 0, 0},
        {"245", tone_rules245(), "5, PL", "", "CTCSS", "5,", 0, 0},
        {"396", tone_rules396(), "100,0 PL", "", "CTCSS", "100.0", 13, 0},
        {"330", tone_rules330(), "123,0 PL", "", "CTCSS", "123.0", 19, 0},
        {"grid", tone_rules_grid(), "250,3 PL", "", "CTCSS", "250.3", 49, 0},
        {"500", tone_rules500(), "100,0 PL", "", "CTCSS", "100.0", 13, 0},
        {"250", tone_rules250(), "192,8 PL", "", "", "192.8", 38, 0},
    };
    for (const Case& c : cases) check(c);
}

TEST(ConvTones, Rules245) {
    const ToneRules& r245 = tone_rules245();
    // This family removes the whole DMR marker, giving "1" where the grid family would keep the
    // letters. It accepts any text before RAN, even "x", and leaves "CSQ" as a value without a
    // kind.
    const Case cases[] = {
        {"245", r245, "127.3 PL", "", "CTCSS", "127.3", 20, 0},
        {"245", r245, "1 CC", "", "DMR", "1", 0, 0},
        {"245", r245, "1 DMR", "", "DMR", "1", 0, 0},
        {"245", r245, "x RAN", "", "RAN", "x", 0, 0},
        {"245", r245, "127.3 PL", "6", "DMR", "127.3", 20, 0},
        {"245", r245, "CSQ", "", "", "CSQ", 0, 0},
    };
    for (const Case& c : cases) check(c);
}
