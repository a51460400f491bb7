#pragma once

#include <QDir>

#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/paths.h"
#include "shell/shell_commands.h"
#include "shell/shell_state.h"
#include "support/test_env.h"

// A main window over folders of the test's own: documents, application data and the
// program folder all lie in the temporary folder.
class ShellTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        set_folder_roots(sessions->folder_roots, {tmp_path("Documents"), tmp_path("AppData"),
                                                  tmp_path("Common"), tmp_path("Program")});
        register_shell_commands(shell_sessions(*sessions));
        window = new mdi_editor_patrol(shell_sessions(*sessions));
    }
    void TearDown() override {
        delete window;
        ZormTest::TearDown();
    }
    mdi_editor_patrol* window = nullptr;
};
