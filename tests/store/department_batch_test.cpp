/*
 * Covers edits that are queued in a DepartmentBatch and written together, file by file, when the
 * batch is applied. Queuing touches no file; apply reports the changed systems and the channels it
 * could not find, and run_department_batch also marks the list settings and tells the user of a
 * failure. The writes belong together: if one file cannot be written, every file keeps its old
 * content. The tests compare file bytes, change marks and messages.
 */
#include "store/department_batch.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/list_settings.h"
#include "store/channel_files.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store_fixture.h"

namespace {

// 9999 is the highest channel number that is accepted, so this line guards the upper end of the
// range.
const QByteArray kFileA =
    "1,154.430000,Fire,Off,AUTO,All\r\n"
    "2,155.100000,Ems,Off,AUTO,All\r\n"
    "9999,460.025000,Last,Off,AUTO,All\r\n";

// The middle line has no number in front; it must survive edits to its neighbours and never match
// a channel.
const QByteArray kFileB =
    "1,100,Dispatch,Off\r\n"
    "x,101,Not a channel,Off\r\n"
    "3,102,Tac\n";  // LF only, no final line end

}  // namespace

using DepartmentBatchTest = StoreDocumentTest;

TEST_F(DepartmentBatchTest, EditsGatheredPerFileAreWrittenOnce) {
    const QString a = temp_file("GRP-999-001-000.tmp");
    const QString b = temp_file("GRP-999-007-012.tmp");
    const QString untouched = temp_file("GRP-999-002-000.tmp");
    write_bytes(a, kFileA);
    write_bytes(b, kFileB);
    write_bytes(untouched, kFileA);

    DepartmentBatch batch;
    // The arguments are system, department, channel, field and value: this sets field 4 of channel
    // 2 in GRP-999-001-000.tmp, where "AUTO" becomes "NFM".
    batch.set_field(1, 0, 2, 4, "NFM");
    // An index key names the same file as the numbers 1 and 0, so this edit joins the one above in
    // a single write.
    batch.set_field("FRQ-001-000-9999", 5, "CTCSS");
    batch.set_field(1, 0, 1, 40, "beyond");  // no department line has field 40: ignored
    batch.delete_channel(7, 12, 3);
    batch.set_field(7, 12, 1, 2, "Disp, North");
    batch.set_field(2, 0, 77, 2, "no such channel");
    batch.set_field(0, 0, 1, 2, "system 0");      // ignored
    batch.set_field(1, 0, 10000, 2, "too high");  // ignored
    batch.set_field("FRQ-001-0x0-0001", 2, "not a key");
    batch.set_field(5, 5, 1, 2, "file is gone");  // skipped, no failure

    const DepartmentBatch::Result r = batch.apply(doc.settings.temp_folder);
    EXPECT_TRUE(r.ok);
    // System 2 is absent although it had an edit queued, because channel 77 was not found and its
    // file did not change.
    EXPECT_EQ(r.changed_systems, (QList<int>{1, 7}));
    EXPECT_EQ(r.channels_not_found, 2) << "channel 77 of 2/0, and the file that is gone";
    EXPECT_EQ(read_bytes(a), QByteArray("1,154.430000,Fire,Off,AUTO,All\r\n"
                                        "2,155.100000,Ems,Off,NFM,All\r\n"
                                        "9999,460.025000,Last,Off,AUTO,CTCSS\r\n"));
    // The comma in the value is stored as a TAB, as a plain comma would split the name into two
    // fields. The deleted channel 3 was the line without CR, so what is left ends in CRLF.
    EXPECT_EQ(read_bytes(b), QByteArray("1,100,Disp\t North,Off\r\n"
                                        "x,101,Not a channel,Off\r\n"));
    // A file with nothing to change is not rewritten.
    EXPECT_EQ(read_bytes(untouched), kFileA);
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-005-005.tmp")));
}

// A line ends at its last field that holds something (an import's, a line of another
// producer's file): a field past its end is set all the same, the fields before it empty.
TEST_F(DepartmentBatchTest, AFieldPastTheEndOfAShortLineIsSetAllTheSame) {
    const QString a = temp_file("GRP-999-001-000.tmp");
    const QString t = temp_file("GRP-999-001-001.tmp");
    write_bytes(a,
                "1,154.430000,Fire\r\n2,155.100000\r\n3\r\n"
                "4,156.000000,Full,Off,AUTO,All,,,Off,2,0\r\n");
    write_bytes(t, "1,100,Disp\r\n");
    DepartmentBatch batch;
    // The delay is field 9, counted from 0. Channel 1 ends at field 2, so six empty fields, 3 to
    // 8, are put in between; channel 4 already has a "2" there, which is replaced.
    for (int channel : {1, 2, 3, 4}) batch.set_field(1, 0, channel, channel_field::kDelay, "5");
    batch.set_field(1, 1, 1, talkgroup_field::kDmrSlot, "1");
    const DepartmentBatch::Result r = batch.apply(doc.settings.temp_folder);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.channels_not_found, 0);
    EXPECT_EQ(read_bytes(a), QByteArray("1,154.430000,Fire,,,,,,,5\r\n"
                                        "2,155.100000,,,,,,,,5\r\n"
                                        "3,,,,,,,,,5\r\n"
                                        "4,156.000000,Full,Off,AUTO,All,,,Off,5,0\r\n"));
    EXPECT_EQ(read_bytes(t), QByteArray("1,100,Disp,,,,,,,,,,,,1\r\n"));
}

TEST_F(DepartmentBatchTest, RunMarksTheChangedSystemsOnly) {
    write_bytes(temp_file("GRP-999-003-001.tmp"), kFileA);
    DepartmentBatch nothing;
    // Channel 55 is not in the file. The run still counts as a success, but there is no change to
    // mark.
    nothing.set_field(3, 1, 55, 2, "x");
    ASSERT_TRUE(run_department_batch(nothing, doc.settings));
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
    EXPECT_EQ(doc.settings.system_changed[3], 0);

    DepartmentBatch batch;
    batch.delete_channel(3, 1, 1);
    ASSERT_TRUE(run_department_batch(batch, doc.settings));
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
    // A changed system is marked with -1, not 1; 0 means unchanged.
    EXPECT_EQ(doc.settings.system_changed[3], -1);
    EXPECT_EQ(doc.settings.system_changed[4], 0);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The third file cannot be written (the disk is "full" past a size the first two stay under):
// every file ends as it began, the user is told, and no system counts as changed.
TEST_F(DepartmentBatchTest, AFailedWriteLeavesEveryFileAsItWas) {
    const QByteArray small = "1,154.430000,One,Off\r\n2,155.000000,Two,Off\r\n";
    QByteArray big;
    for (int i = 1; i <= 200; ++i) big += QByteArray::number(i) + ",460.500000,Big channel,Off\r\n";
    const QStringList names = {"GRP-999-001-000.tmp", "GRP-999-002-000.tmp", "GRP-999-003-000.tmp",
                               "GRP-999-004-000.tmp"};
    const QList<QByteArray> contents = {small, small, big, small};
    for (int i = 0; i < names.size(); ++i) write_bytes(temp_file(names[i]), contents[i]);

    DepartmentBatch batch;
    // The fourth file gets edits too, so the test also shows that nothing after the failing file
    // is altered.
    for (int s = 1; s <= 4; ++s) {
        batch.set_field(s, 0, 1, 2, "Renamed");
        batch.delete_channel(s, 0, 2);
    }
    {
        // The big file has 200 lines of about 30 bytes. Dropping one line and shortening one name
        // leaves it far above half its size, while the small files stay far below.
        FileSizeLimit limit(big.size() / 2);
        EXPECT_FALSE(run_department_batch(batch, doc.settings));
    }
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(read_bytes(temp_file(names[i])), contents[i]) << names[i].toStdString();
    EXPECT_EQ(prompts.messages(),
              QStringList{"Could not write GRP-999-003-000.tmp; nothing was changed."});
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(doc.settings.system_changed[s], 0);
    // As many files as before means that no scratch copy of a file was left in the folder.
    EXPECT_EQ(QDir(tmp_path("temp")).entryList(QDir::Files).size(), names.size());
}

TEST_F(DepartmentBatchTest, ChannelNineThousandNineHundredNinetyNineIsAChannel) {
    const QString a = temp_file("GRP-999-001-000.tmp");
    write_bytes(a, kFileA);
    // The single-channel delete shares the upper bound: 9999 is valid here, while the batch above
    // ignores 10000.
    delete_tmp_channel(1, 0, 9999, doc.settings.temp_folder);
    EXPECT_EQ(read_bytes(a), QByteArray("1,154.430000,Fire,Off,AUTO,All\r\n"
                                        "2,155.100000,Ems,Off,AUTO,All\r\n"));
}

TEST_F(DepartmentBatchTest, ALineTransformPassesEveryLineOfItsFileOnly) {
    write_bytes(temp_file(group_file_name(1, 0)), "1,0154.43000,a,FM\r\n2,0155.00000,b,FM\r\n");
    write_bytes(temp_file(group_file_name(2, 0)), "1,0154.43000,a,FM\r\n");
    DepartmentBatch batch;
    // The function gets the line without its line end, so the added text lands before the CRLF.
    batch.transform_lines(group_file_name(1, 0), [](QString& line) { line += ",x"; });
    // This is not a department file name, so the transform is dropped without making the run fail.
    batch.transform_lines(QStringLiteral("notes.tmp"), [](QString& line) { line.clear(); });
    EXPECT_TRUE(run_department_batch(batch, doc.settings));
    EXPECT_EQ(read_bytes(temp_file(group_file_name(1, 0))),
              "1,0154.43000,a,FM,x\r\n2,0155.00000,b,FM,x\r\n");
    EXPECT_EQ(read_bytes(temp_file(group_file_name(2, 0))), "1,0154.43000,a,FM\r\n");
    EXPECT_EQ(doc.settings.system_changed[1], -1);
}
