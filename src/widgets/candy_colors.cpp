/*
 * Does the colour arithmetic on packed integers: splits a colour into channels, mixes two by
 * percentage and interpolates along a ramp. Both blends send their inputs through GetRGB, so a
 * system colour is resolved against the palette in force at the moment of the call, and what comes
 * back is a plain colour. ramp_color works on QRgb instead, where red and blue sit the other way
 * round, and does not look at the palette.
 */
#include "widgets/candy_colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <optional>

namespace {

// The system colour indexes the button can meet, on the palette roles that play their part.
std::optional<QPalette::ColorRole> system_role(int index) {
    switch (index) {
        case 1:
            return QPalette::Window;  // desktop
        case 4:
            return QPalette::Window;  // menu
        case 5:
            return QPalette::Base;  // window
        case 6:
            return QPalette::Shadow;  // window frame
        case 7:
            return QPalette::WindowText;  // menu text
        case 8:
            return QPalette::Text;  // window text
        case 12:
            return QPalette::Dark;  // application workspace
        case 13:
            return QPalette::Highlight;
        case 14:
            return QPalette::HighlightedText;
        case 15:
            return QPalette::Button;  // button face
        case 16:
            return QPalette::Dark;  // button shadow
        case 17:
            return QPalette::PlaceholderText;  // grey text
        case 18:
            return QPalette::ButtonText;
        case 20:
            return QPalette::Light;  // button highlight
        case 21:
            return QPalette::Shadow;  // dark shadow
        case 22:
            return QPalette::Midlight;
        case 23:
            return QPalette::ToolTipText;
        case 24:
            return QPalette::ToolTipBase;
        default:
            return std::nullopt;
    }
}

}  // namespace

int Clamp(int value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

std::int32_t bgr(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

QColor plain_color(std::int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void GetRGB(int& r, int& g, int& b, std::int32_t color) {
    // Zeroed first, so each early return below leaves black.
    r = g = b = 0;
    // Unsigned, so the shift brings no sign bits down: 0x8000000F gives a top byte of 0x80 and
    // index 15, the Button role.
    const std::uint32_t u = static_cast<std::uint32_t>(color);
    QColor c;
    if ((u >> 24) == 0) {
        c = plain_color(color);
    } else if ((u >> 24) == 0x80) {
        const auto role = system_role(static_cast<int>(u & 0xFFFF));
        if (!role || !qGuiApp) return;
        c = QGuiApplication::palette().color(*role);
    } else {
        return;
    }
    r = c.red();
    g = c.green();
    b = c.blue();
}

std::int32_t BlendColors(std::int32_t color1, std::int32_t color2, int& percent) {
    percent = Clamp(percent, 0, 100);
    int r1, g1, b1, r2, g2, b2;
    GetRGB(r1, g1, b1, color1);
    GetRGB(r2, g2, b2, color2);
    // Whole-number arithmetic, cut towards zero: from 200 to 101 at 50 percent is 200 - 49 = 151.
    auto mix = [&](int a, int b) { return a + (b - a) * percent / 100; };
    return bgr(mix(r1, r2), mix(g1, g2), mix(b1, b2));
}

std::int32_t BlendColors(std::int32_t color1, std::int32_t color2, int&& percent) {
    // A named int is an lvalue, so the call below picks the int& overload instead of calling
    // itself.
    int p = percent;
    return BlendColors(color1, color2, p);
}

QRgb ramp_color(QRgb start, QRgb end, double t) {
    auto ch = [t](int s, int e) {
        // Past t = 1 the line runs on beyond the end colour: 200 to 250 at 1.5 gives 275, held at
        // 255.
        const double v = t * e + s - t * s;
        return Clamp(static_cast<int>(std::nearbyint(v)), 0, 255);
    };
    return qRgb(ch(qRed(start), qRed(end)), ch(qGreen(start), qGreen(end)),
                ch(qBlue(start), qBlue(end)));
}
