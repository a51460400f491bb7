#include "listfiles/squelch_codes.h"

#include "listfiles/system_types.h"
#include "vocabulary/squelch_modes.h"

namespace {

struct Form {
    const char* prefix;
    SquelchKind kind;
};

// The forms of the file, matched exactly as the scanner writes them. A form is read only for a
// code its kind takes: anything else (a lock-out suffix, a lower-case prefix, a tone of no
// table) is no form of ours and stays a raw text, written back as it was read.
constexpr Form kForms[] = {
    {"TONE=C", SquelchKind::Ctcss}, {"TONE=D", SquelchKind::Dcs},
    {"NAC=", SquelchKind::Nac},     {"ColorCode=", SquelchKind::ColourCode},
    {"RAN=", SquelchKind::Ran},     {"Area=", SquelchKind::Area},
};

const Form* form_of(SquelchKind kind) {
    for (const Form& f : kForms)
        if (f.kind == kind) return &f;
    return nullptr;
}

const SquelchCode kSearch{SquelchKind::Search, QStringLiteral("Search")};

}  // namespace

Squelch read_audio_option(const QString& v) {
    if (v.isEmpty()) return {QStringLiteral("All"), {}};
    if (v == QStringLiteral("TONE=Srch")) return {QStringLiteral("CTCSS"), kSearch};
    if (v == QStringLiteral("NAC=Srch")) return {QStringLiteral("P25"), kSearch};
    for (const Form& f : kForms) {
        const QLatin1String prefix(f.prefix);
        if (!v.startsWith(prefix)) continue;
        const QString code = v.mid(prefix.size());
        if (squelch_kind_takes(f.kind, code)) return {squelch_mode_of_kind(f.kind), {f.kind, code}};
    }
    return {QString(), {SquelchKind::Raw, v}};
}

std::optional<QString> audio_option_form(const Squelch& s) {
    const SquelchCode& code = s.code;
    if (code.text.isEmpty()) return QString();
    const QString mode = squelch_mode_spelling(s.mode);
    if (code.kind == SquelchKind::None || !squelch_mode_holds(mode, code.kind) ||
        !squelch_kind_takes(code.kind, code.text))
        return std::nullopt;
    switch (code.kind) {
        case SquelchKind::Search:
            if (mode == u"P25") return QStringLiteral("NAC=Srch");
            // A colour-code search is a channel without a colour code, and "All" searches
            // every code anyway.
            if (mode == u"DMR" || mode == u"All") return QString();
            return QStringLiteral("TONE=Srch");
        case SquelchKind::Raw:
            return code.text;
        default:
            if (const Form* form = form_of(code.kind))
                return QString::fromLatin1(form->prefix) + code.text;
            return std::nullopt;
    }
}

QString squelch_fault(const Squelch& s) {
    if (audio_option_form(s)) return {};
    const SquelchCode& code = s.code;
    if (code.kind == SquelchKind::None) return QStringLiteral("a code of no kind");
    const QString mode = squelch_mode_spelling(s.mode);
    if (!squelch_mode_holds(mode, code.kind))
        return QStringLiteral("a %1, which SQ Mode %2 does not take")
            .arg(squelch_kind_caption(code.kind), mode);
    if (!squelch_kind_takes(code.kind, code.text))
        return QStringLiteral("not a %1 the scanner takes").arg(squelch_kind_caption(code.kind));
    return QStringLiteral("a %1, which the list file has no form for")
        .arg(squelch_kind_caption(code.kind));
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
