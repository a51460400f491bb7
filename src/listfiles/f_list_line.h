#pragma once
// One list line of the scanner's list index ("f_list.cfg"): the tag, the list's name, its list
// file and its settings, fields separated by TAB. The card window and the configuration
// loading read index lines through this one parser.

#include <QString>

#include "store/key_flags.h"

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
    QString tag;               // field 0
    QString name;              // field 1
    QString file;              // field 2: the list file's name inside the index's folder
    QString location;          // field 3: "On"/"Off"
    QString monitor;           // field 4: "On"/"Off"
    QString quick_key;         // field 5
    QString number_tag;        // field 6
    StartupKeys startup_keys;  // fields 7 to 16, "On"/"Off"
    QuickKeyFlags quick_keys;  // fields 17 to 116, "On"/"Off", and the line's fields after them
};

// True when the line's first six characters are "F-List" or, with accept_1ist, "F-1ist"; a
// blank after the tag does not matter.
bool is_f_list_line(const QString& line, bool accept_1ist);

// Splits at TAB only, so a name keeps its "," and ";"; a field loses a pair of double quotes
// that encloses it, a quote at one end alone stays (core/quoted_text.h). Missing fields read as
// empty. A key field other than "On" or "Off" reads by the flag rule of store/key_flags.h and
// is kept as it came; a key the line leaves out, or whose text has no reading, takes a new
// list's default (start-up keys off, quick keys on).
FListLine parse_f_list_line(const QString& line);

// The fields after the first seven: the keys and what the line holds after them, as the line
// read them when nothing changed, else "On"/"Off" each, the line closed by a TAB.
QStringList f_list_key_fields(const StartupKeys& startup_keys, const QuickKeyFlags& quick_keys);
