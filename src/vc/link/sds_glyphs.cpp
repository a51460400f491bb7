/*
 * Turns the scanner font's byte sequences in a line's text into plain ASCII by running a fixed
 * table over it row by row, each row working on what the rows before it left.
 */
#include <array>
#include <initializer_list>

#include "vc/link/sds_display.h"

// The glyphs of the SDS scanner's font and the text each stands for on the mirrored screen.

QByteArray glyph_bytes(std::initializer_list<int> values) {
    QByteArray out;
    // A code above 127 keeps its bit pattern even where char is signed: 131 becomes the byte 0x83.
    for (int v : values) out += char(v);
    return out;
}

namespace {

// from must not be empty, since its first byte is read for the quick search.
struct Glyph {
    QByteArray from;
    const char* to;
};

// Order counts: 78 20 21 22 becomes "NFM" plus a leftover 22, but "NFMB" if the "FMB" row ran
// first. Rows 13 and 14 are also picked by index.
const std::array<Glyph, 19>& glyph_rows() {
    static const std::array<Glyph, 19> rows = {{
        {glyph_bytes({6, 7}), ".."},
        {glyph_bytes({14, 15, 12}), " FM"},
        {glyph_bytes({8, 11, 12}), " AM"},
        {glyph_bytes({78, 20, 21}), "NFM"},
        {glyph_bytes({87, 20, 21}), "WFM"},
        {glyph_bytes({20, 21, 22}), "FMB"},
        {glyph_bytes({131, 132}), " "},
        {glyph_bytes({177, 178, 179}), "IFX"},
        {glyph_bytes({139, 140, 141}), "REC"},
        {glyph_bytes({181, 182, 183}), "GPS"},
        {glyph_bytes({160, 161, 162}), "PRI"},
        {glyph_bytes({163, 164, 165}), "PRI"},
        {glyph_bytes({200, 201, 202}), "SCR"},
        {glyph_bytes({129, 130}), "CC"},
        {glyph_bytes({137, 138}), "CC"},
        {glyph_bytes({205, 206, 207}), "REP"},
        {glyph_bytes({146, 147}), "P "},
        {glyph_bytes({133, 134}), "KL"},
        {glyph_bytes({208, 209, 210, 211, 212, 213, 214, 215, 216}), "CloseCall"},
    }};
    return rows;
}

}  // namespace

QByteArray replace_sds_glyphs(QByteArray text, bool* has_cc) {
    const auto& rows = glyph_rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Tested before either row is replaced, as afterwards the icon is indistinguishable from
        // the letters "CC"; without an icon the flag is set to false.
        if (r == 13 && has_cc)
            *has_cc = (text.contains(rows[13].from.front()) && text.contains(rows[13].from)) ||
                      (text.contains(rows[14].from.front()) && text.contains(rows[14].from));
        // Most lines hold no glyph: a byte search rules a row out before the sequence search.
        if (!text.contains(rows[r].from.front())) continue;
        // Only 131 132 changes the text's length, two bytes to one blank.
        text.replace(rows[r].from, rows[r].to);
    }
    return text;
}
