// The virtual-control windows as the user reaches them: the Scanner menu, the toolbar and the
// start-up option, and quitting the program with one open.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <functional>

#include "app_fixture.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "support/test_sessions.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"
#include "vc/log_ui/install_vc_log.h"
#include "vc/log_ui/vc_reply_panel.h"
#include "vc/log_ui/vc_window.h"

namespace {

using VcWindowsRoadTest = AppTest;

TEST_F(VcWindowsRoadTest, MenuToolbarAndStartUpOpenTheWindowsAndQuittingClosesThem) {
    ASSERT_TRUE(run_command("mnu_scanner_misc", "Virtual Control SDS series"));
    ASSERT_NE(sessions->vc_windows.sds.data(), nullptr);
    EXPECT_TRUE(sessions->vc_windows.sds.data()->isVisible());
    // The window is unloaded and its pointer checked for null, so that the next command must open
    // a window anew rather than find the old one.
    unload_window("frm_sds100");
    ASSERT_EQ(sessions->vc_windows.sds.data(), nullptr);
    ASSERT_TRUE(run_command("toolbar", "SDS"));
    ASSERT_NE(sessions->vc_windows.sds.data(), nullptr);

    ASSERT_TRUE(run_command("toolbar", "BCD"));
    ASSERT_NE(sessions->vc_windows.vc536.data(), nullptr);
    // Closed before the start-up step, so that only the option can account for the window being
    // there again.
    unload_window("frm_vc536");
    list_settings().options[Option::AutoOpenVirtualControl] = QStringLiteral("1");
    run_auto_virtual_control(shell_sessions(*sessions));
    ASSERT_NE(sessions->vc_windows.vc536.data(), nullptr);

    // Leaves a choice and a log line behind, which quitting has to store: entry 4 must turn up in
    // the settings and the line in the log grid's file.
    sessions->vc_windows.sds.data()->Combo5->setCurrentIndex(4);
    sessions->vc_windows.sds.data()->window_log().table.add_log_line("LOG,154.4300MHz,,Fire");
    // True means that quitting may go on; by then both windows must be gone.
    ASSERT_TRUE(MDIForm_QueryUnload(shell_sessions(*sessions)));
    EXPECT_EQ(sessions->vc_windows.sds.data(), nullptr);
    EXPECT_EQ(sessions->vc_windows.vc536.data(), nullptr);
    EXPECT_EQ(get_setting("VC_options19", "x", "vc_sds"), "4");
    // The logged line is split at its commas and each field is written in quotes, so
    // LOG,154.4300MHz begins the file as "LOG","154.4300MHz".
    EXPECT_TRUE(read_bytes(QDir(shell().work_folder).filePath("loggridsds.ini"))
                    .startsWith("\"LOG\",\"154.4300MHz\""));
    EXPECT_TRUE(QFile::exists(QDir(shell().work_folder).filePath("loggrid.ini")));
}

// The boxes a user sees in the windows opened from the Scanner menu.
QStringList visible_captions(QWidget* w) {
    QStringList captions;
    for (QWidget* child : w->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the child would show if w did, so a box inside a hidden frame
        // is left out even when the box itself was not hidden.
        if (!child->isVisibleTo(w)) continue;
        if (auto* box = qobject_cast<QAbstractButton*>(child)) captions << box->text();
        if (auto* group = qobject_cast<QGroupBox*>(child)) captions << group->title();
    }
    return captions;
}

// The windows' diagnostics (the replies as they arrive, the "debug" logs) are a developer's:
// a user does not see them, a developer who asks for them in the settings file does.
TEST_F(VcWindowsRoadTest, TheDiagnosticsFrameIsShownOnlyWhereTheSettingsAskForIt) {
    const struct {
        const char* caption;
        const char* name;
        // Read after the window has been opened, since each round creates a new one and an earlier
        // pointer would be stale.
        std::function<VcWindow*()> loaded;
    } windows[] = {
        {"Virtual Control SDS series", "frm_sds100",
         [this] { return sessions->vc_windows.sds.data(); }},
        {"Virtual Control BCDx36HP", "frm_vc536",
         [this] { return sessions->vc_windows.vc536.data(); }},
    };
    // Both settings are tried in one run; the value is saved before the windows open, and each
    // window is unloaded again, so the next round builds it under the new setting.
    for (const bool asked : {false, true}) {
        save_setting("diagnostics", asked ? "1" : "0", "vc");
        for (const auto& w : windows) {
            SCOPED_TRACE(std::string(w.caption) + (asked ? ", asked" : ", not asked"));
            QAction* open = window->menu_action("mnu_scanner_misc", w.caption);
            ASSERT_NE(open, nullptr);
            open->trigger();
            VcWindow* vc = w.loaded();
            ASSERT_NE(vc, nullptr);
            ASSERT_TRUE(vc->isVisible());
            EXPECT_EQ(vc->Frame1->isVisible(), asked);
            // The check box sits inside the frame and must appear and vanish with it.
            EXPECT_EQ(vc->Frame1->Check4->isVisible(), asked);
            // The title is the same in both rounds, as it can be read from a hidden frame too.
            EXPECT_EQ(vc->Frame1->title(), "Communication:");
            const QStringList captions = visible_captions(vc);
            // Looks at every visible button and group box in the window, so a debug box placed
            // outside Frame1 would be noticed as well.
            EXPECT_EQ(captions.contains("debug"), asked) << captions.join(" | ").toStdString();
            EXPECT_FALSE(captions.contains("communicatie frame:"));
            unload_window(QString::fromLatin1(w.name));
        }
    }
}

}  // namespace
