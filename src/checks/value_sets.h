#pragma once
// Whether a cell's text is one of the values its column allows. Each checker trims blanks at
// both ends, ignores letter case and compares whole texts ("01" is not "1", "+1" not "1");
// an empty text is never allowed. The caller's text is left alone.

#include <QString>

bool check_mode(const QString& text);           // "Mode"
bool check_sq_mode(const QString& text);        // "SQ Mode": every mode its option list offers
bool check_on_off(const QString& text);         // "Attenuator", "Priority"
bool check_delay_time(const QString& text);     // "Delay Time"
bool check_volume_offset(const QString& text);  // "Volume Offset" (not "0")
bool check_alert_tone(const QString& text);     // "Alert Tone" (not "Off")
bool check_alert_level(const QString& text);    // "Alert Level" (not "Auto")
bool check_alert_light(const QString& text);    // "Alert Light" (not "Off")
bool check_alert_pattern(const QString& text);  // "Alert Pattern"
bool check_audio_type(const QString& text);     // "AudioType"
