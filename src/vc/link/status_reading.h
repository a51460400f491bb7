#pragma once
// The one reading of a scanner's status reply that every reader of it shares: the reply word,
// the display form, the screen's lines (each a text and its attribute field) and the nine
// status values the scanner sends after them. The fields are joined by commas, but a line's
// text may hold a comma, may be shorter than its line, and a reply may carry more lines than
// its form has digits: so the values are counted from the end, and the lines are the grouping
// of what lies between into lines of a text and its attribute field, in which every attribute
// field is one (only the scanner's mode characters: blank, "*" inverted, "_" a rule under the
// line) and as many as can be are as long as their text or their line, or empty. A line may
// come without its attribute field: it then reads as blank, and the grouping with fewest such
// lines wins among those that fit as well. A reply without its nine values, with fewer lines
// than its form has digits or in which more than one line in four lacks its attribute field is
// not read at all, rather than read in pieces.

#include <QByteArrayView>
#include <QVarLengthArray>
#include <array>
#include <optional>
#include <span>

#include "vc/link/vc_fields.h"

// The status values at the end of a status reply, in their order.
namespace status_value {
enum : int {
    kSquelch = 0,
    kMute,
    kBattery,
    kReservedFirst,
    kReservedSecond,
    kWeatherAlert,
    kSignal,
    kBacklight,  // the backlight's colour, "OFF" when it is dark
    kDimmer,
    kCount
};
}

struct StatusLine {
    QByteArrayView text;
    QByteArrayView attributes;   // empty where the line came without its attribute field
    bool has_attributes = true;  // false: the reply holds no attribute field for the line
};

// The characters an attribute (mode) field is made of, in any mix: blank, "*" under an
// inverted character, "_" under a line with a rule below it.
bool is_mode_character(char c);
// Whether a field may be status value number value (status_value::kSquelch, ...): a number
// where the scanner sends one, else a short word or number ("", "OFF", "BLUE").
bool is_status_value(QByteArrayView f, int value);
// Whether a line's attribute field marks a rule under the line.
bool marks_rule(QByteArrayView attributes);

// Views into the reply read: it must outlive them.
struct StatusReading {
    QByteArrayView word;
    QByteArrayView form;
    QVarLengthArray<StatusLine, 24> lines;  // in the reply's order, at least one per form digit
    std::array<QByteArrayView, status_value::kCount> values{};
};

// The lengths a line of the screen may have; a text with a comma is no longer than the longest.
inline constexpr int kSdsSmallLineWidth = 30;
inline constexpr int kBcdLineWidth = 36;
// The widths an SDS reply's lines may have for a model's width of its big lines (24 on the
// SDS100, 30 on the SDS200, 0 before the model is known: then the reply tells which).
std::span<const int> sds_line_widths(int big_line_width);
std::span<const int> bcd_line_widths();

// The reply (its CR and LF at the end left out) read whole, or nullopt.
std::optional<StatusReading> read_status_reply(QByteArrayView reply, std::span<const int> widths);

// A reply's fields as a display keeps them, by display_field: the word, the form, each screen
// line's text and attributes, then the status values. Views into the reply read.
struct PlacedFields {
    DisplayFields<QByteArrayView> field{};
    int count = 0;  // fields 0 to count - 1 are the reply's, the rest past its end
};

// The SDS screen: the lines of the form's head from the front, the rest (its last two, the
// icon line and the soft-key row, and on the 17-line screen with list lines the list lines
// before them) from the end. An extra line (the SDS200's "UID: ... RSSI:" line right above
// the icon line) so takes the place the scanner shows it in, and the head stays where the
// form puts it.
PlacedFields place_sds_fields(const StatusReading& r);
// How many of a form's lines are placed from the front.
int sds_head_lines(QByteArrayView form);
// The index in r.lines of the SDS screen's line n (1-based) of a form, in a reply of
// line_count lines.
int sds_line_index(int n, QByteArrayView form, int line_count);
// The BCDx36HP screen: every line from the front.
PlacedFields place_bcd_fields(const StatusReading& r);
