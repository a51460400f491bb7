#pragma once
// The button's colour arithmetic. Colours are 0x00BBGGRR integers (red in the low byte); a
// value with 0x80 in its top byte names a system colour, which GetRGB translates through the
// application palette.

#include <QColor>
#include <cstdint>

int Clamp(int value, int low, int high);

// Percent is limited to 0..100 and written back, as callers rely on seeing the limit.
std::int32_t BlendColors(std::int32_t color1, std::int32_t color2, int& percent);
std::int32_t BlendColors(std::int32_t color1, std::int32_t color2, int&& percent);

// The red, green and blue parts; all 0 when the colour cannot be translated.
void GetRGB(int& r, int& g, int& b, std::int32_t color);

// The colour from start towards end at fraction t (t may run past 1).
QRgb ramp_color(QRgb start, QRgb end, double t);

std::int32_t bgr(int r, int g, int b);
// The value as a brush colour: its three low bytes, untranslated.
QColor plain_color(std::int32_t color);
