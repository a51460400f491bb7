/*
 * Computes the positions of the import window's controls from its size, and also its background
 * colour band and its dragging. A resize goes through form_resize, which sets the widths, and then
 * align, which sets heights and places what depends on them. align reads the status bar's top, so
 * dock_status_bar has to run before it when the window's height has changed.
 */
#include "rr/import/import_layout.h"

#include <cmath>

namespace {

constexpr int kStatusBarHeight = 420;
constexpr int kProgressPanelWidth = 2500;
constexpr int kLettersPanelWidth = 2600;
constexpr int kPicture7Height = 300;

// A size that a control refuses (below zero) leaves the control as it was.
void set_size(int& field, int value) {
    if (value >= 0) field = value;
}

}  // namespace

ImportLayout::ImportLayout() {
    for (TwipRect& p : Picture6) p = {100, 500, SSTab1.width - 200, TV1.height};
    // At the initial width of 11600 the panels start at 0, 2500 and 9000 and are 2500, 6500 and
    // 2600 wide, so Picture7[0] starts at 9060 and is 2540 wide.
    const auto panels = status_panels(width);
    Picture7[0] = {panels[3].left + 60, StatusBar1.top + 60, panels[3].width - 60, kPicture7Height};
    Picture7[1] = {panels[1].left + 60, StatusBar1.top + 60, panels[1].width - 60, kPicture7Height};
    Picture7[2] = {panels[2].left + 60, StatusBar1.top + 60, panels[2].width - 60, kPicture7Height};
}

std::array<TwipRect, 4> status_panels(int window_width) {
    std::array<TwipRect, 4> p{};
    p[1] = {0, 0, kProgressPanelWidth, kStatusBarHeight};
    const int middle = window_width - kProgressPanelWidth - kLettersPanelWidth;
    // In a window narrower than 5100 the middle panel shrinks to nothing and the third keeps its
    // width, running past the window's edge.
    p[2] = {kProgressPanelWidth, 0, middle > 0 ? middle : 0, kStatusBarHeight};
    p[3] = {p[2].left + p[2].width, 0, kLettersPanelWidth, kStatusBarHeight};
    return p;
}

void dock_status_bar(ImportLayout& l) {
    l.StatusBar1 = {0, l.height - kStatusBarHeight, l.width, kStatusBarHeight};
}

void form_resize(ImportLayout& l, bool loaded, bool normal_state, bool tv2_visible) {
    if (!loaded || !normal_state) return;
    if (l.width < l.min_width) l.width = l.min_width;
    if (l.width > kImportMinWidth) {
        l.SSTab1.width = l.width - 330;
        set_size(l.ListView6.width, l.Picture6[5].width - 200);
        if (tv2_visible) {
            l.TV1.width = (l.SSTab1.width - 200) / 2;
            l.tv2.width = l.TV1.width;
            l.tv2.left = l.TV1.left + l.TV1.width + 50;
            l.Picture5[1].left = l.tv2.left;
        } else {
            l.TV1.width = l.SSTab1.width - 200;
        }
    }
    // Runs after the widths are set, because align sizes the option pages from the tab control's
    // width.
    align(l);
}

void align(ImportLayout& l) {
    if (l.height < kImportMinAlignHeight) return;
    // The height check above keeps this positive. A height of 8000 gives 3040 here, 5640 for the
    // top of Frame3 and 2045 for the trees.
    l.SSTab1.height = l.height - 4960;
    l.Frame3.top = l.SSTab1.top + l.SSTab1.height;
    set_size(l.TV1.height, l.SSTab1.height - 995);
    l.tv2.height = l.TV1.height;
    set_size(l.Frame3.width, l.width - 500);
    // Below a height of 7300 this is negative, and the list keeps its last height.
    set_size(l.ListView7.height, l.height - 7300);
    l.Picture5[0].top = l.SSTab1.height - 495;
    l.Picture5[1].top = l.Picture5[0].top;
    // Each page that changes size raises its resize event.
    bool resized = false;
    for (TwipRect& p : l.Picture6) {
        const TwipRect before = p;
        p.height = l.TV1.height;
        set_size(p.width, l.SSTab1.width - 200);
        resized = resized || !(p == before);
    }
    // Called once, after the loop, because it reads the sizes of pages 3 and 5, which must both be
    // final.
    if (resized) picture6_resize(l);
    const auto panels = status_panels(l.width);
    const int over[3] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        const TwipRect& panel = panels[size_t(over[i])];
        l.Picture7[size_t(i)].left = panel.left + 60;
        l.Picture7[size_t(i)].top = l.StatusBar1.top + 60;
        // A middle panel narrower than 60 gives a negative width, so its box keeps the old one.
        set_size(l.Picture7[size_t(i)].width, panel.width - 60);
    }
}

void picture6_resize(ImportLayout& l) {
    l.Line4_x2 = l.Picture6[3].width + 1000;
    set_size(l.ListView6.width, l.Picture6[5].width - 450);
    set_size(l.ListView6.height, l.Picture6[5].height - 700);
}

void choose_tree_widths(ImportLayout& l, bool tv2_shown) {
    if (!tv2_shown) {
        l.TV1.width = l.SSTab1.width - 100;
        return;
    }
    // The two trees share the width with a gap of 50: a tab control of 11270 gives 5535 each, with
    // tv2 starting at 5685.
    l.TV1.width = (l.SSTab1.width - 200) / 2;
    l.tv2.width = l.TV1.width;
    l.tv2.left = l.TV1.left + l.TV1.width + 50;
    l.Picture5[1].left = l.tv2.left;
}

std::vector<BandLine> colour_band(int window_height) {
    std::vector<BandLine> out;
    // Also keeps the division by the height below from dividing by zero.
    if (window_height <= 0) return out;
    const double h = window_height;
    const double start[3] = {255, 255, 255};
    const double end[3] = {128, 255, 255};
    double step[3], value[3];
    for (int c = 0; c < 3; ++c) {
        // The step is spread over the whole height but only three tenths are drawn, so red falls
        // from 255 to about 217 at the top, not to 128. Green and blue have a step of 0.
        step[c] = (end[c] - start[c]) / h;
        value[c] = start[c];
    }
    out.reserve(size_t(0.3 * h) + 1);
    for (double y = 0.3 * h; y >= 0; y -= 1) {
        for (int c = 0; c < 3; ++c) value[c] += step[c];
        // Halves go to the even neighbour.
        out.push_back({y, int(std::nearbyint(value[0])), int(std::nearbyint(value[1])),
                       int(std::nearbyint(value[2]))});
    }
    return out;
}

void drag_start(DragState& d, int Button, float X, float Y) {
    if (Button != 1) return;
    d.drag_state = 1;
    d.drag_dx = X + 120;
    d.drag_dy = Y + 500;
}

bool drag_move(const DragState& d, int Button, int cursor_x_px, int cursor_y_px, int& left,
               int& top) {
    // Without a drag_start before it a move does nothing, and left and top stay untouched.
    if (Button != 1 || d.drag_state != 1) return false;
    // One pixel is 15 twips. A grab at X 380, Y 700 stores offsets 500 and 1200; a cursor at pixel
    // 100, 200 then puts the window at left 1000, top 1800.
    top = int(std::lround(cursor_y_px * 15.0 - d.drag_dy));
    left = int(std::lround(cursor_x_px * 15.0 - d.drag_dx));
    return true;
}

void drag_end(DragState& d) {
    // The offsets may stay, as the next drag_start overwrites them.
    d.drag_state = 0;
}
