/*
 * Filters text one character at a time through 256-entry tables indexed by code page byte. Three
 * of the cleaners build such a table on their first call, keep it in a function static and run
 * clean_by_table over it. The name and paste cleaners hand the text to clean_file_text instead,
 * the paste one naming the separators to spare.
 */
#include "checks/text_cleaners.h"

#include <array>

#include "platform/ansi_codec.h"

namespace {

enum class Fate : unsigned char { Keep, Drop, Underscore };
using FateTable = std::array<Fate, 256>;

struct Span {
    int first;
    int last;
    Fate fate;
};

// A table that keeps every code but the spans given.
FateTable make_table(std::initializer_list<Span> spans) {
    FateTable t;
    t.fill(Fate::Keep);
    for (const Span& s : spans)
        for (int c = s.first; c <= s.last; ++c) t[c] = s.fate;
    return t;
}

int code_of(QChar c) {
    const int code = unicode_to_ansi(c);
    // 255 keeps the index inside the table; every table here drops that code.
    return code < 0 ? 255 : code;
}

QString clean_by_table(const QString& text, const FateTable& table) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (table[code_of(c)]) {
            case Fate::Keep:
                out += c;
                break;
            case Fate::Underscore:
                out += u'_';
                break;
            case Fate::Drop:
                break;
        }
    }
    return out;
}

constexpr Fate kDrop = Fate::Drop;
constexpr Fate kUnderscore = Fate::Underscore;

}  // namespace

QString clean_name(const QString& text) {
    return clean_file_text(text);
}

QString make_safe_filename(const QString& text) {
    static const FateTable table = make_table({{1, 31, kDrop},
                                               {34, 34, kDrop},
                                               {42, 42, kDrop},
                                               {47, 47, kDrop},
                                               {58, 58, kDrop},
                                               {60, 64, kDrop},
                                               {92, 92, kDrop},
                                               {94, 94, kDrop},
                                               {96, 96, kDrop},
                                               {123, 255, kDrop},
                                               {46, 46, kUnderscore}});
    return clean_by_table(text, table);
}

QString clean_hex_text(const QString& text) {
    static const FateTable table =
        make_table({{1, 45, kDrop}, {47, 47, kDrop}, {58, 64, kDrop}, {71, 255, kDrop}});
    // Upper-casing comes first because the table drops 71 to 255, which covers "a" to "f": "1a.g"
    // becomes "1A.G", then "1A.".
    QString upper = text;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return clean_by_table(upper, table);
}

QString clean_paste_text(const QString& text) {
    return clean_file_text(text, u"\t\r\n");
}

QString clean_freq_text(const QString& text) {
    // The gaps between the spans are what stays: 46 and 48 to 58.
    static const FateTable table = make_table({{1, 45, kDrop}, {47, 47, kDrop}, {59, 255, kDrop}});
    return clean_by_table(text, table);
}
