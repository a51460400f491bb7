#pragma once
// A frequency's tone text from the import list ("100.0 PL", "023 DPL", "293 NAC", "CSQ", ...)
// read into a tone kind, a cleaned value and its place in the tone tables. The builders differ
// only in the markers they know, the order in which a later marker wins, what they strip and
// how many CTCSS tones their model has; each states that in a ToneRules.

#include <QString>
#include <vector>

struct ToneMarker {
    const char* text;  // found anywhere in the tone text (or the mode id), case-sensitive
    const char* kind;  // the kind word the builder writes
};

// Inclusive range of character codes that cleaning removes.
struct ToneCharRange {
    char16_t first;
    char16_t last;
};

// Every list starts empty, so a family's rules name only the lists they use.
struct ToneRules {
    // Tested in order on the unchanged text; a later match replaces an earlier kind.
    std::vector<ToneMarker> markers{};
    // Mode ids that decide the kind after the markers ({"6", "DMR"}): whole-text comparison.
    std::vector<ToneMarker> mode_kinds{};
    // Removed from the text in this order, every occurrence.
    std::vector<const char*> removed{};
    // Then every character whose code lies in one of these ranges.
    std::vector<ToneCharRange> dropped{};
    // A value whose leading number is 0 (an empty one included) becomes empty...
    bool empty_when_zero = false;
    // ...except for these kinds (a hexadecimal NAC such as "F2A" reads as 0).
    std::vector<const char*> zero_kept_for{};
    // Kinds whose value is always dropped.
    std::vector<const char*> valueless_kinds{};
    // The last entry of ctcss_tones that counts (the first is entry 1).
    int ctcss_last = 50;
};

struct ReadTone {
    QString kind;   // "" when no marker or mode id applies
    QString value;  // the cleaned text
    int ctcss = 0;  // entry of ctcss_tones the value equals, 1..ctcss_last; 0 none
    int dcs = 0;    // entry of dcs_codes the value equals, 1..104; 0 none
    // The value when it is a tone or code of the tables, else "".
    QString matched() const { return ctcss > 0 || dcs > 0 ? value : QString(); }
};

// Tables are matched by whole text only: "67" is no "67.0" and "23" no "023". A comma between
// two digits is a decimal comma and reads as a point ("100,0 PL" is "100.0").
ReadTone read_tone(const QString& text, const QString& mode_id, const ToneRules& rules);

// The rules of the 245 conventional builder: markers and mode id "6" decide the kind, the
// markers are removed and nothing else is cleaned.
const ToneRules& tone_rules245();
