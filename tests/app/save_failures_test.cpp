// A save that cannot write a department's channels says so and writes nothing: the list file
// keeps what it held, and the edit stays in the grid.

#include <gtest/gtest.h>

#include <QDir>

#include "app_fixture.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"

namespace {

using SaveFailuresTest = AppTest;

TEST_F(SaveFailuresTest, ChannelsThatCannotBeWrittenFailTheSaveThatNeedsThem) {
    const QString path = open_fixture_list();
    const QByteArray original = read_bytes(path);
    click("GRP-999-001-000");
    type_in_cell(conv_view(), 2, 2, "Fire Talk");
    // The session folder is gone (emptied by another program, or a full disk).
    ASSERT_TRUE(QDir(list_settings().temp_folder).removeRecursively());

    EXPECT_FALSE(file_save_list(document()));
    EXPECT_EQ(prompts.messages().value(0),
              "Error, the channels of department \"Dispatch\" could not be written to: " +
                  group_file_path(1, 0, list_settings().temp_folder));
    EXPECT_EQ(read_bytes(path), original);
    EXPECT_EQ(conv().TextMatrix(2, 2), "Fire Talk");
    EXPECT_EQ(list_settings().unsaved_changes, 1);

    // Another department shown in its place: the commit has nothing to write, but the list
    // still cannot be written without the channels of its departments.
    click("GRP-999-002-000");
    prompts.clear();
    EXPECT_FALSE(file_save_list(document()));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(
        "Error, the channels of department \"Dispatch\" could not be read from: "));
    EXPECT_EQ(read_bytes(path), original);
}

}  // namespace
