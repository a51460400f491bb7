#pragma once
// The tone rules of each conventional builder family of the other models. Every builder reads
// a row's tone text with read_tone(text, mode_id, its rules) and writes from the result.

#include "rr/builder/tone_rules.h"

// 396: "CSQ" searches, " RAN" and mode ids "6" (DMR) and "7" (RAN) decide the kind; a
// hexadecimal NAC keeps its text although it reads as 0.
const ToneRules& tone_rules396();
// 230, 330 and 996: only the PL, DPL and NAC markers count; a NAC keeps no value.
const ToneRules& tone_rules330();
// The bank-grid builder of the 75, 96 and 101 families: " DMR", " CC" and " RAN" ("NXDN")
// count as well, only the markers and the blanks are stripped, and a 0 value stays.
const ToneRules& tone_rules_grid();
// Model code 0: "CSQ" searches besides PL, DPL and NAC.
const ToneRules& tone_rules500();
// 250, 433 and 95: tone codes for the first 38 CTCSS tones and the DCS codes; a NAC has none.
const ToneRules& tone_rules250();
