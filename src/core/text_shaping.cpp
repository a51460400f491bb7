#include "core/text_shaping.h"

#include "core/list_settings.h"
#include "platform/ansi_codec.h"

int justify_field_width(const ListSettings& p) {
    return p.justify_width > 0 ? p.justify_width : p.tag_width;
}

QString trim_blanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ') ++b;
    while (e > b && text[e - 1] == u' ') --e;
    return text.mid(b, e - b);
}

namespace {

// The text without the blanks at either end, put behind blanks that place it in the field of
// width w: pad(free space) gives their number. A text longer than the field is left whole,
// only trimmed: cutting it would lose a name the user never asked to shorten.
template <typename Pad>
QString justified(QString& text, int w, Pad pad) {
    const QString t = trim_blanks(text);
    const qsizetype free = w - t.size();
    text = free > 0 ? QString(pad(free), u' ') + t : t;
    return text;
}

}  // namespace

QString center_text(QString& text, int field_width) {
    return justified(text, field_width, [](qsizetype free) { return free / 2; });
}

QString right_align_text(QString& text, int field_width) {
    return justified(text, field_width, [](qsizetype free) { return free; });
}

QString alternate_case(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = (i % 2 == 0) ? upper_in_code_page(text[i]) : lower_in_code_page(text[i]);
    return text;
}

QString justify_text(QString& text, int mode, int field_width) {
    switch (mode) {
        case 0:
            return trim_blanks(text);
        case 1:
            return center_text(text, field_width);
        case 2:
            return right_align_text(text, field_width);
        default:
            return QString();
    }
}

QString proper_case(const QString& text) {
    QString out = text;
    bool word_start = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c.isSpace() || c == QChar(0)) {
            word_start = true;
            continue;
        }
        out[i] = word_start ? upper_in_code_page(c) : lower_in_code_page(c);
        word_start = false;
    }
    return out;
}
