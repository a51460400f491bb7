/*
 * Turns a scanner's status reply into the state its window draws. The decode_display overload that
 * takes bytes reads the reply and hands the reading to the other overload, which stores the fields
 * and lines in the SdsDisplay, counts the volume bars and then picks a layout by the form string.
 * The layout functions cut their labels out of the stored lines, so they must run after the lines
 * are in place. The SdsDisplay is updated in place from reply to reply, so whatever a decode does
 * not write keeps its earlier value. A reply that cannot be read goes to show_unread_reply, which
 * shows its texts as plain lines.
 */
#include "vc/link/sds_display.h"

#include <QByteArrayView>
#include <initializer_list>
#include <utility>

namespace {

using display_field::kForm;
using display_field::line_attributes;
using display_field::line_text;

constexpr int kFields = display_field::kCount;
// The information and list lines are two columns of 15 characters: "WACN: ---" padded to 15,
// then "NOISE:17172" padded to 15.
constexpr int kColumn = 15;
// A form has one character per screen line, so its length is the number of lines: 17, 14 and 17
// here. The match is exact: two forms of 17 that differ in one digit select different layouts or
// none.
const QByteArray kForm17 = "00001010100000000";
const QByteArray kForm14 = "00110110110000";
const QByteArray kForm17Extra = "00001110000000000";

// Characters a to b (1-based) of a text; fewer when it ends first, "" when it ends before a.
QByteArrayView chars(QByteArrayView text, int a, int b) {
    // The result is a view into text, so it must not outlive it. With 12 characters, a = 11 and b
    // = 20 give sliced(10, min(10, 2)), the last two characters; a = 13 gives an empty view.
    if (a < 1 || b < a || a > text.size()) return {};
    return text.sliced(a - 1, qMin<qsizetype>(b - a + 1, text.size() - (a - 1)));
}

bool holds(QByteArrayView text, QByteArrayView part) {
    return text_holds(text, part);
}

// Every glyph of the scanner's font has a byte below 32 or above 127: a text without one needs
// no replacing.
bool plain_text(QByteArrayView text) {
    // The byte 127 itself passes as plain; a tab or a line end does not.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 127) return false;
    return true;
}

bool holds_any(QByteArrayView text, std::initializer_list<int> values) {
    for (char c : text)
        for (int v : values)
            if (static_cast<unsigned char>(c) == v) return true;
    return false;
}

// Whether placed field i is the text of one of the screen's lines.
bool is_line_text(int i, const StatusReading& r) {
    return i >= int(line_text(1)) && i % 2 == 0 && i <= int(line_text(int(r.form.size())));
}

// A line's "Site ID:", "Sys ID:", "RFSS ID:" or "WACN:" gives the hit fields the 12
// characters from its first label, unless the line also shows that label with " ---".
void system_info(QByteArrayView text, HitFields<QByteArray>& ldat) {
    static const QByteArrayView labels[] = {"Site ID", "Sys ID", "RFSS ID", "WACN"};
    // Paired with labels by index: an entry added or moved in one array must be added or moved in
    // the other.
    static constexpr QByteArray HitFields<QByteArray>::*kIdentity[] = {
        &HitFields<QByteArray>::site_index, &HitFields<QByteArray>::system_index,
        &HitFields<QByteArray>::rfss_id, &HitFields<QByteArray>::wacn};
    std::array<qsizetype, 4> first = {-1, -1, -1, -1};
    std::array<bool, 4> unknown{};
    // Every label ends in a colon: the colons of the line find them all in one pass.
    for (qsizetype colon = 0; colon < text.size(); ++colon) {
        if (text[colon] != ':') continue;
        const bool dashes = text_mid(text, colon + 1, 4) == " ---";
        for (std::size_t k = 0; k < 4; ++k) {
            const qsizetype at = colon - labels[k].size();
            // For "Site ID: 12" the colon is at 7 and the label has 7 characters, so at is 0 and
            // the label matches. A label that would begin before the text is skipped, as slicing
            // there is not allowed.
            if (at < 0 || text.sliced(at, labels[k].size()) != labels[k]) continue;
            // The first place of a label counts for the position, while dashes after a later one
            // still make it unknown.
            if (first[k] < 0) first[k] = at;
            if (dashes) unknown[k] = true;
        }
    }
    // A label that is missing or unknown writes nothing, so the hit field keeps what an earlier
    // line or reply gave it.
    for (std::size_t k = 0; k < 4; ++k)
        if (first[k] >= 0 && !unknown[k])
            keep_text(ldat.*kIdentity[k], text_mid(text, first[k], 12));
}

int count_byte(QByteArrayView text, char b) {
    int n = 0;
    for (char c : text) n += c == b;
    return n;
}

struct Bars {
    int bottom_count = 0;
    std::array<bool, 10> marked{};
};

void arrow(SdsDisplay& d) {
    const QByteArray& line2 = d.display_fields[line_text(2)];
    if (holds(line2, "\x1a\x1b")) {
        keep_text(d.arrow, "t");
        d.arrow_visible = true;
    }
    if (holds(line2, "\x1c\x1d")) {
        keep_text(d.arrow, "u");
        d.arrow_visible = true;
    }
}

void signal(SdsDisplay& d) {
    d.smeter_level = 99;
    const QByteArray& line1 = d.display_fields[line_text(1)];
    const int glyphs[] = {166, 167, 168, 170, 172};
    for (int level = 0; level < 5; ++level)
        if (line1.contains(char(glyphs[level]))) d.smeter_level = level;
}

void marked_bars(SdsDisplay& d, const Bars& bars) {
    // Element 0 of volbar_visible belongs to the bottom bar, so the ten marks go to 1 to 10.
    for (int k = 0; k < 10; ++k) d.volbar_visible[k + 1] = bars.marked[k];
}

// The soft keys from the soft-key row, the form's last line: the reading places the reply's
// last line there, whatever came before it.
void soft_keys(SdsDisplay& d, int line) {
    // While the bottom bar is shown, the row holds the bar and not the keys, so labels and
    // captions are left alone. The caller must therefore settle volbar_visible[0] before this
    // call.
    if (d.volbar_visible[0]) return;
    const QByteArray& f = d.display_fields[line_text(line)];
    QByteArray& one = d.labels[QStringLiteral("soft(1)")];
    keep_text(one, chars(f, 1, 10));
    QByteArray& two = d.labels[QStringLiteral("soft(2)")];
    keep_text(two, chars(f, 11, 20));
    QByteArray& three = d.labels[QStringLiteral("soft(3)")];
    // Character 21 belongs to no key: the ranges are 1 to 10, 11 to 20 and 22 to 31.
    keep_text(three, chars(f, 22, 31));
    // A key whose text is only glyph bytes (the run of 01 between two keys) has no caption.
    const auto caption = [](QByteArrayView text) {
        return shows_no_text(text) ? QByteArrayView() : text;
    };
    keep_text(d.soft_key_captions[0], caption(QByteArrayView(one).trimmed()));
    keep_text(d.soft_key_captions[1], caption(two));
    keep_text(d.soft_key_captions[2], caption(three));
}

// Switches the window from text lines to the drawn layout. The layout numbers in use are 0 for
// kForm17, 1 for kForm14 and 2 for kForm17Extra.
void graphic_view(SdsDisplay& d, int layout) {
    d.panels.graphic = true;
    d.panels.text_lines = false;
    d.panels.summary = false;
    d.layout_requested = layout;
}

// A rule under the label of a line whose attribute field marks one.
void mark_rule(SdsDisplay& d, const QString& name, int line) {
    // The names gather over one decode and are cleared at the start of the next; the test keeps
    // each name in the list once.
    if (marks_rule(d.display_fields[line_attributes(line)]) && !d.ruled_labels.contains(name))
        d.ruled_labels << name;
}

// A label from the text of a display line, whole or characters a to b.
void set_label(SdsDisplay& d, const QString& name, int line, int a = 0, int b = 0) {
    const QByteArray& f = d.display_fields[line_text(line)];
    keep_text(d.labels[name], a == 0 ? QByteArrayView(f) : chars(f, a, b));
    // The attribute field describes the whole line, so labels cut from the same line are all
    // marked together.
    mark_rule(d, name, line);
}

// Splits a list line into its two columns: characters 1 to 15 go to the A label and 16 to 30 to
// the B label. index runs from 1 to 5; any other value would read outside the name arrays.
void list_halves(SdsDisplay& d, int index, int line) {
    static const std::array<QString, 5> a_names = {
        QStringLiteral("option_A_1"), QStringLiteral("option_A_2"), QStringLiteral("option_A_3"),
        QStringLiteral("option_A_4"), QStringLiteral("option_A_5")};
    static const std::array<QString, 5> b_names = {
        QStringLiteral("option_B_1"), QStringLiteral("option_B_2"), QStringLiteral("option_B_3"),
        QStringLiteral("option_B_4"), QStringLiteral("option_B_5")};
    set_label(d, a_names[size_t(index - 1)], line, 1, kColumn);
    set_label(d, b_names[size_t(index - 1)], line, kColumn + 1, 2 * kColumn);
}

// Both variants start at character 3. With from_three the first cell is five wide instead of six,
// so the next three begin one column earlier: 8, 14 and 20 instead of 9, 15 and 21.
void status_cells(SdsDisplay& d, bool from_three) {
    if (from_three) {
        set_label(d, QStringLiteral("option_1"), 1, 3, 7);
        set_label(d, QStringLiteral("option_2"), 1, 8, 13);
        set_label(d, QStringLiteral("option_3"), 1, 14, 19);
        set_label(d, QStringLiteral("option_4"), 1, 20, 25);
    } else {
        set_label(d, QStringLiteral("option_1"), 1, 3, 8);
        set_label(d, QStringLiteral("option_2"), 1, 9, 14);
        set_label(d, QStringLiteral("option_3"), 1, 15, 20);
        set_label(d, QStringLiteral("option_4"), 1, 21, 26);
    }
    set_label(d, QStringLiteral("option_7"), 2, 14, 19);
    set_label(d, QStringLiteral("option_8"), 2, 20, 25);
}

void info_areas(SdsDisplay& d) {
    set_label(d, QStringLiteral("infoarea_1"), 2, 1, kColumn);
    set_label(d, QStringLiteral("infoarea_2"), 3, 1, kColumn);
    set_label(d, QStringLiteral("infoarea_3"), 4, 1, kColumn);
    set_label(d, QStringLiteral("option_c_1"), 3, kColumn + 1, 2 * kColumn);
    set_label(d, QStringLiteral("option_c_2"), 4, kColumn + 1, 2 * kColumn);
}

void form_17(SdsDisplay& d, const Bars& bars) {
    arrow(d);
    if (chars(d.display_fields[line_text(2)], 28, 29) == "  ") d.arrow_visible = false;
    signal(d);
    const QByteArrayView avoid = "\x98\x99\x9a\x9b";
    d.avoid_system = holds(d.display_fields[line_text(6)], avoid);
    d.avoid_department = holds(d.display_fields[line_text(8)], avoid);
    d.avoid_channel = holds(d.display_fields[line_text(10)], avoid);
    d.volbar_value[0] = bars.bottom_count;
    // Set before soft_keys() below, which reads it to tell a bar from a row of keys.
    if (holds_any(d.display_fields[line_text(17)], {1, 23, 24, 25})) d.volbar_visible[0] = true;
    marked_bars(d, bars);
    graphic_view(d, 0);
    info_areas(d);
    status_cells(d, false);
    for (int k = 0; k < 5; ++k) list_halves(d, k + 1, 11 + k);
    soft_keys(d, 17);
    set_label(d, QStringLiteral("iconlijn"), 16);
    set_label(d, QStringLiteral("systemname(0)"), 5);
    set_label(d, QStringLiteral("systemname(1)"), 6);
    set_label(d, QStringLiteral("departmentname(0)"), 7);
    set_label(d, QStringLiteral("departmentname(1)"), 8);
    set_label(d, QStringLiteral("channelname(0)"), 9);
    set_label(d, QStringLiteral("channelname(1)"), 10);
}

void form_17_extra(SdsDisplay& d, const Bars& bars) {
    arrow(d);
    d.volbar_value[0] = bars.bottom_count;
    const QByteArray& line17 = d.display_fields[line_text(17)];
    if (line17.contains('1') || line17.contains(char(24)) ||
        d.display_fields[line_attributes(12)].contains(char(23))) {
        d.volbar_visible[0] = true;
        // soft_keys() returns early while the bar is shown, so the captions of the previous screen
        // would stay if they were not emptied here.
        d.soft_key_captions = {};
    }
    graphic_view(d, 2);
    info_areas(d);
    status_cells(d, true);
    list_halves(d, 1, 13);
    list_halves(d, 2, 14);
    list_halves(d, 3, 15);
    list_halves(d, 4, 12);
    list_halves(d, 5, 13);
    set_label(d, QStringLiteral("iconlijn"), 16);
    soft_keys(d, 17);
    set_label(d, QStringLiteral("systemname(0)"), 5);
    set_label(d, QStringLiteral("departmentname(0)"), 6);
    set_label(d, QStringLiteral("channelname(0)"), 7);
    marked_bars(d, bars);
    set_label(d, QStringLiteral("extrainfo(0)"), 10);
    set_label(d, QStringLiteral("extrainfo(1)"), 11);
    set_label(d, QStringLiteral("extrainfo(2)"), 12);
    set_label(d, QStringLiteral("extrainfo(3)"), 8, 1, 16);
    set_label(d, QStringLiteral("extrainfo(4)"), 8, 17, 24);
}

void form_14(SdsDisplay& d, const Bars& bars) {
    d.volbar_value[0] = bars.bottom_count;
    if (d.display_fields[line_text(17)].contains('1')) d.volbar_visible[0] = true;
    graphic_view(d, 1);
    arrow(d);
    status_cells(d, true);
    set_label(d, QStringLiteral("option_5"), 2, 3, 8);
    set_label(d, QStringLiteral("option_6"), 2, 8, 13);
    set_label(d, QStringLiteral("iconlijn"), 13);
    signal(d);
    set_label(d, QStringLiteral("systemname(0)"), 3);
    set_label(d, QStringLiteral("systemname(1)"), 4);
    set_label(d, QStringLiteral("infoarea_1"), 5);
    set_label(d, QStringLiteral("departmentname(0)"), 6);
    set_label(d, QStringLiteral("departmentname(1)"), 7);
    set_label(d, QStringLiteral("infoarea_2"), 8);
    set_label(d, QStringLiteral("channelname(0)"), 9);
    set_label(d, QStringLiteral("channelname(1)"), 10);
    set_label(d, QStringLiteral("infoarea_3"), 11);
    list_halves(d, 1, 12);
    // Emptied first: soft_keys() fills the captions again, or leaves them empty when the bottom
    // bar is shown.
    d.soft_key_captions = {};
    soft_keys(d, 14);
}

void text_lines(SdsDisplay& d, const StsLineFlags& flags) {
    d.panels = {};
    d.panels.summary = false;
    d.panels.text_lines = true;
    // All ten lines are copied whatever the form's length. decode_display has already set
    // dislabel_visible, so with "1111" only the first four show.
    for (int j = 0; j < 10; ++j) {
        d.dislabel_text[j] = d.display_fields[line_text(j + 1)];
        d.dislabel_inverted[j] = flags[size_t(line_attributes(j + 1))] == "1";
    }
    d.swap_knob_keys = 1;
}

// False when the form is no plausible display form: the decode stops there.
bool fallback(SdsDisplay& d) {
    // Accepts 4 to 16 characters with at least one 0 or 1. An unknown form of 17 is refused, and
    // so is an empty one.
    const QByteArray& form = d.display_fields[kForm];
    if (form.size() < 4 || form.size() > 16 || (!form.contains('0') && !form.contains('1')))
        return false;
    d.panels.summary = false;
    d.panels.text_lines = true;
    d.panels.indicators_in_text = true;
    d.panels.indicators = true;
    d.swap_knob_keys = 0;
    return true;
}

// A line's text as the display shows it: its glyphs turned into text.
QByteArrayView shown_text(QByteArrayView text, QByteArray& storage, bool* has_cc = nullptr) {
    // A plain line is returned as the view it came in, without a copy. Otherwise the view points
    // into storage, so the caller must use it before passing the same storage again.
    if (plain_text(text)) {
        if (has_cc) *has_cc = false;
        return text;
    }
    storage = replace_sds_glyphs(text.toByteArray(), has_cc);
    return storage;
}

}  // namespace

PlacedFields split_fields(const ReplyFields& fields) {
    PlacedFields out;
    // Fields beyond the known positions are dropped. count tells later code how many positions the
    // reply really filled.
    out.count = int(qMin<qsizetype>(fields.size(), display_field::kCount));
    for (int i = 0; i < out.count; ++i) out.field[display_field::reply_field(i)] = fields[i];
    return out;
}

// Marks the fields that hold a long run of stars, which text_lines() shows as inverted lines. A
// run of 13 is enough and 12 is not; any other character starts the run again, so two runs of 7
// with a space between give 7 and stay off.
void sts_line_flags_of(const PlacedFields& fields, StsLineFlags& flags) {
    static const QByteArray on = "1", off = "0";
    QByteArray storage;
    for (int i = 0; i < display_field::kViewed; ++i) {
        const QByteArrayView f =
            without_line_ends(fields.field[display_field::reply_field(i)], storage);
        qsizetype run = 0, longest = 0;
        for (const char c : f) {
            run = c == '*' ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        const bool stars = longest == f.size() && (f.size() == 24 || f.size() == 36);
        // Positions past the reply's last field are set to off, so no flag of an earlier reply
        // survives.
        flags[size_t(i)] = i < fields.count && (longest >= 13 || stars) ? on : off;
    }
}

QByteArray sds_joined_reply(const QByteArray& reply) {
    QByteArray line = reply;
    if (!holds(line, "Scan ")) return line;
    // The comma after these words would count as a field separator and shift the fields behind it.
    // The full stop takes its place one for one, so the length of the reply stays the same.
    if (holds(line, "Scan Mode,")) line.replace("Scan Mode,", "Scan Mode.");
    if (holds(line, "Scan Hold,")) line.replace("Scan Hold,", "Scan Hold.");
    return line;
}

StatusDecode decode_display(const QByteArray& reply, int line_width, const StsLineFlags& flags,
                            SdsDisplay& d) {
    // A key acknowledgement returns before anything in d is touched, so the screen stays as it
    // was.
    if (holds(reply, "KEY,OK")) return StatusDecode::Acknowledgement;
    const QByteArray line = sds_joined_reply(reply);
    const std::optional<StatusReading> reading =
        read_status_reply(line, sds_line_widths(line_width));
    if (!reading) {
        show_unread_reply(line, d);
        return StatusDecode::Unread;
    }
    // The flags come from the caller and must belong to the same reply; only the plain-line forms
    // use them.
    decode_display(*reading, flags, d);
    return StatusDecode::Decoded;
}

QList<QByteArray> unread_reply_texts(QByteArrayView reply) {
    QList<QByteArray> texts;
    while (!reply.isEmpty() && (reply.back() == '\r' || reply.back() == '\n')) reply.chop(1);
    const ReplyFields fields(reply);
    // The status values at the end, where they stand, are no texts.
    qsizetype end = fields.size();
    // The first two fields are never taken for status values. The values are cut off only when
    // each one passes the test for its own position; one misfit keeps the whole tail among the
    // candidates.
    if (end - 2 >= status_value::kCount) {
        bool values = true;
        for (int v = 0; v < status_value::kCount; ++v)
            values = values && is_status_value(fields[end - status_value::kCount + v], v);
        if (values) end -= status_value::kCount;
    }
    QByteArray storage;
    for (qsizetype i = 2; i < end; ++i) {
        const QByteArrayView f = without_line_ends(fields[i], storage);
        // Starts true, so an empty field counts as a mode field and is dropped as well.
        bool mode_field = true;
        for (const char c : f) mode_field = mode_field && is_mode_character(c);
        if (!mode_field) texts << f.toByteArray();
    }
    return texts;
}

bool unread_reply_lines(QByteArrayView reply, PlainLines lines,
                        QByteArray (*shown)(QByteArray text)) {
    const QList<QByteArray> texts = unread_reply_texts(reply);
    // False leaves the lines untouched, so the caller can keep the old screen.
    if (texts.isEmpty()) return false;
    // Drawn as the pop-up screens are: plain lines, in the order the reply has them.
    for (int j = 0; j < int(lines.text.size()); ++j) {
        // value(j) gives an empty text past the end of the list, so spare lines are emptied and
        // hidden. Texts beyond the last line are dropped. shown may be null and is called only for
        // a real text.
        const QByteArray text = texts.value(j);
        keep_text(lines.text[size_t(j)], shown && j < texts.size() ? shown(text) : text);
        lines.inverted[size_t(j)] = false;
        lines.visible[size_t(j)] = j < texts.size();
    }
    return true;
}

void show_unread_reply(QByteArrayView reply, SdsDisplay& d) {
    if (!unread_reply_lines(reply, {d.dislabel_text, d.dislabel_inverted, d.dislabel_visible},
                            [](QByteArray text) { return replace_sds_glyphs(std::move(text)); })) {
        // Nothing to show: the previous screen stays and is only noted as old.
        d.note = ScreenNote::Old;
        return;
    }
    // What the previous screen drew around its lines, such as the arrow, meter, bars and rules, is
    // reset, as it would not belong to these texts.
    d.panels = {};
    d.panels.summary = false;
    d.panels.text_lines = true;
    d.cc_icon = false;
    d.arrow_visible = false;
    d.smeter_level = 99;
    d.volbar_visible = {};
    d.ruled_labels.clear();
    d.note = ScreenNote::Unrecognised;
}

bool shows_no_text(QByteArrayView text) {
    // An empty text gives true. The cast matters where char is signed: a byte above 127 would be
    // negative there and pass for blank.
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 32 && c != 127) return false;
    return true;
}

void decode_display(const StatusReading& reading, const StsLineFlags& flags, SdsDisplay& d) {
    d.note = ScreenNote::None;
    d.ruled_labels.clear();
    const PlacedFields placed = place_sds_fields(reading);
    QByteArray stripped, shown;
    // Line texts are left to the loop below, which turns their glyphs into text before they are
    // stored.
    for (int i = 0; i < placed.count; ++i)
        if (!is_line_text(i, reading))
            keep_text(d.display_fields[display_field::reply_field(i)],
                      without_line_ends(placed.field[display_field::reply_field(i)], stripped));
    // Every line of the screen, in the reply's order, its glyphs turned into text: the CC icon
    // and the system information come from any of them, the extra lines included.
    const int lines = int(reading.form.size());
    const int count = int(reading.lines.size());
    // For each line of the reply, the screen line it fills, or 0 for an extra line that the form
    // has no place for. The loop below asks the question the other way round, from screen line to
    // reply line.
    QVarLengthArray<int, 24> shown_as(count);
    for (int k = 0; k < count; ++k) shown_as[k] = 0;
    for (int n = 1; n <= lines && int(line_text(n)) < kFields; ++n)
        shown_as[sds_line_index(n, reading.form, count)] = n;
    d.cc_icon = false;
    for (int k = 0; k < count; ++k) {
        bool cc = false;
        const QByteArrayView text =
            shown_text(without_line_ends(reading.lines[k].text, stripped), shown, &cc);
        if (cc) d.cc_icon = true;
        if (shown_as[k] > 0) {
            QByteArray& kept = d.display_fields[line_text(shown_as[k])];
            keep_text(kept, text);
            system_info(kept, d.ldat);
        } else {
            // An extra line is not stored, but its system information still counts.
            system_info(text, d.ldat);
        }
    }

    Bars bars;
    bars.bottom_count = count_byte(d.display_fields[line_text(17)], 1);
    for (int k = 0; k < 5; ++k) {
        const QByteArray& f = d.display_fields[line_text(11 + k)];
        d.volbar_value[k + 1] = count_byte(chars(f, 1, 16), 1);
        d.volbar_value[k + 6] = count_byte(chars(f, 17, 31), 1);
        bars.marked[k] = holds_any(chars(f, 1, 16), {1, 23, 24, 25});
        bars.marked[k + 5] = holds_any(chars(f, 17, 29), {1, 23, 24, 25});
    }

    keep_text(d.mini_view_lines[0], d.ldat.system_name);
    keep_text(d.mini_view_lines[1], d.ldat.department_name);
    keep_text(d.mini_view_lines[2], d.ldat.channel_name);
    for (int i = 0; i < 10; ++i) d.dislabel_visible[i] = i < d.display_fields[kForm].size();
    // The layouts only raise this flag, so it has to be lowered here; left up, it would keep
    // soft_keys() from reading the keys.
    d.volbar_visible[0] = false;
    d.dis_f = holds(d.display_fields[line_text(1)], "\x02\x03");

    const QByteArray form = d.display_fields[kForm];
    if (form == kForm17) {
        form_17(d, bars);
    } else if (form == kForm17Extra) {
        form_17_extra(d, bars);
    } else if (form == kForm14) {
        form_14(d, bars);
    } else if (form == "1111" || form == "1111111111") {
        text_lines(d, flags);
    } else if (!fallback(d)) {
        // The lines, bars and flags stored above stay, but the panels are not switched.
        return;
    }
    // Comes last on purpose: the padding makes "1111" six characters long, and done earlier it
    // would show six lines instead of four and miss the comparison with "1111".
    if (d.display_fields[kForm].size() == 4) d.display_fields[kForm] += "  ";
}
