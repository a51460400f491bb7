#include <gtest/gtest.h>

#include "core/csv_fields.h"
#include "list_file_fixture.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "support/same_bytes.h"

namespace {

using HpdRoundTripTest = ListFileTest;

TEST_F(HpdRoundTripTest, ReadIntoAnEmptyStoreAndWrittenBackIsByteIdentical) {
    const QString in = fixture("round_trip.hpd");
    const ReadResult r = read_hpd_file(doc, in, tv(), 0, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.systems, 2);
    EXPECT_EQ(r.skipped, 0);
    // AreaState, two Rectangles of sites and one of a department, DQKs_Status, BandPlan_P25,
    // AvoidTgids and the three tokens beyond the modelled trunk record.
    EXPECT_EQ(r.kept_records, 8);

    const QString out = tmp_path("out/written.hpd");
    QDir().mkpath(tmp_path("out"));
    const WriteResult w = write_hpd_file(doc, out, tv(), {.list_no = 1});
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.systems, 2);
    EXPECT_TRUE(same_bytes(read_bytes(out), fixture_bytes("listfiles/round_trip.hpd")));

    // Writing every list and reading the written file again change nothing either.
    ASSERT_TRUE(write_hpd_file(doc, out, tv()).ok);
    EXPECT_TRUE(same_bytes(read_bytes(out), fixture_bytes("listfiles/round_trip.hpd")));
    start_afresh();
    ASSERT_TRUE(read_hpd_file(doc, out, tv(), 0, 1).ok());
    const QString again = tmp_path("again.hpd");
    ASSERT_TRUE(write_hpd_file(doc, again, tv(), {.list_no = 1}).ok);
    EXPECT_TRUE(same_bytes(read_bytes(again), fixture_bytes("listfiles/round_trip.hpd")));
}

TEST_F(HpdRoundTripTest, StoreHoldsTheModelledObjects) {
    ASSERT_TRUE(read_hpd_file(doc, fixture("round_trip.hpd"), tv(), 0, 5).ok());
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
              "4,9.500000,Lockout,Off,AM,,TONE=C100.0\tL/O,Hospital,Off,0,0,1,1,Blue,On,1,Off,Raw");
    EXPECT_EQ(channel_lines(2, 1)[0],
              "1,2001,FD Disp,On,ALL,Fire Dispatch,5,-1,4,10,Magenta,Slow Blink,42,On,1");

    // The tables that mirror the store.
    EXPECT_EQ(doc.store.system_table.row(1).type_code, 0);
    EXPECT_EQ(doc.store.system_table.row(2).type_code, 1);
    EXPECT_EQ(doc.store.system_table.row(2).name, "Metro, Trunk");
    EXPECT_EQ(doc.lists.system_file(2), tmp_path("lists/round_trip.hpd"));
}

// Open then Save: what the writer made once reads and writes back byte-identical.
class HpdFixedPointTest : public ListFileTest {
  protected:
    // The bytes of list 1 written after bytes were read into an emptied store.
    QByteArray saved_after_opening(const QByteArray& bytes) {
        start_afresh();
        const QString in = tmp_path(QStringLiteral("round%1.hpd").arg(++round_));
        write_bytes(in, bytes);
        EXPECT_TRUE(read_hpd_file(doc, in, tv(), 0, 1).ok());
        const QString out = tmp_path(QStringLiteral("round%1_out.hpd").arg(round_));
        EXPECT_TRUE(write_hpd_file(doc, out, tv(), {.list_no = 1}).ok);
        return read_bytes(out);
    }

    int round_ = 0;
};

TEST_F(HpdFixedPointTest, WrittenListsSettleAfterOneRound) {
    const QByteArray header = "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
    const QByteArray trunk = sample_records::trunk("T").toLatin1() + "\r\n";
    const QByteArray head = header + trunk;
    const QByteArray site =
        "Site\t\t\tTower\tOn\t39.900000\t-74.500000\t10.0\tFM\t%1\tNarrow\t"
        "Circle\tOn\t200\tManual\t12\tOff\tSrch\tLocal\r\n";
    const QByteArray plan =
        "BandPlan_Mot\t\t851025000\t854000000\t25000\t440\t%1\t868987500\t"
        "12500\t0\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n";
    const QByteArray group = sample_records::kTGroup.toLatin1() + "\r\n";
    const QByteArray freq = "T-Freq\tTFreqId=0\t\t\tOff\t855012500\t5\t0\r\n";
    const QByteArray conventional = header + sample_records::conv("C").toLatin1() + "\r\n" +
                                    sample_records::kCGroup.toLatin1() + "\r\n";
    const QByteArray channel = sample_records::kCFreq.toLatin1() + "\r\n";
    const auto channel_at = [&](const char* hz) {
        return QByteArray(channel).replace("154430000", hz);
    };
    const auto site_of = [&](const char* band) { return QByteArray(site).replace("%1", band); };
    const auto plan_of = [&](const char* edge) { return QByteArray(plan).replace("%1", edge); };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool written_as_read;  // a well-formed list comes back as it was
    } cases[] = {
        // Kept band plans after one the writer leaves out became the band plan of the next
        // round, one at a time.
        {"a damaged list with band plans after a site's frequencies",
         fixture_bytes("listfiles/unsettled_band_plans.hpd"), false},
        {"band plans of a site of the standard band type",
         head + site_of("Standard") + plan_of("851012500") + plan_of("851000000") + freq, true},
        {"a second band plan of a site of the custom band type",
         head + site_of("Custom") + plan_of("851012500") + plan_of("851000000") + freq, true},
        {"a band plan after the frequencies of a site of the splinter band type",
         head + site_of("Splinter") + freq + plan_of("851012500"), true},
        // The writer puts the sites before the departments: kept after a department, these
        // would belong to a site in the next reading.
        {"a site frequency between a department and the first site",
         head + group + freq + site_of("Standard"), false},
        {"a band plan between a department and the first site",
         head + group + plan_of("851012500") + site_of("Custom"), false},
        {"a band plan of a site of the standard band type between a department and a site",
         head + site_of("Standard") + group + plan_of("851012500") + site_of("Custom"), false},
        // Rows whose frequency or talkgroup writes as nothing read back as unused rows.
        {"a talkgroup that is no number",
         head + group +
             "TGID\t\t\tTg\tOff\tabc\tALL\t2\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny\r\n",
         false},
        {"a channel of a trunked system", head + group + sample_records::kCFreq.toLatin1() + "\r\n",
         false},
        // Hertz written with leading zeros come back as they were read.
        {"channel and site frequencies with leading zeros",
         conventional + channel_at("0154430000") + trunk + site_of("Standard") +
             QByteArray(freq).replace("855012500", "0855012500"),
         true},
        // From 10000 MHz the grids' layouts cut the last hertz.
        {"channel and site frequencies from 10000 MHz on",
         conventional + channel_at("12345678906") + trunk + site_of("Standard") +
             QByteArray(freq).replace("855012500", "12345678906"),
         true},
        {"a channel frequency in MHz from 10000 MHz on", conventional + channel_at("15430.209606"),
         false},
    };
    for (const Case& c : cases) {
        const QByteArray first = saved_after_opening(c.bytes);
        const QByteArray second = saved_after_opening(first);
        EXPECT_TRUE(same_bytes(second, first)) << c.name;
        EXPECT_TRUE(same_bytes(saved_after_opening(second), second)) << c.name;
        if (c.written_as_read) {
            EXPECT_TRUE(same_bytes(first, c.bytes)) << c.name;
        }
    }
}

// What a failed round trip prints: where the two files part, with the lines around it, whole.
TEST(RoundTripFailureMessage, ShowsTheFirstDifferingLineAndItsNeighbours) {
    QByteArray want, got;
    for (int i = 1; i <= 40; ++i) {
        const QByteArray line = "C-Freq\tTag " + QByteArray::number(i) + "\t" +
                                QByteArray(60, char('a' + i % 26)) + "\r\n";
        want += line;
        got += i == 30 ? QByteArray(line).replace("Tag 30", "Tag 3O") : line;
    }
    EXPECT_TRUE(same_bytes(want, want));
    const std::string message = same_bytes(got, want).message();
    EXPECT_NE(message.find("the first line that differs is 30"), std::string::npos) << message;
    EXPECT_NE(message.find("30 got  [C-Freq\tTag 3O\t" + std::string(60, 'e') + "\\r]"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("30 want [C-Freq\tTag 30\t"), std::string::npos) << message;
    for (const char* neighbour : {" 28 ", " 29 ", " 31 ", " 32 "})
        EXPECT_NE(message.find(neighbour), std::string::npos) << neighbour << message;
    for (const char* far : {" 27 ", " 33 "})
        EXPECT_EQ(message.find(far), std::string::npos) << far << message;
    // A file cut short shows where it ended.
    const std::string cut = same_bytes(want.left(want.indexOf("C-Freq\tTag 12")), want).message();
    EXPECT_NE(cut.find("no line"), std::string::npos) << cut;
}

}  // namespace
