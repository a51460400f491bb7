#include "vc/link/bcd_display.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "platform/numbers.h"

namespace {

struct Glyph {
    QByteArray from;
    QByteArray to;
    bool mark = false;  // drawn by the window as the scanner draws it, when kept
};

const std::array<Glyph, 11>& glyph_rows() {
    static const std::array<Glyph, 11> rows = {{
        {glyph_bytes({0x08, 0x09, 0x0B}), " AM"},
        {glyph_bytes({0x0C, 0x0E, 0x0B}), " FM"},
        {glyph_bytes({0x0F, 0x10, 0x0E, 0x0B}), " NFM"},
        {glyph_bytes({0x12, 0x14, 0x0E, 0x0B}), " WFM"},
        {glyph_bytes({0x0C, 0x0E, 0x15, 0x16}), " FMB"},
        {glyph_bytes({0xB1, 0xB2, 0xB3}), "IFX", true},
        {glyph_bytes({0x06, 0x07}), "..."},
        {glyph_bytes({0x91, 0x92}), "PRI ", true},
        {glyph_bytes({0x80}), "_"},
        {glyph_bytes({0x20, 0x02, 0x20}), " U "},
        {glyph_bytes({0x20, 0x03, 0x20}), " D "},
    }};
    return rows;
}

// The mark whose bytes start the text at pos, or none.
const Glyph* mark_at(QByteArrayView text, qsizetype pos) {
    for (const Glyph& g : glyph_rows())
        if (g.mark && text.sliced(pos).startsWith(g.from)) return &g;
    return nullptr;
}

// The letters a mark shows: its text without the blank the field's form gives it.
QByteArray mark_letters(const Glyph& g) {
    return g.to.trimmed();
}

void show_lines_panel(BcdDisplay& d, bool icons) {
    d.panels.display = false;
    d.panels.plain = true;
    d.panels.icons_in_plain = true;
    d.panels.icons = icons;
}

void show_display_panel(BcdDisplay& d, bool frequency_rows) {
    d.panels.display = true;
    d.panels.icons_in_plain = false;
    d.panels.icons = true;
    d.panels.plain = false;
    d.panels.frequency_rows = frequency_rows;
}

QByteArray& line(BcdDisplay& d, int k) {
    return d.display_fields[display_field::line_text(k)];
}

// Every glyph of the scanner's font is a byte below 32 or above 127, or has one: a line
// without one is left as it stands (and not copied).
bool plain_text(QByteArrayView text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 127) return false;
    return true;
}

bool holds(const QByteArray& text, QByteArrayView part) {
    return text_holds(text, part);
}

void blank_all(QByteArray& text, QByteArrayView glyphs) {
    if (holds(text, glyphs)) text.replace(glyphs, QByteArray(glyphs.size(), ' '));
}

void signal_meter(BcdDisplay& d, bool busy) {
    d.smeter_level = 99;
    if (!busy) return;
    struct Row {
        const char* glyphs;
        int level;
    };
    static const Row rows[] = {
        {"\xa6", 0}, {"\xa7", 1}, {"\xa8\xa9", 2}, {"\xaa\xab", 3}, {"\xac\xad", 4},
    };
    for (const Row& r : rows)
        if (holds(line(d, 1), r.glyphs)) d.smeter_level = r.level;
}

// The service type at the start of line 6: its first 15 characters, or fewer where the
// talkgroup the scanner shows beside it begins (" Law Dispatch TGID:138" puts "TGID:" in the
// 15th column), so no letter of the talkgroup stands in the field.
QByteArrayView service_field(QByteArrayView line6) {
    const QByteArrayView field = text_mid(line6, 0, 15);
    const qsizetype talkgroup = line6.indexOf("TGID:");
    return talkgroup >= 0 && talkgroup < field.size() ? field.first(talkgroup) : field;
}

void icons(BcdDisplay& d) {
    d.pic_f = line(d, 1).contains(char(0x04));
    if (d.pic_f) line(d, 1).replace(char(0x04), ' ');
    d.image1 = holds(line(d, 1), "\x87\x88");
    blank_all(line(d, 1), "\x87\x88");
    blank_all(line(d, 2), "\x89\x8a");
    if (holds(line(d, 1), "\xb5\xb6")) d.image1 = true;
    blank_all(line(d, 1), "\xb5\xb6");
    blank_all(line(d, 2), "\xb7\xb8");
}

void avoid_and_hold(BcdDisplay& d) {
    struct Rows {
        int layout;
        std::array<int, 3> lines;
        int column;
        const char* hold;
    };
    static const char* const hold_9c = "\x9c\x9d\x9e\x9f";
    static const Rows table[] = {
        {3, {5, 8, 12}, 21, hold_9c},
        {0, {3, 4, 6}, 33, hold_9c},
        {1, {3, 4, 5}, 33, "\x88\x89\x8a\x8b"},
    };
    const char* const avoid = "\x98\x99\x9a\x9b";
    for (const Rows& t : table) {
        if (t.layout != d.display_layout) continue;
        for (int r = 0; r < 3; ++r)
            if (text_mid(line(d, t.lines[r]), t.column - 1, 4) == "    ") {
                d.avoid_shown[r] = false;
                d.hold_shown[r] = false;
            }
        for (int r = 0; r < 3; ++r)
            if (holds(line(d, t.lines[r]), t.hold)) {
                d.hold_shown[r] = true;
                d.avoid_shown[r] = false;
            }
        for (int r = 0; r < 3; ++r)
            if (holds(line(d, t.lines[r]), avoid)) {
                d.avoid_shown[r] = true;
                d.hold_shown[r] = true;
            }
    }
}

void direction(BcdDisplay& d) {
    for (const char glyph : {char(0x02), char(0x03)})
        for (int k : {1, 2})
            if (line(d, k).contains(glyph)) {
                d.direction = glyph == 0x02 ? "t" : "u";
                line(d, k).replace(glyph, ' ');
            }
}

// The lines 1 to 14 as the window shows them: the glyphs decoded, the marks kept for drawing.
using ShownLines = std::array<QByteArray, 15>;

void name_labels(BcdDisplay& d, const BcdDecodeInputs& in, const ShownLines& shown,
                 qsizetype lines) {
    if (in.last_glg != "GLG,,,,,,,,,,,,") {
        d.name_labels = in.glg_names;
    } else if (d.display_layout == 3) {
        const auto two = [&](int k) { return shown[k].left(24) + shown[k + 1].left(24); };
        d.name_labels = {two(3), two(6), two(9)};
    } else {
        // Without a hit the channel row shows the scanner's own channel line (a channel's
        // name, "ID Scanning..."), as the scanner does; a screen without one says "Scanning".
        const QByteArray channel =
            lines >= 5 && !shows_no_text(shown[5]) ? shown[5].left(34) : QByteArray("Scanning");
        if (in.xml_support)
            d.name_labels = {in.glg_names[0], in.glg_names[1], channel};
        else
            d.name_labels = {shown[3].left(34), shown[4].left(34), channel};
    }
}

void frequency_lines(BcdDisplay& d, const ShownLines& shown) {
    if (d.display_layout == 3)
        d.labelfq = {shown[1], shown[2], shown[5] + shown[8],
                     shown[11] + shown[12] + shown[14] + shown[13]};
    else
        d.labelfq = {shown[1], shown[2], shown[6], shown[7]};
}

QByteArray shown_line(QByteArray text) {
    return replace_bcd_glyphs(std::move(text), BcdMarks::Kept);
}

}  // namespace

std::array<bool, 6> smeter(int& level) {
    if (level > 99) level = 99;
    std::array<bool, 6> bars{};
    if (level == 99) return bars;
    for (int i = 0; i <= level && i < 6; ++i) bars[i] = true;
    return bars;
}

int smeter_level_of(const QByteArray& text) {
    return static_cast<int>(val_int(QString::fromLatin1(text)));
}

std::array<QString, 38> clear_tags(const QStringList& service_types) {
    std::array<QString, 38> captions;
    for (int i = 1; i <= 37; ++i) captions[i] = service_types.value(i);
    return captions;
}

QByteArray replace_bcd_glyphs(QByteArray text, BcdMarks marks) {
    if (plain_text(text)) return text;
    const bool kept = marks == BcdMarks::Kept;
    for (const Glyph& g : glyph_rows())
        if (!(kept && g.mark) && holds(text, g.from)) text.replace(g.from, g.to);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) < 0x87) continue;
        if (const Glyph* g = kept ? mark_at(text, i) : nullptr) {
            i += g->from.size() - 1;
            continue;
        }
        text[i] = ' ';
    }
    return text;
}

QByteArray bcd_marks_as_text(QByteArray text) {
    if (plain_text(text)) return text;
    for (const Glyph& g : glyph_rows())
        if (g.mark && holds(text, g.from)) text.replace(g.from, g.to);
    return text;
}

QList<BcdLinePiece> bcd_line_pieces(QByteArrayView line) {
    QList<BcdLinePiece> pieces;
    qsizetype from = 0;
    const auto text_to = [&](qsizetype end) {
        if (end > from)
            pieces.push_back({line.sliced(from, end - from).toByteArray(), int(end - from), false});
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (static_cast<unsigned char>(line[i]) < 0x87) continue;
        const Glyph* g = mark_at(line, i);
        if (!g) continue;
        text_to(i);
        pieces.push_back({mark_letters(*g), int(g->from.size()), true});
        i += g->from.size() - 1;
        from = i + 1;
    }
    text_to(line.size());
    return pieces;
}

void bcd_line_flags_of(const PlacedFields& fields, StsLineFlags& flags) {
    static const QByteArray on = "1", off = "0";
    for (int i = 0; i < display_field::kViewed; ++i) {
        const QByteArrayView f = fields.field[display_field::reply_field(i)];
        bool stars = f.size() == 24 || f.size() == 30 || f.size() == 36;
        for (qsizetype k = 0; stars && k < f.size(); ++k) stars = f[k] == '*';
        flags[size_t(i)] = stars ? on : off;
    }
}

BcdDecodeResult decode_bcd_display(const QByteArray& reply, const StsLineFlags& flags,
                                   BcdDisplay& d, const BcdDecodeInputs& in) {
    BcdDecodeResult result;
    if (text_holds(reply, "KEY,OK")) {
        const PlacedFields fields = split_fields(ReplyFields(reply));
        for (int i = 0; i < fields.count; ++i)
            keep_text(d.display_fields[display_field::reply_field(i)],
                      fields.field[display_field::reply_field(i)]);
        result.end = BcdDecodeEnd::Acknowledgement;
        return result;
    }
    const std::optional<StatusReading> reading = read_status_reply(reply, bcd_line_widths());
    if (!reading) {
        show_unread_bcd_reply(reply, d);
        result.end = BcdDecodeEnd::Unread;
        return result;
    }
    return decode_bcd_display(*reading, flags, d, in);
}

void show_unread_bcd_reply(QByteArrayView reply, BcdDisplay& d) {
    if (!unread_reply_lines(reply, {d.dislabel_text, d.dislabel_inverted, d.dislabel_visible},
                            shown_line)) {
        d.note = ScreenNote::Old;
        return;
    }
    d.panels = {};
    d.panels.plain = true;
    d.smeter_level = 99;
    d.pic_f = false;
    d.image1 = false;
    d.note = ScreenNote::Unrecognised;
}

BcdDecodeResult decode_bcd_display(const StatusReading& reading, const StsLineFlags& flags,
                                   BcdDisplay& d, const BcdDecodeInputs& in) {
    BcdDecodeResult result;
    d.note = ScreenNote::None;
    const PlacedFields fields = place_bcd_fields(reading);
    QByteArray storage;
    for (int i = 0; i < fields.count; ++i)
        keep_text(d.display_fields[display_field::reply_field(i)],
                  without_line_ends(fields.field[display_field::reply_field(i)], storage));
    const QByteArray form = d.display_fields[display_field::kForm];
    d.display_layout = form == "00111" ? 1 : form == "1111" ? 2 : form == "00110110110000" ? 3 : 0;
    result.press_e = text_holds(line(d, 1), "CC Found!");
    for (int i = 0; i < 10; ++i) d.dislabel_visible[i] = i < form.size();

    if (form == "001100") {
        show_lines_panel(d, true);
    } else if (form == "1111" || form == "1111111111") {
        show_lines_panel(d, false);
        d.swap_knob_keys = 1;
    } else if (form == "00111") {
        show_display_panel(d, false);
        d.swap_knob_keys = 0;
    } else if (form == "0000100" || form == "00110110110000") {
        show_display_panel(d, true);
        d.swap_knob_keys = 0;
    } else {
        if (form.size() < 4 || form.size() > 16 || (!form.contains('0') && !form.contains('1'))) {
            result.end = BcdDecodeEnd::NoLayout;
            return result;
        }
        show_lines_panel(d, true);
        d.swap_knob_keys = 0;
    }
    if (form.size() == 4) d.display_fields[display_field::kForm] += "  ";

    signal_meter(d, in.busy);
    if (d.display_layout == 0) {
        // Read before the lines' glyphs are decoded, so by their columns as received; drawn
        // with the same glyphs as every other line.
        keep_text(d.lbl_service, shown_line(service_field(line(d, 6)).toByteArray()));
        keep_text(d.lbl_fav, shown_line(text_mid(line(d, 7), 20, 16).toByteArray()));
    }
    icons(d);
    avoid_and_hold(d);
    direction(d);

    ShownLines shown;
    for (int k = 1; k <= 13; ++k) {
        shown[k] = shown_line(line(d, k));
        line(d, k) = replace_bcd_glyphs(line(d, k));
    }
    shown[14] = shown_line(line(d, 14));  // kept as received, drawn as the others
    name_labels(d, in, shown, form.size());

    for (int i = 0; i < 10; ++i) {
        d.dislabel_text[i] = shown[i + 1];
        d.dislabel_inverted[i] = flags[size_t(display_field::line_attributes(i + 1))] == "1";
    }
    if (d.display_fields[display_field::kForm] == "0001111000000000") {
        const int lines[] = {1, 2, 4, 5, 7, 9, 10, 11, 13, 14};
        for (int i = 0; i < 10; ++i) d.dislabel_text[i] = shown[lines[i]];
    }
    for (int i = 0; i < 3; ++i) d.mini_view_lines[i] = bcd_marks_as_text(d.name_labels[i]);
    frequency_lines(d, shown);
    return result;
}
