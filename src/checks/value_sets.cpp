#include "checks/value_sets.h"

#include <initializer_list>

#include "checks/text_cleaners.h"
#include "core/text_shaping.h"
#include "platform/numbers.h"
#include "vocabulary/tone_tables.h"

namespace {

bool in_set(const QString& text, std::initializer_list<const char*> values) {
    const QString t = trim_blanks(text);
    if (t.isEmpty()) return false;
    for (const char* v : values)
        if (t.compare(QLatin1String(v), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The number a text starts with: blanks anywhere are skipped (a tab ends it), then an
// optional sign, digits and at most one "."; reading stops at any other character. 0 when no
// digit comes first.
double leading_number(const QString& text) {
    return read_leading_number(text, {.skip = LeadingNumberRules::Skip::BlanksAnywhere,
                                      .exponent = false,
                                      .radix_prefix = false});
}

}  // namespace

bool check_mode(const QString& t) {
    return in_set(t, {"FM", "NFM", "AM", "AUTO"});
}
bool check_sq_mode(const QString& t) {
    return squelch_mode_index(t) >= 0;
}
bool check_on_off(const QString& t) {
    return in_set(t, {"OFF", "ON"});
}
bool check_delay_time(const QString& t) {
    return in_set(t, {"-10", "-5", "0", "1", "2", "3", "4", "5", "10", "30"});
}
bool check_volume_offset(const QString& t) {
    return in_set(t, {"-3", "-2", "-1", "1", "2", "3"});
}
bool check_alert_tone(const QString& t) {
    return in_set(t, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
}
bool check_alert_level(const QString& t) {
    return in_set(
        t, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"});
}
bool check_alert_light(const QString& t) {
    return in_set(t, {"BLUE", "RED", "MAGENTA", "GREEN", "CYAN", "YELLOW", "WHITE"});
}
bool check_alert_pattern(const QString& t) {
    return in_set(t, {"OFF", "ON", "SLOW", "FAST", "SLOW BLINK", "FAST BLINK"});
}
bool check_audio_type(const QString& t) {
    return in_set(t, {"ALL", "ANALOG", "DIGITAL"});
}

QString squelch_mode_of_kind(ToneKind kind) {
    switch (kind) {
        case kToneCtcss:
            return QStringLiteral("CTCSS");
        case kToneDcs:
            return QStringLiteral("DCS");
        case kToneNac:
            return QStringLiteral("P25");
        case kToneNone:
            break;
    }
    return {};
}

QString squelch_mode_for(const QString& mode, const QString& code, const QString& offered) {
    if (code.isEmpty()) return mode;
    const QString own = squelch_mode_spelling(mode);
    // "Search" means the same under every mode that has it; any other code means what the
    // list or series it came from says.
    if (code == u"Search" && squelch_mode_takes(own, code)) return own;
    if (!offered.isEmpty() && squelch_mode_takes(offered, code)) return offered;
    if (squelch_mode_takes(own, code)) return own;
    // The kind the list writer gives a code by itself, so a row is given no mode the file
    // would not read back: a short number ("5", "23") could be of more than one kind.
    const QString of_kind =
        code == u"Search" ? QStringLiteral("CTCSS") : squelch_mode_of_code(code);
    return squelch_mode_takes(of_kind, code) ? of_kind : mode;
}

ToneKind classify_tone(QString& text) {
    text = trim_blanks(text);
    if (text.isEmpty()) return kToneNone;
    if (text.compare(u"Search", Qt::CaseInsensitive) == 0) {
        text = QStringLiteral("Search");
        return kToneCtcss;
    }
    if (is_table_tone(text)) return kToneCtcss;
    const double value = leading_number(text);
    for (const QString& code : dcs_codes())
        if (!code.isEmpty() && code.toDouble() == value) return kToneDcs;
    if (text.contains(u'.')) return kToneNone;
    // A tone typed without its decimal ("67", "100") is that tone, not a NAC.
    const QStringList& tones = ctcss_tones();
    if (is_plain_digits(text))
        for (int i = 1; i <= ctcss_count && i < tones.size(); ++i)
            if (tones[i].toDouble() == value) {
                text = tones[i];
                return kToneCtcss;
            }
    text = clean_hex_text(text);
    // A text with no hexadecimal digit left is no code at all, not NAC 0.
    if (text.isEmpty() || text.size() > 8) return kToneNone;
    bool ok = false;
    const long long nac = text.toLongLong(&ok, 16);
    return ok && nac <= 0x1000 ? kToneNac : kToneNone;
}
