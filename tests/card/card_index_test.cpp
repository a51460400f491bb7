/*
 * Exercises the card's index of lists from bytes to rows and back, without a window. put_index
 * lays raw bytes in the index file, read_card_index turns them into rows and a record of the lines
 * it passed over, and card_index_lines with write_card_index, or format_f_list_line alone, turns
 * rows back into text. Key fields read from a card have to survive that round trip, while names,
 * quick keys and number tags are normalised on the way out. Further tests cover list numbers, a
 * write that fails and the backup copy.
 */
#include "card/card_index.h"

#include <gtest/gtest.h>

#include <set>

#include "card_fixture.h"
#include "platform/text_file.h"

namespace {

class CardIndexTest : public CardDocumentTest {
  protected:
    // Puts list files 1, 2 and 4 on the card and leaves 3 out. An index line gets a row only when
    // its file is present, so the lines a test expects back have to name one of these three.
    void SetUp() override {
        CardDocumentTest::SetUp();
        folder = tmp_path("card/BCDx36HP");
        for (const char* f : {"f_000001.hpd", "f_000002.hpd", "f_000004.hpd"}) put_list(folder, f);
    }
    void put_index(const QByteArray& bytes) { write_bytes(card_index_path(folder), bytes); }
    QByteArray index_bytes() { return read_bytes(card_index_path(folder)); }
    // The two lines that stand ahead of the list lines. The reader skips them by position, not by
    // content, so an index built without them loses its first two list lines.
    static QByteArray header() { return "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"; }

    QString folder;
};

// Each fixture is paired with the flags from which index_tag picks the tag that fixture uses.
// Comparing bytes rather than rows also catches a changed header, line ending or closing TAB.
TEST_F(CardIndexTest, WrittenBackByteForByteForEachTag) {
    const struct {
        const char* fixture;
        bool ubcdx36, ubcd3600;
    } cases[] = {{"card/index_f_list.cfg", false, false},
                 {"card/index_f_list_blank.cfg", true, false},
                 {"card/index_f_1ist.cfg", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QByteArray original = fixture_bytes(c.fixture);
        put_index(original);
        CardIndex index = read_card_index(folder);
        ASSERT_EQ(index.rows.size(), 3);
        // Fields are parted by TABs, so a comma or semicolon in a name needs no quoting.
        EXPECT_EQ(index.rows[1].column(CardColumn::kName), "Fire, North; South");
        ASSERT_TRUE(write_card_index(card_index_path(folder),
                                     card_index_lines(index.rows, index_tag(c.ubcdx36, c.ubcd3600)))
                        .ok);
        EXPECT_EQ(index_bytes(), original);
    }
}

TEST_F(CardIndexTest, RowsTakeTheirColumnsFromTheLine) {
    put_index(fixture_bytes("card/index_f_list.cfg"));
    const CardIndex index = read_card_index(folder);
    ASSERT_EQ(index.rows.size(), 3);
    const CardListRow& r = index.rows[0];
    EXPECT_EQ(r.key, "a-000001");
    // Key columns hold one digit per key, 1 for on: "1000000001" has start-up keys 0 and 9 on, and
    // "10" fifty times gives the 100 quick keys, the even ones on.
    const QStringList expected = {"",
                                  "Police",
                                  "f_000001.hpd",
                                  "On",
                                  "On",
                                  "5",
                                  "12",
                                  "1000000001",
                                  QString("10").repeated(50),
                                  "1",
                                  lists(folder) + "/f_000001.hpd",
                                  "",
                                  ""};
    EXPECT_EQ(shown_columns(r), expected);
    // The key follows the number in the file name, not the row's place: the third row is list 4.
    EXPECT_EQ(index.rows[2].key, "a-000004");
    EXPECT_EQ(index.rows[1].column(CardColumn::kMonitor), "Off");
}

// A key field the index writes as "On" or "Off" may say otherwise on a card another program
// wrote; such a field, a line cut short among the keys, and what a line holds after its last
// key go back to the card as they came.
TEST_F(CardIndexTest, KeyFieldsGoBackAsTheCardHeldThem) {
    // The head fills fields 0 to 6. Ten start-up keys follow in fields 7 to 16 and a hundred quick
    // keys in 17 to 116, so the full line has 117 fields, with or without a closing TAB.
    const QByteArray head = "F-List\tKeys\tf_000001.hpd\tOn\tOff\t5\t12";
    const QByteArray odd_startup = "\tOn\ton\tOff\t1\t\"Off\"\t\tOff\tYes\tOff\tmaybe";
    const QByteArray odd_quick = "\toff\tOff\tmaybe" + QByteArray("\tOn").repeated(97);
    const struct {
        const char* name;
        QByteArray line;
    } cases[] = {
        {"odd texts, closing TAB", head + odd_startup + odd_quick + "\t"},
        {"odd texts, no closing TAB", head + odd_startup + odd_quick},
        {"a field past the keys", head + odd_startup + odd_quick + "\tExtra\t"},
        {"cut among the start-up keys", head + "\tOn\toff"},
        {"no keys", head},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put_index(header() + c.line + "\r\n");
        QList<CardListRow> rows = read_card_index(folder).rows;
        ASSERT_EQ(rows.size(), 1);
        const QStringList lines = card_index_lines(rows, "F-List");
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[2], QString::fromLatin1(c.line));
    }
}

// A quick key is kept from 0 to 99 and a number tag from 0 to 999; other values, such as "100",
// "-1", "abc" or an empty text, become "Off". TAB, CR and LF are dropped from names, since they
// would split the field or the line.
TEST_F(CardIndexTest, ValuesAreNormalisedWhenWritten) {
    const struct {
        const char *quick_key, *tag, *name;
        const char *quick_key_out, *tag_out, *name_out;
    } cases[] = {
        {"None", "None", "A", "Off", "Off", "A"},
        {"", "", "", "Off", "Off", "New system 3"},
        {"100", "1000", "A\tB", "Off", "Off", "AB"},
        {"99", "999", "C\r\nD", "99", "999", "CD"},
        {"Off", "Off", "E", "Off", "Off", "E"},
        {"abc", "12x", "F", "Off", "Off", "F"},
        {"0", "0", "G", "0", "0", "G"},
        {"-1", "-5", "H", "Off", "Off", "H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quick_key);
        CardListRow row;
        row.columns[CardColumn::kName] = c.name;
        row.columns[CardColumn::kFile] = "f_000003.hpd";
        row.columns[CardColumn::kMonitor] = "maybe";
        row.columns[CardColumn::kLocation] = "maybe";
        row.columns[CardColumn::kQuickKey] = c.quick_key;
        row.columns[CardColumn::kNumberTag] = c.tag;
        row.startup_keys = StartupKeys::from_digits("1");
        // The 3 is the list number, which also names a list without a name: "New system 3".
        const QStringList f = format_f_list_line(row, 3, "F-List").split('\t');
        ASSERT_EQ(f.size(), 118);  // 117 fields and the TAB after the last
        EXPECT_EQ(f[1], c.name_out);
        // Field 3 is the location and field 4 the monitor, the reverse of the order in which the
        // row was filled. A text that is neither "On" nor "Off" falls back to the value a missing
        // field gets: location off, monitor on.
        EXPECT_EQ(f[3], "Off");
        EXPECT_EQ(f[4], "On");
        EXPECT_EQ(f[5], c.quick_key_out);
        EXPECT_EQ(f[6], c.tag_out);
        EXPECT_EQ(f[7], "On");
        EXPECT_EQ(f[8], "Off");  // missing start-up keys are off
        EXPECT_EQ(f[17], "On");  // missing quick keys are on
        // Formatting also changes the row it is given, so the row afterwards holds the same values
        // as the line.
        EXPECT_EQ(row.column(CardColumn::kQuickKey), c.quick_key_out);
        EXPECT_EQ(row.column(CardColumn::kNumberTag), c.tag_out);
    }
}

TEST_F(CardIndexTest, ShortAndDamagedIndexes) {
    // Ends among the quick keys with no line break: ten start-up keys read "1010101010", then
    // three quick keys read "010", and the other 97 count as on.
    const QByteArray police =
        "F-List\tPolice\tf_000001.hpd\tOn\tOff\t5\t7\tOn\tOff\tOn\tOff\tOn\tOff\tOn\tOff\tOn\tOff\t"
        "Off\tOn\tOff";
    const struct {
        const char* name;
        QByteArray bytes;
        int rows;
    } cases[] = {
        {"empty", "", 0},
        {"header only", header(), 0},
        {"header cut", "TargetMod", 0},
        {"three fields", header() + "F-List\tThree\tf_000002.hpd\r\n", 1},
        {"cut mid-line", header() + police, 1},
        {"first two lines skipped", police + "\r\n" + police + "\r\n", 0},
        {"other tags", header() + "F-Lis\tX\tf_000001.hpd\r\nX-List\tY\tf_000002.hpd\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put_index(c.bytes);
        CardIndex index = read_card_index(folder);
        // An empty or headless index still counts as opened; only the absence of the file, checked
        // after the loop, makes this false.
        EXPECT_TRUE(index.opened);
        ASSERT_EQ(index.rows.size(), c.rows);
        if (c.rows == 0) continue;
        const CardListRow& r = index.rows[0];
        EXPECT_EQ(r.startup_keys.digits().size(), 10);
        EXPECT_EQ(r.quick_keys.digits().size(), 100);
        if (QByteArray(c.name) == "three fields") {
            EXPECT_EQ(r.column(CardColumn::kMonitor), "On");
            EXPECT_EQ(r.column(CardColumn::kLocation), "Off");
            EXPECT_EQ(r.column(CardColumn::kQuickKey), "");
            EXPECT_EQ(r.startup_keys.digits(), "0000000000");
            EXPECT_EQ(r.quick_keys.digits(), QString(100, '1'));
        } else {
            EXPECT_EQ(r.column(CardColumn::kMonitor), "Off");
            EXPECT_EQ(r.startup_keys.digits(), "1010101010");
            EXPECT_EQ(r.quick_keys.digits(), "010" + QString(97, '1'));
        }
    }
    EXPECT_FALSE(read_card_index(tmp_path("nowhere")).opened);
}

// The name is checked before the file is looked for: "a\b.hpd" is on no card here, yet its reason
// is "not a file name" and not "missing".
TEST_F(CardIndexTest, OnlyBareNamesOfPresentFilesGetRows) {
    write_bytes(tmp_path("card/x.hpd"), fixture_bytes("card/list_a.hpd"));
    write_bytes(tmp_path("card/BCDx36HP/C:x.hpd"), fixture_bytes("card/list_a.hpd"));
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"../x.hpd", "not a file name"},
                 {"/abs/x.hpd", "not a file name"},
                 {"a\\b.hpd", "not a file name"},
                 {"C:x.hpd", "not a file name"},
                 {"", "not a file name"},
                 {"f_000009.hpd", "missing"},
                 {"f_000001.hpd", "list number used twice"}};
    // Takes list number 1 first, so the last case, which names the same file, is passed over and
    // the earlier line keeps its row.
    QByteArray bytes = header() + "F-List\tFirst\tf_000001.hpd\r\n";
    for (const auto& c : cases) bytes += QByteArray("F-List\tN\t") + c.file + "\r\n";
    put_index(bytes);
    const CardIndex index = read_card_index(folder);
    ASSERT_EQ(index.rows.size(), 1);
    EXPECT_EQ(index.rows[0].column(CardColumn::kName), "First");
    ASSERT_EQ(index.passed_over.size(), int(std::size(cases)));
    // Lines passed over are recorded in the order of the index, one for each case.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(index.passed_over[i].file, cases[i].file);
        EXPECT_EQ(index.passed_over[i].reason, cases[i].reason);
    }
}

// A file name without a list number gives 0, so 0 cannot serve as a real number. Reading accepts
// fewer digits than the six that new names are padded to.
TEST_F(CardIndexTest, ListNumbersAndNewFileNames) {
    EXPECT_EQ(list_number_of_file("f_000012.hpd"), 12);
    EXPECT_EQ(card_list_key(12), "a-000012");
    EXPECT_EQ(list_number_of_file("police.hpd"), 0);
    EXPECT_EQ(list_number_of_file("f_12.hpd"), 12);
    EXPECT_EQ(new_list_file_name(3), "f_000003.hpd");
    EXPECT_EQ(new_list_file_name(999), "f_000999.hpd");
    std::set<int> taken = {1, 2, 4};
    // Captures the set by reference, so the 3 inserted below is seen by the next search, which
    // then skips 4 as well and returns 5.
    auto is_taken = [&](int n) { return taken.count(n) > 0; };
    EXPECT_EQ(free_list_number(is_taken), 3);
    taken.insert(3);
    EXPECT_EQ(free_list_number(is_taken), 5);
    // With every number taken the search has to end with no result instead of running on.
    EXPECT_EQ(free_list_number([](int) { return true; }), std::nullopt);
}

TEST_F(CardIndexTest, AFailedWriteKeepsTheOldIndexAndSaysWhy) {
    put_index(fixture_bytes("card/index_f_list.cfg"));
    const QByteArray before = index_bytes();
    CardIndex index = read_card_index(folder);
    QStringList lines = card_index_lines(index.rows, "F-List");
    // One line of 4000 characters takes the new index well past the limit of 1000 set below, so
    // the write is bound to fail.
    lines << QString(4000, 'x');
    CardWriteResult r;
    {
        // Lives only in this block, so the limit covers the write and not the checks after it; the
        // result is declared outside to outlast it.
        FileSizeLimit limit(1000);
        r = write_card_index(card_index_path(folder), lines);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.file, card_index_path(folder));
    EXPECT_FALSE(r.reason.isEmpty());
    EXPECT_EQ(index_bytes(), before);
}

// Writing creates the card's missing folders and ends each line with CR LF, so "a" is stored as
// three bytes. An empty path is reported as a failed write.
TEST_F(CardIndexTest, IndexFolderIsCreatedAndBackupCopiesTheIndex) {
    const QString other = tmp_path("other/BCDx36HP");
    EXPECT_TRUE(write_card_index(card_index_path(other), {"a"}).ok);
    EXPECT_EQ(read_bytes(card_index_path(other)), "a\r\n");
    EXPECT_TRUE(backup_card_index(other).ok);
    EXPECT_EQ(read_bytes(card_index_backup_path(other)), "a\r\n");
    EXPECT_TRUE(backup_card_index(tmp_path("none/BCDx36HP")).ok);  // no index, no backup
    EXPECT_FALSE(QFile::exists(card_index_backup_path(tmp_path("none/BCDx36HP"))));
    EXPECT_FALSE(write_card_index(QString(), {"a"}).ok);
}

}  // namespace
