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
    return QString::fromLatin1(form->prefix) + code;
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

std::optional<QString> audio_option_form(const Squelch& s) {
    if (s.code.isEmpty()) return QString();
    const QString mode = squelch_mode_spelling(s.mode);
    if (s.code == kSearch) {
        // A row without a mode is offered the tone list's search.
        if (mode.isEmpty() || mode == u"CTCSS" || mode == u"DCS")
            return QStringLiteral("TONE=Srch");
        if (mode == u"P25") return QStringLiteral("NAC=Srch");
        // Searching every code is what "All" does anyway, and a colour-code search is a channel
        // without a colour code.
        if (mode == u"All" || mode == u"DMR") return QString();
        return std::nullopt;
    }
    // "dPMR" takes its codes but the file has no form for them.
    if (squelch_mode_takes(mode, s.code)) {
        if (const Form* own = form_of(mode)) return written(own, s.code);
        return std::nullopt;
    }
    // A code its mode does not take (the mode was changed after the code was set, a fill ran
    // on into codes of another kind, a code came without a mode) keeps its meaning only in
    // the form of its own kind: in the mode's form no scanner would read it.
    if (const Form* kind = form_of(squelch_mode_of_code(s.code))) return written(kind, s.code);
    // What the reader kept raw goes back as it came; a bare number could be of any kind.
    if (mode.isEmpty() && !is_plain_digits(s.code)) return s.code;
    return std::nullopt;
}

QString write_audio_option(const Squelch& s) {
    return audio_option_form(s).value_or(QString());
}

// An NXDN system's site frequency shows only its RAN, a DMR system's only its colour code:
// the field is read into the column shown, and a value of the other column (the system's
// type was changed since) is not written, so the file holds nothing the grid does not show.
// A system of another type shows neither; its field is kept as read.
ColourRan read_colour_ran(const QString& v, const QString& system_type) {
    if (is_nxdn_type(system_type)) return {QString(), v};
    if (is_dmr_type(system_type)) return {v, QString()};
    if (v.startsWith(QStringLiteral("RAN=")) || v.startsWith(QStringLiteral("Area=")))
        return {QString(), v};
    return {v, QString()};
}

QString write_colour_ran(const ColourRan& value, const QString& system_type) {
    QString v;
    if (is_nxdn_type(system_type))
        v = value.ran;
    else if (is_dmr_type(system_type))
        v = value.colour_code;
    else
        v = value.colour_code.isEmpty() ? value.ran : value.colour_code;
    if (v == QStringLiteral("RAN=") || v == QStringLiteral("Area=")) return QStringLiteral("Srch");
    return v;
}
