/*
 * Checks cell texts against fixed lists of allowed values. Nearly every checker passes its own
 * list to in_set, which does the trimming and comparing; the squelch mode checker relies on
 * squelch_mode_index instead. No state is kept between calls.
 */
#include "checks/value_sets.h"

#include <initializer_list>

#include "checks/text_cleaners.h"
#include "core/text_shaping.h"
#include "platform/numbers.h"
#include "vocabulary/squelch_modes.h"
#include "vocabulary/tone_tables.h"

namespace {

bool in_set(const QString& text, std::initializer_list<const char*> values) {
    // Trimming works on a local copy, so " nfm " passes as "NFM" while the cell keeps its blanks.
    // Blanks inside stay and count: "SLOWBLINK" does not match "SLOW BLINK".
    const QString t = trim_blanks(text);
    if (t.isEmpty()) return false;
    for (const char* v : values)
        if (t.compare(QLatin1String(v), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

bool check_mode(const QString& t) {
    return in_set(t, {"FM", "NFM", "AM", "AUTO"});
}
bool check_sq_mode(const QString& t) {
    // A negative index means no such mode; how blanks and case are treated is up to that lookup,
    // not in_set.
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
