/*
 * Checks the layout arithmetic of the windows on plain numbers in twips, without a widget. One
 * step sizes the tab strip and pages from the window, the next sizes grid and panels from the
 * page, and the last places the display and keys. An empty optional means that the size is left
 * alone.
 */
#include "vc/log_ui/vc_layout.h"

#include <gtest/gtest.h>

namespace {

struct ResizeCase {
    const char* name;
    bool sds;
    int width, height;
    std::optional<int> tab_width, page_width, page_height;
    bool align;
};

TEST(VcLayout, ResizeStepSizesTheTabStripAndPages) {
    const ResizeCase cases[] = {
        {"sds 10000 x 7000", true, 10000, 7000, 9700, 9850, std::nullopt, false},
        {"sds 12000 x 9000", true, 12000, 9000, 11700, 11850, 1700, false},
        {"sds height 7400 exactly", true, 12000, 7400, 11700, 11850, std::nullopt, false},
        {"sds 300 wide skips heights too", true, 300, 9000, std::nullopt, std::nullopt,
         std::nullopt, false},
        {"bcd 15650 x 9000 aligns", false, 15650, 9000, 15350, 15500, 3500, true},
        {"bcd height 5600 exactly", false, 13000, 5600, 12700, 12850, std::nullopt, false},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const VcResize r =
            vc_resize(c.sds ? VcResizeRule::sds() : VcResizeRule::bcd(), c.width, c.height);
        EXPECT_EQ(r.tab_width, c.tab_width);
        EXPECT_EQ(r.page_width, c.page_width);
        EXPECT_EQ(r.page_height, c.page_height);
        EXPECT_EQ(r.align, c.align);
    }
}

TEST(VcLayout, PageResizeSizesTheGridAndPanels) {
    // Grid and panel are the page width less 250 and 280; the grid height is the page height less
    // 500, so 400 and 500 set none.
    const VcPageResize narrow = vc_page_resize(9850, 400);
    EXPECT_EQ(narrow.grid_width, 9600);
    EXPECT_EQ(narrow.grid_height, std::nullopt);
    EXPECT_EQ(narrow.panel_width, 9570);
    const VcPageResize tall = vc_page_resize(11850, 1700);
    EXPECT_EQ(tall.grid_width, 11600);
    EXPECT_EQ(tall.grid_height, 1200);
    EXPECT_EQ(tall.panel_width, 11570);
    const VcPageResize tiny = vc_page_resize(180, 500);
    EXPECT_EQ(tiny.grid_width, std::nullopt);
    EXPECT_EQ(tiny.grid_height, std::nullopt);
    EXPECT_EQ(tiny.panel_width, std::nullopt);
}

TEST(VcLayout, AlignviewCentresOnlyWhereThereIsRoom) {
    // The left edge is half of the width beyond 13650: (15650 - 13650) / 2 = 1000. At 13651 the
    // half rounds down to 0 and nothing moves; 13652 gives 1. The keys stand 9900 right of the
    // display.
    const auto centre = alignview_places(1, 15650);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->display_left, 1000);
    EXPECT_EQ(centre->keys_left, 10900);
    EXPECT_EQ(centre->strip_left, 1000);
    EXPECT_EQ(centre->plain_left, 1000);
    EXPECT_FALSE(alignview_places(1, 13400)) << "no room: nothing moves";
    EXPECT_FALSE(alignview_places(1, 13651));
    EXPECT_TRUE(alignview_places(1, 13652));
    for (int width : {5000, 13400, 20000}) {
        const auto left = alignview_places(0, width);
        ASSERT_TRUE(left);
        EXPECT_EQ(left->display_left, 60);
        EXPECT_EQ(left->keys_left, 9960);
        EXPECT_EQ(left->strip_left, 60);
    }
}

}  // namespace
