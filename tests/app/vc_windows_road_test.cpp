// The virtual-control windows as the user reaches them: the Scanner menu, the toolbar and the
// start-up option, and quitting the program with one open.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>

#include "app_fixture.h"
#include "core/settings_store.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"
#include "vc/log_ui/install_vc_log.h"

namespace {

using VcWindowsRoadTest = AppTest;

TEST_F(VcWindowsRoadTest, MenuToolbarAndStartUpOpenTheWindowsAndQuittingClosesThem) {
    ASSERT_TRUE(run_command("mnu_scanner_misc", "Virtual Control SDS series"));
    ASSERT_NE(loaded_sds_window(), nullptr);
    EXPECT_TRUE(loaded_sds_window()->isVisible());
    unload_window("frm_sds100");
    ASSERT_EQ(loaded_sds_window(), nullptr);
    ASSERT_TRUE(run_command("toolbar", "SDS"));
    ASSERT_NE(loaded_sds_window(), nullptr);

    ASSERT_TRUE(run_command("toolbar", "BCD"));
    ASSERT_NE(loaded_vc536_window(), nullptr);
    unload_window("frm_vc536");
    list_settings().options[Option::AutoOpenVirtualControl] = QStringLiteral("1");
    run_auto_virtual_control();
    ASSERT_NE(loaded_vc536_window(), nullptr);

    loaded_sds_window()->Combo5->setCurrentIndex(4);
    loaded_sds_window()->window_log().table.add_log_line("LOG,154.4300MHz,,Fire");
    ASSERT_TRUE(MDIForm_QueryUnload());
    EXPECT_EQ(loaded_sds_window(), nullptr);
    EXPECT_EQ(loaded_vc536_window(), nullptr);
    EXPECT_EQ(get_setting("VC_options19", "x", "vc_sds"), "4");
    EXPECT_TRUE(read_bytes(QDir(shell().work_folder).filePath("loggridsds.ini"))
                    .startsWith("\"LOG\",\"154.4300MHz\""));
    EXPECT_TRUE(QFile::exists(QDir(shell().work_folder).filePath("loggrid.ini")));
}

}  // namespace
