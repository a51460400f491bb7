/*
 * Turns a tone text into a kind, a value and table positions by running one fixed sequence over
 * the caller's ToneRules. The kind is settled from the raw text before the value is cleaned, since
 * cleaning removes the markers. The table lookups come last, so a value the rules emptied matches
 * no entry.
 */
#include "rr/builder/tone_rules.h"

#include <algorithm>

#include "platform/numbers.h"
#include "vocabulary/tone_tables.h"

namespace {

bool listed(const std::vector<const char*>& words, const QString& word) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return word == QLatin1String(w); });
}

bool dropped(char16_t code, const std::vector<ToneCharRange>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const ToneCharRange& r) { return code >= r.first && code <= r.last; });
}

// Some listings write a tone's decimal comma ("100,0 PL"); the tables hold a point.
QString with_decimal_points(const QString& text) {
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QString out = text;
    // Starts at 1 and stops before the last character, so both neighbours exist; a leading or
    // trailing comma stays.
    for (qsizetype i = 1; i + 1 < out.size(); ++i)
        if (out[i] == u',' && digit(out[i - 1]) && digit(out[i + 1])) out[i] = u'.';
    return out;
}

int entry_of(const QStringList& table, const QString& value, int last) {
    if (value.isEmpty()) return 0;
    // Entry 0 is skipped because 0 means no match; the size check covers a last beyond the table.
    for (int i = 1; i <= last && i < table.size(); ++i)
        if (table[i] == value) return i;
    return 0;
}

}  // namespace

ReadTone read_tone(const QString& text, const QString& mode_id, const ToneRules& rules) {
    ReadTone tone;
    for (const ToneMarker& m : rules.markers)
        if (text.contains(QLatin1String(m.text))) tone.kind = QString::fromLatin1(m.kind);
    // Runs after the markers, so the mode id wins: under the 245 rules "100.0 PL" with mode "6"
    // becomes DMR but keeps the value "100.0".
    for (const ToneMarker& m : rules.mode_kinds)
        if (mode_id == QLatin1String(m.text)) tone.kind = QString::fromLatin1(m.kind);

    QString value = with_decimal_points(text);
    // " PL" does not occur in "023 DPL", so removing it first still leaves " DPL" whole for its
    // own turn.
    for (const char* marker : rules.removed) value.remove(QLatin1String(marker));
    if (!rules.dropped.empty())
        value.removeIf([&](QChar c) { return dropped(c.unicode(), rules.dropped); });
    if (listed(rules.valueless_kinds, tone.kind))
        value.clear();
    else if (rules.empty_when_zero && val(value) == 0 && !listed(rules.zero_kept_for, tone.kind))
        value.clear();
    tone.value = value;
    tone.ctcss = entry_of(ctcss_tones(), value, std::min(rules.ctcss_last, ctcss_count));
    tone.dcs = entry_of(dcs_codes(), value, kDcsCodeCount);
    return tone;
}

const ToneRules& tone_rules245() {
    static const ToneRules rules{
        .markers = {{" PL", "CTCSS"},
                    {" DPL", "DCS"},
                    {" NAC", "P25"},
                    {" DMR", "DMR"},
                    {" CC", "DMR"},
                    {" RAN", "RAN"}},
        .mode_kinds = {{"6", "DMR"}},
        .removed = {" PL", " NAC", " DPL", " CC", " DMR", " RAN"},
    };
    return rules;
}
