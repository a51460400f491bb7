#include "listfiles/squelch_codes.h"

#include <algorithm>
#include <iterator>

#include "listfiles/system_types.h"

namespace {

const QString kSearch = QStringLiteral("Search");

// What a code of a form looks like.
enum class Code { Decimal, Digits, Hex };

struct Form {
    const char* prefix;
    const char* mode;
    Code code;
};

// The forms of the file, matched exactly as the scanner writes them. A code outside its
// pattern (a lock-out suffix, a lower-case prefix) is no form of ours and stays a raw text.
constexpr Form kForms[] = {
    {"TONE=C", "CTCSS", Code::Decimal}, {"TONE=D", "DCS", Code::Digits},
    {"NAC=", "P25", Code::Hex},         {"ColorCode=", "DMR", Code::Digits},
    {"RAN=", "RAN", Code::Digits},      {"Area=", "IDAS", Code::Digits},
};

bool is_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool is_hex_digit(QChar c) {
    return is_digit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Digits, hex digits, or digits with one point inside them; read once for every channel of a
// list, so matched by hand rather than by a pattern.
bool code_fits(int form, QStringView code) {
    if (code.isEmpty()) return false;
    switch (kForms[form].code) {
        case Code::Digits:
            return std::all_of(code.begin(), code.end(), is_digit);
        case Code::Hex:
            return std::all_of(code.begin(), code.end(), is_hex_digit);
        case Code::Decimal: {
            const qsizetype point = code.indexOf(u'.');
            if (point < 0) return std::all_of(code.begin(), code.end(), is_digit);
            const QStringView whole = code.first(point), fraction = code.sliced(point + 1);
            return !whole.isEmpty() && !fraction.isEmpty() &&
                   std::all_of(whole.begin(), whole.end(), is_digit) &&
                   std::all_of(fraction.begin(), fraction.end(), is_digit);
        }
    }
    return false;
}

}  // namespace

Squelch read_audio_option(const QString& v) {
    if (v.isEmpty()) return {QStringLiteral("All"), QString()};
    if (v == QStringLiteral("TONE=Srch")) return {QStringLiteral("CTCSS"), kSearch};
    if (v == QStringLiteral("NAC=Srch")) return {QStringLiteral("P25"), kSearch};
    for (int i = 0; i < int(std::size(kForms)); ++i) {
        const QLatin1String prefix(kForms[i].prefix);
        if (!v.startsWith(prefix)) continue;
        const QString code = v.mid(prefix.size());
        if (code_fits(i, code)) return {QString::fromLatin1(kForms[i].mode), code};
    }
    return {QString(), v};
}

QString write_audio_option(const Squelch& s) {
    if (s.mode.isEmpty()) return s.code;
    if (s.mode == QStringLiteral("All") || s.code.isEmpty()) return QString();
    if (s.code == kSearch) {
        if (s.mode == QStringLiteral("CTCSS") || s.mode == QStringLiteral("DCS"))
            return QStringLiteral("TONE=Srch");
        if (s.mode == QStringLiteral("P25")) return QStringLiteral("NAC=Srch");
        if (s.mode == QStringLiteral("DMR")) return QString();
    }
    for (const Form& f : kForms)
        if (s.mode == QLatin1String(f.mode)) return QString::fromLatin1(f.prefix) + s.code;
    return QString();  // "dPMR" and modes the file has no form for
}

ColourRan read_colour_ran(const QString& v, const QString& system_type) {
    if (v.startsWith(QStringLiteral("RAN=")) || v.startsWith(QStringLiteral("Area=")))
        return {QString(), v};
    if (v == QStringLiteral("Srch") && is_nxdn_type(system_type)) return {QString(), v};
    return {v, QString()};
}

QString write_colour_ran(const ColourRan& value, const QString& system_type) {
    QString v;
    if (is_nxdn_type(system_type))
        v = value.ran.isEmpty() ? value.colour_code : value.ran;
    else
        v = value.colour_code.isEmpty() ? value.ran : value.colour_code;
    if (v == QStringLiteral("RAN=") || v == QStringLiteral("Area=")) return QStringLiteral("Srch");
    return v;
}
