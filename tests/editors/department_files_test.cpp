#include "editors/department_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "editors_fixture.h"
#include "platform/flex_grid.h"
#include "store/channel_files.h"

namespace {

class DepartmentChannelsTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        tv().add(QString(), sys_key(1), "SIN,Conventional");
        tv().add(sys_key(1), group_key(1, 2), "GIN,C-Group,CGroupId=0,AgencyId=0,Dispatch,Off");
        grid.setCols(4);
        grid.setRows(3);
    }
    QString folder() const { return list_settings().temp_folder; }

    FlexGrid grid;
};

// A grid that is written leaves no warning and no mark; its channels are in the file.
TEST_F(DepartmentChannelsTest, WrittenChannelsAreInTheFileAndNothingIsMarked) {
    grid.setTextMatrix(1, 1, "154.4300");
    EXPECT_TRUE(save_department_channels(store(), folder(), 1, 2, grid));
    EXPECT_TRUE(QFile::exists(group_file_path(1, 2, folder())));
    EXPECT_FALSE(store().channels_unwritten);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Channels that cannot be written are not lost without a word: the store is marked, so that
// no save writes the list without them, and the warning names the department and the file.
TEST_F(DepartmentChannelsTest, UnwrittenChannelsMarkTheStoreAndNameTheDepartment) {
    grid.setTextMatrix(1, 1, "154.4300");
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    EXPECT_FALSE(save_department_channels(store(), folder(), 1, 2, grid));
    EXPECT_TRUE(store().channels_unwritten);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Error, the channels of department \"Dispatch\" could not be written "
                          "to: " +
                          group_file_path(1, 2, folder())});
}

// Without a session folder there is no file: an empty grid loses nothing, a grid with a
// channel is not written, and the warning names the folder it lacks.
TEST_F(DepartmentChannelsTest, WithoutAFolderOnlyAnEmptyGridIsSaved) {
    EXPECT_TRUE(save_department_channels(store(), QString(), 1, 2, grid));
    EXPECT_FALSE(store().channels_unwritten);
    grid.setTextMatrix(1, 1, "154.4300");
    EXPECT_FALSE(save_department_channels(store(), QString(), 1, 2, grid));
    EXPECT_TRUE(store().channels_unwritten);
    EXPECT_EQ(prompts.messages().size(), 1);
}

}  // namespace
