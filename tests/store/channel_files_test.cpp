/*
 * Runs the routines that rewrite, index and delete the per-department channel files, using real
 * files in the test's temporary folder. A test writes a file of channel or talkgroup lines, calls
 * one routine, and compares the bytes left on disk, the keys in the index tree or the cells of a
 * grid. The temporary folder is passed to the routines from the shared list settings, so a test
 * that changes that setting changes where they look. Bad numbers, names and folders are expected
 * to leave the files alone.
 */
#include "store/channel_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "core/text_shaping.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store_fixture.h"
#include "support/recording_desktop.h"

namespace {

// The first tag has blanks on both sides and the second is all lower case, which gives the
// justifying and case rewrites something to change.
const QByteArray kChannels =
    "1,154.430000,  Fire Disp ,Off,AUTO\r\n"
    "2,155.100000,ems tac two,Off,AUTO\r\n"
    "42,460.025000,Law,Off,AUTO\r\n";

// Two lines share number 42: an edit or a delete by number hits both, while the index can hold
// just one of them.
const QByteArray kTalkgroups =
    "1,100,Dispatch,Off,ALL\r\n"
    "42,200,Tac,Off,ALL\r\n"
    "42,201,Dup,Off,ALL\r\n"
    "1500,300,Big,Off,ALL\r\n";

}  // namespace

using ChannelFilesTest = StoreTest;

TEST_F(ChannelFilesTest, LineRewritesChangeOnlyTheirField) {
    const QString f = temp_file("GRP-999-012-003.tmp");
    write_bytes(f, kChannels);
    // The tag is trimmed, then half of the spare width goes in front, rounded down, and nothing
    // behind. "Fire Disp" has 9 characters and gets 10 blanks, "ems tac two" has 11 and gets 9,
    // "Law" has 3 and gets 13.
    justify_tmpfile(12, 3, "Center", "", list_settings().temp_folder,
                    justify_field_width(list_settings()));
    EXPECT_EQ(read_bytes(f), QByteArray("1,154.430000,") + QByteArray(10, ' ') +
                                 "Fire Disp,Off,AUTO\r\n"
                                 "2,155.100000,         ems tac two,Off,AUTO\r\n"
                                 "42,460.025000," +
                                 QByteArray(13, ' ') + "Law,Off,AUTO\r\n");
    // Left takes the padding off again, but the blanks the first tag had in kChannels do not come
    // back.
    justify_tmpfile(12, 3, "Left", "", list_settings().temp_folder,
                    justify_field_width(list_settings()));
    EXPECT_EQ(read_bytes(f), QByteArray("1,154.430000,Fire Disp,Off,AUTO\r\n"
                                        "2,155.100000,ems tac two,Off,AUTO\r\n"
                                        "42,460.025000,Law,Off,AUTO\r\n"));
    // A file name given wins over the numbers.
    case_tmpfile(0, 0, "sp", "GRP-999-012-003.tmp", list_settings().temp_folder);
    EXPECT_TRUE(read_bytes(f).contains("2,155.100000,Ems Tac Two,Off"));
    // With an empty file name the numbers 12 and 3 lead to the same GRP-999-012-003.tmp.
    case_tmpfile(12, 3, "up", "", list_settings().temp_folder);
    EXPECT_TRUE(read_bytes(f).contains("1,154.430000,FIRE DISP,Off"));
    case_tmpfile(12, 3, "Up", "", list_settings().temp_folder);  // modes are exact
    EXPECT_TRUE(read_bytes(f).contains("FIRE DISP"));

    const QByteArray before = read_bytes(f);
    justify_tmpfile(1000, 3, "Center", "", list_settings().temp_folder,
                    justify_field_width(list_settings()));
    // System numbers 1000 and -1 lie outside the range, so neither this call nor the one above
    // finds a file to rewrite.
    case_tmpfile(-1, 3, "low", "", list_settings().temp_folder);
    // Only department file names are touched.
    case_tmpfile(0, 0, "low", "../outside.tmp", list_settings().temp_folder);
    EXPECT_EQ(read_bytes(f), before);
    // The scratch file of the rewrites must be gone afterwards, or it would lie among the
    // department files.
    EXPECT_FALSE(QFile::exists(temp_file("temp.tmp")));
}

TEST_F(ChannelFilesTest, NamingTheScratchFileDeletesIt) {
    write_bytes(temp_file("temp.tmp"), "left over");
    case_tmpfile(0, 0, "low", "temp.tmp", list_settings().temp_folder);
    EXPECT_FALSE(QFile::exists(temp_file("temp.tmp")));
}

TEST_F(ChannelFilesTest, SettingAndDeletingOneChannel) {
    const QString f = temp_file("GRP-999-005-010.tmp");
    write_bytes(f, kTalkgroups);
    // The key replaces the three zeros: it stands for system 5, department 10, channel 42. Fields
    // count from 0 with the channel number first, so field 4 is the "ALL" at the end, and both
    // lines numbered 42 change.
    set_tmp_channel_field(0, 0, 0, 4, "DIG", "TID-005-010-0042", list_settings().temp_folder);
    EXPECT_EQ(read_bytes(f), QByteArray("1,100,Dispatch,Off,ALL\r\n"
                                        "42,200,Tac,Off,DIG\r\n"
                                        "42,201,Dup,Off,DIG\r\n"
                                        "1500,300,Big,Off,ALL\r\n"));
    // A value's comma is held as TAB, so its ";" stays what it is.
    set_tmp_channel_field(5, 10, 1500, 2, "Huge, wide; far", "", list_settings().temp_folder);
    EXPECT_TRUE(read_bytes(f).contains("1500,300,Huge\t wide; far,Off,ALL\r\n"));
    const QByteArray before = read_bytes(f);
    set_tmp_channel_field(5, 10, 9999, 2, "x", "", list_settings().temp_folder);
    set_tmp_channel_field(5, 10, 1, 20, "x", "", list_settings().temp_folder);  // no such field
    set_tmp_channel_field(0, 0, 0, 2, "x", "TID-000-010-0001",
                          list_settings().temp_folder);  // system 0
    // Not an index key.
    set_tmp_channel_field(0, 0, 0, 2, "x", "TID-005-../-0001", list_settings().temp_folder);
    EXPECT_EQ(read_bytes(f), before);

    // Both lines numbered 42 go, and the TAB in the renamed line passes through the rewrite
    // unchanged.
    delete_tmp_channel(5, 10, 42, list_settings().temp_folder);
    EXPECT_EQ(read_bytes(f), QByteArray("1,100,Dispatch,Off,ALL\r\n"
                                        "1500,300,Huge\t wide; far,Off,ALL\r\n"));
    delete_tmp_channel(5, 10, 7, list_settings().temp_folder);
    EXPECT_EQ(read_bytes(f), QByteArray("1,100,Dispatch,Off,ALL\r\n"
                                        "1500,300,Huge\t wide; far,Off,ALL\r\n"));
}

TEST_F(ChannelFilesTest, OnlyTheLongRewritesShowTheBusyIndicator) {
    // Counts how often the indicator was shown; a depth of 0 after a step means that each showing
    // was also ended.
    RecordingBusyIndicator busy;
    const QString f = temp_file("GRP-999-005-010.tmp");
    const struct {
        const char* name;
        std::function<void()> step;
        int shown;
    } cases[] = {
        {"setting a channel's field",
         [] { set_tmp_channel_field(5, 10, 1, 2, "x", "", list_settings().temp_folder); }, 1},
        {"deleting a channel", [] { delete_tmp_channel(5, 10, 42, list_settings().temp_folder); },
         0},
        {"justifying the tags",
         [] {
             justify_tmpfile(5, 10, "Center", "", list_settings().temp_folder,
                             justify_field_width(list_settings()));
         },
         0},
        {"deleting every channel file", [] { kill_tempies("all", list_settings().temp_folder); },
         1},
        {"deleting only a system's", [] { kill_tempies("system", list_settings().temp_folder); },
         0},
    };
    for (const auto& c : cases) {
        // Earlier steps change or delete the file, so each case starts from a fresh copy.
        write_bytes(f, kTalkgroups);
        busy.shown = 0;
        c.step();
        EXPECT_EQ(busy.shown, c.shown) << c.name;
        EXPECT_EQ(busy.depth, 0) << c.name;
    }
}

TEST_F(ChannelFilesTest, FailedReplacementLeavesTheOriginal) {
    const QString f = temp_file("GRP-999-005-010.tmp");
    write_bytes(f, kTalkgroups);
    {
        // No rewritten talkgroup file fits into 16 bytes, so both the edit and the delete fail
        // while writing. The limit holds for this block.
        FileSizeLimit full_disk(16);
        set_tmp_channel_field(5, 10, 1, 2, "Renamed", "", list_settings().temp_folder);
        delete_tmp_channel(5, 10, 42, list_settings().temp_folder);
    }
    EXPECT_EQ(read_bytes(f), kTalkgroups);
    // The folder listing also shows that no half-written scratch file stays behind.
    EXPECT_EQ(QDir(tmp_path("temp")).entryList(QDir::Files), QStringList{"GRP-999-005-010.tmp"});
}

TEST_F(ChannelFilesTest, ChannelIndexAndDeletingAll) {
    // Channel 7 has an empty frequency field and must not reach the index.
    write_bytes(temp_file("GRP-999-012-003.tmp"), kChannels + "7,,no frequency\r\n");
    write_bytes(temp_file("GRP-999-005-010.tmp"), kTalkgroups);
    write_bytes(temp_file("GRP-999-012-004.tmp"), "");
    // This line would show up as a channel if the scratch file were read; building the index
    // removes the file instead.
    write_bytes(temp_file("temp.tmp"), "1,9.9,scratch\r\n");
    write_bytes(temp_file("notes.txt"), "keep");

    // System 12 limits the index to that system's files, while the 0 used below takes every
    // system. Keys pad system and department to three digits and the channel to four, so channel
    // 42 of 12/3 becomes FRQ-012-003-0042.
    laad_van_tempie("FRQ-", 12, store(), list_settings().temp_folder);
    NodeTree& idx = store().TreeView1;
    QStringList keys;
    idx.for_each([&](TreeNode* n) { keys << n->key; });
    EXPECT_EQ(keys, (QStringList{"FRQ-012-003-0001", "FRQ-012-003-0002", "FRQ-012-003-0042"}));
    EXPECT_EQ(get_record("FRQ-012-003-0042", idx), QStringLiteral("42,460.025000,Law,Off,AUTO"));
    EXPECT_FALSE(QFile::exists(temp_file("temp.tmp")));

    laad_van_tempie("TID-", 0, store(), list_settings().temp_folder);
    keys.clear();
    idx.for_each([&](TreeNode* n) { keys << n->key; });
    // The second talkgroup numbered 42 has a key already there: it is not added.
    EXPECT_EQ(keys, (QStringList{"TID-005-010-0001", "TID-005-010-0042", "TID-005-010-1500"}));

    laad_van_tempie("XYZ-", 0, store(), list_settings().temp_folder);
    // An unknown prefix still empties the index, so the talkgroup keys from the call before are
    // gone.
    EXPECT_EQ(idx.count(), 0);

    NodeTree other;
    load_tmp_tree(other, "FRQ-", list_settings().temp_folder);
    EXPECT_EQ(other.count(), 3);

    // The word "system" does not reach the department files; "all" does, the empty one included,
    // but leaves files with other names.
    kill_tempies("system", list_settings().temp_folder);
    EXPECT_TRUE(QFile::exists(temp_file("GRP-999-005-010.tmp")));
    kill_tempies("all", list_settings().temp_folder);
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-005-010.tmp")));
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-012-004.tmp")));
    EXPECT_TRUE(QFile::exists(temp_file("notes.txt")));
}

// A full index keeps the first lines in file order; the rest are counted, so that the user is
// told how much was left out, and a search over the index can say how much it compared.
TEST_F(ChannelFilesTest, AFullChannelIndexTakesTheFirstLinesAndSaysHowManyOfHowMany) {
    QByteArray lines;
    // Four files of 9000 lines make 36000, more than one index takes.
    for (int i = 1; i <= 9000; ++i) lines += QByteArray::number(i) + ",100.000000,x\r\n";
    for (int g = 0; g < 4; ++g)
        write_bytes(temp_file(QStringLiteral("GRP-999-001-00%1.tmp").arg(g)), lines);
    laad_van_tempie("FRQ-", 0, store(), list_settings().temp_folder);
    EXPECT_EQ(store().TreeView1.count(), 30001);
    // Files are taken in department order: departments 0 to 2 give 27000 lines, which leaves 30001
    // - 27000 = 3001 for department 3.
    EXPECT_NE(store().TreeView1.find("FRQ-001-003-3001"), nullptr) << "the last line taken";
    EXPECT_EQ(store().TreeView1.find("FRQ-001-003-3002"), nullptr);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Too many frequencies to take at once: only the first 30001 of 36000 "
                          "are taken."});
    const ChannelIndexCount& count = store().channel_index_count;
    EXPECT_TRUE(count.frequencies);
    EXPECT_EQ(count.taken, 30001);
    EXPECT_EQ(count.lines, 36000);
    EXPECT_FALSE(count.whole());

    // The bulk editor's own trees are built under the same limit.
    NodeTree other;
    const ChannelIndexCount again = load_tmp_tree(other, "FRQ-", list_settings().temp_folder);
    EXPECT_EQ(other.count(), 30001);
    EXPECT_EQ(again.lines, 36000);
    // The second build ran into the limit as well and told the user again, which makes two
    // messages.
    EXPECT_EQ(prompts.messages().size(), 2);

    // Within the limit: everything, and nothing said.
    for (int g = 1; g < 4; ++g)
        QFile::remove(temp_file(QStringLiteral("GRP-999-001-00%1.tmp").arg(g)));
    laad_van_tempie("TID-", 0, store(), list_settings().temp_folder);
    // The count describes the latest build. No talkgroup lines exist here, so nothing was left
    // out, and the figures of the cut-off frequency build are gone.
    EXPECT_FALSE(store().channel_index_count.frequencies);
    EXPECT_TRUE(store().channel_index_count.whole());
    laad_van_tempie("FRQ-", 0, store(), list_settings().temp_folder);
    // Only department 0 still has a file, so all of its 9000 lines fit.
    EXPECT_EQ(store().channel_index_count.taken, 9000);
    EXPECT_TRUE(store().channel_index_count.whole());
    EXPECT_EQ(prompts.messages().size(), 2);
}

TEST_F(ChannelFilesTest, NothingIsDeletedWithoutAnAbsoluteTemporaryFolder) {
    write_bytes(temp_file("GRP-999-001-000.tmp"), "1,1.0,a\r\n");
    // Neither a relative folder nor an empty one may be resolved against the working directory,
    // since a delete there could hit files of someone else.
    list_settings().temp_folder = "relative/";
    kill_tempies("all", list_settings().temp_folder);
    list_settings().temp_folder = "";
    kill_tempies("all", list_settings().temp_folder);
    EXPECT_TRUE(QFile::exists(temp_file("GRP-999-001-000.tmp")));
}

TEST(ChannelFilePathTest, TheFolderIsLaidOutAsQDirLaysItOut) {
    // One after another, as a read of one list and a save to another folder ask for them.
    for (const QString folder : {"/tmp/session/", "/tmp/session", "/", "/tmp/session//",
                                 "/tmp/a\\b/", "/tmp/other/", "/tmp/session/"}) {
        SCOPED_TRACE(folder.toStdString());
        // QDir is the yardstick for trailing, doubled and missing slashes and for a backslash
        // inside a name. Coming back to the first folder at the end catches a path kept from the
        // folder before.
        EXPECT_EQ(group_file_path(12, 345, folder),
                  QDir(folder).filePath(group_file_name(12, 345)));
    }
    EXPECT_EQ(group_file_path(1, 0, "/tmp/session"), "/tmp/session/GRP-999-001-000.tmp");
    EXPECT_EQ(group_file_path(1, 0, "session/"), "") << "a folder that is not absolute";
}

TEST_F(ChannelFilesTest, FileIntoGridKeepsEveryChannelRow) {
    FlexGrid grid;
    write_bytes(temp_file("GRP-999-001-000.tmp"), "1,100,a\r\n2,101,b\r\n3,102,c\r\n");
    tmpfile_to_grid(1, 0, grid, list_settings().temp_folder);
    // A channel sits in the row of its own number below header row 0. Three channels still give 11
    // rows, while channel 15 further down makes it 16.
    EXPECT_EQ(grid.Rows(), 11);
    // Talkgroup lines get 15 columns; a frequency line needs 17.
    EXPECT_EQ(grid.Cols(), 15);
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("b"));

    // A talkgroup line, then frequency lines: the grid widens to the channel layout.
    write_bytes(temp_file("GRP-999-001-001.tmp"),
                "1,100,tg,,,,,,,,,,,,t14,t15,t16\r\n2,154.430000,fr,,,,,,,,,,,,f14,f15,f16\r\n");
    tmpfile_to_grid(1, 1, grid, list_settings().temp_folder);
    EXPECT_EQ(grid.Cols(), 17);
    EXPECT_EQ(grid.TextMatrix(1, 14), QStringLiteral("t14"));
    // The talkgroup line is cut to its own 15 columns, 0 to 14, even though the frequency line
    // after it widens the grid.
    EXPECT_EQ(grid.TextMatrix(1, 15), QString());
    EXPECT_EQ(grid.TextMatrix(2, 16), QStringLiteral("f16"));

    // Channels 1, 2 and 15: the row of 15 stays; channel 0 never lands on the header row.
    write_bytes(temp_file("GRP-999-001-002.tmp"),
                "1,100,a\r\n2,101,b\r\n15,115,o\r\n0,999,zero\r\n");
    tmpfile_to_grid(1, 2, grid, list_settings().temp_folder);
    EXPECT_EQ(grid.Rows(), 16);
    EXPECT_EQ(grid.TextMatrix(15, 2), QStringLiteral("o"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QString());

    tmpfile_to_grid(1, 9, grid, list_settings().temp_folder);  // no such file
    // A missing file shrinks the grid to a single cell, so the channels of the file shown before
    // do not stay visible.
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 1);
}
