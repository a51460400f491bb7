#include "vc/link/sds_display.h"

#include <QByteArrayView>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

using display_field::kForm;
using display_field::line_attributes;
using display_field::line_text;

constexpr int kFields = display_field::kCount;
const QByteArray kForm17 = "00001010100000000";
const QByteArray kForm14 = "00110110110000";
const QByteArray kForm17Extra = "00001110000000000";

// Characters a to b (1-based) of a text; fewer when it ends first, "" when it ends before a.
QByteArrayView chars(QByteArrayView text, int a, int b) {
    if (a < 1 || b < a || a > text.size()) return {};
    return text.sliced(a - 1, qMin<qsizetype>(b - a + 1, text.size() - (a - 1)));
}

bool holds(QByteArrayView text, char c) {
    return !text.isEmpty() && std::memchr(text.data(), c, size_t(text.size()));
}

bool holds(QByteArrayView text, QByteArrayView part) {
    return text_holds(text, part);
}

// Every glyph of the scanner's font has a byte below 32 or above 127: a text without one needs
// no replacing.
bool plain_text(QByteArrayView text) {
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

// The line texts of a status reply by field, where the fixed-column cut of a form gives them.
struct FixedColumns {
    std::array<QByteArrayView, kFields> text{};
    std::array<bool, kFields> cut{};
};

// The fixed-column cut of the line texts of one form: a text may hold a ",".
void cut_fixed_columns(QByteArrayView line, const QByteArray& form, int width, FixedColumns& f) {
    qsizetype start = 6 + form.size();  // 1-based
    for (qsizetype n = 1; n <= form.size(); ++n) {
        const qsizetype len = form[n - 1] == '1' ? width : 30;
        const qsizetype field = line_text(int(n));
        if (field >= kFields) break;
        // A reply shorter than its form would leave its line end in the last text.
        f.text[field] = start <= line.size()
                            ? line.sliced(start - 1, qMin(len, line.size() - (start - 1)))
                            : QByteArrayView();
        f.cut[field] = true;
        start += 2 * len + 2;
    }
}

// A line's "Site ID:", "Sys ID:", "RFSS ID:" or "WACN:" gives the hit fields the 12
// characters from its first label, unless the line also shows that label with " ---".
void system_info(QByteArrayView text, std::array<QByteArray, hit_field::kCount>& ldat) {
    static const QByteArrayView labels[] = {"Site ID", "Sys ID", "RFSS ID", "WACN"};
    std::array<qsizetype, 4> first = {-1, -1, -1, -1};
    std::array<bool, 4> unknown{};
    // Every label ends in a colon: the colons of the line find them all in one pass.
    for (qsizetype colon = 0; colon < text.size(); ++colon) {
        if (text[colon] != ':') continue;
        const bool dashes = text_mid(text, colon + 1, 4) == " ---";
        for (std::size_t k = 0; k < 4; ++k) {
            const qsizetype at = colon - labels[k].size();
            if (at < 0 || text.sliced(at, labels[k].size()) != labels[k]) continue;
            if (first[k] < 0) first[k] = at;
            if (dashes) unknown[k] = true;
        }
    }
    for (std::size_t k = 0; k < 4; ++k)
        if (first[k] >= 0 && !unknown[k])
            keep_text(ldat[hit_field::kSiteIndex + k], text_mid(text, first[k], 12));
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
    for (int k = 0; k < 10; ++k) d.volbar_visible[k + 1] = bars.marked[k];
}

// The soft keys are the text of the form's last line, field 2n of a form of n digits: the
// scanner's reply goes on with status values of its own after that line.
void soft_keys(SdsDisplay& d) {
    if (d.volbar_visible[0]) return;
    const QByteArray& f = d.display_fields[line_text(int(d.display_fields[kForm].size()))];
    QByteArray& one = d.labels[QStringLiteral("soft(1)")];
    keep_text(one, chars(f, 1, 10));
    QByteArray& two = d.labels[QStringLiteral("soft(2)")];
    keep_text(two, chars(f, 11, 20));
    QByteArray& three = d.labels[QStringLiteral("soft(3)")];
    keep_text(three, chars(f, 22, 31));
    keep_text(d.soft_key_captions[0], QByteArrayView(one).trimmed());
    keep_text(d.soft_key_captions[1], two);
    keep_text(d.soft_key_captions[2], three);
}

void graphic_view(SdsDisplay& d, int layout) {
    d.panels.graphic = true;
    d.panels.text_lines = false;
    d.panels.summary = false;
    d.layout_requested = layout;
}

// A label from the text of a display line, whole or characters a to b.
void set_label(SdsDisplay& d, const QString& name, int line, int a = 0, int b = 0) {
    const QByteArray& f = d.display_fields[line_text(line)];
    keep_text(d.labels[name], a == 0 ? QByteArrayView(f) : chars(f, a, b));
}

void list_halves(SdsDisplay& d, int index, int line) {
    static const std::array<QString, 5> a_names = {
        QStringLiteral("option_A_1"), QStringLiteral("option_A_2"), QStringLiteral("option_A_3"),
        QStringLiteral("option_A_4"), QStringLiteral("option_A_5")};
    static const std::array<QString, 5> b_names = {
        QStringLiteral("option_B_1"), QStringLiteral("option_B_2"), QStringLiteral("option_B_3"),
        QStringLiteral("option_B_4"), QStringLiteral("option_B_5")};
    const QByteArray& f = d.display_fields[line_text(line)];
    keep_text(d.labels[a_names[size_t(index - 1)]], chars(f, 1, 16));
    keep_text(d.labels[b_names[size_t(index - 1)]], chars(f, 17, 32));
}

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
    set_label(d, QStringLiteral("infoarea_1"), 2, 1, 16);
    set_label(d, QStringLiteral("infoarea_2"), 3, 1, 16);
    set_label(d, QStringLiteral("infoarea_3"), 4, 1, 16);
    set_label(d, QStringLiteral("option_c_1"), 3, 17, 32);
    set_label(d, QStringLiteral("option_c_2"), 4, 17, 32);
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
    if (holds_any(d.display_fields[line_text(17)], {1, 23, 24, 25})) d.volbar_visible[0] = true;
    marked_bars(d, bars);
    graphic_view(d, 0);
    info_areas(d);
    status_cells(d, false);
    for (int k = 0; k < 5; ++k) list_halves(d, k + 1, 11 + k);
    soft_keys(d);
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
    soft_keys(d);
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
    d.soft_key_captions = {};
    soft_keys(d);
}

void text_lines(SdsDisplay& d, const StsLineFlags& flags) {
    d.panels = {};
    d.panels.summary = false;
    d.panels.text_lines = true;
    for (int j = 0; j < 10; ++j) {
        d.dislabel_text[j] = d.display_fields[line_text(j + 1)];
        d.dislabel_inverted[j] = flags[line_attributes(j + 1)] == "1";
    }
    d.swap_knob_keys = 1;
}

// False when the form is no plausible display form: the decode stops there.
bool fallback(SdsDisplay& d) {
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
    if (plain_text(text)) {
        if (has_cc) *has_cc = false;
        return text;
    }
    storage = replace_sds_glyphs(text.toByteArray(), has_cc);
    return storage;
}

}  // namespace

ReplyFields::ReplyFields(QByteArrayView reply) {
    qsizetype start = 0;
    for (;;) {
        const char* comma = reply.size() > start
                                ? static_cast<const char*>(std::memchr(
                                      reply.data() + start, ',', size_t(reply.size() - start)))
                                : nullptr;
        const qsizetype end = comma ? comma - reply.data() : reply.size();
        fields_.append(reply.sliced(start, end - start));
        if (!comma) break;
        start = end + 1;
    }
}

QByteArrayView ReplyFields::text(qsizetype i, QByteArray& storage) const {
    const QByteArrayView f = (*this)[i];
    if (!holds(f, '\r') && !holds(f, '\n')) return f;
    storage.clear();
    for (const char c : f)
        if (c != '\r' && c != '\n') storage += c;
    return storage;
}

void keep_text(QByteArray& kept, QByteArrayView value) {
    if (kept.size() == value.size() &&
        (value.isEmpty() || std::memcmp(kept.constData(), value.data(), size_t(value.size())) == 0))
        return;
    kept = value.toByteArray();
}

bool text_holds(QByteArrayView text, QByteArrayView part) {
    return std::string_view(text.data(), size_t(text.size()))
               .find(std::string_view(part.data(), size_t(part.size()))) != std::string_view::npos;
}

QByteArrayView text_mid(QByteArrayView text, qsizetype pos, qsizetype n) {
    if (pos < 0) {
        if (n >= 0) n = qMax<qsizetype>(0, n + pos);
        pos = 0;
    }
    if (pos >= text.size()) return {};
    const qsizetype rest = text.size() - pos;
    return text.sliced(pos, n < 0 || n > rest ? rest : n);
}

StsLineFlags sts_line_flags_of(const QByteArray& reply) {
    StsLineFlags flags;
    sts_line_flags_of(ReplyFields(reply), flags);
    return flags;
}

void sts_line_flags_of(const ReplyFields& fields, StsLineFlags& flags) {
    static const QByteArray on = "1", off = "0";
    QByteArray storage;
    for (qsizetype i = 0; i < display_field::kViewed; ++i) {
        const QByteArrayView f = fields.text(i, storage);
        qsizetype run = 0, longest = 0;
        for (const char c : f) {
            run = c == '*' ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        const bool stars = longest == f.size() && (f.size() == 24 || f.size() == 36);
        flags[size_t(i)] = i < fields.size() && (longest >= 13 || stars) ? on : off;
    }
}

QByteArray sds_joined_reply(const QByteArray& reply) {
    QByteArray line = reply;
    if (!holds(line, "Scan ")) return line;
    if (holds(line, "Scan Mode,")) line.replace("Scan Mode,", "Scan Mode.");
    if (holds(line, "Scan Hold,")) line.replace("Scan Hold,", "Scan Hold.");
    return line;
}

bool decode_display(const QByteArray& reply, int line_width, const StsLineFlags& flags,
                    SdsDisplay& d) {
    if (holds(reply, "KEY,OK")) return false;
    const QByteArray line = sds_joined_reply(reply);
    return decode_display(line, ReplyFields(line), line_width, flags, d);
}

bool decode_display(const QByteArray& line, const ReplyFields& fields, int line_width,
                    const StsLineFlags& flags, SdsDisplay& d) {
    FixedColumns fixed;
    if (line_width == 24 || line_width == 30) {
        if (holds(line, kForm17)) cut_fixed_columns(line, kForm17, line_width, fixed);
        if (holds(line, kForm14)) cut_fixed_columns(line, kForm14, line_width, fixed);
    }

    // Each field once: from the reply (or the fixed columns), without line ends, a line's
    // glyphs turned into text; a field the reply does not reach keeps its text.
    d.cc_icon = false;
    QByteArray stripped, shown;
    for (int i = 0; i < kFields; ++i) {
        const bool is_line = i >= line_text(1) && i % 2 == 0;
        QByteArrayView text;
        if (is_line && fixed.cut[size_t(i)]) {
            text = fixed.text[size_t(i)];
            if (holds(text, '\r') || holds(text, '\n')) {
                stripped = text.toByteArray();
                stripped.replace('\n', QByteArray()).replace('\r', QByteArray());
                text = stripped;
            }
        } else if (i < fields.size()) {
            text = fields.text(i, stripped);
        } else if (is_line) {
            text = d.display_fields[size_t(i)];
        } else {
            continue;
        }
        if (is_line) {
            bool cc = false;
            text = shown_text(text, shown, &cc);
            if (cc) d.cc_icon = true;
        }
        keep_text(d.display_fields[size_t(i)], text);
        if (is_line) system_info(d.display_fields[size_t(i)], d.ldat);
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

    for (int k = 0; k < 3; ++k)
        keep_text(d.mini_view_lines[size_t(k)], d.ldat[size_t(hit_field::kSystemName + k)]);
    for (int i = 0; i < 10; ++i) d.dislabel_visible[i] = i < d.display_fields[kForm].size();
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
        return true;
    }
    if (d.display_fields[kForm].size() == 4) d.display_fields[kForm] += "  ";
    return true;
}
