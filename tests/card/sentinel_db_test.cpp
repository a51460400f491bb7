/*
 * Feeds state files, from a fixture or built in memory, to the reader and checks the whole path to
 * an import file. Reading turns lines into records with keys that tell system, group and item by
 * position, and fills the lists of conventional and trunked systems. Selecting marks records, and
 * the import file is made of two header lines and the marked records. Marks add up until they are
 * cleared, so tests that reuse a store clear it between selections. The index file that lists the
 * states is read separately, and its tests need no store.
 */
#include "card/sentinel_db.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "card/sentinel_index.h"
#include "card/system_importer.h"
#include "platform/text_file.h"
#include "support/test_env.h"

namespace {

// Helpers that flatten a store into string lists, so that one comparison checks content, count and
// order together.
class SentinelDbTest : public ZormTest {
  protected:
    // Each call copies the fixture again and returns the copy's path, so a test may call it more
    // than once.
    QString state_file() {
        return copy_fixture(QStringLiteral("card/sentinel/s_000007.hpd"), tmp_path("db"));
    }
    static QByteArray crlf(const QStringList& lines) {
        QByteArray bytes;
        for (const QString& l : lines) bytes += l.toLatin1() + "\r\n";
        return bytes;
    }
    static QStringList keys(const SentinelStore& store) {
        QStringList out;
        for (const SentinelRecord& r : store.records()) out << r.key.text();
        return out;
    }
    // Keys come out in file order, whatever the order in which they were selected.
    static QStringList marked(const SentinelStore& store) {
        QStringList out;
        for (const SentinelRecord& r : store.records())
            if (r.marked) out << r.key.text();
        return out;
    }
    static QStringList texts(const std::vector<SentinelSystem>& systems) {
        QStringList out;
        for (const SentinelSystem& s : systems) out << s.key_text() + " " + s.text();
        return out;
    }
};

// The fixture's keys in file order, one for each record, so index i belongs to line i + 1 of the
// file. Conventional and trunked systems share one count from 0, while groups, sites and their
// items count from 1. TFRE-0001-0001-0003 follows a band plan without starting its count again.
// Tests cut ranges out of this list by index, so a change to the fixture has to be followed here
// and in those ranges.
const QStringList kFixtureKeys = {
    "DUMM-00001",          "DUMM-00002",          "SYSC-0000",           "AREA-0000-0001",
    "CGRP-0000-0001",      "FREQ-0000-0001-0001", "FREQ-0000-0001-0002", "OTHR-0000-0001",
    "SYST-0001",           "AREA-0001-0001",      "AREA-0001-0002",      "FMAP-0001-0000",
    "SITE-0001-0001",      "BPMT-0001-0001",      "TFRE-0001-0001-0001", "TFRE-0001-0001-0002",
    "BPP2-0001-0001",      "TFRE-0001-0001-0003", "TGRP-0001-0001",      "TGID-0001-0001-0001",
    "TGID-0001-0001-0002", "SYSC-0002",           "CGRP-0002-0001",      "FREQ-0002-0001-0001"};

TEST_F(SentinelDbTest, StateFileRecordsKeysAndSystemLists) {
    SentinelStore store;
    ASSERT_TRUE(store.open_file(state_file()));
    // The "Oddity" record, of a tag the reader does not tell apart, is its system's; every site
    // frequency is kept, the band plans between them notwithstanding.
    EXPECT_EQ(keys(store), kFixtureKeys);
    // In a record's line TAB and comma have changed places: fields are split by commas, and the
    // comma inside the name is held as a TAB. The system's text below shows it as a comma again.
    EXPECT_EQ(store.records()[2].line,
              "Conventional,AgencyId=11,StateId=7,\"County\t Fire\",Off,,Conventional,Off,Off,0,"
              "Off,Off,400,Auto,8");
    EXPECT_EQ(store.records()[0].line, "TargetModel,BCDx36HP");
    for (const SentinelRecord& r : store.records()) EXPECT_FALSE(r.marked);
    EXPECT_EQ(texts(store.conventional()),
              QStringList({"SYSC-0000 County, Fire", "SYSC-0002 Rural"}));
    EXPECT_EQ(texts(store.trunked()), QStringList({"SYST-0001 Metro / Motorola"}));

    // A second read replaces everything; a file that cannot be read leaves nothing.
    ASSERT_TRUE(store.open_file(state_file()));
    EXPECT_EQ(store.records().size(), size_t(kFixtureKeys.size()));
    // A failed open must also empty the store, or the systems of the previous file would still be
    // offered.
    EXPECT_FALSE(store.open_file(tmp_path("db/none.hpd")));
    EXPECT_TRUE(store.records().empty());
    EXPECT_TRUE(store.conventional().empty());
    EXPECT_TRUE(store.trunked().empty());
    EXPECT_FALSE(store.open_file(QString()));
}

// The records of a system's state (AREA-0000-0001) and county (AREA-0001-0001) stay out; its
// rectangle (AREA-0001-0002) and P25 band plan go with it.
TEST_F(SentinelDbTest, SelectionTakesWholeSystemsAndNoFillersNorAreaRecords) {
    SentinelStore store;
    ASSERT_TRUE(store.open_file(state_file()));
    // Takes keys out of a range and leaves the rest in file order, as marked() gives them.
    const auto without = [](QStringList keys, const QStringList& out) {
        for (const QString& k : out) keys.removeAll(k);
        return keys;
    };
    // The argument is the number in the system's key, not a place in the conventional or trunked
    // list. System 1 owns indexes 8 to 20, hence mid(8, 13).
    store.select_system(1);
    EXPECT_EQ(marked(store), without(kFixtureKeys.mid(8, 13), {"AREA-0001-0001"}));
    // No clearing comes before this call, so the marks of system 1 stay and the expected range
    // covers both systems, indexes 2 to 20.
    store.select_system(0);
    EXPECT_EQ(marked(store),
              without(kFixtureKeys.mid(2, 19), {"AREA-0000-0001", "AREA-0001-0001"}));
    store.clear_marks();
    EXPECT_TRUE(marked(store).isEmpty());
    // Numbers the file does not have select nothing.
    for (int n : {-1, 3, 1000000}) store.select_system(n);
    EXPECT_TRUE(marked(store).isEmpty());
}

// A found channel or talkgroup takes its system's record and what lies outside the
// system's departments, its own department with that department's rectangle, and itself: never
// the system's other departments, channels or talkgroups, nor its area records.
TEST_F(SentinelDbTest, RecordSelectionTakesTheFoundItemsWithTheirDepartmentsAndSystems) {
    // The key beside each line follows from its position, not from the ids in it: CFreqId=3 is the
    // first channel of the second department and gets FREQ-0000-0002-0001. The second site stands
    // after the departments on purpose, to show that a system's sites are taken wherever they are
    // in its part of the file.
    const QByteArray bytes = crlf({
        "Conventional\tAgencyId=1\tStateId=7\tCounty",    // SYSC-0000
        "DQKs_Status\tAgencyId=1\tOn",                    // OTHR-0000-0001
        "C-Group\tCGroupId=1\tAgencyId=1\tFire",          // CGRP-0000-0001
        "Rectangle\tCGroupId=1\t1\t2\t3\t4",              // AREA-0000-0001
        "C-Freq\tCFreqId=1\tCGroupId=1\tFire 1",          // FREQ-0000-0001-0001
        "C-Freq\tCFreqId=2\tCGroupId=1\tFire 2",          // FREQ-0000-0001-0002
        "C-Group\tCGroupId=2\tAgencyId=1\tEMS",           // CGRP-0000-0002
        "Rectangle\tCGroupId=2\t1\t2\t3\t4",              // AREA-0000-0002
        "C-Freq\tCFreqId=3\tCGroupId=2\tEMS 1",           // FREQ-0000-0002-0001
        "Trunk\tTrunkId=1\tStateId=7\tMetro",             // SYST-0001
        "AreaCounty\tTrunkId=1\tCountyId=5",              // AREA-0001-0001
        "Rectangle\tTrunkId=1\t1\t2\t3\t4",               // AREA-0001-0002
        "FleetMap\tTrunkId=1\t0",                         // FMAP-0001-0000
        "Site\tSiteId=1\tTrunkId=1\tNorth",               // SITE-0001-0001
        "T-Freq\tTFreqId=1\tSiteId=1\t\tOff\t851012500",  // TFRE-0001-0001-0001
        "T-Group\tTGroupId=1\tTrunkId=1\tPolice",         // TGRP-0001-0001
        "TGID\tTid=1\tTGroupId=1\tPatrol",                // TGID-0001-0001-0001
        "TGID\tTid=2\tTGroupId=1\tDetectives",            // TGID-0001-0001-0002
        "T-Group\tTGroupId=2\tTrunkId=1\tFire",           // TGRP-0001-0002
        "TGID\tTid=3\tTGroupId=2\tFire Main",             // TGID-0001-0002-0001
        "Site\tSiteId=2\tTrunkId=1\tSouth",               // SITE-0001-0002
        "BandPlan_Mot\tSiteId=2\t851006250",              // BPMT-0001-0002
        "T-Freq\tTFreqId=2\tSiteId=2\t\tOff\t852012500",  // TFRE-0001-0002-0001
        "Conventional\tAgencyId=2\tStateId=7\tRural",     // SYSC-0002
        "C-Group\tCGroupId=3\tAgencyId=2\tOps",           // CGRP-0002-0001
        "C-Freq\tCFreqId=4\tCGroupId=3\tOps 1",           // FREQ-0002-0001-0001
    });
    // s counts systems from 0; g and c count the department and the item within it from 1.
    const auto channel = [](int s, int g, int c) {
        return SentinelKey{SentinelKind::ConvChannel, s, g, c};
    };
    const auto talkgroup = [](int s, int g, int c) {
        return SentinelKey{SentinelKind::Talkgroup, s, g, c};
    };
    // What each talkgroup selection takes from system 1 ahead of its departments. AREA-0001-0001
    // is the county record and is missing on purpose.
    const QStringList metro = {"SYST-0001", "AREA-0001-0002", "FMAP-0001-0000", "SITE-0001-0001",
                               "TFRE-0001-0001-0001"};
    // Kept apart from the first site because marks are compared in file order, and these records
    // come after the talkgroups.
    const QStringList metro_south = {"SITE-0001-0002", "BPMT-0001-0002", "TFRE-0001-0002-0001"};
    struct Case {
        const char* what;
        std::vector<SentinelKey> items;
        QStringList marked;
    } cases[] = {
        {"one channel: its department and rectangle, not its neighbour",
         {channel(0, 1, 2)},
         {"SYSC-0000", "OTHR-0000-0001", "CGRP-0000-0001", "AREA-0000-0001",
          "FREQ-0000-0001-0002"}},
        {"channels of two departments of one system make one system",
         {channel(0, 2, 1), channel(0, 1, 1)},
         {"SYSC-0000", "OTHR-0000-0001", "CGRP-0000-0001", "AREA-0000-0001", "FREQ-0000-0001-0001",
          "CGRP-0000-0002", "AREA-0000-0002", "FREQ-0000-0002-0001"}},
        {"a talkgroup: every site with its frequencies and band plans, its own department",
         {talkgroup(1, 1, 2)},
         metro + QStringList{"TGRP-0001-0001", "TGID-0001-0001-0002"} + metro_south},
        {"a talkgroup of the second department and a channel of another system",
         {talkgroup(1, 2, 1), channel(2, 1, 1)},
         metro + QStringList{"TGRP-0001-0002", "TGID-0001-0002-0001"} + metro_south +
             QStringList{"SYSC-0002", "CGRP-0002-0001", "FREQ-0002-0001-0001"}},
        {"keys of no channel or talkgroup, or of no system of the file, take nothing",
         {SentinelKey{SentinelKind::ConvGroup, 0, 1, 0}, SentinelKey{SentinelKind::Site, 1, 1, 0},
          channel(3, 1, 1), channel(-1, 1, 1), talkgroup(7, 1, 1)},
         {}},
        {"a channel its department does not hold takes the department and system alone",
         {channel(2, 1, 9)},
         {"SYSC-0002", "CGRP-0002-0001"}},
    };
    SentinelStore store;
    store.read_bytes(bytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.clear_marks();
        // The items of the second case are given in reverse order and name one system twice; the
        // marks still come out once each and in file order.
        store.select_records(c.items);
        EXPECT_EQ(marked(store), c.marked);
    }
    // A system chosen whole keeps every record when one of its talkgroups is chosen after.
    store.clear_marks();
    // Selecting a talkgroup only adds marks. If it first cleared its system, the other department
    // would be lost here.
    store.select_system(1);
    const QStringList whole = marked(store);
    store.select_records({talkgroup(1, 1, 1)});
    EXPECT_EQ(marked(store), whole);
}

// Nothing here may fail; each input has to give a fixed set of keys. Unknown lines ahead of the
// first record give a single DUMM-00000, while headers and stray area or band plan lines are
// numbered from DUMM-00001. After a system, an unknown line is kept as OTHR only if it has a TAB
// and a well-formed tag: Later_Tag-2 passes, while "Bad tag" with its space and Junk without a TAB
// are dropped.
TEST_F(SentinelDbTest, GarbageAndEdgeLines) {
    struct Case {
        const char* what;
        // The binary case passes its length, 29, because a zero byte would otherwise end the
        // literal early. It also shows that a lone carriage return ends a line, since the system
        // after it is found.
        QByteArray bytes;
        // A band plan ahead of the first site gets site number 0, as in BPP2-0000-0000, and one
        // after the site gets BPP2-0000-0001. Areas count through the whole system, so the one
        // after the site is AREA-0000-0002.
        QStringList keys;
        QStringList conventional;
        // The text is the name, a slash and the type. With both empty only the separator is left,
        // which explains the two spaces in "SYST-0000  / ".
        QStringList trunked;
    } cases[] = {
        {"unknown lines before anything share one filler key",
         crlf({"Oddity\tx", "Another", "TargetModel\tBCDx36HP", "Third"}),
         {"DUMM-00000", "DUMM-00001"},
         {},
         {}},
        {"area records and P25 band plans before any system are fillers",
         crlf({"BandPlan_P25\t1", "AreaState\t7", "Rectangle\t1\t2\t3\t4", "Conventional\t\t\tA"}),
         {"DUMM-00001", "DUMM-00002", "DUMM-00003", "SYSC-0000"},
         {"SYSC-0000 A"},
         {}},
        {"a trunk record of two fields has an empty name and type",
         crlf({"Trunk\tX", "Site\t\t\tS"}),
         {"SYST-0000", "SITE-0000-0001"},
         {},
         {"SYST-0000  / "}},
        {"tags are compared with their separator",
         crlf({"Conventional,x", "Trunk", "Conventional\t\t\tA", "C-Group;x", "TGID"}),
         {"DUMM-00000", "SYSC-0000"},
         {"SYSC-0000 A"},
         {}},
        {"binary bytes and lines without a TAB",
         QByteArray("\x00\xff\x80\r\n\x01\x02\rConventional\t\t\t\xe9t\xe9\n\x00\x00", 29),
         {"DUMM-00000", "SYSC-0000"},
         {"SYSC-0000 \u00e9t\u00e9"},
         {}},
        {"a quoted name loses one quote at each end",
         crlf({"Trunk\t\t\t\"\"Q\"\"\t\t\t\"Edacs\""}),
         {"SYST-0000"},
         {},
         {"SYST-0000 \"Q\" / Edacs"}},
        {"lines of no record after a system are dropped",
         crlf({"Trunk\t\t\tT", "Junk", "Junk2", "Bad tag\tx", "\x01\x02\tx"}),
         {"SYST-0000"},
         {},
         {"SYST-0000 T / "}},
        {"records of other tags after a system are the system's",
         crlf({"Trunk\t\t\tT", "UnitIds\t\t\tChief\t1001", "DQKs_Status\t\tOn\tOff",
               "Conventional\t\t\tC", "Later_Tag-2\tx"}),
         {"SYST-0000", "OTHR-0000-0001", "OTHR-0000-0002", "SYSC-0001", "OTHR-0001-0001"},
         {"SYSC-0001 C"},
         {"SYST-0000 T / "}},
        {"P25 band plans and areas of a system",
         crlf({"Trunk\t\t\tT", "AreaState\t1", "BandPlan_P25\t1", "Site\t\t\tS", "BandPlan_P25\t2",
               "AreaCounty\t3"}),
         {"SYST-0000", "AREA-0000-0001", "BPP2-0000-0000", "SITE-0000-0001", "BPP2-0000-0001",
          "AREA-0000-0002"},
         {},
         {"SYST-0000 T / "}},
        {"empty file", QByteArray(), {}, {}, {}},
    };
    for (const Case& c : cases) {
        SentinelStore store;
        store.read_bytes(c.bytes);
        EXPECT_EQ(keys(store), c.keys) << c.what;
        EXPECT_EQ(texts(store.conventional()), c.conventional) << c.what;
        EXPECT_EQ(texts(store.trunked()), c.trunked) << c.what;
    }
}

// An interrupted copy ends the file inside a record: that record is left out, and named.
TEST_F(SentinelDbTest, ARecordCutAtTheEndOfTheFileIsLeftOut) {
    const QByteArray whole =
        crlf({"Conventional\t\t\tA\t\t\tConventional\tOff\tOff\t0\tOff"
              "\tOff\t400\tAuto\t8",
              "C-Group\t\t\tG\tOff\t\t\tOff\t\t\t"});
    // A record counts as cut only when two things hold: it has no line end, and it has fewer
    // fields than its tag calls for. A short record with a line end is kept, and so is a full one
    // of 22 fields without it.
    struct Case {
        const char* what;
        QByteArray tail;
        QStringList keys;  // after the whole records' SYSC-0000 and CGRP-0000-0001
        QString cut;       // the key left out, "" for none
        QString issue;
        // Conventional and trunked systems together. It stays 1 when the cut record is itself a
        // system, so half a system is not offered for selection.
        int systems;
    };
    const Case cases[] = {
        {"a channel cut inside its frequency",
         "C-Freq\tCFreqId=1\t\tMain\tOff\t155",
         {},
         "FREQ-0000-0001-0001",
         "C-Freq record of 6 fields, 18 expected",
         1},
        {"a system cut after its name",
         "Trunk\t\t\tMetro",
         {},
         "SYST-0001",
         "Trunk record of 4 fields, 22 expected",
         1},
        // The last three fields are kept in the record's tail, not modelled, but belong to it.
        {"a system cut inside its last three fields",
         "Trunk\t\t\tMetro\tOff\t\tMotorola\tOn\t3\t5\tYes\t1A3\t2\t7\t10\tOn\tOff"
         "\tAnalog+Digital\tOn\tOff",
         {},
         "SYST-0001",
         "Trunk record of 20 fields, 22 expected",
         1},
        {"a whole system without its line end",
         "Trunk\t\t\tMetro\tOff\t\tMotorola\tOn\t3\t5\tYes\t1A3\t2\t7\t10\tOn\tOff"
         "\tAnalog+Digital\tOn\tOff\tOn\tDEC",
         {"SYST-0001"},
         "",
         "",
         2},
        {"a short record with its line end is whole",
         "C-Freq\t\t\tMain\tOff\t155\r\n",
         {"FREQ-0000-0001-0001"},
         "",
         "",
         1},
        {"a tag the reader does not model needs no fields", "Oddity", {}, "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SentinelStore store;
        store.read_bytes(whole + c.tail);
        EXPECT_EQ(keys(store), QStringList({"SYSC-0000", "CGRP-0000-0001"}) + c.keys);
        EXPECT_EQ(int(store.conventional().size() + store.trunked().size()), c.systems);
        // Asserted, because the lines below read the cut record and would have nothing to read if
        // it were missing.
        ASSERT_EQ(store.cut_record().has_value(), !c.cut.isEmpty());
        if (!store.cut_record()) continue;
        EXPECT_EQ(store.cut_record()->key.text(), c.cut);
        EXPECT_EQ(store.cut_record()->line, 3);
        EXPECT_EQ(store.cut_record()->issue, c.issue);
        // Read again, whole: nothing is left out any more.
        store.read_bytes(whole);
        EXPECT_FALSE(store.cut_record().has_value());
    }
}

TEST_F(SentinelDbTest, ManySystemsAndRecordsAreAllKeptAndSelectable) {
    // Over 10000 systems, and over 90003 records: nothing is capped, and each system's
    // records are told apart by its whole number.
    constexpr int kSystems = 10002;
    // Each system has 10 records, itself, one department and 8 channels, which makes 100020
    // records in all.
    constexpr int kChannels = 8;
    QByteArray bytes;
    for (int s = 0; s < kSystems; ++s) {
        bytes += "Conventional\t\t\tS" + QByteArray::number(s) + "\r\nC-Group\t\t\tG\r\n";
        for (int c = 0; c < kChannels; ++c) bytes += "C-Freq\t\t\tC\r\n";
    }
    SentinelStore store;
    store.read_bytes(bytes);
    ASSERT_EQ(store.records().size(), size_t(kSystems * (kChannels + 2)));
    ASSERT_EQ(store.conventional().size(), size_t(kSystems));
    // Four digits are a least width, not a limit: the last system, number 10001, gets five.
    EXPECT_EQ(store.conventional().back().key_text(), "SYSC-10001");
    // SYSC-1000 is also the beginning of SYSC-10000 and SYSC-10001. Matching keys by their leading
    // text would mark those systems too, and the exact list below would not fit.
    store.select_system(1000);
    QStringList expected = {"SYSC-1000", "CGRP-1000-0001"};
    for (int c = 1; c <= kChannels; ++c)
        expected << QStringLiteral("FREQ-1000-0001-%1").arg(c, 4, 10, QChar('0'));
    EXPECT_EQ(marked(store), expected);
    store.clear_marks();
    store.select_system(10001);
    EXPECT_EQ(marked(store).first(), "SYSC-10001");
    EXPECT_EQ(marked(store).size(), kChannels + 2);
}

TEST_F(SentinelDbTest, StateList) {
    // Five of these lines give a state. The number must follow StateId=, be digits only and not
    // exceed 999999: 0000012 is read as 12, while 1000000, -1 and 7x are refused. A missing name
    // is allowed and gives an empty one, as for state 3. The tag must match from the first byte,
    // so the line with binary bytes ahead of it is passed over.
    const QByteArray index = crlf({
        "StateInfo\tStateId=7\tCountryId=1\tTexas\tTX",
        "StateInfo\tStateId=0000012\t\tLeading Zeros",
        "StateInfo\tStateId=999999\t\tHighest",
        "StateInfo\tStateId=\t\tNo Number",
        "StateInfo\tStateId=1000000\t\tToo High",
        "StateInfo\tStateId=-1\t\tNegative",
        "StateInfo\tStateId=7x\t\tTrailing",
        "StateInfo\t7\t\tNo Prefix",
        "StateInfo",
        "StateInfo\tStateId=3",
        "StateInfo\tStateId=4\t\t\"Quoted, Name\"",
        "CountryInfo\tStateId=5\t\tNot A State",
        "\x01\x02StateInfo\tStateId=6\t\tBinary",
    });
    QStringList shown;
    for (const SentinelState& s : parse_state_list(index)) shown << s.text();
    // States keep the order of the file, and quotes stay in the name, unlike the outer quotes of a
    // system's name.
    EXPECT_EQ(shown, QStringList({"Texas : s_000007.hpd", "Leading Zeros : s_000012.hpd",
                                  "Highest : s_999999.hpd", " : s_000003.hpd",
                                  "\"Quoted, Name\" : s_000004.hpd"}));
    // The number is filled with zeros to six digits, which is why 999999 is the highest accepted.
    EXPECT_EQ(state_file_name(7), "s_000007.hpd");
    EXPECT_TRUE(parse_state_list(QByteArray()).empty());
}

TEST_F(SentinelDbTest, ReadingTheIndexFile) {
    const QString db = tmp_path("db");
    // Nothing has been copied yet, so the index file does not exist. An empty path counts as
    // missing too, not as unreadable.
    EXPECT_EQ(read_state_list(db).status, StateListRead::Status::Missing);
    EXPECT_EQ(read_state_list(QString()).status, StateListRead::Status::Missing);
    copy_fixture("card/sentinel/HPDB.cfg", db);
    StateListRead read = read_state_list(db);
    ASSERT_EQ(read.status, StateListRead::Status::Ok);
    // Asserted before the entries are read by index below.
    ASSERT_EQ(read.states.size(), 3u);
    EXPECT_EQ(read.states[2].text(), "New York, State : s_000012.hpd");
    EXPECT_EQ(read.states[1].number, 7);

    // An index file that exists but is empty is a good read with no states, so callers have to
    // tell it from a missing one by the status.
    write_bytes(db + "/HPDB.cfg", QByteArray());
    read = read_state_list(db);
    EXPECT_EQ(read.status, StateListRead::Status::Ok);
    EXPECT_TRUE(read.states.empty());
}

TEST_F(SentinelDbTest, UnreadableIndexFile) {
    // A folder in the index file's place cannot be read, whoever runs the tests.
    QDir().mkpath(tmp_path("odd/HPDB.cfg"));
    EXPECT_EQ(read_state_list(tmp_path("odd")).status, StateListRead::Status::Unreadable);

    // Root can read a file whatever its mode, so the check below would fail for it. The folder
    // case above has already run by then.
    if (geteuid() == 0) GTEST_SKIP() << "file modes do not bind root";
    const QString db = tmp_path("db");
    copy_fixture("card/sentinel/HPDB.cfg", db);
    QFile::setPermissions(db + "/HPDB.cfg", QFileDevice::Permissions());
    EXPECT_EQ(read_state_list(db).status, StateListRead::Status::Unreadable);
}

TEST_F(SentinelDbTest, ImportFileHoldsHeadersAndMarkedRecordsInFileOrder) {
    SentinelStore store;
    ASSERT_TRUE(store.open_file(state_file()));
    // Splitting at the line feed leaves the carriage return on each piece, so adding the line feed
    // back gives the original bytes of the line.
    const QList<QByteArray> file = read_bytes(state_file()).split('\n');
    const auto lines = [&](int from, int to) {  // fixture lines, counted from 1
        QByteArray out;
        for (int i = from; i <= to; ++i) out += file[i - 1] + '\n';
        return out;
    };
    store.select_system(0);
    // The state file's own comma comes back as it was, and the record of a tag the reader does
    // not tell apart (line 8) goes with its system; the system's AreaState (line 4) and
    // AreaCounty (line 10) stay out.
    EXPECT_EQ(import_file_bytes(store), lines(1, 2) + lines(3, 3) + lines(5, 8));
    store.clear_marks();
    store.select_system(1);
    EXPECT_EQ(import_file_bytes(store), lines(1, 2) + lines(9, 9) + lines(11, 21));

    // Without the header records first, the scanner's own go first.
    SentinelStore headless;
    // Here the header records come after a system, so they do not count as the file's headers:
    // their values X and 2 must not appear in the output.
    headless.read_bytes(crlf({"Trunk\t\t\tT\t\t\tEdacs", "TargetModel\tX", "FormatVersion\t2"}));
    headless.select_system(0);
    EXPECT_EQ(import_file_bytes(headless),
              "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\nTrunk\t\t\tT\t\t\tEdacs\r\n");
    // The headers are there but in the wrong order, and the scanner's own pair is written in its
    // place. Nothing is marked, so the file is the headers alone.
    headless.read_bytes(crlf({"FormatVersion\t1.00", "TargetModel\tBCDx36HP"}));
    EXPECT_EQ(import_file_bytes(headless), "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n");
    // Every byte of a record comes back as it was, but for the control bytes of its name,
    // which go as from every import's names (the five bytes the code page leaves undefined
    // are such control characters).
    QByteArray odd(
        "Conventional\t\t\tN\x1b\x80\x81\x8d\x8f\x90\x9d\xff\t\x80\x81\x8d\x8f\x90\x9d\xff\r\n",
        34);
    headless.read_bytes(odd);
    headless.select_system(0);
    // Six bytes go from the name, 1b, 81, 8d, 8f, 90 and 9d, which takes the record from 34 bytes
    // to 28. The same bytes in the field after the name stay. Only the end is compared, as the
    // headers come first.
    EXPECT_TRUE(import_file_bytes(headless).endsWith(
        QByteArray("Conventional\t\t\tN\x80\xff\t\x80\x81\x8d\x8f\x90\x9d\xff\r\n", 28)));
}

TEST_F(SentinelDbTest, FailedImportWriteLeavesNoFile) {
    SentinelStore store;
    ASSERT_TRUE(store.open_file(state_file()));
    store.select_system(1);
    const QString path = tmp_path("import.hpd");
    FileWriteError error;
    // This write succeeds and leaves a complete file at the path, so the failing write below has
    // an older file to deal with.
    ASSERT_TRUE(write_import_file(path, store, &error));
    EXPECT_EQ(read_bytes(path), import_file_bytes(store));
    {
        // The limit holds only inside this block and is too small for the file, so the write fails
        // partway. It has to be lifted again before the checks that follow.
        const FileSizeLimit full(64);
        EXPECT_FALSE(write_import_file(path, store, &error));
    }
    EXPECT_FALSE(error.text.isEmpty());
    // The earlier file is gone as well: after a failure there is no file at the path, neither the
    // old one nor part of the new one.
    EXPECT_FALSE(QFile::exists(path));
    // The pattern also catches a leftover whose name merely starts like the import file's.
    EXPECT_TRUE(QDir(tmp_path(".")).entryList({"import*"}, QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
