/*
 * One table ties each kind to its file token and caption, and lookups in both directions scan it,
 * so a token written for a kind reads back as that kind. None has no row, so a lookup by kind gets
 * a null row for it and falls back to a default text.
 */
#include "core/squelch_code.h"

#include <iterator>

namespace {

struct KindNames {
    SquelchKind kind;
    const char* token;
    const char* caption;
};

constexpr KindNames kKinds[] = {
    {SquelchKind::Ctcss, "CTCSS", "CTCSS tone"},
    {SquelchKind::Dcs, "DCS", "DCS code"},
    {SquelchKind::Nac, "NAC", "NAC"},
    {SquelchKind::ColourCode, "ColorCode", "colour code"},
    {SquelchKind::Ran, "RAN", "RAN"},
    {SquelchKind::Area, "Area", "IDAS area"},
    {SquelchKind::Dpmr, "dPMR", "dPMR code"},
    {SquelchKind::Search, "Search", "search"},
    {SquelchKind::Raw, "Raw", "text as read"},
};

const KindNames* names_of(SquelchKind kind) {
    for (const KindNames& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

}  // namespace

QString squelch_kind_token(SquelchKind kind) {
    const KindNames* k = names_of(kind);
    return k ? QString::fromLatin1(k->token) : QString();
}

SquelchKind squelch_kind_of_token(const QString& token) {
    // The match is exact, case included: "DCS" gives Dcs, "dcs" gives None.
    for (const KindNames& k : kKinds)
        if (token == QLatin1String(k.token)) return k.kind;
    return SquelchKind::None;
}

QString squelch_kind_caption(SquelchKind kind) {
    const KindNames* k = names_of(kind);
    return k ? QString::fromLatin1(k->caption) : QStringLiteral("code of no kind");
}
