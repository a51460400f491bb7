// The Import and Export commands work on the sessions they are registered with, not on the
// ones the program holds: a list session and shell's state of the test's own are what the
// export reads and where the chosen file is noted.

#include "shell/menus.h"
#include "shell/shell_state.h"
#include "transfer_fixture.h"
#include "transfer_ui/transfer_menus.h"

namespace {

class TransferOwnSessionsTest : public FormatsTest {
  protected:
    void SetUp() override {
        FormatsTest::SetUp();
        own_list.settings = list_settings();
        register_transfer_commands({own_list, own_shell, sessions->grid_headers, sessions->settings,
                                    own_mapper, sessions->grid, editor_sessions(*sessions)});
    }
    void TearDown() override {
        clear_commands();
        FormatsTest::TearDown();
    }

    ListSession own_list;
    ShellState own_shell;
    CsvMapperSlot own_mapper;
};

TEST_F(TransferOwnSessionsTest, FavDataExportsTheGivenListsAndNotesTheFileInTheGivenShell) {
    FavListEntry& mine = *own_list.lists.edit_fav(2);
    mine.in_use = true;
    mine.quick_key = "3";
    mine.list_name = "Mine";
    mine.number_tag = "None";
    mine.path = "/data/mine.hpd";
    FavListEntry& held = *list_tables().edit_fav(1);
    held.in_use = true;
    held.list_name = "Held";

    const QString path = tmp_path("fav.csv");
    prompts.answer_file(path);
    ASSERT_TRUE(run_command("mnu_exp", "Fav data", 0));
    EXPECT_EQ(read_bytes(path),
              "[Zorm CSV FILE]\r\n"
              "[FQK] 3  ,Mine,Numtag: None,/data/mine.hpd\r\n");
    EXPECT_EQ(own_shell.current_file, path);
    EXPECT_EQ(shell().current_file, "");

    // "To CSV" asks about the given shell's selection: a system selected there, but none in
    // the given list settings, is refused though the held ones name one.
    own_shell.labels.Label16 = "SYSTEM";
    own_list.settings.current_system = 0;
    shell().labels.Label16 = "SYSTEM";
    list_settings().current_system = 1;
    prompts.clear();
    ASSERT_TRUE(run_command("mnu_exp", "To CSV", 1));
    EXPECT_EQ(prompts.messages(), QStringList{"Please click on a group or a system first."});
    EXPECT_EQ(own_shell.current_file, path);
}

}  // namespace
