#include "vc/link/bcd_display.h"

#include <initializer_list>

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out += char(v);
    return out;
}

struct Glyph {
    QByteArray from;
    QByteArray to;
};

const std::array<Glyph, 11>& glyph_rows() {
    static const std::array<Glyph, 11> rows = {{
        {bytes({0x08, 0x09, 0x0B}), " AM"},
        {bytes({0x0C, 0x0E, 0x0B}), " FM"},
        {bytes({0x0F, 0x10, 0x0E, 0x0B}), " NFM"},
        {bytes({0x12, 0x14, 0x0E, 0x0B}), " WFM"},
        {bytes({0x0C, 0x0E, 0x15, 0x16}), " FMB"},
        {bytes({0xB1, 0xB2, 0xB3}), "IFX"},
        {bytes({0x06, 0x07}), "..."},
        {bytes({0x91, 0x92}), "PRI "},
        {bytes({0x80}), "_"},
        {bytes({0x20, 0x02, 0x20}), " U "},
        {bytes({0x20, 0x03, 0x20}), " D "},
    }};
    return rows;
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

}  // namespace

QByteArray replace_bcd_glyphs(QByteArray text) {
    for (const Glyph& g : glyph_rows()) text.replace(g.from, g.to);
    for (char& c : text)
        if (static_cast<unsigned char>(c) >= 0x87) c = ' ';
    return text;
}

StsLineFlags bcd_line_flags_of(const QByteArray& reply) {
    StsLineFlags flags;
    flags.fill("0");
    const QList<QByteArray> fields = reply.split(',');
    for (qsizetype i = 0; i < fields.size() && i < 41; ++i) {
        const QByteArray& f = fields[i];
        const bool stars =
            (f.size() == 24 || f.size() == 30 || f.size() == 36) && f.count('*') == f.size();
        flags[i] = stars ? "1" : "0";
    }
    return flags;
}

BcdDecodeResult decode_bcd_display(const QByteArray& reply, const StsLineFlags& flags,
                                   BcdDisplay& d) {
    BcdDecodeResult result;
    const QList<QByteArray> fields = reply.split(',');
    for (qsizetype i = 0; i < fields.size() && i < 51; ++i) d.display_fields[i] = fields[i];
    if (reply.contains("KEY,OK")) {
        result.end = BcdDecodeEnd::Acknowledgement;
        return result;
    }
    const QByteArray form = d.display_fields[1];
    d.display_layout = form == "00111" ? 1 : form == "1111" ? 2 : form == "00110110110000" ? 3 : 0;
    result.press_e = d.display_fields[2].contains("CC Found!");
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
    if (form.size() == 4) d.display_fields[1] += "  ";

    for (int k = 1; k <= 13; ++k)
        d.display_fields[2 * k] = replace_bcd_glyphs(d.display_fields[2 * k]);

    for (int i = 0; i < 10; ++i) {
        d.dislabel_text[i] = d.display_fields[2 * i + 2];
        d.dislabel_inverted[i] = flags[2 * i + 3] == "1";
    }
    if (d.display_fields[1] == "0001111000000000") {
        const int lines[] = {2, 4, 8, 10, 14, 18, 20, 22, 26, 28};
        for (int i = 0; i < 10; ++i) d.dislabel_text[i] = d.display_fields[lines[i]];
    }
    return result;
}
