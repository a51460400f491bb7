#include "vocabulary/squelch_modes.h"

#include <QSet>
#include <initializer_list>
#include <iterator>

#include "core/text_shaping.h"
#include "vocabulary/tone_tables.h"

namespace {

// The modes of the "SQ Mode" list, in its spelling.
constexpr const char* kSquelchModes[] = {"All", "CTCSS", "DCS",  "P25",
                                         "DMR", "RAN",   "IDAS", "dPMR"};

bool is_search_code(const QString& code) {
    return code == u"Search";
}

// Plain digits whose value lies from lo to hi, spelt as the code lists spell a number: no
// leading zero, so "023" stays the DCS code it looks like.
bool digits_within(const QString& code, int lo, int hi) {
    if (!is_plain_digits(code) || code.size() > 5) return false;
    if (code.size() > 1 && code.front() == u'0') return false;
    const int v = code.toInt();
    return v >= lo && v <= hi;
}

// The list reader asks for every channel it reads, so the tables are looked up by hash.
bool is_table_dcs_code(const QString& code) {
    static const QSet<int> values = [] {
        QSet<int> v;
        for (const QString& c : dcs_codes())
            if (!c.isEmpty()) v.insert(c.toInt());
        return v;
    }();
    return is_plain_digits(code) && code.size() <= 5 && values.contains(code.toInt());
}

// Three octal digits are a DCS code as the scanner spells one, also one outside the code table
// (a card's database holds "D015" and "D017").
bool is_octal_dcs_code(const QString& code) {
    if (code.size() != 3) return false;
    for (QChar c : code)
        if (c < u'0' || c > u'7') return false;
    return true;
}

bool is_nac_code(const QString& code) {
    if (code.isEmpty() || code.size() > 3) return false;
    static const QString kHexDigits = QStringLiteral("0123456789ABCDEFabcdef");
    for (QChar c : code)
        if (!kHexDigits.contains(c)) return false;
    return true;
}

}  // namespace

bool is_plain_digits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return !text.isEmpty();
}

bool is_table_tone(const QString& code) {
    static const QSet<QString> tones = [] {
        const QStringList& table = ctcss_tones();
        return QSet<QString>(table.begin() + 1, table.begin() + 1 + ctcss_count);
    }();
    return tones.contains(code);
}

int squelch_mode_index(const QString& text) {
    const QString t = trim_blanks(text);
    for (int i = 0; i < int(std::size(kSquelchModes)); ++i)
        if (t.compare(QLatin1String(kSquelchModes[i]), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString squelch_mode_spelling(const QString& mode) {
    const int i = squelch_mode_index(mode);
    return i < 0 ? mode : QString::fromLatin1(kSquelchModes[i]);
}

bool squelch_mode_takes(const QString& mode, const QString& code) {
    if (mode == u"CTCSS") return is_search_code(code) || is_table_tone(code);
    if (mode == u"DCS")
        return is_search_code(code) || is_table_dcs_code(code) || is_octal_dcs_code(code);
    if (mode == u"P25") return is_search_code(code) || is_nac_code(code);
    if (mode == u"DMR") return is_search_code(code) || digits_within(code, 0, 15);
    if (mode == u"RAN") return digits_within(code, 0, 63);
    if (mode == u"IDAS") return digits_within(code, 0, 1);
    if (mode == u"dPMR") return digits_within(code, 1, 255);
    return false;
}

namespace {

struct ModeKind {
    const char* mode;
    SquelchKind kind;
};

constexpr ModeKind kModeKinds[] = {
    {"CTCSS", SquelchKind::Ctcss},    {"DCS", SquelchKind::Dcs}, {"P25", SquelchKind::Nac},
    {"DMR", SquelchKind::ColourCode}, {"RAN", SquelchKind::Ran}, {"IDAS", SquelchKind::Area},
    {"dPMR", SquelchKind::Dpmr},
};

}  // namespace

SquelchKind squelch_kind_of_mode(const QString& mode) {
    for (const ModeKind& m : kModeKinds)
        if (mode == QLatin1String(m.mode)) return m.kind;
    return SquelchKind::None;
}

QString squelch_mode_of_kind(SquelchKind kind) {
    for (const ModeKind& m : kModeKinds)
        if (m.kind == kind) return QString::fromLatin1(m.mode);
    return {};
}

bool squelch_kind_takes(SquelchKind kind, const QString& text) {
    switch (kind) {
        case SquelchKind::None:
            return text.isEmpty();
        case SquelchKind::Search:
            return is_search_code(text);
        case SquelchKind::Raw:
            return !text.isEmpty();
        default:
            return !is_search_code(text) && squelch_mode_takes(squelch_mode_of_kind(kind), text);
    }
}

bool squelch_mode_holds(const QString& mode, SquelchKind kind) {
    if (kind == SquelchKind::None || mode.isEmpty()) return true;
    if (kind == SquelchKind::Search)
        return mode == u"CTCSS" || mode == u"DCS" || mode == u"P25" || mode == u"DMR" ||
               mode == u"All";
    if (kind == SquelchKind::Raw) return mode == u"All";
    return squelch_kind_of_mode(mode) == kind;
}

QString squelch_mode_fitted(const QString& mode, SquelchKind kind) {
    if (kind == SquelchKind::None || kind == SquelchKind::Raw) return mode;
    // A search entered under "All" is a tone search, which the file keeps ("TONE=Srch").
    if (!mode.isEmpty() && mode != u"All" && squelch_mode_holds(mode, kind)) return mode;
    if (kind == SquelchKind::Search) return QStringLiteral("CTCSS");
    return squelch_mode_of_kind(kind);
}

namespace {

bool is_one_of(const QString& mode, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (mode == QLatin1String(t)) return true;
    return false;
}

// The option list of a squelch-code cell for the modes of the row, and the mode whose codes
// the list holds.
struct SquelchList {
    std::initializer_list<const char*> modes;
    const char* list;
    const char* mode;
};

const SquelchList kSquelchLists[] = {
    {{"DMR"}, "SQ Code_dmr", "DMR"},    {{"DCS", "DTCS", "DCS-R", "DTCS-R"}, "SQ Code_d", "DCS"},
    {{"P25"}, "SQ Code_n", "P25"},      {{"RAN"}, "SQ Code_r", "RAN"},
    {{"IDAS"}, "SQ Code_a", "IDAS"},    {{"Common ID"}, "SQ Code_i", "Common ID"},
    {{"dPMR"}, "SQ Code_dpmr", "dPMR"}, {{"CSQL"}, "SQ Code_dstar", "CSQL"},
    {{"UC"}, "SQ Code_dcr", "UC"},
};
// Every other mode, none included.
const SquelchList kToneList = {{}, "SQ Code_c", "CTCSS"};

const SquelchList& squelch_list_of(const QString& mode) {
    for (const SquelchList& l : kSquelchLists)
        if (is_one_of(mode, l.modes)) return l;
    return kToneList;
}

}  // namespace

QString squelch_code_list_name(const QString& m) {
    return QString::fromLatin1(squelch_list_of(m).list);
}

QString squelch_code_list_mode(const QString& m) {
    return QString::fromLatin1(squelch_list_of(m).mode);
}
