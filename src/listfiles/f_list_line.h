#pragma once
// One list line of the scanner's list index ("f_list.cfg"): the tag, the list's name, its list
// file and its settings, fields separated by TAB. The card window and the configuration
// loading read index lines through this one parser.

#include <QString>

// The columns of the card window's list of index lines, which the list entry editor edits.
namespace CardColumn {
enum : int {
    kName = 1,
    kFile = 2,
    kMonitor = 3,
    kLocation = 4,
    kQuickKey = 5,
    kNumberTag = 6,
    kStartupKeys = 7,
    kQuickKeys = 8,
    kIndex = 9,
    kOriginalFile = 10,
    kNewFile = 11,
    kNewIndex = 12,
    kCount = 13,
};
}

struct FListLine {
    static constexpr int kStartupKeys = 10;
    static constexpr int kQuickKeys = 100;

    QString tag;           // field 0
    QString name;          // field 1
    QString file;          // field 2: the list file's name inside the index's folder
    QString location;      // field 3: "On"/"Off"
    QString monitor;       // field 4: "On"/"Off"
    QString quick_key;     // field 5
    QString number_tag;    // field 6
    QString startup_keys;  // fields 7 to 16 as ten "1"/"0"
    QString quick_keys;    // fields 17 to 116 as a hundred "1"/"0"
};

// True when the line's first six characters are "F-List" or, with accept_1ist, "F-1ist"; a
// blank after the tag does not matter.
bool is_f_list_line(const QString& line, bool accept_1ist);

// Splits at TAB only, so a name keeps its "," and ";"; a field loses a pair of double quotes
// that encloses it, a quote at one end alone stays (core/quoted_text.h). Missing fields read as
// empty. A start-up key reads "1" only for "On" and a quick key "0" only for "Off", each missing
// one taking a new list's default ("0" and "1"), so the flag texts always hold exactly ten and a
// hundred flags.
FListLine parse_f_list_line(const QString& line);
