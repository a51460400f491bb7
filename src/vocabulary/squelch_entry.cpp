/*
 * Turns squelch-code text into a SquelchCode, a kind plus its text, and back into text that reads
 * as the same code. squelch_code_entered is the centre: it tries the raw mark, a blank, a search
 * word, the row mode's own kind through spelt_as_list, then a mark in the text through
 * marked_code, and otherwise builds a refusal. squelch_code_as_written falls back to a raw code
 * where that function refuses. squelch_code_text runs the same reader on the bare code to decide
 * whether a mark is needed, so a change to the reading rules also changes what is written.
 */
#include "vocabulary/squelch_entry.h"

#include <cmath>
#include <utility>

#include "core/text_shaping.h"
#include "vocabulary/squelch_modes.h"
#include "vocabulary/tone_tables.h"

namespace {

bool is_search_word(const QString& t) {
    for (const char* w : {"Search", "Srch", "TONE=Srch", "NAC=Srch"})
        if (t.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A decimal number of digits with at most one ".", as a tone is typed.
bool is_decimal_text(const QString& t) {
    bool point = false, digit = false;
    for (QChar c : t) {
        if (c == u'.' && !point)
            point = true;
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else
            return false;
    }
    // A lone "." and an empty text hold no digit and are refused, while "67." passes.
    return digit;
}

QString without_leading_zeros(const QString& digits) {
    // Stopping one short of the end keeps the last digit: "007" gives "7" and "00" gives "0".
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits[i] == u'0') ++i;
    return digits.mid(i);
}

// The code as the list of its kind spells it, when text is one; nullopt when it is none.
std::optional<QString> spelt_as_list(SquelchKind kind, const QString& t) {
    if (t.isEmpty()) return std::nullopt;
    switch (kind) {
        case SquelchKind::Ctcss: {
            if (is_table_tone(t)) return t;
            if (!is_decimal_text(t)) return std::nullopt;
            const double value = t.toDouble();
            const QStringList& tones = ctcss_tones();
            for (int i = 1; i <= ctcss_count && i < tones.size(); ++i)
                if (std::abs(tones[i].toDouble() - value) < 0.001) return tones[i];
            return std::nullopt;
        }
        case SquelchKind::Dcs: {
            if (!is_plain_digits(t) || t.size() > 3) return std::nullopt;
            // "23" becomes "023". The length test has to stand before this: padding leaves a
            // longer text alone and the code table is looked up by number, so "0023" would be
            // accepted in that spelling.
            const QString code = t.rightJustified(3, u'0');
            if (squelch_kind_takes(kind, code)) return code;
            return std::nullopt;
        }
        case SquelchKind::Nac: {
            const QString code = t.toUpper();
            if (squelch_kind_takes(kind, code)) return code;
            return std::nullopt;
        }
        case SquelchKind::ColourCode:
        case SquelchKind::Ran:
        case SquelchKind::Area:
        case SquelchKind::Dpmr: {
            if (!is_plain_digits(t)) return std::nullopt;
            // The range test refuses a leading zero, so the zeros go first: "05" as a RAN becomes
            // "5", which lies within 0 to 63.
            const QString code = without_leading_zeros(t);
            if (squelch_kind_takes(kind, code)) return code;
            return std::nullopt;
        }
        case SquelchKind::None:
        case SquelchKind::Search:
        case SquelchKind::Raw:
            break;
    }
    return std::nullopt;
}

struct Mark {
    const char* text;
    SquelchKind kind;
};

// Marks before the code, the longer of two that begin alike first.
constexpr Mark kLeadingMarks[] = {
    {"TONE=C", SquelchKind::Ctcss},
    {"TONE=D", SquelchKind::Dcs},
    {"ColorCode", SquelchKind::ColourCode},
    {"CTCSS", SquelchKind::Ctcss},
    {"Area", SquelchKind::Area},
    {"dPMR", SquelchKind::Dpmr},
    {"DCS", SquelchKind::Dcs},
    {"DPL", SquelchKind::Dcs},
    {"NAC", SquelchKind::Nac},
    {"RAN", SquelchKind::Ran},
    {"CC", SquelchKind::ColourCode},
    {"PL", SquelchKind::Ctcss},
    {"C", SquelchKind::Ctcss},
    {"D", SquelchKind::Dcs},
};
constexpr Mark kTrailingMarks[] = {{"DPL", SquelchKind::Dcs}, {"PL", SquelchKind::Ctcss}};

bool is_separator(QChar c) {
    return c == u' ' || c == u'=' || c == u':';
}

// Strips separators from one end only, however many there are: after the mark of "NAC = 293" the
// rest " = 293" becomes "293". A text of separators alone ends up empty, which spelt_as_list
// refuses.
QString trimmed_of(QString t, bool leading) {
    while (!t.isEmpty() && is_separator(leading ? t.front() : t.back())) {
        if (leading)
            t.remove(0, 1);
        else
            t.chop(1);
    }
    return t;
}

// A mark whose remainder is no code of its kind is passed over and the loops go on. "100.0 PL"
// fits no leading mark and not "DPL"; "PL" leaves "100.0 ", which is trimmed to a table tone. "CC
// 99" fails as a colour code (past 15), then as "C" with "C 99" left, and ends as nullopt.
std::optional<SquelchCode> marked_code(const QString& t) {
    for (const Mark& m : kLeadingMarks) {
        const QLatin1String mark(m.text);
        if (!t.startsWith(mark, Qt::CaseInsensitive)) continue;
        if (auto code = spelt_as_list(m.kind, trimmed_of(t.mid(mark.size()), true)))
            return SquelchCode{m.kind, *code};
    }
    for (const Mark& m : kTrailingMarks) {
        const QLatin1String mark(m.text);
        if (!t.endsWith(mark, Qt::CaseInsensitive)) continue;
        if (auto code = spelt_as_list(m.kind, trimmed_of(t.chopped(mark.size()), false)))
            return SquelchCode{m.kind, *code};
    }
    // Only a tone has a decimal.
    if (t.contains(u'.') && is_table_tone(t)) return SquelchCode{SquelchKind::Ctcss, t};
    return std::nullopt;
}

// The kind a code's word mark names ("Area=7", "RAN 70", "NAC=XYZ") when what follows the mark
// is no code of that kind: a refusal then names the kind the user meant. Marks of one or two
// letters ("C", "PL") begin too many other words to be read as meant.
std::optional<SquelchKind> kind_of_word_mark(const QString& t) {
    for (const Mark& m : kLeadingMarks) {
        const QLatin1String mark(m.text);
        // The text must be longer than the mark because the character after it is read next. That
        // character then tells "Area=7", an area although 7 is out of range, from a word like
        // "Areas".
        if (mark.size() < 3 || t.size() <= mark.size() || !t.startsWith(mark, Qt::CaseInsensitive))
            continue;
        const QChar next = t[mark.size()];
        if (is_separator(next) || next.isDigit()) return m.kind;
    }
    return std::nullopt;
}

// A raw text, as a copy or this program's own file holds it.
const QString kRawMark = QStringLiteral("Raw=");

// The mark each kind is written with where the row's mode would read its text as another.
const std::pair<SquelchKind, QString> kWrittenMarks[] = {
    {SquelchKind::Ctcss, QStringLiteral("TONE=C")},
    {SquelchKind::Dcs, QStringLiteral("TONE=D")},
    {SquelchKind::Nac, QStringLiteral("NAC=")},
    {SquelchKind::ColourCode, QStringLiteral("ColorCode=")},
    {SquelchKind::Ran, QStringLiteral("RAN=")},
    {SquelchKind::Area, QStringLiteral("Area=")},
    {SquelchKind::Dpmr, QStringLiteral("dPMR ")},
    {SquelchKind::Raw, kRawMark},
};

const char* const kMarksHint =
    "type the code with its mark: C100.0 or 100.0 PL for a CTCSS tone, D023 for a DCS code, "
    "NAC=293 for a NAC, ColorCode=1, RAN=5 or Area=1, Srch for a search.";

}  // namespace

SquelchCode squelch_code_as_written(const QString& text, const QString& mode) {
    if (text.isEmpty()) return {};
    // A code written with its mark keeps its text as written.
    for (const auto& [kind, mark] : kWrittenMarks)
        if (text.startsWith(mark) && text.size() > mark.size())
            return {kind, text.mid(mark.size())};
    // A bare mark such as "NAC=" also gets here, since nothing follows it; it is refused and kept
    // whole as a raw text.
    const SquelchEntry entry = squelch_code_entered(text, mode);
    if (entry.code) return *entry.code;
    return {SquelchKind::Raw, text};
}

QString squelch_code_text(const SquelchCode& code, const QString& mode) {
    if (code.text.isEmpty() || code.kind == SquelchKind::None) return code.text;
    // A NAC "123" under CTCSS reads back as the tone "123.0", so it is written "NAC=123"; under
    // P25 it reads back as itself and stays bare.
    const SquelchEntry again = squelch_code_entered(code.text, mode);
    if (again.code && *again.code == code) return code.text;
    for (const auto& [kind, mark] : kWrittenMarks)
        if (kind == code.kind) return mark + code.text;
    return code.text;
}

QString codes_of_another_kind_text(int rows) {
    return QStringLiteral(
               "Channels that keep a squelch code of another kind than their SQ Mode takes: %1. "
               "They are marked in the grid; the list is saved once each has the SQ Mode of "
               "its code's kind, or another code.")
        .arg(rows);
}

// The text is not checked against the kind, so it has to come from the list itself. The mode is
// respelt first because squelch_kind_of_mode compares exactly; a mode without a kind gives None
// with the text kept.
SquelchCode squelch_code_of_list(const QString& list_mode, const QString& text) {
    if (text.isEmpty()) return {};
    if (is_search_word(text)) return {SquelchKind::Search, QStringLiteral("Search")};
    return {squelch_kind_of_mode(squelch_mode_spelling(list_mode)), text};
}

SquelchEntry squelch_code_entered(const QString& text, const QString& mode) {
    // Tested before trimming, so blanks at the ends of a raw text survive. The match is
    // case-sensitive, and "Raw=" with nothing after it falls through to the later steps.
    if (text.startsWith(kRawMark) && text.size() > kRawMark.size())
        return {SquelchCode{SquelchKind::Raw, text.mid(kRawMark.size())}, {}};
    const QString t = trim_blanks(text);
    if (t.isEmpty()) return {SquelchCode{}, {}};
    // "S" alone is the column's quick key for a search, typed into the cell's editor.
    if (is_search_word(t) || t.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        return {SquelchCode{SquelchKind::Search, QStringLiteral("Search")}, {}};
    const QString own_mode = squelch_mode_spelling(mode);
    const SquelchKind own = squelch_kind_of_mode(own_mode);
    // The mode's kind goes before the marks, so a text that fits both belongs to the mode: "D15"
    // under P25 is a NAC. "D023" is too long for a NAC, goes on to its mark and becomes a DCS
    // code.
    if (own != SquelchKind::None)
        if (auto code = spelt_as_list(own, t)) return {SquelchCode{own, *code}, {}};
    // The kind found here can differ from the row's mode, as with "D023" under CTCSS;
    // squelch_mode_fitted gives the mode such a code needs.
    if (auto code = marked_code(t)) return {code, {}};
    if (own == SquelchKind::None) {
        if (const auto meant = kind_of_word_mark(t))
            return {std::nullopt,
                    QStringLiteral("SQ Code \"%1\" is no %2: choose the row's SQ Mode and pick "
                                   "one from its list (F2), or %3")
                        .arg(t, squelch_kind_caption(*meant), QLatin1String(kMarksHint))};
        return {std::nullopt,
                QStringLiteral("SQ Code \"%1\" does not say what kind of code it is: choose the "
                               "row's SQ Mode first, or %2")
                    .arg(t, QLatin1String(kMarksHint))};
    }
    // All values go into one arg call because chained calls would also replace a "%2" that stands
    // in the typed text.
    return {std::nullopt,
            QStringLiteral("SQ Code \"%1\" is no %2 of SQ Mode %3: pick one from its "
                           "list (F2), or %4")
                .arg(t, squelch_kind_caption(own), own_mode, QLatin1String(kMarksHint))};
}
