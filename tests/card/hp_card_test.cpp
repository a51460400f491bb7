// The other edition's card layout: the list index in its two formats, the identity file, the
// database settings and the backup stamp.

#include "card/hp_card.h"

#include <gtest/gtest.h>

#include "card/card_index.h"
#include "card_fixture.h"
#include "platform/text_file.h"

namespace {

// Sets up a card whose list files 1, 2, 4 and 12 exist. An index line gets a row only when its
// file is there, so the indexes in these tests mostly name these four.
class HpCardTest : public CardDocumentTest {
  protected:
    void SetUp() override {
        CardDocumentTest::SetUp();
        folder = tmp_path("volumes/hp/HomePatrol");
        for (int n : {1, 2, 4, 12})
            write_bytes(favorites_folder(folder) + "/" + hp_list_file_name(n),
                        "TargetModel\tHomePatrol-1\r\n");
    }
    void put_index(const QByteArray& bytes) { write_bytes(hp_index_path(folder), bytes); }
    static QStringList names(const HpCardIndex& index) {
        QStringList out;
        for (const HpCardListRow& r : index.rows) out << r.column(HpCardColumn::kName);
        return out;
    }
    QString folder;
};

// Reading and writing back must not alter a single byte, including the three spaces after
// FormatVersion and the CRLF line ends. Fields are split at tabs, so the comma in "Fire, North" is
// plain text.
TEST_F(HpCardTest, FormatTwoIndexRoundTripsByteForByte) {
    const QByteArray bytes =
        "TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
        "F-List\tOne\tfavorites_000001.hpd\tOn\tOff\r\n"
        "F-List\tFire, North\tfavorites_000002.hpd\tOff\tOn\r\n"
        "F-List\tFour\tfavorites_000004.hpd\tOff\tOff\r\n";
    put_index(bytes);
    const HpCardIndex index = read_hp_card_index(folder);
    EXPECT_TRUE(index.opened);
    EXPECT_EQ(index.format, 2);
    EXPECT_EQ(names(index), QStringList({"One", "Fire, North", "Four"}));
    const HpCardListRow& two = index.rows[1];
    EXPECT_EQ(two.key, "a-000002");
    // The sixth column, "2", is not in the file. It is the list number taken from the file name,
    // and the writer has to leave it out again for the bytes to match.
    EXPECT_EQ(two.columns,
              QStringList({"F-List", "Fire, North", "favorites_000002.hpd", "Off", "On", "2"}));
    ASSERT_TRUE(
        write_text_lines(FileKind::Kept, hp_index_path(folder), hp_index_lines(index.rows)));
    EXPECT_EQ(read_bytes(hp_index_path(folder)), bytes);
}

// Only a pair of quotes around a field is dropped: a quote at one end alone is part of it.
TEST_F(HpCardTest, OnlyAPairOfQuotesAroundANameIsDropped) {
    put_index(
        "TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
        "F-List\tSay \"Hi\"\tfavorites_000001.hpd\tOn\tOff\r\n"
        "F-List\t\"Quoted\" Net\tfavorites_000002.hpd\tOff\tOn\r\n"
        "F-List\t\"Paired\"\t\"favorites_000004.hpd\"\tOff\tOff\r\n");
    const HpCardIndex index = read_hp_card_index(folder);
    EXPECT_EQ(names(index), QStringList({"Say \"Hi\"", "\"Quoted\" Net", "Paired"}));
    // Three cases in one line: a pair with nothing between gives an empty name, a lone opening
    // quote stays part of the file name, and a pair around On is dropped.
    const HpFListLine line = parse_hp_f_list_line("F-List\t\"\"\t\"x.hpd\tOn\t\"On\"", 2);
    EXPECT_EQ(line.name, "");
    EXPECT_EQ(line.file, "\"x.hpd");
    EXPECT_EQ(line.monitor, "On");
}

// Format 1 has no use for a fifth field: the first line lacks it and the second says Off, yet both
// rows read On. Only the fourth field, Off for "Two", survives as it stands. Writing produces the
// format 2 header, so a card read in format 1 changes format when it is saved.
TEST_F(HpCardTest, FormatOneReadsMonitorOnAndIsWrittenAsFormatTwo) {
    put_index(
        "TargetModel HomePatrol-1\r\nFormatVersion 1.00\r\n"
        "F-List\tOne\tfavorites_000001.hpd\tOn\r\n"
        "F-List\tTwo\tfavorites_000002.hpd\tOff\tOff\r\n");
    const HpCardIndex index = read_hp_card_index(folder);
    EXPECT_EQ(index.format, 1);
    ASSERT_EQ(index.rows.size(), 2);
    for (const HpCardListRow& r : index.rows) EXPECT_EQ(r.column(HpCardColumn::kMonitor), "On");
    EXPECT_EQ(hp_index_lines(index.rows),
              QStringList({"TargetModel HomePatrol-1", "FormatVersion   2.00",
                           "F-List\tOne\tfavorites_000001.hpd\tOn\tOn",
                           "F-List\tTwo\tfavorites_000002.hpd\tOff\tOn"}));
}

TEST_F(HpCardTest, LinesThatNameNoFileOfTheCardGetNoRow) {
    // The file outside the card folder really exists, so the lines "Up" and "Abs" are refused for
    // where they point and not because the file is missing.
    write_bytes(tmp_path("volumes/hp/outside.hpd"), "x");
    put_index(
        "h\r\nFormatVersion   2.00\r\n"
        "F-List\tUp\t../outside.hpd\tOn\tOn\r\n"
        "F-List\tAbs\t" +
        tmp_path("volumes/hp/outside.hpd").toUtf8() +
        "\tOn\tOn\r\n"
        "F-List\tMissing\tfavorites_000009.hpd\tOn\tOn\r\n"
        "F-List\tCut\r\n"
        "F-List\tOne\tfavorites_000001.hpd\tOn\tOn\r\n"
        "F-List\tAgain\tfavorites_000001.hpd\tOn\tOn\r\n"
        "Other\tX\tfavorites_000002.hpd\tOn\tOn\r\n"
        "F-List\tTwelve\tfavorites_000012.hpd\tBlue\tyes\r\n");
    const HpCardIndex index = read_hp_card_index(folder);
    EXPECT_EQ(names(index), QStringList({"One", "Twelve"}));
    // The five are Up, Abs, Missing, Cut and Again, the last because its file already has a row.
    // The line starting with "Other" is no F-List line and is not counted.
    EXPECT_EQ(index.passed_over.size(), 5);
    // "Blue" and "yes" are neither On nor Off, and both read as Off.
    EXPECT_EQ(index.rows[1].column(HpCardColumn::kLocation), "Off");
    EXPECT_EQ(index.rows[1].column(HpCardColumn::kMonitor), "Off");
    // Truncated and empty indexes read as no rows.
    put_index("TargetModel HomePatrol-1\r\nForm");
    EXPECT_TRUE(read_hp_card_index(folder).rows.isEmpty());
    put_index("");
    // An empty index file still counts as opened; only one that is not there does not. Callers can
    // thus tell an empty card from a missing one.
    EXPECT_TRUE(read_hp_card_index(folder).opened);
    EXPECT_FALSE(read_hp_card_index(tmp_path("none")).opened);
}

TEST(HpCardNamesTest, NumbersAndNames) {
    EXPECT_EQ(hp_list_file_name(7), "favorites_000007.hpd");
    EXPECT_EQ(hp_list_number_of_file("favorites_000012.hpd"), 12);
    // Zero means that the name carries no list number. "favorites_12.hpd" gets it as well, because
    // the number must be padded to six digits as hp_list_file_name writes it.
    EXPECT_EQ(hp_list_number_of_file("mylist.hpd"), 0);
    EXPECT_EQ(hp_list_number_of_file("favorites_12.hpd"), 0);
    EXPECT_EQ(backup_stamp(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))), "12312024_235959");
    // Single digits are padded: 2 January 2026, 03:04:05 becomes 01022026_030405, so the stamps
    // all have the same length.
    EXPECT_EQ(backup_stamp(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "01022026_030405");
}

TEST(HpCardNamesTest, IdentityAndDatabaseDate) {
    // The identity is taken from the third line, split at tabs: model in the second field, then
    // serial and firmware. The two lines before it are passed over whatever they hold.
    const HpIdentity one = parse_hp_identity({"[x]", "v", "Scanner\tHomePatrol\tSN42\t2.03.01"});
    EXPECT_TRUE(one.homepatrol);
    EXPECT_FALSE(one.hp2);
    EXPECT_EQ(one.serial, "SN42");
    EXPECT_EQ(one.firmware, "2.03.01");
    const HpIdentity two = parse_hp_identity({"", "", "Model\tHomePatrol-2\tSN7\t1.00"});
    EXPECT_TRUE(two.hp2);
    EXPECT_EQ(two.firmware, "1.00");
    // With only two lines there is no third to read, so the model name in the first two does not
    // count.
    EXPECT_FALSE(parse_hp_identity({"HomePatrol", "HomePatrol"}).homepatrol);
    EXPECT_FALSE(parse_hp_identity({"", "", "Scanner\tBCD536HP"}).homepatrol);
    // A third line without tabs has no firmware field, and the result is an empty string.
    EXPECT_EQ(parse_hp_identity({"", "", "HomePatrol"}).firmware, "");

    // The date also comes from the third line, and only when its first field is DateModified.
    // Another keyword or a file that is too short gives an empty string.
    EXPECT_EQ(hpdb_date({"a", "b", "DateModified\t03/01/2026\tx"}), "03/01/2026");
    EXPECT_EQ(hpdb_date({"a", "b", "Version\t3"}), "");
    EXPECT_EQ(hpdb_date({"a", "b"}), "");
}

}  // namespace
