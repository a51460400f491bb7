// The Tools menu's frequency search and the virtual controls' hand-in: both reach one window,
// which saves its settings as it closes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "app_fixture.h"
#include "rr/search/frequency_search.h"
#include "rr/search_ui/frm_rr_search.h"
#include "rr/search_ui/install_rr_search.h"
#include "shell/menus.h"
#include "support/rr_stand_in.h"
#include "support/test_sessions.h"

namespace {

using RrSearchMenuTest = AppTest;

// Runs the same menu command three times: the first opens the window, the second must return the
// same one, and the third, after a close, must build a new one that starts from the saved
// settings.
TEST_F(RrSearchMenuTest, TheToolsItemOpensOneSearchWindowThatSavesAsItCloses) {
    RrStandIn stand;
    save_setting("rr_base_url", stand.base_url(), "rr");
    save_rr_setting("user", "scanfan");
    save_rr_setting("pass", "s3cret!pw");
    // Far longer than the test runs, so nothing that waits on this delay comes due while the
    // window is checked.
    sessions->rr_search.timings.login_delay = 600000;
    const QString item = QStringLiteral("RadioReference Frequency Search");
    ASSERT_TRUE(run_command(QStringLiteral("mnu_tools1"), item));
    frm_rr_search* w = rr_search_window(sessions->rr_search);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(run_command(QStringLiteral("mnu_tools1"), item));
    EXPECT_EQ(rr_search_window(sessions->rr_search), w);
    // findText gives -1 for an entry that is not in the box, which would clear the choice and fail
    // the checks on the saved text below.
    w->CboState->setCurrentIndex(w->CboState->findText("OH / Ohio"));
    w->close();
    // Qt deletes a closed window through a posted event, and no event loop runs here to deliver
    // it. Without this call the lookup below could still find the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rr_search_window(sessions->rr_search), nullptr);
    // The default "x" differs from the expected text, so a setting that was never written fails
    // here.
    EXPECT_EQ(get_rr_setting("rr_src_state_text", "x"), "OH / Ohio");
    ASSERT_TRUE(run_command(QStringLiteral("mnu_tools1"), item));
    ASSERT_NE(rr_search_window(sessions->rr_search), nullptr);
    EXPECT_EQ(rr_search_window(sessions->rr_search)->CboState->currentText(), "OH / Ohio");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The virtual-control windows' frequency search, as install_program wires it, reaches the
// program's one search window and hands it the frequency.
TEST_F(RrSearchMenuTest, TheVirtualControlsHandTheirFrequencyToTheSearchWindow) {
    RrStandIn stand;
    save_setting("rr_base_url", stand.base_url(), "rr");
    sessions->rr_search.timings.login_delay = 600000;
    sessions->rr_search.timings.search_delay = 600000;
    ASSERT_TRUE(sessions->vc_log.hooks.frequency_search);
    sessions->vc_log.hooks.frequency_search("154.43");
    // With no user and password saved yet, the hook opens no window, and the empty message list
    // checked at the end shows that it does so silently.
    EXPECT_EQ(rr_search_window(sessions->rr_search), nullptr);
    save_rr_setting("user", "scanfan");
    save_rr_setting("pass", "s3cret!pw");
    // The unit is cut off but the digits stay as they came: "154.4300MHz" arrives as "154.4300",
    // trailing zeros included.
    sessions->vc_log.hooks.frequency_search("154.4300MHz");
    frm_rr_search* w = rr_search_window(sessions->rr_search);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text1->text(), "154.4300");
    // The long delays set above keep the timer pending, so it can be seen running before it fires.
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(sessions->rr.client.rr_user_copy, "scanfan");
    EXPECT_TRUE(prompts.messages().isEmpty());
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rr_search_window(sessions->rr_search), nullptr);
}

}  // namespace
