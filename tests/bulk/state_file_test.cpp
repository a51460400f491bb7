/*
 * Feeds state files, tab-separated text in which each line's tag says what it holds, through the
 * reader, the writer and the bulk edit. Reading gives lines a key built from their place in the
 * file, and that key is how database_apply is told which channels to change. Two rules run through
 * the tests: bytes that are not edited come back exactly as read, and a failed or declined action
 * leaves memory and disk in step. The cases therefore compare raw bytes from both f.bytes() and
 * the file itself, and read the user's questions from the fixture's prompts.
 */
#include "bulk/state_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "bulk/database_edit.h"
#include "bulk_fixture.h"
#include "support/node_changes.h"

namespace {

const QByteArray kKeyExample =
    "TargetModel\tBCDx36HP\r\n"
    "FormatVersion\t1.00\r\n"
    "Conventional\tCountyId=1\t\tCounty, Fire\tOff\r\n"
    "AreaState\tStateId=1\r\n"
    "C-Group\tCGroupId=1\t\tDispatch\r\n"
    "C-Freq\tCFreqId=1\t\tMain\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\r\n"
    "C-Freq\tCFreqId=2\t\tTac\tOff\t154445000\tFM\t\t400\tOff\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\r\n"
    "Trunk\tTrunkId=1\t\t\"Metro\"\tOff\t\tMotorola\r\n"
    "Site\tSiteId=1\r\n"
    "T-Freq\t\t851012500\r\n"
    "T-Group\tTGroupId=1\t\tPolice\r\n"
    "TGID\tTid=1\t\tDisp\tOff\t1001\tALL\t2\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\tAny\r\n";

// A line without a key adds an empty string, so a position in the result is also the line's index.
QStringList keys_of(const StateFile& f) {
    QStringList out;
    for (const auto& l : f.lines()) out << l.key.text();
    return out;
}

}  // namespace

using StateFileTest = BulkTest;

TEST_F(StateFileTest, LinesAreKeyedByTheirPlace) {
    StateFile f;
    f.read_bytes(kKeyExample);
    // The four numbers of a DAT key are system, site, department and channel. Systems count from 0
    // and the others from 1, with 0 meaning none: the second C-Freq is system 0, no site,
    // department 1, channel 2, hence DAT-0000-0000-0001-0002. Known tags that are no part of this
    // tree take a DUM number that runs on through the whole file, so T-Freq inside the second
    // system gets DUM-00004.
    EXPECT_EQ(keys_of(f),
              (QStringList{"DUM-00001", "DUM-00002", "DAT-0000-0000-0000-0000", "DUM-00003",
                           "DAT-0000-0000-0001-0000", "DAT-0000-0000-0001-0001",
                           "DAT-0000-0000-0001-0002", "DAT-0001-0000-0000-0000",
                           "DAT-0001-0001-0000-0000", "DUM-00004", "DAT-0001-0001-0001-0000",
                           "DAT-0001-0001-0001-0001"}));
    ASSERT_EQ(f.systems().size(), 2u);
    EXPECT_EQ(f.systems()[0].text, "Conventional: County, Fire");
    EXPECT_EQ(f.systems()[1].text, "Trunk: Metro / Motorola");
    EXPECT_EQ(f.systems()[1].number, 1);
    EXPECT_EQ(f.bytes(), kKeyExample);
    EXPECT_EQ(f.find(StateRecordKey::from_text("DAT-0001-0001-0001-0001")), 11);
    // The same four numbers without their padding name no line, and find answers -1 rather than an
    // index.
    EXPECT_EQ(f.find(StateRecordKey::from_text("DAT-1-1-1-1")), -1);
}

// Only a pair of quotes around a system's name or type is dropped; a quote at one end alone
// is part of the name.
TEST_F(StateFileTest, OnlyAPairOfQuotesAroundANameIsDropped) {
    const QByteArray bytes =
        "TargetModel\tBCDx36HP\r\n"
        "Conventional\t\t\tSay \"Hi\"\tOff\r\n"
        "Conventional\t\t\t\"Quoted\" Net\tOff\r\n"
        "Conventional\t\t\t\"Paired\"\tOff\r\n"
        "Trunk\t\t\t\"A \"B\" C\"\tOff\t\t\"Motorola\r\n";
    StateFile f;
    f.read_bytes(bytes);
    QStringList texts;
    for (const StateSystem& s : f.systems()) texts << s.text;
    // In the trunked system the outer pair around the name goes and the inner quotes around B
    // stay, while the type has a quote at its start only and keeps it.
    EXPECT_EQ(texts, QStringList({"Conventional: Say \"Hi\"", "Conventional: \"Quoted\" Net",
                                  "Conventional: Paired", "Trunk: A \"B\" C / \"Motorola"}));
    EXPECT_EQ(f.bytes(), bytes);
}

TEST_F(StateFileTest, EveryLineIsWrittenBackAsRead) {
    QByteArray odd =
        "a line before any system\r\n"
        "C-Freq\tbefore\tany\tsystem\r\n"
        "\r\n"
        "Conventional\t\t\tName; with, marks\r\n"
        "Mystery\tunknown tag\n"
        "C-Group\t\t\tDept \x80\x85\x9F\r"
        "C-Freq\t\t\tTag, comma\tOff\t1\r\n"
        "C-Freq\tno final line end";
    StateFile f;
    f.read_bytes(odd);
    EXPECT_EQ(f.bytes(), odd);
    // The last channel, short and without its line end, was cut: it keeps its bytes only.
    EXPECT_EQ(keys_of(f), (QStringList{"", "", "", "DAT-0000-0000-0000-0000", "",
                                       "DAT-0000-0000-0001-0000", "DAT-0000-0000-0001-0001", ""}));
    EXPECT_EQ(f.cut_line(), 7);
    EXPECT_EQ(f.field(6, 3), "Tag, comma");
    // The bytes 80, 85 and 9F are read as Windows-1252, which gives the euro sign, the ellipsis
    // and the Y with diaeresis; Latin-1 would give control characters.
    EXPECT_EQ(f.field(5, 3), QString::fromUtf16(u"Dept \u20AC\u2026\u0178"));

    const QString path = tmp_path("s_000001.hpd");
    write_bytes(path, odd);
    StateFile g;
    ASSERT_TRUE(g.open_file(path));
    ASSERT_TRUE(g.save_file(path));
    EXPECT_EQ(read_bytes(path), odd);
    // A failed open also drops the lines of the file read before, so g cannot go on showing or
    // saving old content under a new name.
    EXPECT_FALSE(g.open_file(tmp_path("missing.hpd")));
    EXPECT_TRUE(g.lines().empty());
}

// Only a last record that lacks fields and its line end is cut; it is written back as read.
TEST_F(StateFileTest, ACutLastRecordHasNoPlaceButIsWrittenBack) {
    // Without a tail the example has 2 systems and 3 listed channels. A cut tail leaves both
    // counts alone, and a tail taken as a record raises one of them by 1.
    struct Case {
        const char* what;
        QByteArray tail;
        int cut;  // the cut line, -1 for none
        size_t systems;
        size_t rows;
    };
    // Both conditions are needed for a cut. The trunked system with 21 fields is cut and the one
    // with 22, ending in DEC, is whole, though neither has a line end; the short channel counts as
    // a row because its line end is there.
    const Case cases[] = {
        {"a channel cut inside its frequency", "C-Freq\tCFreqId=3\t\tNew\tOff\t155", 12, 2, 3},
        {"a system cut after its name", "Conventional\t\t\tRural", 12, 2, 3},
        {"a trunked system cut inside its last three fields",
         "Trunk\tTrunkId=2\t\tCounty\tOff\t\tMotorola\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff"
         "\t0\tOff\tOff\tAnalog\tOff\tOff\tOn",
         12, 2, 3},
        {"a whole trunked system without a line end",
         "Trunk\tTrunkId=2\t\tCounty\tOff\t\tMotorola\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff"
         "\t0\tOff\tOff\tAnalog\tOff\tOff\tOn\tDEC",
         -1, 3, 3},
        {"a short channel with its line end", "C-Freq\t\t\tNew\tOff\t155\r\n", -1, 2, 4},
        {"a whole channel without a line end",
         "TGID\tTid=2\t\tOps\tOff\t1002\tALL\t2\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\tAny", -1, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateFile f;
        f.read_bytes(kKeyExample + c.tail);
        EXPECT_EQ(f.cut_line(), c.cut);
        if (c.cut >= 0) {
            EXPECT_EQ(f.lines()[size_t(c.cut)].key.kind, StateRecordKey::Kind::None);
        }
        EXPECT_EQ(f.systems().size(), c.systems);
        EXPECT_EQ(listed_rows(f, Listing::All).size(), c.rows);
        EXPECT_EQ(f.bytes(), kKeyExample + c.tail);
    }
}

TEST_F(StateFileTest, AlertLightChangesOnlyItsField) {
    const QString path = tmp_path("s_000048.hpd");
    write_bytes(path, kKeyExample);
    StateFile f;
    ASSERT_TRUE(f.open_file(path));
    // One slot for each setting of the bulk edit; an empty slot leaves its field as it is. Slot 4
    // is the alert light and slot 0 the attenuator.
    std::array<std::optional<QString>, 6> enabled;
    enabled[4] = "Red";
    // DUM-00001 is the TargetModel line. Selecting it along with two channels neither stops the
    // edit nor changes that line.
    ASSERT_TRUE(database_apply(
        f, {"DAT-0000-0000-0001-0002", "DAT-0001-0001-0001-0001", "DUM-00001"}, enabled, path));
    // The expected file is built by hand: the alert light is field 14 of a C-Freq but field 12 of
    // a TGID, counted from 0. Splitting at \n leaves each \r on its line's last field, so joining
    // restores the bytes.
    QList<QByteArray> want = kKeyExample.split('\n');
    QList<QByteArray> freq = want[6].split('\t');
    freq[14] = "Red";
    want[6] = freq.join('\t');
    QList<QByteArray> tgid = want[11].split('\t');
    tgid[12] = "Red";
    want[11] = tgid.join('\t');
    EXPECT_EQ(read_bytes(path), want.join('\n'));
    EXPECT_TRUE(prompts.messages().isEmpty());

    // The attenuator is no setting of talkgroups: the file is written as it was.
    write_bytes(path, kKeyExample);
    ASSERT_TRUE(f.open_file(path));
    std::array<std::optional<QString>, 6> attenuator;
    attenuator[0] = "Off";
    EXPECT_TRUE(database_apply(f, {"DAT-0001-0001-0001-0001"}, attenuator, path));
    EXPECT_EQ(read_bytes(path), kKeyExample);

    EXPECT_FALSE(database_apply(f, {}, attenuator, path));
    EXPECT_EQ(prompts.messages(), QStringList{"Please select one or more channels"});
}

TEST_F(StateFileTest, AFailedWriteKeepsFileAndLines) {
    const QString path = tmp_path("s_000048.hpd");
    write_bytes(path, kKeyExample);
    StateFile f;
    ASSERT_TRUE(f.open_file(path));
    std::array<std::optional<QString>, 6> enabled;
    enabled[1] = "30";
    {
        // Half the example's size cannot hold the new file, so the write fails. The inner block
        // ends the limit before the checks run.
        FileSizeLimit limit(kKeyExample.size() / 2);
        EXPECT_FALSE(database_apply(f, {"DAT-0000-0000-0001-0001"}, enabled, path));
    }
    EXPECT_EQ(read_bytes(path), kKeyExample);
    // The edit is taken back in memory too; otherwise the window would show a value that the file
    // does not have.
    EXPECT_EQ(f.bytes(), kKeyExample);
    EXPECT_EQ(prompts.messages(), QStringList{"The database file could not be written: " + path});
}

// A state file whose node alone changed since it was read (its rights set again, a hard link
// made to it, its access time set) holds what was read: Apply writes it without the question.
// Other bytes of the same length at the same time still ask.
TEST_F(StateFileTest, AChangeOfTheFileNodeAloneAsksNothing) {
    int n = 0;
    for (const FileNodeChange& c : file_node_changes()) {
        SCOPED_TRACE(c.what);
        // A folder for each change keeps the hard links and rights of one round away from the file
        // of the next.
        const QString path = tmp_path(QStringLiteral("node%1/s_000048.hpd").arg(++n));
        write_bytes(path, kKeyExample);
        StateFile f;
        ASSERT_TRUE(f.open_file(path));
        // Apart in time from the read, so that the node's change time surely moves.
        ::usleep(20000);
        c.make(path);
        EXPECT_EQ(f.changed_on_disk(path), c.bytes_changed);
        std::array<std::optional<QString>, 6> enabled;
        enabled[1] = "30";
        prompts.clear();
        // An answer is queued only where the question is expected, and the count of messages below
        // shows whether it was asked.
        if (c.bytes_changed) prompts.answer(MsgAnswer::Yes);
        EXPECT_TRUE(database_apply(f, {"DAT-0000-0000-0001-0001"}, enabled, path));
        EXPECT_EQ(prompts.messages().size(), c.bytes_changed ? 1 : 0)
            << prompts.messages().join("|").toStdString();
        EXPECT_EQ(read_bytes(path), f.bytes());
        // What was written is what the next Apply compares with.
        ::usleep(20000);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        EXPECT_FALSE(f.changed_on_disk(path));
    }
}

TEST_F(StateFileTest, RowsBySystemDepartmentAndListing) {
    const QByteArray text =
        "Conventional\t\t\tA\r\n"
        "C-Freq\t\t\tLoose\tOff\t1\tFM\t\t2\r\n"
        "C-Group\t\t\tG1\r\n"
        "C-Freq\t\t\tIn1\tOff\t2\tFM\t\t999\r\n"
        "C-Group\t\t\tG2\r\n"
        "C-Freq\t\t\tIn2\tOff\t3\tFM\t\t3x\r\n"
        "Trunk\t\t\tB\t\t\tLTR\r\n"
        "T-Group\t\t\tTG1\r\n"
        "TGID\t\t\tTalk\tOff\t100\tALL\t217\r\n";
    StateFile f;
    f.read_bytes(text);
    auto tags = [](const std::vector<ListRow>& rows) {
        QStringList out;
        for (const auto& r : rows) out << r.texts.join('|');
        return out;
    };
    // Arguments are the file, the system and the department, where 0 takes all departments. Loose
    // stands before the first C-Group, so it appears only in that full listing. Service type 2
    // becomes Law Dispatch, while 999 and 3x match no type and leave the column empty.
    EXPECT_EQ(tags(system_rows(f, 0, 0)),
              (QStringList{"0|1|Loose|Law Dispatch", "1|2|In1|", "2|3|In2|"}));
    // Row numbers restart in each listing: In2 is row 2 among all departments and row 0 in its
    // own.
    EXPECT_EQ(tags(system_rows(f, 0, 2)), (QStringList{"0|3|In2|"}));
    EXPECT_EQ(tags(listed_rows(f, Listing::Trunk)), (QStringList{"0|100|Talk|Racing Teams"}));
    EXPECT_EQ(listed_rows(f, Listing::All).size(), 4u);
    EXPECT_EQ(listed_rows(f, Listing::Conv).size(), 3u);
    const auto departments = department_entries(f, 0);
    ASSERT_EQ(departments.size(), 3u);
    EXPECT_EQ(departments[0].text, " << All Departments >> ");
    EXPECT_EQ(departments[2].text, "G2");
    // The entry's data is the department number that system_rows takes as its third argument.
    EXPECT_EQ(departments[2].data, 2);
    EXPECT_EQ(system_rows(f, 0, 0)[1].key, "DAT-0000-0000-0001-0001");
}
