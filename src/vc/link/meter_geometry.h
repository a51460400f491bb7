#pragma once
// The geometry of the SDS window's needle meter and of its display layouts, in twips (y grows
// downwards). Pure functions: the widgets draw and place what these return.

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct TwipLine {
    float x1 = 0, y1 = 0;  // the free or outer end
    float x2 = 0, y2 = 0;  // the pivot or inner end
};

constexpr int kMeterPivot = 1250;
constexpr int kMeterBoxTwips = 2500;  // the meter box Picture9(7) is this wide and high

// The scale: tick i at 30 + 10 i degrees, outer end at radius 1000, inner end at radius 900.
std::array<TwipLine, 13> init_smeter();
// The needle for a value: its free end at the angle value + 30 degrees, radius 1000; its fixed
// end at the pivot. The value + 30 is a 16-bit number, as the needle's caller keeps it.
TwipLine setameter(int value);

// One control's place after a layout: only what the layout sets is present.
struct LayoutPlace {
    QString control;  // "systemname(0)", "option_A_3", "Line1(2)", ...
    std::optional<int> top;
    std::optional<int> left;
    std::optional<bool> visible;
    std::optional<int> line_y;  // a separator line made horizontal at this y
};

// The colour the three information lines take.
enum class InfoColour { Keep, Cyan, FromNameLines };

struct LayoutChange {
    std::vector<LayoutPlace> places;  // in the order they are applied
    InfoColour info_colour = InfoColour::Keep;
};

// The display layout of mode (0, 1, 2; any other leaves the reset state). Nothing when the
// mode is layout_shown; otherwise layout_shown becomes mode. option_3_left is the left edge of
// option_3, which anchors the short fields in mode 0.
std::optional<LayoutChange> indeling(int mode, int& layout_shown, int option_3_left);
