#pragma once
// Where the virtual-control windows put their tab strip, pages and display panels when the
// window changes size or the user picks an alignment, in twips. Kept apart from the widgets so
// the rules hold without a screen.

#include <optional>

// The resize step: the tab strip and page widths once the window is wider than 300 twips, the
// page height once it is higher than page_height_from, and whether the alignment is applied.
struct VcResizeRule {
    int page_height_from;    // SDS 7400, BCD 5600
    int page_height_offset;  // SDS 7300, BCD 5500
    static VcResizeRule sds() { return {7400, 7300}; }
    static VcResizeRule bcd() { return {5600, 5500}; }
};
struct VcResize {
    std::optional<int> tab_width;
    std::optional<int> page_width;
    std::optional<int> page_height;
    bool align = false;
};
VcResize vc_resize(const VcResizeRule& rule, int width, int height);

// What a page's new size does to the log grid and the option and recorder panels.
struct VcPageResize {
    std::optional<int> grid_width;
    std::optional<int> grid_height;
    std::optional<int> panel_width;
};
VcPageResize vc_page_resize(int page_width, int page_height);

// The left edges of the display, the key panel, the port strip and the plain display after
// alignview; nothing when centring finds no room and nothing moves.
struct VcAlignPlaces {
    int display_left;
    int keys_left;
    int strip_left;
    int plain_left;
};
inline constexpr int kDisplayDesignWidth = 9855;
inline constexpr int kKeyPanelDesignWidth = 3795;
std::optional<VcAlignPlaces> alignview_places(int alignment, int window_width,
                                              int display_width = kDisplayDesignWidth,
                                              int keys_width = kKeyPanelDesignWidth);
