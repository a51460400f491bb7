// The Tools menu's frequency search: it opens one window, which saves its settings as it
// closes.

#include <gtest/gtest.h>

#include <QComboBox>

#include "app_fixture.h"
#include "core_ui/program_settings.h"
#include "rr/search/frequency_search.h"
#include "rr/search_ui/frm_rr_search.h"
#include "rr/search_ui/install_rr_search.h"
#include "shell/menus.h"
#include "support/rr_stand_in.h"

namespace {

using RrSearchMenuTest = AppTest;

TEST_F(RrSearchMenuTest, TheToolsItemOpensOneSearchWindowThatSavesAsItCloses) {
    RrStandIn stand;
    save_setting("rr_base_url", stand.base_url(), "rr");
    save_rr_setting("user", "scanfan");
    save_rr_setting("pass", "s3cret!pw");
    rr_search_timings().login_delay = 600000;
    const QString item = QStringLiteral("RadioReference Frequency Search");
    ASSERT_TRUE(run_command(QStringLiteral("mnu_tools1"), item));
    frm_rr_search* w = rr_search_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(run_command(QStringLiteral("mnu_tools1"), item));
    EXPECT_EQ(rr_search_window(), w);
    w->CboState->setCurrentIndex(w->CboState->findText("OH / Ohio"));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rr_search_window(), nullptr);
    EXPECT_EQ(get_rr_setting("rr_src_state_text", "x"), "OH / Ohio");
    ASSERT_TRUE(run_command(QStringLiteral("mnu_tools1"), item));
    ASSERT_NE(rr_search_window(), nullptr);
    EXPECT_EQ(rr_search_window()->CboState->currentText(), "OH / Ohio");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
