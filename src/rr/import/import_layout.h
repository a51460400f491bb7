#pragma once
// Where the import window's moving controls stand, in twips, for the window's size: the sizing
// rule, the placement, the resize of the option pages, the tree widths of the data-type choice,
// the colour band behind the controls and the drag by the background. Plain numbers, so that
// the window only copies them onto its widgets.

#include <array>
#include <vector>

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct ImportLayout {
    // The window, and the least width the resize rule keeps it at: the drawn width, or more
    // where the window's controls need it in the font in use.
    int width = 11600;
    int height = 8000;
    int min_width = 11600;
    // The tab control; the trees and the button strips in its coordinates.
    TwipRect SSTab1{100, 2600, 11270, 3040};
    TwipRect TV1{100, 500, 11195, 2045};
    TwipRect tv2{100, 500, 11070, 2045};
    std::array<TwipRect, 2> Picture5{{{100, 2545, 5200, 420}, {100, 2545, 5600, 420}}};
    // The option and filter pages, in the tab control's coordinates.
    std::array<TwipRect, 7> Picture6{};
    // On the "conv" page; on the "Update Info:" page (in the page's coordinates).
    TwipRect ListView7{100, 2200, 11070, 700};
    TwipRect ListView6{100, 500, 10620, 1345};
    // The end x of the divider lines of the service-tag page.
    int Line4_x2 = 12070;
    // The import options block under the tab control.
    TwipRect Frame3{100, 5640, 11100, 1500};
    // The status bar at the bottom, its three panels (1 to 3) and the boxes over them
    // (Picture7(0) over panel 3, Picture7(1) over panel 1, Picture7(2) over panel 2).
    TwipRect StatusBar1{0, 7580, 11600, 420};
    std::array<TwipRect, 3> Picture7{};

    ImportLayout();
};

inline constexpr int kImportMinWidth = 11600;
inline constexpr int kImportMinAlignHeight = 6000;

// The panels of the status bar, 1 to 3 (index 0 unused): the progress, the status text that
// takes what the others leave, the filter letters.
std::array<TwipRect, 4> status_panels(int window_width);

// The status bar docks at the bottom over the window's width, whatever the window's state.
void dock_status_bar(ImportLayout& l);
// The resize rule: the width never below min_width, the tab control and the trees following
// a wider window, then the placement. Nothing happens unless the window is loaded and neither
// minimized nor maximized.
void form_resize(ImportLayout& l, bool loaded, bool normal_state, bool tv2_visible);
// Places the controls for the window's height and width; a height below 6000 changes nothing.
void align(ImportLayout& l);
// What a resize of an option page does (it does not matter which page).
void picture6_resize(ImportLayout& l);
// The tree widths of the data-type choice: one tree over the tab control's width, or two
// side by side.
void choose_tree_widths(ImportLayout& l, bool tv2_shown);

// One horizontal line of the colour band: its height from the top in twips and its colour.
struct BandLine {
    double y;
    int red, green, blue;
};
// The band over the top three tenths of a window of that height, in drawing order (from the
// lowest line up to the top).
std::vector<BandLine> colour_band(int window_height);

// Dragging the window by its background: the grab point's offset and the window's new top-left
// for a cursor position in pixels.
struct DragState {
    int drag_state = 0;
    float drag_dx = 0;
    float drag_dy = 0;
};
void drag_start(DragState& d, int Button, float X, float Y);
// The window's new left and top in twips, or false when this move does not drag.
bool drag_move(const DragState& d, int Button, int cursor_x_px, int cursor_y_px, int& left,
               int& top);
void drag_end(DragState& d);
