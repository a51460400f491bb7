#include <gtest/gtest.h>

#include "core/csv_fields.h"
#include "list_file_fixture.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"

namespace {

using HpdRoundTripTest = ListFileTest;

TEST_F(HpdRoundTripTest, ReadIntoAnEmptyStoreAndWrittenBackIsByteIdentical) {
    const QString in = fixture("round_trip.hpd");
    const ReadResult r = read_hpd_file(in, tv(), 0, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.systems, 2);
    EXPECT_EQ(r.skipped, 0);
    // AreaState, two Rectangles of sites and one of a department, DQKs_Status, BandPlan_P25,
    // AvoidTgids and the three tokens beyond the modelled trunk record.
    EXPECT_EQ(r.kept_records, 8);

    const QString out = tmp_path("out/written.hpd");
    QDir().mkpath(tmp_path("out"));
    const WriteResult w = write_hpd_file(out, tv(), {.list_no = 1});
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.systems, 2);
    EXPECT_EQ(read_bytes(out), fixture_bytes("listfiles/round_trip.hpd"));

    // Writing every list and reading the written file again change nothing either.
    ASSERT_TRUE(write_hpd_file(out, tv()).ok);
    EXPECT_EQ(read_bytes(out), fixture_bytes("listfiles/round_trip.hpd"));
    reset_program();
    ListFileTest::SetUp();
    ASSERT_TRUE(read_hpd_file(out, tv(), 0, 1).ok());
    const QString again = tmp_path("again.hpd");
    ASSERT_TRUE(write_hpd_file(again, tv(), {.list_no = 1}).ok);
    EXPECT_EQ(read_bytes(again), fixture_bytes("listfiles/round_trip.hpd"));
}

TEST_F(HpdRoundTripTest, StoreHoldsTheModelledObjects) {
    ASSERT_TRUE(read_hpd_file(fixture("round_trip.hpd"), tv(), 0, 5).ok());
    const QStringList expected{
        "SYS-001",         "XRC-001-0001",    "GRP-999-001-000", "GRP-999-001-001",
        "XRC-001-0002",    "SYS-002",         "UID-002-001",     "XRC-002-0001",
        "XRC-002-0002",    "FMP-002-000",     "UDD-002-00-0001", "UDD-002-00-0002",
        "UDD-002-00-0003", "SIT-002-001",     "XRC-002-0003",    "MCP-002-001",
        "XRC-002-0004",    "TFQ-002-001-001", "TFQ-002-001-002", "TFQ-002-001-003",
        "TFQ-002-001-004", "SIT-002-002",     "XRC-002-0005",    "TFQ-002-002-001",
        "TFQ-002-002-002", "GRP-999-002-000", "XRC-002-0006",    "GRP-999-002-001"};
    EXPECT_EQ(store_keys(), expected);
    EXPECT_EQ(get_record("UID-002-001", tv()), "UID, OPEN FILE");
    EXPECT_EQ(csv_field(get_record("SYS-001", tv()), 23), "005");
    EXPECT_EQ(get_record("XRC-002-0001", tv()), "XRC,SYS-002,TAIL,Off,On,DEC");
    EXPECT_EQ(get_record("XRC-002-0006", tv()),
              "XRC,GRP-999-002-000#3,REC,AvoidTgids,,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
    EXPECT_EQ(get_record("SIT-002-001", tv()),
              "SIT,Site,,,North Tower,Off,40.209600,-74.010000,15.0,AUTO,Custom/Rebanded,Wide,"
              "Rectangles,0,400,Auto,8,3,Srch,Global,,,,,,");
    EXPECT_EQ(get_record("TFQ-002-001-002", tv()), "TFQ,0852.012500,2,,RAN=1");

    // Channel lines are numbered from 1 in each department file.
    const QStringList fire = channel_lines(1, 0);
    ASSERT_EQ(fire.size(), 6);
    EXPECT_EQ(fire[0],
              "1,154.430000,Fire Disp,Off,FM,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off");
    EXPECT_EQ(fire[5].left(2), "6,");
    EXPECT_EQ(channel_lines(1, 1)[3],
              "4,9.500000,Lockout,Off,AM,,TONE=C100.0;L/O,Hospital,Off,0,0,1,1,Blue,On,1,Off");
    EXPECT_EQ(channel_lines(2, 1)[0],
              "1,2001,FD Disp,On,ALL,Fire Dispatch,5,-1,4,10,Magenta,Slow Blink,42,On,1");

    // The tables that mirror the store.
    EXPECT_EQ(store().system_table.get(1, 10), "0");
    EXPECT_EQ(store().system_table.get(2, 10), "1");
    EXPECT_EQ(store().system_table.get(2, 1), "Metro; Trunk");
    EXPECT_EQ(list_tables().system_file(2), tmp_path("lists/round_trip.hpd"));
}

}  // namespace
