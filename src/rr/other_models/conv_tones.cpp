/*
 * Holds the tone rules as constant data, one function per builder family. A rule set is a
 * function-local static: it is built on the first call, and later calls return a reference to the
 * same object, so a caller can hold on to it without copying. A field that a set leaves out keeps
 * the default of ToneRules.
 */
#include "rr/other_models/conv_tones.h"

const ToneRules& tone_rules396() {
    // The leading blank matters: " PL" does not occur inside " DPL", where a D stands before the
    // PL.
    static const ToneRules rules{
        .markers = {{"CSQ", "SEARCH"},
                    {" PL", "CTCSS"},
                    {" DPL", "DCS"},
                    {" NAC", "P25"},
                    {" RAN", "RAN"}},
        .mode_kinds = {{"6", "DMR"}, {"7", "RAN"}},
        .removed = {" PL", " NAC", " DPL", " CC", " DMR", " RAN"},
        .dropped = {{1, 45}, {71, 255}},
        .empty_when_zero = true,
        .zero_kept_for = {"P25"},
    };
    return rules;
}

const ToneRules& tone_rules330() {
    static const ToneRules rules{
        .markers = {{" PL", "CTCSS"}, {" DPL", "DCS"}, {" NAC", "P25"}},
        .dropped = {{32, 45}, {58, 128}},
        .empty_when_zero = true,
        .valueless_kinds = {"P25"},
    };
    return rules;
}

const ToneRules& tone_rules_grid() {
    static const ToneRules rules{
        .markers = {{" PL", "CTCSS"},
                    {" DPL", "DCS"},
                    {" NAC", "P25"},
                    {" DMR", "DMR"},
                    {" CC", "DMR"},
                    {" RAN", "NXDN"}},
        .removed = {" PL", " NAC", " DPL", " CC", " RAN"},
        .dropped = {{1, 32}},
    };
    return rules;
}

const ToneRules& tone_rules500() {
    static const ToneRules rules{
        .markers = {{"CSQ", "SEARCH"}, {" PL", "CTCSS"}, {" DPL", "DCS"}, {" NAC", "P25"}},
        .removed = {" PL", " DPL", " NAC"},
        .dropped = {{32, 45}, {71, 255}},
        .empty_when_zero = true,
    };
    return rules;
}

const ToneRules& tone_rules250() {
    // " PL" and " DPL" are removed from the text here but are not markers, so unlike " NAC" they
    // name no kind.
    static const ToneRules rules{
        .markers = {{" NAC", "P25"}},
        .removed = {" PL", " NAC", " DPL"},
        .dropped = {{1, 45}, {71, 128}},
        .empty_when_zero = true,
        .valueless_kinds = {"P25"},
        .ctcss_last = 38,
    };
    return rules;
}
