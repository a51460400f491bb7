#include "listfiles/squelch_codes.h"

#include "listfiles/system_types.h"
#include "vocabulary/squelch_modes.h"

namespace {

const QString kSearch = QStringLiteral("Search");

struct Form {
    const char* prefix;
    const char* mode;
};

// The forms of the file, matched exactly as the scanner writes them. A form is read only for a
// code its mode takes: anything else (a lock-out suffix, a lower-case prefix, a tone of no
// table) is no form of ours and stays a raw text, written back as it was read.
constexpr Form kForms[] = {
    {"TONE=C", "CTCSS"},   {"TONE=D", "DCS"}, {"NAC=", "P25"},
    {"ColorCode=", "DMR"}, {"RAN=", "RAN"},   {"Area=", "IDAS"},
};

const Form* form_of(const QString& mode) {
    for (const Form& f : kForms)
        if (mode == QLatin1String(f.mode)) return &f;
    return nullptr;
}

QString written(const Form* form, const QString& code) {
    return form ? QString::fromLatin1(form->prefix) + code : QString();
}

}  // namespace

Squelch read_audio_option(const QString& v) {
    if (v.isEmpty()) return {QStringLiteral("All"), QString()};
    if (v == QStringLiteral("TONE=Srch")) return {QStringLiteral("CTCSS"), kSearch};
    if (v == QStringLiteral("NAC=Srch")) return {QStringLiteral("P25"), kSearch};
    for (const Form& f : kForms) {
        const QLatin1String prefix(f.prefix);
        if (!v.startsWith(prefix)) continue;
        const QString code = v.mid(prefix.size());
        const QString mode = QString::fromLatin1(f.mode);
        if (code != kSearch && squelch_mode_takes(mode, code)) return {mode, code};
    }
    return {QString(), v};
}

QString write_audio_option(const Squelch& s) {
    if (s.mode.isEmpty()) return s.code;
    if (s.code.isEmpty()) return QString();
    const QString mode = squelch_mode_spelling(s.mode);
    if (s.code == kSearch) {
        if (mode == QStringLiteral("CTCSS") || mode == QStringLiteral("DCS"))
            return QStringLiteral("TONE=Srch");
        if (mode == QStringLiteral("P25")) return QStringLiteral("NAC=Srch");
        return QString();
    }
    // "dPMR" takes its codes but the file has no form for them.
    if (squelch_mode_takes(mode, s.code)) return written(form_of(mode), s.code);
    // A code its mode does not take (the mode was changed after the code was set, or a fill
    // ran on into codes of another kind) keeps its meaning only in the form of its own kind:
    // in the mode's form no scanner would read it.
    return written(form_of(squelch_mode_of_code(s.code)), s.code);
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
