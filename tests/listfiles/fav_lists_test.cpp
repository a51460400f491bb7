#include "listfiles/fav_lists.h"

#include <gtest/gtest.h>

#include "list_file_fixture.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"

namespace {

using FavListTest = ListFileTest;

const QString kList =
    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
    "Conventional\t\t\tC\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n";

TEST_F(FavListTest, AllocationTakesTheFirstFreeEntryWithTheDefaults) {
    ListTables& t = list_tables();
    for (int c = 0; c < 12; ++c) t.set_fav(2, c, "stale");
    t.set_fav(2, 0, "0");
    t.set_fav(1, 0, "1");
    EXPECT_EQ(alloc_fav_list(""), 2);
    const std::array<QString, 12> expected{
        "1", "", "", "", "1", "0", "None", "None", "0000000000", QString(100, u'1'), "0", ""};
    EXPECT_EQ(t.fav_list_table[2], expected);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(FavListTest, APathAlreadyOpenIsRefused) {
    const QString path = list_file("a.hpd", {});
    list_tables().set_fav(5, 0, "1");
    list_tables().set_fav(5, 3, path);
    EXPECT_EQ(alloc_fav_list(path), -2);
    // The same file by another name is the same list.
    EXPECT_EQ(alloc_fav_list(tmp_path("lists/../lists/a.hpd")), -2);
    EXPECT_EQ(prompts.messages(),
              QStringList(2, "Error, this filename is already in use in browser!"));
    // An entry not in use does not count, nor does the empty path.
    list_tables().set_fav(5, 0, "");
    prompts.clear();
    EXPECT_EQ(alloc_fav_list(path), 1);
    list_tables().set_fav(1, 3, path);
    EXPECT_EQ(alloc_fav_list(""), 2);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(FavListTest, NinetyNineListsAtMost) {
    for (int n = 1; n <= 99; ++n) list_tables().set_fav(n, 0, "1");
    EXPECT_EQ(alloc_fav_list(tmp_path("new.hpd")), -1);
    EXPECT_EQ(alloc_fav_list(""), -1);
    EXPECT_EQ(prompts.messages(), QStringList(2, "Error, maximum numbur of hpd files is 99!"));
    // Entries above 99 are never list slots.
    EXPECT_EQ(list_tables().fav(100, 0), "");
}

TEST_F(FavListTest, LoadingAFileTakesASlot) {
    const QString a = tmp_path("lists/a.hpd");
    write_bytes(a, kList.toLatin1());
    EXPECT_EQ(laad_file(a), 1);
    EXPECT_EQ(list_tables().last_list_path, a);
    EXPECT_EQ(list_tables().fav(1, 3), a);
    EXPECT_EQ(sink.busy, (QList<bool>{true, false}));
    // Twice the same file: nothing more is loaded.
    EXPECT_EQ(laad_file(a), -2);
    EXPECT_EQ(tv().roots().size(), 1u);
    // A file that cannot be read leaves no slot taken.
    EXPECT_EQ(laad_file(tmp_path("lists/none.hpd")), 0);
    EXPECT_FALSE(list_tables().list_in_use(2));
    EXPECT_EQ(list_tables().last_list_path, a);
}

TEST_F(FavListTest, CompanionFileRestoresTheListSettings) {
    add_system(1, "Conventional", 2);
    ListTables& t = list_tables();
    t.set_fav(2, 0, "1");
    t.set_fav(2, 1, "North.hpd");
    t.set_fav(2, 2, "North");
    t.set_fav(2, 4, "0");
    t.set_fav(2, 5, "1");
    t.set_fav(2, 6, "5");
    t.set_fav(2, 7, "7");
    t.set_fav(2, 8, "1000000000");
    t.set_fav(2, 9, QString(50, u'1') + QString(50, u'0'));
    t.set_fav(2, 10, "1");
    t.set_fav(2, 11, "/card/BCDx36HP/favorites_lists/f_000002.hpd");
    const auto before = t.fav_list_table[2];
    const QString path = tmp_path("lists/North.hpd");
    QDir().mkpath(tmp_path("lists"));
    ASSERT_TRUE(write_hpd_file(path, tv(), {.list_no = 2}).ok);
    EXPECT_EQ(read_bytes(hpi_path(path)).left(19), "Zorm536 HPI V1.00\r\n");

    reset_program();
    ListFileTest::SetUp();
    EXPECT_EQ(laad_file(path), 1);
    const auto& after = list_tables().fav_list_table[1];
    for (int c : {2, 4, 5, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(after[c], before[c]) << c;
    EXPECT_EQ(after[0], "1");
    EXPECT_EQ(after[1], "North.hpd");
    EXPECT_EQ(after[3], path);
}

TEST_F(FavListTest, AMalformedCompanionChangesNothing) {
    const QString path = tmp_path("lists/a.hpd");
    write_bytes(path, kList.toLatin1());
    for (const QByteArray& hpi : {QByteArray("Zorm536 HPI V1.00\r\n1\r\n2\r\n"),
                                  QByteArray("Other header\r\n") + QByteArray(13 * 3, 'x')}) {
        write_bytes(hpi_path(path), hpi);
        const int n = laad_file(path);
        ASSERT_GT(n, 0);
        EXPECT_EQ(list_tables().fav(n, 6), "None");
        list_tables().clear_fav(n);
    }
}

}  // namespace
