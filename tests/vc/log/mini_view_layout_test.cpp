/*
 * Checks what the mini view keeps between runs and how it looks. Position, mode and auto-hide flag
 * are saved and read back, with a default for a value that is missing or unusable. The mode then
 * picks the size, and a double click swaps the two modes that have a layout. Whether the view
 * shows at all follows from the minimised, auto-hide and busy flags.
 */
#include "vc/log/mini_view_layout.h"

#include <gtest/gtest.h>

#include "platform/settings_backend.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

const QSize kScreen(15360, 11520);

// Reads the stored text without going through settings_store, so the x that ends each saved value
// can be seen.
QString raw(const QString& name) {
    return settings_backend::read_value(settings_key_path(kMiniViewSection), name);
}

class MiniViewSettingsTest : public ZormTest {};

TEST_F(MiniViewSettingsTest, FirstUseOpensAtTheBottomRightWithTheBlockLayout) {
    struct Case {
        const MiniViewPolicy& policy;
        int left, top;
    };
    // The left edge is the screen width less the block's width: 15360 - 3405 = 11955 for SDS,
    // 15360 - 2250 = 13110 for BCD. Below the block 600 and 525 units stay free.
    for (const Case& c :
         {Case{MiniViewPolicy::sds(), 11955, 9735}, Case{MiniViewPolicy::bcd(), 13110, 9690}}) {
        SCOPED_TRACE(c.policy.mode_name.toStdString());
        const MiniViewSettings s = restore_mini_view(c.policy, kScreen, settings_store());
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.top, c.top);
        EXPECT_EQ(s.mode, "1");
        EXPECT_FALSE(s.auto_hide);
    }
}

TEST(MiniViewEdge, StoredEdgeInsideTheScreenOrHundred) {
    struct Case {
        const char* stored;
        int expected;
    };
    // An edge must lie above 0 and below the screen size less 250; others fall back to 100. Text
    // is read as far as it is a number, so 12abc gives 12, and a fraction is rounded, 1.5 to 2.
    const Case cases[] = {
        {"5000", 5000},       {"0", 100}, {"-20", 100}, {"15110", 100},  // 15360 - 250
        {"15109", 15109},     {"", 100},  {"abc", 100}, {"12abc", 12},  {"1E3", 1000},
        {"99999999999", 100}, {"1.5", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(mini_view_edge(QString::fromLatin1(c.stored), 15360), c.expected);
    }
}

TEST_F(MiniViewSettingsTest, ModeAndAutoHideAreReadIntoTheirOwnValues) {
    struct Case {
        const char* mode;  // nullptr: not stored
        const char* ah;
        const char* expected_mode;
        bool expected_ah;
    };
    // A mode is taken as stored, even 7, which has no layout; empty or missing text means 1.
    // Auto-hide is on for the exact text True only, so true and 0 leave it off.
    const Case cases[] = {
        {"2", "True", "2", true}, {"1", "False", "1", false},   {"", "True", "1", true},
        {"7", "0", "7", false},   {nullptr, "True", "1", true}, {"2", "true", "2", false},
    };
    const MiniViewPolicy& p = MiniViewPolicy::sds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode ? c.mode : "(none)") + "/" + c.ah);
        // Settings outlast a pass of the loop, so without this the nullptr case would read the
        // mode of the case before it.
        settings_backend::remove_value(settings_key_path(kMiniViewSection), p.mode_name);
        if (c.mode) save_setting(p.mode_name, QString::fromLatin1(c.mode), kMiniViewSection);
        save_setting(p.auto_hide_name, QString::fromLatin1(c.ah), kMiniViewSection);
        const MiniViewSettings s = restore_mini_view(p, kScreen, settings_store());
        EXPECT_EQ(s.mode, c.expected_mode);
        EXPECT_EQ(s.auto_hide, c.expected_ah);
    }
}

TEST_F(MiniViewSettingsTest, CloseWritesEveryValueAndLoadReadsItBack) {
    for (const MiniViewPolicy* p : {&MiniViewPolicy::sds(), &MiniViewPolicy::bcd()}) {
        SCOPED_TRACE(p->mode_name.toStdString());
        MiniViewSettings s;
        s.left = 4321;
        s.top = 1234;
        s.mode = "2";
        s.auto_hide = true;
        save_mini_view(*p, s, settings_store());
        EXPECT_EQ(raw(p->left_name), "4321x");
        EXPECT_EQ(raw(p->top_name), "1234x");
        EXPECT_EQ(raw(p->mode_name), "2x");
        EXPECT_EQ(raw(p->auto_hide_name), "Truex");
        const MiniViewSettings back = restore_mini_view(*p, kScreen, settings_store());
        EXPECT_EQ(back.left, 4321);
        EXPECT_EQ(back.top, 1234);
        EXPECT_EQ(back.mode, "2");
        EXPECT_TRUE(back.auto_hide);

        s.auto_hide = false;
        save_mini_view(*p, s, settings_store());
        EXPECT_EQ(raw(p->auto_hide_name), "Falsex");
    }
}

TEST(MiniViewLayout, ModesGiveTheirSizeAndPicture) {
    struct Case {
        const MiniViewPolicy& policy;
        const char* mode;
        std::optional<QSize> size;
        bool block_shown;
    };
    // Modes are matched as exact text: a leading blank, an empty string or True gives no layout at
    // all, not a default one. The strip of mode 2 has the same size for both policies.
    const Case cases[] = {
        {MiniViewPolicy::sds(), "1", QSize(3405, 1185), true},
        {MiniViewPolicy::bcd(), "1", QSize(2250, 1305), true},
        {MiniViewPolicy::sds(), "2", QSize(4500, 195), false},
        {MiniViewPolicy::bcd(), "2", QSize(4500, 195), false},
        {MiniViewPolicy::sds(), "True", std::nullopt, true},
        {MiniViewPolicy::bcd(), "", std::nullopt, true},
        {MiniViewPolicy::sds(), " 1", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.policy.mode_name.toStdString());
        const std::optional<MiniLayout> l = mini_layout(c.policy, QString::fromLatin1(c.mode));
        ASSERT_EQ(l.has_value(), c.size.has_value());
        if (!l) continue;
        EXPECT_EQ(l->size, *c.size);
        EXPECT_EQ(l->block_shown, c.block_shown);
    }
    // The SDS block holds its lines and its close glyph.
    const MiniViewPolicy& sds = MiniViewPolicy::sds();
    EXPECT_GE(sds.block.width(), sds.line_width);
    EXPECT_GE(sds.block.width(), sds.close_left + 150);
}

TEST(MiniViewLayout, DoubleClickSwitchesBlockAndStripOnly) {
    // Modes 1 and 2 swap; the other texts give no new mode, and 12 shows that a matching first
    // digit is not enough.
    EXPECT_EQ(toggled_mini_mode("1"), "2");
    EXPECT_EQ(toggled_mini_mode("2"), "1");
    for (const char* other : {"", "0", "3", "True", "False", "12"})
        EXPECT_EQ(toggled_mini_mode(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST(MiniViewLayout, VisibilityTable) {
    struct Case {
        bool minimised, auto_hide, busy;
        MiniVisibility expected;
    };
    using V = MiniVisibility;
    // All eight combinations. A window that is not minimised hides the view; a minimised one shows
    // it, except when auto-hide is on and nothing is busy.
    const Case cases[] = {
        {false, false, false, V::Hide}, {false, false, true, V::Hide},
        {false, true, false, V::Hide},  {false, true, true, V::Hide},
        {true, false, false, V::Show},  {true, false, true, V::Show},
        {true, true, false, V::Hide},   {true, true, true, V::Show},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.minimised << c.auto_hide << c.busy);
        EXPECT_EQ(mini_view_visibility(c.minimised, c.auto_hide, c.busy), c.expected);
    }
}

}  // namespace
