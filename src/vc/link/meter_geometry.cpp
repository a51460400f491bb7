/*
 * Turns numbers into drawing coordinates and control placements without touching a widget. The
 * meter half maps degrees to points round a shared pivot, for the fixed scale and for the needle.
 * The layout half builds a list that starts with a reset and goes on with the entries of the
 * chosen mode; as the list is applied in order, a later entry for a control overrides an earlier
 * one. The caller holds the number of the layout shown, so asking for the same mode again yields
 * nothing to apply.
 */
#include "vc/link/meter_geometry.h"

#include <cmath>
#include <cstdint>

namespace {

// The scale and the needle were drawn with two different roundings of pi; both are kept so the
// needle sits on the ticks exactly as it always did.
constexpr double kTickPi = 3.14;
// At 150 degrees the two roundings differ by 0.00125 radian, about 1.25 twips at radius 1000.
constexpr double kNeedlePi = 3.1415;

// Angles start at the left and run clockwise over the top, because the sine and cosine parts are
// subtracted from the pivot while y grows downwards. At radius 1000, 0 degrees gives (250, 1250)
// and 90 degrees about (1250, 250).
float along(double radius, double angle_rad, bool y) {
    const double v = kMeterPivot - radius * (y ? std::sin(angle_rad) : std::cos(angle_rad));
    return static_cast<float>(v);
}

QString indexed(const char* name, int i) {
    return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

// nullopt is not the same as false or 0: a visible of false hides the control, while nullopt says
// nothing about it. line_y is not a parameter, so a separator's y is set on the result.
LayoutPlace place(const QString& control, std::optional<int> top, std::optional<bool> visible,
                  std::optional<int> left = std::nullopt) {
    LayoutPlace p;
    p.control = control;
    p.top = top;
    p.visible = visible;
    p.left = left;
    return p;
}

void option_rows(std::vector<LayoutPlace>& out, int row, std::optional<int> top, bool visible) {
    const QString n = QString::number(row);
    out.push_back(place(QStringLiteral("option_A_") + n, top, visible));
    out.push_back(place(QStringLiteral("option_B_") + n, top, visible));
}

// Must come before a mode's own entries, or it would hide again what the mode has just shown.
void reset(std::vector<LayoutPlace>& out) {
    for (int i = 0; i < 5; ++i) out.push_back(place(indexed("Line1", i), std::nullopt, false));
    for (int i = 0; i < 5; ++i) out.push_back(place(indexed("extrainfo", i), std::nullopt, false));
    const std::pair<const char*, int> tops[] = {
        {"systemname(0)", 1140},     {"systemname(1)", 1560},  {"departmentname(0)", 1980},
        {"departmentname(1)", 2400}, {"channelname(0)", 2820}, {"channelname(1)", 3240},
        {"infoarea_1", 300},         {"infoarea_2", 600},      {"infoarea_3", 900},
    };
    // Visibility stays unset here, so name lines hidden by mode 2 return only because modes 0 and
    // 1 show them explicitly.
    for (const auto& [name, top] : tops)
        out.push_back(place(QString::fromLatin1(name), top, std::nullopt));
    // All five option rows start hidden and without a top; a mode then gives both to just the rows
    // it uses, such as row 1 alone in mode 1.
    for (int row = 1; row <= 5; ++row) option_rows(out, row, std::nullopt, false);
}

void info_lines(std::vector<LayoutPlace>& out, int top1, int top2, int top3) {
    out.push_back(place(QStringLiteral("infoarea_1"), top1, true, 60));
    out.push_back(place(QStringLiteral("infoarea_2"), top2, true, 60));
    out.push_back(place(QStringLiteral("infoarea_3"), top3, true, 60));
}

void short_fields(std::vector<LayoutPlace>& out, int left) {
    out.push_back(place(QStringLiteral("option_c_1"), 600, true, left));
    out.push_back(place(QStringLiteral("option_c_2"), 900, true, left));
}

void design_options(std::vector<LayoutPlace>& out) {
    out.push_back(place(QStringLiteral("option_5"), std::nullopt, false));
    out.push_back(place(QStringLiteral("option_6"), std::nullopt, false));
    out.push_back(place(QStringLiteral("iconlijn"), std::nullopt, true));
}

void mode_0(LayoutChange& c, int option_3_left) {
    auto& out = c.places;
    out.push_back(place(QStringLiteral("systemname(1)"), 1560, true));
    out.push_back(place(QStringLiteral("departmentname(1)"), 2400, true));
    out.push_back(place(QStringLiteral("channelname(1)"), 3240, true));
    info_lines(out, 300, 600, 900);
    short_fields(out, option_3_left);
    // Rows count from 1 and the array from 0, hence row - 1: row 3 goes to 4320.
    const int tops[] = {3720, 4020, 4320, 4620, 4920};
    for (int row = 1; row <= 5; ++row) option_rows(out, row, tops[row - 1], true);
    design_options(out);
    out.push_back(place(indexed("Line1", 3), std::nullopt, true));
    out.push_back(place(indexed("Line1", 4), std::nullopt, true));
    c.info_colour = InfoColour::Cyan;
}

void mode_1(LayoutChange& c) {
    auto& out = c.places;
    const std::pair<const char*, int> names[] = {
        {"systemname(0)", 1140},     {"systemname(1)", 1560},  {"departmentname(0)", 2400},
        {"departmentname(1)", 2820}, {"channelname(0)", 3660}, {"channelname(1)", 4080},
    };
    for (const auto& [name, top] : names)
        out.push_back(place(QString::fromLatin1(name), top, true));
    info_lines(out, 1980, 3240, 4500);
    option_rows(out, 1, 4900, true);
    // Each separator lies 320 below the information line that closes its group: 1980 gives 2300,
    // 3240 gives 3560 and 4500 gives 4820. Moving an information line means moving its separator
    // too.
    const int ys[] = {2300, 3560, 4820};
    for (int i = 0; i < 3; ++i) {
        LayoutPlace line = place(indexed("Line1", i), std::nullopt, true);
        line.line_y = ys[i];
        out.push_back(line);
    }
    out.push_back(place(indexed("Line1", 3), std::nullopt, true));
    c.info_colour = InfoColour::FromNameLines;
}

// With the second name lines hidden, the first ones close up: the department moves to 1560 and the
// channel to 1980, which frees the space from 2400 for the extra lines. info_colour is not set, so
// it stays Keep.
void mode_2(LayoutChange& c) {
    auto& out = c.places;
    out.push_back(place(QStringLiteral("systemname(1)"), std::nullopt, false));
    out.push_back(place(QStringLiteral("departmentname(0)"), 1560, std::nullopt));
    out.push_back(place(QStringLiteral("departmentname(1)"), std::nullopt, false));
    out.push_back(place(QStringLiteral("channelname(0)"), 1980, std::nullopt));
    out.push_back(place(QStringLiteral("channelname(1)"), std::nullopt, false));
    info_lines(out, 300, 600, 900);
    short_fields(out, 3300);
    const int tops[] = {4320, 4620, 4920};
    for (int row = 1; row <= 3; ++row) option_rows(out, row, tops[row - 1], true);
    design_options(out);
    // Indexed by control number, not by screen order: the last two share the top 2400, above the
    // first three.
    const int extra[] = {2820, 3240, 3660, 2400, 2400};
    for (int i = 0; i < 5; ++i) out.push_back(place(indexed("extrainfo", i), extra[i], true));
}

}  // namespace

// The 13 ticks span 30 to 150 degrees, symmetric about the vertical. Tick 0 has its outer end near
// (384, 750).
std::array<TwipLine, 13> init_smeter() {
    std::array<TwipLine, 13> ticks;
    for (int i = 0; i < 13; ++i) {
        const double a = (30 + 10 * i) * kTickPi / 180;
        ticks[i] = {along(1000, a, false), along(1000, a, true), along(900, a, false),
                    along(900, a, true)};
    }
    return ticks;
}

// Value 0 points along the first tick and 120 along the last.
TwipLine setameter(int value) {
    // The angle is kept in a 16-bit integer: a value past its range wraps round.
    const auto degrees = static_cast<std::int16_t>(static_cast<std::uint16_t>(value + 30));
    const double a = degrees * kNeedlePi / 180;
    return {along(1000, a, false), along(1000, a, true), float(kMeterPivot), float(kMeterPivot)};
}

// layout_shown is both input and output. To get a first layout, it must start at a number other
// than the mode asked for.
std::optional<LayoutChange> indeling(int mode, int& layout_shown, int option_3_left) {
    if (mode == layout_shown) return std::nullopt;
    LayoutChange c;
    reset(c.places);
    if (mode == 0) mode_0(c, option_3_left);
    if (mode == 1) mode_1(c);
    if (mode == 2) mode_2(c);
    // Recorded for an unknown mode too, so repeating that mode also returns nullopt.
    layout_shown = mode;
    return c;
}
