/*
 * Turns text and numbers of the frequency search into the forms its two ends need: a fixed-width
 * frequency for the request, and cleaned cells for the result list. rr_search_row builds a whole
 * row from one hit with the other helpers; the county stays empty there because its name takes a
 * separate lookup by the caller.
 */
#include "rr/search/search_text.h"

#include <algorithm>
#include <cmath>

#include "core/value_text.h"
#include "platform/numbers.h"
#include "rr/client/rr_tables.h"
#include "vocabulary/service_types.h"

const QStringList& rr_search_captions() {
    static const QStringList captions = {
        QStringLiteral("Frequencies:"), QStringLiteral("Description:"), QStringLiteral("Display:"),
        QStringLiteral("Call Sign"),    QStringLiteral("Subtone:"),     QStringLiteral("Mode:"),
        QStringLiteral("Type:"),        QStringLiteral("Servicetag:"),  QStringLiteral("County:"),
        QStringLiteral("State:"),       QStringLiteral("scid:"),        QStringLiteral("sid:"),
        QStringLiteral("aid:"),         QStringLiteral("ctid:"),
    };
    return captions;
}

QString rr_search_request_text(const QString& typed) {
    QString text = format_fixed_number(typed, 8, 5);
    static const QStringList raster = {QStringLiteral("12"), QStringLiteral("62"),
                                       QStringLiteral("37"), QStringLiteral("87")};
    // 146.51875 arrives here as "0146.5187"; its last two digits, 87, match, so the cut fifth
    // decimal is put back.
    if (raster.contains(text.right(2))) text += u'5';
    return text;
}

bool rr_search_frequency_missing(const QString& typed) {
    return typed.isEmpty() || val(typed) == 0;
}

QString rr_search_frequency_text(double mhz, const QLocale& locale) {
    if (!std::isfinite(mhz)) return QString();
    // Zero leaves here because log10 of 0 is minus infinity, which has no digit count.
    if (mhz == 0) return QStringLiteral("0");
    // Decimals enough for 15 significant digits, then the zeros after the last one dropped.
    const int magnitude = int(std::floor(std::log10(std::fabs(mhz)))) + 1;
    // 154.2 has magnitude 3, so 12 decimals are printed and trimming leaves "154.2".
    const int decimals = std::clamp(15 - magnitude, 0, 40);
    QString text = QString::number(mhz, 'f', decimals);
    // Without a point the zeros are part of the whole number and must stay.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    // A tiny negative number can lose all its digits to the limit of 40 decimals.
    if (text == u"-0") text = QStringLiteral("0");
    // Done last, since the trimming above looks for a plain point.
    text.replace(u'.', locale.decimalPoint());
    return text;
}

QString rr_search_mode_text(const RrTables& t, const QString& mode) {
    bool whole = false;
    const int id = mode.trimmed().toInt(&whole);
    // The range check also guards the table index below.
    if (!whole || id < 0 || id > 10) return QString();
    return t.rr_mode_texts[size_t(id)];
}

QString rr_search_service_text(const RrSearchFrequency& hit) {
    if (hit.tagCount <= 0 || hit.tags.empty()) return QString();
    return service_types().value(hit.tags.front().id);
}

QString rr_search_cell(QString text) {
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
    return text;
}

QStringList rr_search_row(const RrTables& t, const RrSearchFrequency& hit,
                          const QString& state_text, const QLocale& locale) {
    // Starts with 14 empty cells, so kCounty exists for the caller to fill.
    QStringList row(rr_search_col::kCount);
    using namespace rr_search_col;
    row[kFrequency] = rr_search_frequency_text(hit.out, locale);
    row[kDescription] = rr_search_cell(hit.descr);
    row[kDisplay] = rr_search_cell(hit.alpha);
    row[kCallSign] = rr_search_cell(hit.callsign);
    row[kSubtone] = rr_search_cell(hit.tone);
    row[kMode] = rr_search_mode_text(t, hit.mode);
    row[kType] = rr_search_cell(hit.class_);
    row[kServiceTag] = rr_search_service_text(hit);
    row[kState] = rr_search_cell(state_text);
    row[kScid] = QString::number(hit.scid);
    row[kSid] = QString::number(hit.sid);
    row[kAid] = QString::number(hit.aid);
    row[kCtid] = QString::number(hit.ctid);
    return row;
}
