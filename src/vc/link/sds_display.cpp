#include "vc/link/sds_display.h"

#include <QByteArrayView>
#include <initializer_list>

namespace {

constexpr int kFields = 51;
const QByteArray kForm17 = "00001010100000000";
const QByteArray kForm14 = "00110110110000";
const QByteArray kForm17Extra = "00001110000000000";

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out += char(v);
    return out;
}

// Characters a to b (1-based) of a text; fewer when it ends first, "" when it ends before a.
QByteArray chars(const QByteArray& text, int a, int b) {
    if (a < 1 || b < a || a > text.size()) return {};
    return text.mid(a - 1, b - a + 1);
}

bool holds_any(QByteArrayView text, std::initializer_list<int> values) {
    for (char c : text)
        for (int v : values)
            if (static_cast<unsigned char>(c) == v) return true;
    return false;
}

struct Glyph {
    QByteArray from;
    const char* to;
};

const std::array<Glyph, 19>& glyph_rows() {
    static const std::array<Glyph, 19> rows = {{
        {bytes({6, 7}), ".."},
        {bytes({14, 15, 12}), " FM"},
        {bytes({8, 11, 12}), " AM"},
        {bytes({78, 20, 21}), "NFM"},
        {bytes({87, 20, 21}), "WFM"},
        {bytes({20, 21, 22}), "FMB"},
        {bytes({131, 132}), " "},
        {bytes({177, 178, 179}), "IFX"},
        {bytes({139, 140, 141}), "REC"},
        {bytes({181, 182, 183}), "GPS"},
        {bytes({160, 161, 162}), "PRI"},
        {bytes({163, 164, 165}), "PRI"},
        {bytes({200, 201, 202}), "SCR"},
        {bytes({129, 130}), "CC"},
        {bytes({137, 138}), "CC"},
        {bytes({205, 206, 207}), "REP"},
        {bytes({146, 147}), "P "},
        {bytes({133, 134}), "KL"},
        {bytes({208, 209, 210, 211, 212, 213, 214, 215, 216}), "CloseCall"},
    }};
    return rows;
}

// The fixed-column cut of the line texts of one form: a text may hold a ",".
void cut_fixed_columns(const QByteArray& line, const QByteArray& form, int width,
                       std::array<QByteArray, kFields>& f) {
    qsizetype start = 6 + form.size();  // 1-based
    for (qsizetype n = 1; n <= form.size(); ++n) {
        const qsizetype len = form[n - 1] == '1' ? width : 30;
        const qsizetype field = 2 * n;
        if (field >= kFields) break;
        // A reply shorter than its form would leave its line end in the last text.
        f[field] = start <= line.size() ? line.mid(start - 1, len) : QByteArray();
        f[field].replace('\n', QByteArray()).replace('\r', QByteArray());
        start += 2 * len + 2;
    }
}

void system_info(const QByteArray& text, std::array<QByteArray, 36>& ldat) {
    static const char* const labels[] = {"Site ID:", "Sys ID:", "RFSS ID:", "WACN:"};
    if (!text.contains(':')) return;
    for (int k = 0; k < 4; ++k) {
        const QByteArray label = labels[k];
        const qsizetype at = text.indexOf(label);
        if (at < 0 || text.contains(label + " ---")) continue;
        ldat[31 + k] = text.mid(at, 12);
    }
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
    const QByteArray& line2 = d.display_fields[4];
    if (line2.contains(bytes({26, 27}))) {
        d.arrow = "t";
        d.arrow_visible = true;
    }
    if (line2.contains(bytes({28, 29}))) {
        d.arrow = "u";
        d.arrow_visible = true;
    }
}

void signal(SdsDisplay& d) {
    d.smeter_level = 99;
    const QByteArray& line1 = d.display_fields[2];
    const int glyphs[] = {166, 167, 168, 170, 172};
    for (int level = 0; level < 5; ++level)
        if (line1.contains(char(glyphs[level]))) d.smeter_level = level;
}

void marked_bars(SdsDisplay& d, const Bars& bars) {
    for (int k = 0; k < 10; ++k) d.volbar_visible[k + 1] = bars.marked[k];
}

void soft_keys(SdsDisplay& d, const QByteArray& f) {
    if (d.volbar_visible[0]) return;
    d.labels["soft(1)"] = chars(f, 1, 10);
    d.labels["soft(2)"] = chars(f, 11, 20);
    d.labels["soft(3)"] = chars(f, 22, 31);
    d.soft_key_captions = {d.labels["soft(1)"].trimmed(), d.labels["soft(2)"], d.labels["soft(3)"]};
}

void graphic_view(SdsDisplay& d, int layout) {
    d.panels.graphic = true;
    d.panels.text_lines = false;
    d.panels.summary = false;
    d.layout_requested = layout;
}

void set_label(SdsDisplay& d, const char* name, int field, int a = 0, int b = 0) {
    const QByteArray& f = d.display_fields[field];
    d.labels[QString::fromLatin1(name)] = a == 0 ? f : chars(f, a, b);
}

void list_halves(SdsDisplay& d, int index, int field) {
    const QString n = QString::number(index);
    d.labels[QStringLiteral("option_A_") + n] = chars(d.display_fields[field], 1, 16);
    d.labels[QStringLiteral("option_B_") + n] = chars(d.display_fields[field], 17, 32);
}

void status_cells(SdsDisplay& d, bool from_three) {
    if (from_three) {
        set_label(d, "option_1", 2, 3, 7);
        set_label(d, "option_2", 2, 8, 13);
        set_label(d, "option_3", 2, 14, 19);
        set_label(d, "option_4", 2, 20, 25);
    } else {
        set_label(d, "option_1", 2, 3, 8);
        set_label(d, "option_2", 2, 9, 14);
        set_label(d, "option_3", 2, 15, 20);
        set_label(d, "option_4", 2, 21, 26);
    }
    set_label(d, "option_7", 4, 14, 19);
    set_label(d, "option_8", 4, 20, 25);
}

void info_areas(SdsDisplay& d) {
    set_label(d, "infoarea_1", 4, 1, 16);
    set_label(d, "infoarea_2", 6, 1, 16);
    set_label(d, "infoarea_3", 8, 1, 16);
    set_label(d, "option_c_1", 6, 17, 32);
    set_label(d, "option_c_2", 8, 17, 32);
}

void form_17(SdsDisplay& d, const Bars& bars, const QByteArray& soft) {
    arrow(d);
    if (chars(d.display_fields[4], 28, 29) == "  ") d.arrow_visible = false;
    signal(d);
    const QByteArray avoid = bytes({152, 153, 154, 155});
    d.avoid_system = d.display_fields[12].contains(avoid);
    d.avoid_department = d.display_fields[16].contains(avoid);
    d.avoid_channel = d.display_fields[20].contains(avoid);
    d.volbar_value[0] = bars.bottom_count;
    if (holds_any(d.display_fields[34], {1, 23, 24, 25})) d.volbar_visible[0] = true;
    marked_bars(d, bars);
    graphic_view(d, 0);
    info_areas(d);
    status_cells(d, false);
    for (int k = 0; k < 5; ++k) list_halves(d, k + 1, 22 + 2 * k);
    soft_keys(d, soft);
    set_label(d, "iconlijn", 32);
    set_label(d, "systemname(0)", 10);
    set_label(d, "systemname(1)", 12);
    set_label(d, "departmentname(0)", 14);
    set_label(d, "departmentname(1)", 16);
    set_label(d, "channelname(0)", 18);
    set_label(d, "channelname(1)", 20);
}

void form_17_extra(SdsDisplay& d, const Bars& bars, const QByteArray& soft) {
    arrow(d);
    d.volbar_value[0] = bars.bottom_count;
    if (d.display_fields[34].contains('1') || d.display_fields[34].contains(char(24)) ||
        d.display_fields[25].contains(char(23))) {
        d.volbar_visible[0] = true;
        d.soft_key_captions = {};
    }
    graphic_view(d, 2);
    info_areas(d);
    status_cells(d, true);
    list_halves(d, 1, 26);
    list_halves(d, 2, 28);
    list_halves(d, 3, 30);
    list_halves(d, 4, 24);
    list_halves(d, 5, 26);
    set_label(d, "iconlijn", 32);
    soft_keys(d, soft);
    set_label(d, "systemname(0)", 10);
    set_label(d, "departmentname(0)", 12);
    set_label(d, "channelname(0)", 14);
    marked_bars(d, bars);
    set_label(d, "extrainfo(0)", 20);
    set_label(d, "extrainfo(1)", 22);
    set_label(d, "extrainfo(2)", 24);
    set_label(d, "extrainfo(3)", 16, 1, 16);
    set_label(d, "extrainfo(4)", 16, 17, 24);
}

void form_14(SdsDisplay& d, const Bars& bars, const QByteArray& soft) {
    d.volbar_value[0] = bars.bottom_count;
    if (d.display_fields[34].contains('1')) d.volbar_visible[0] = true;
    graphic_view(d, 1);
    arrow(d);
    set_label(d, "option_1", 2, 3, 7);
    set_label(d, "option_2", 2, 8, 13);
    set_label(d, "option_3", 2, 14, 19);
    set_label(d, "option_4", 2, 20, 25);
    set_label(d, "option_5", 4, 3, 8);
    set_label(d, "option_6", 4, 8, 13);
    set_label(d, "option_7", 4, 14, 19);
    set_label(d, "option_8", 4, 20, 25);
    set_label(d, "iconlijn", 26);
    signal(d);
    set_label(d, "systemname(0)", 6);
    set_label(d, "systemname(1)", 8);
    set_label(d, "infoarea_1", 10);
    set_label(d, "departmentname(0)", 12);
    set_label(d, "departmentname(1)", 14);
    set_label(d, "infoarea_2", 16);
    set_label(d, "channelname(0)", 18);
    set_label(d, "channelname(1)", 20);
    set_label(d, "infoarea_3", 22);
    list_halves(d, 1, 24);
    d.soft_key_captions = {};
    soft_keys(d, soft);
}

void text_lines(SdsDisplay& d, const StsLineFlags& flags) {
    d.panels = {};
    d.panels.summary = false;
    d.panels.text_lines = true;
    for (int j = 0; j < 10; ++j) {
        d.dislabel_text[j] = d.display_fields[2 * j + 2];
        d.dislabel_inverted[j] = flags[2 * j + 3] == "1";
    }
    d.swap_knob_keys = 1;
}

// False when the form is no plausible display form: the decode stops there.
bool fallback(SdsDisplay& d) {
    const QByteArray& form = d.display_fields[1];
    if (form.size() < 4 || form.size() > 16 || (!form.contains('0') && !form.contains('1')))
        return false;
    d.panels.summary = false;
    d.panels.text_lines = true;
    d.panels.indicators_in_text = true;
    d.panels.indicators = true;
    d.swap_knob_keys = 0;
    return true;
}

// The text of the reply's last line pair, which holds the soft keys: the form's last line, or
// the pair a scanner in scan mode sends beyond the form's lines. Taken from the end of the reply,
// so a comma in an earlier line does not move it; a reply too short for its form leaves the
// form's last line as it was.
QByteArray last_pair_text(const QList<QByteArray>& fields, qsizetype form_lines,
                          const SdsDisplay& d) {
    const qsizetype last_line = 2 * form_lines;  // 34 or 28: the graphic forms only
    if (fields.size() - 2 <= last_line) return d.display_fields[last_line];
    QByteArray text = fields[fields.size() - 2];
    text.replace('\n', QByteArray()).replace('\r', QByteArray());
    return replace_sds_glyphs(text);
}

}  // namespace

QByteArray replace_sds_glyphs(QByteArray text, bool* has_cc) {
    const auto& rows = glyph_rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r == 13 && has_cc)
            *has_cc = (text.contains(rows[13].from.front()) && text.contains(rows[13].from)) ||
                      (text.contains(rows[14].from.front()) && text.contains(rows[14].from));
        // Most lines hold no glyph: a byte search rules a row out before the sequence search.
        if (!text.contains(rows[r].from.front())) continue;
        text.replace(rows[r].from, rows[r].to);
    }
    return text;
}

StsLineFlags sts_line_flags_of(const QByteArray& reply) {
    StsLineFlags flags;
    flags.fill("0");
    const QList<QByteArray> fields = reply.split(',');
    const QByteArray run(13, '*');
    for (qsizetype i = 0; i < fields.size() && i < 41; ++i) {
        QByteArray f = fields[i];
        f.replace('\n', QByteArray()).replace('\r', QByteArray());
        if (f.contains(run) || f == QByteArray(24, '*') || f == QByteArray(36, '*')) flags[i] = "1";
    }
    return flags;
}

bool decode_display(const QByteArray& reply, int line_width, const StsLineFlags& flags,
                    SdsDisplay& d) {
    if (reply.contains("KEY,OK")) return false;
    QByteArray line = reply;
    line.replace("Scan Mode,", "Scan Mode.");
    line.replace("Scan Hold,", "Scan Hold.");
    const QList<QByteArray> fields = line.split(',');
    for (qsizetype i = 0; i < fields.size() && i < kFields; ++i) {
        QByteArray f = fields[i];
        f.replace('\n', QByteArray()).replace('\r', QByteArray());
        d.display_fields[i] = f;
    }
    if (line_width == 24 || line_width == 30) {
        if (line.contains(kForm17)) cut_fixed_columns(line, kForm17, line_width, d.display_fields);
        if (line.contains(kForm14)) cut_fixed_columns(line, kForm14, line_width, d.display_fields);
    }

    d.cc_icon = false;
    for (int i = 2; i < kFields; i += 2) {
        bool cc = false;
        d.display_fields[i] = replace_sds_glyphs(d.display_fields[i], &cc);
        if (cc) d.cc_icon = true;
        system_info(d.display_fields[i], d.ldat);
    }

    Bars bars;
    bars.bottom_count = count_byte(d.display_fields[34], 1);
    for (int k = 0; k < 5; ++k) {
        const QByteArray& f = d.display_fields[22 + 2 * k];
        d.volbar_value[k + 1] = count_byte(chars(f, 1, 16), 1);
        d.volbar_value[k + 6] = count_byte(chars(f, 17, 31), 1);
        bars.marked[k] = holds_any(chars(f, 1, 16), {1, 23, 24, 25});
        bars.marked[k + 5] = holds_any(chars(f, 17, 29), {1, 23, 24, 25});
    }

    d.mini_view_lines = {d.ldat[2], d.ldat[3], d.ldat[4]};
    for (int i = 0; i < 10; ++i) d.dislabel_visible[i] = i < d.display_fields[1].size();
    d.volbar_visible[0] = false;
    d.dis_f = d.display_fields[2].contains(bytes({2, 3}));

    const QByteArray form = d.display_fields[1];
    if (form == kForm17) {
        form_17(d, bars, last_pair_text(fields, form.size(), d));
    } else if (form == kForm17Extra) {
        form_17_extra(d, bars, last_pair_text(fields, form.size(), d));
    } else if (form == kForm14) {
        form_14(d, bars, last_pair_text(fields, form.size(), d));
    } else if (form == "1111" || form == "1111111111") {
        text_lines(d, flags);
    } else if (!fallback(d)) {
        return true;
    }
    if (d.display_fields[1].size() == 4) d.display_fields[1] += "  ";
    return true;
}
