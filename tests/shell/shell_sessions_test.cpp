// The shell's parts live in the ProgramSessions they belong to: a second program keeps its own
// windows, commands and folder roots, and what the shell installs serves the sessions it was
// given.

#include <gtest/gtest.h>

#include "listfiles/list_file_sink.h"
#include "shell/hub.h"
#include "shell/main_sink.h"
#include "shell/menus.h"
#include "shell/paths.h"
#include "shell/windows.h"
#include "support/test_env.h"

// Two programs side by side: sessions comes from the base fixture, other is a second one that
// starts with nothing registered. The tests act on one and check that the other didn't follow.
class ShellSessionsTest : public ZormTest {
  protected:
    ProgramSessions other;
};

TEST_F(ShellSessionsTest, ASecondProgramKeepsItsOwnWindowsAndCommands) {
    int shown = 0, run = 0;
    register_window(sessions->windows, QStringLiteral("frm_first"), {[&](bool) { ++shown; }, {}});
    register_command(sessions->commands, QStringLiteral("mnu_help"), QStringLiteral("Manual"),
                     [&](int) { ++run; });

    EXPECT_FALSE(window_registered(other.windows, QStringLiteral("frm_first")));
    EXPECT_TRUE(registered_windows(other.windows).isEmpty());
    EXPECT_FALSE(run_command(other.commands, other.shell, QStringLiteral("mnu_help"),
                             QStringLiteral("Manual")));
    // This callback adds 10 where the first adds 1, so the final count of 1 tells that frm_first
    // alone was shown; a mix-up of the two programs would leave 10 or 11.
    register_window(other.windows, QStringLiteral("frm_second"), {[&](bool) { shown += 10; }, {}});

    EXPECT_EQ(registered_windows(sessions->windows), QStringList{QStringLiteral("frm_first")});
    EXPECT_FALSE(show_window(sessions->windows, QStringLiteral("frm_second"), false));
    EXPECT_TRUE(show_window(sessions->windows, QStringLiteral("frm_first"), false));
    EXPECT_TRUE(run_command(sessions->commands, sessions->shell, QStringLiteral("mnu_help"),
                            QStringLiteral("Manual")));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(run, 1);
    EXPECT_EQ(other.windows.order, QStringList{QStringLiteral("frm_second")});
}

TEST_F(ShellSessionsTest, TheFoldersComeFromTheRootsOfTheSessionsGiven) {
    other.list.settings.edition_name = QStringLiteral("Edition");
    other.folder_roots.roots = {QStringLiteral("/docs"), QStringLiteral("/app"),
                                QStringLiteral("/common"), QStringLiteral("/program")};
    // Without a sessions argument the roots go to the fixture's own sessions, as the last line of
    // the test confirms. They differ from those of other, so a data folder under /held would show
    // that compute_folders read the wrong program.
    set_folder_roots({QStringLiteral("/held"), {}, {}, {}});
    compute_folders(shell_sessions(other), 7);

    EXPECT_EQ(other.list.settings.data_folder,
              QStringLiteral("/docs/My Scanner Data Files/Edition"));
    EXPECT_EQ(other.shell.work_folder, QStringLiteral("/app/merrow/Edition"));
    EXPECT_EQ(other.shell.session_stamp, 7);
    EXPECT_TRUE(sessions->list.settings.data_folder.isEmpty());
    EXPECT_EQ(sessions->folder_roots.roots.documents, QStringLiteral("/held"));
}

TEST_F(ShellSessionsTest, TheHubAndTheSinkServeTheSessionsTheyWereGiven) {
    install_hub_procedures(shell_sessions(other));
    install_main_sink(shell_sessions(other));
    // Installing for other must leave the hook and the sink of sessions unset.
    EXPECT_FALSE(sessions->list.store.hooks.goto_def);
    EXPECT_EQ(sessions->list.files.sink, nullptr);

    // Both labels start at 4, so a procedure that reached into the wrong program would show up as
    // a -1 in sessions.
    sessions->shell.labels.Label8 = QStringLiteral("4");
    other.shell.labels.Label8 = QStringLiteral("4");
    other.list.store.hooks.goto_def();
    EXPECT_EQ(other.shell.labels.Label8, QStringLiteral("-1"));
    EXPECT_EQ(sessions->shell.labels.Label8, QStringLiteral("4"));

    // Asserted and not just expected, since the next line calls through the pointer.
    ASSERT_NE(other.list.files.sink, nullptr);
    other.list.files.sink->file_chosen(QStringLiteral("/lists/north.hpd"));
    EXPECT_EQ(other.shell.current_file, QStringLiteral("/lists/north.hpd"));
    EXPECT_TRUE(sessions->shell.current_file.isEmpty());
}
