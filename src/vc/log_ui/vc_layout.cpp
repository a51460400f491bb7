/*
 * Turns window and page sizes in twips into widget sizes and left edges; an optional left empty
 * gives the caller no new value for that measure.
 */
#include "vc/log_ui/vc_layout.h"

VcResize vc_resize(const VcResizeRule& rule, int width, int height) {
    VcResize r;
    if (width > 300) {
        r.tab_width = width - 300;
        r.page_width = width - 150;
        if (height > rule.page_height_from) r.page_height = height - rule.page_height_offset;
    }
    r.align = width > 13000;
    return r;
}

VcPageResize vc_page_resize(int page_width, int page_height) {
    VcPageResize r;
    if (page_width > 250) r.grid_width = page_width - 250;
    if (page_height > 500) r.grid_height = page_height - 500;
    if (page_width > 180) r.panel_width = page_width - 280;
    return r;
}

std::optional<VcAlignPlaces> alignview_places(int alignment, int window_width, int display_width,
                                              int keys_width) {
    if (alignment != 1) return VcAlignPlaces{60, 9960, 60, 60};
    // With the design widths a window of 14000 leaves 14000 - 9855 - 3795 = 350, so the display
    // starts at 175 and the keys at 10075.
    const int left = (window_width - display_width - keys_width) / 2;
    if (left < 1) return std::nullopt;
    return VcAlignPlaces{left, left + 9900, left, left};
}
