/*
 * Loads a parsed list into the store and builds the file's bytes from it again, so that parse,
 * apply and build together must give back the bytes they started from. The build draws on the
 * systems in the store, the channel files in the session folder and the records kept from before
 * the first system. A channel file that cannot be read makes the whole build fail.
 */
#include "listfiles/list_builder.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/list_settings.h"
#include "list_file_fixture.h"
#include "listfiles/list_apply.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_parser.h"
#include "store/channel_files.h"
#include "store/list_tables.h"

namespace {

using ListBuilderTest = ListFileTest;

void load(ListDocument doc, const QByteArray& bytes, int list_no) {
    apply_list(parse_list(bytes), list_targets(doc, doc.store.tv_data), "/lists/a.hpd", list_no,
               ReadMode::Normal);
}

TEST_F(ListBuilderTest, BytesOfAParsedListAreTheBytesItCameFrom) {
    const QByteArray bytes = fixture_bytes("listfiles/round_trip.hpd");
    load(doc, bytes, 1);
    const ListBytes list =
        build_list_bytes(tv(), {0, 1, false}, doc.files.prefix_records[1], doc.settings);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list.systems, 2);
    EXPECT_EQ(list.bytes, bytes);

    // One system alone, and the systems of another list: none.
    const ListBytes one =
        build_list_bytes(tv(), {2, 0, false}, doc.files.prefix_records[1], doc.settings);
    // System 2 is picked by its own number, with 0 for the list. The header lines still come
    // first, and the Trunk record follows them directly, without system 1.
    EXPECT_EQ(one.systems, 1);
    EXPECT_TRUE(one.bytes.startsWith("TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\nTrunk\t"));
    EXPECT_EQ(build_list_bytes(tv(), {0, 2, false}, {}, doc.settings).systems, 0);
    EXPECT_EQ(build_list_bytes(tv(), {0, 0, true}, {}, doc.settings).systems, 0);
}

TEST_F(ListBuilderTest, ALostChannelFileGivesNoBytes) {
    load(doc, fixture_bytes("listfiles/round_trip.hpd"), 1);
    // The file is there but cannot be read: a folder in its place.
    const QString path = group_file_path(1, 1, doc.settings.temp_folder);
    QFile::remove(path);
    QDir().mkpath(path);
    const ListBytes list = build_list_bytes(tv(), {0, 1, false}, {}, doc.settings);
    // On failure no part of the list is given out; the department's name and the path tell which
    // channel file stopped the build.
    EXPECT_FALSE(list.ok());
    EXPECT_TRUE(list.bytes.isEmpty());
    EXPECT_EQ(list.failed_department, "EMS, North");
    EXPECT_EQ(list.failed_path, path);
}

}  // namespace
