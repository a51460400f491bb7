/*
 * Checks the link between each of the two windows and its mini view. A window makes its view
 * hidden, passes on names and the busy marker when a reply changes the state, shows the view when
 * minimised and destroys it on close. The test plays the reply handling by emitting its signals
 * and moves the log's time with advance().
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <memory>

#include "core/settings_store.h"
#include "platform/settings_backend.h"
#include "support/test_env.h"
#include "vc/link/reply_handling.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"
#include "vc/log_ui/mini_view.h"
#include "vocabulary/service_types.h"

namespace {

QString raw_minivc(const QString& name) {
    return settings_backend::read_value(settings_key_path(kMiniViewSection), name);
}

// The windows load their view hidden, feed it, show it when minimised and unload it on close.
class MiniViewWiringTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        fill_service_types();
    }

    // The same steps serve both window types; the caller gives the view's object name and the
    // policy that names its settings.
    template <typename Window>
    void check(const char* view_name, const MiniViewPolicy& policy) {
        SCOPED_TRACE(view_name);
        auto w = std::make_unique<Window>(VcWindowSessions{
            sessions->vc_log, sessions->list.settings, sessions->shell, sessions->settings});
        // The QPointer turns null when the view is destroyed, which is how the end of this check
        // sees the unload.
        QPointer<MiniView> v = mini_view_of(*w);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->objectName(), view_name);
        EXPECT_FALSE(v->isVisible());

        std::array<QByteArray, 3>& lines = w->state().model == VcModel::Sds
                                               ? w->state().sds.mini_view_lines
                                               : w->state().bcd.mini_view_lines;
        // The names are Latin-1 bytes as a scanner sends them: 0xE9 has to come out as the letter
        // U+00E9.
        lines = {"Sys", "Dept", "Chan\xe9"};
        w->state().busy = true;
        Q_EMIT w->reply_handling().state_changed(1);
        EXPECT_EQ(v->Label1[3]->text(), QStringLiteral("Chan\u00e9"));
        EXPECT_FALSE(v->Label2->isHidden());
        w->state().busy = false;
        Q_EMIT w->reply_handling().state_changed(2);
        EXPECT_TRUE(v->Label2->isHidden());

        // A reception the logger ends: the marker goes with the window's 250 ms after the
        // scanner fell silent, not at the silent reply.
        w->state().busy = true;
        Q_EMIT w->reply_handling().activity_reported(true);
        Q_EMIT w->reply_handling().state_changed(3);
        Q_EMIT w->reply_handling().activity_reported(false);
        Q_EMIT w->reply_handling().state_changed(4);
        EXPECT_FALSE(v->Label2->isHidden());
        // These 250 ms let the logger end the reception and clear busy; no reply follows, so it is
        // the view's own tick that removes the marker.
        w->window_log().advance(250);
        ASSERT_FALSE(w->state().busy);
        v->Timer2_Timer();
        EXPECT_TRUE(v->Label2->isHidden());

        // Minimising shows the view at once, unless "Show Mini View when minimized" is clear.
        w->Check15 = new QCheckBox(w.get());
        w->show();
        w->showMinimized();
        EXPECT_FALSE(v->isVisible());
        w->showNormal();
        w->Check15->setChecked(true);
        w->showMinimized();
        EXPECT_TRUE(v->isVisible());
        v->Label4_Click();
        EXPECT_FALSE(w->isMinimized());

        v->mini_mode = "2";
        w->close();
        EXPECT_FALSE(v);
        EXPECT_EQ(mini_view_of(*w), nullptr);
        EXPECT_EQ(raw_minivc(policy.mode_name), "2x");
    }
};

TEST_F(MiniViewWiringTest, EachWindowOwnsItsView) {
    check<frm_sds100>("frm_status", MiniViewPolicy::sds());
    check<frm_vc536>("frm_Form1", MiniViewPolicy::bcd());
}

}  // namespace
