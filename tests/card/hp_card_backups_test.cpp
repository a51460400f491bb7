// The other edition's card kept elsewhere, without a window: what each backup copies where,
// and the card's list files no row names taken into the card list.

#include "card/hp_card_backups.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "card/card_index.h"
#include "card/card_transfer_step.h"
#include "card/hp_card.h"
#include "card_fixture.h"

namespace {

// Supplies a card folder and its favorites folder below the temporary path; put() drops a list
// file with the given bytes into the latter.
class HpCardBackupsTest : public CardTest {
  protected:
    void SetUp() override {
        CardTest::SetUp();
        folder = tmp_path("volumes/hp/HomePatrol");
        list_folder = favorites_folder(folder);
    }
    void put(const QString& file, const QByteArray& bytes) {
        write_bytes(list_folder + "/" + file, bytes);
    }
    QString folder;
    QString list_folder;
};

TEST_F(HpCardBackupsTest, EachBackupCopiesItsOwnFolderToItsOwnTarget) {
    // A fixed time makes the target names predictable: the last second of 2024 gives the stamp
    // 12312024_235959, month first.
    const QDateTime now(QDate(2024, 12, 31), QTime(23, 59, 59));
    const QString data = tmp_path("data");
    struct Case {
        int index;
        QString source;
        QString into;
        bool recursive;
        bool on_card;
        bool busy_cursor;
    } cases[] = {
        {0, list_folder, list_folder + "/backup12312024_235959", false, true, true},
        {1, list_folder, data + "/favbackup12312024_235959", false, false, true},
        {2, list_folder, data + "/hp1_favorites", false, false, true},
        {3, folder + "/AUDIO", data + "/hp1_audio_12312024_235959", true, false, false},
        {4, folder, data + "/hp1backup_12312024_235959", true, false, true},
    };
    // Index 2 has no stamp, so its target is the same folder at each run. Index 0 is the one whose
    // target lies below its own source, which is why it must not descend into subfolders.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const std::optional<HpBackup> b = hp_backup(c.index, folder, data, now);
        ASSERT_TRUE(b.has_value());
        // Both sides are cleaned so that a doubled or trailing slash does not count as a
        // difference.
        EXPECT_EQ(QDir::cleanPath(b->source), QDir::cleanPath(c.source));
        EXPECT_EQ(QDir::cleanPath(b->into), QDir::cleanPath(c.into));
        EXPECT_EQ(b->recursive, c.recursive);
        EXPECT_EQ(b->on_card, c.on_card);
        EXPECT_EQ(b->busy_cursor, c.busy_cursor);
        // A backup inside what it copies must not take its own folder along.
        if (b->into.startsWith(b->source + u'/')) {
            EXPECT_FALSE(b->recursive);
        }
    }
    // -1 and 5 lie just outside the indexes 0 to 4 and give no backup, rather than falling back to
    // one of them.
    EXPECT_FALSE(hp_backup(-1, folder, data, now).has_value());
    EXPECT_FALSE(hp_backup(5, folder, data, now).has_value());
}

// Files are taken in by name order; the numbers taken in count as taken for the files after.
TEST_F(HpCardBackupsTest, AFileWhoseNumberARowHoldsIsCopiedToAFreeNumber) {
    put("b.hpd", "list b");
    put("favorites_000002.hpd", "list two");
    put("favorites_000003.hpd", "list three");
    put("favorites_000001.hpd", "named");
    // Number 3 is on the card as a file but no row holds it. It is therefore closed to copies yet
    // can still be adopted in place.
    const QSet<int> on_card = {1, 2, 3};
    // The first callback tells which numbers rows hold, the second which are in use on the card.
    // b.hpd has no number and finds 1, 2 and 3 in use, so it is copied to 4. favorites_000002.hpd
    // collides with a row and goes to 5, although neither callback knows that 4 has just been
    // given out. favorites_000003.hpd keeps its number.
    const OrphanAdoption found = adopt_orphan_files(
        list_folder, {"favorites_000001.hpd"}, [](int n) { return n == 1 || n == 2; },
        [&on_card](int n) { return on_card.contains(n); });
    // The file a row already names is listed among the files found but is not adopted.
    EXPECT_EQ(found.files, QStringList({"b.hpd", "favorites_000001.hpd", "favorites_000002.hpd",
                                        "favorites_000003.hpd"}));
    EXPECT_TRUE(found.failures.isEmpty());
    QStringList adopted;
    for (const AdoptedListFile& f : found.adopted)
        adopted << QString::number(f.number) + "|" + f.name + "|" + f.file + "|" +
                       (f.copied ? "copied" : "kept");
    EXPECT_EQ(adopted, QStringList({"4|b.hpd|favorites_000004.hpd|copied",
                                    "5|favorites_000002.hpd|favorites_000005.hpd|copied",
                                    "3|Orphan 000003|favorites_000003.hpd|kept"}));
    EXPECT_EQ(read_bytes(list_folder + "/favorites_000004.hpd"), "list b");
    EXPECT_EQ(read_bytes(list_folder + "/favorites_000005.hpd"), "list two");
    // Adopting by copy leaves the source file in place, under its old name.
    EXPECT_EQ(read_bytes(list_folder + "/b.hpd"), "list b");
}

TEST_F(HpCardBackupsTest, WithoutAFreeNumberNothingIsWritten) {
    put("b.hpd", "list b");
    // The second callback reports every number as in use, so the search for a free one fails. The
    // file is then reported by name in failures and the folder keeps its single entry.
    const OrphanAdoption found = adopt_orphan_files(
        list_folder, {}, [](int) { return false; }, [](int) { return true; });
    EXPECT_TRUE(found.adopted.isEmpty());
    EXPECT_EQ(found.failures, QStringList({"b.hpd: " + kNoFreeNumber}));
    EXPECT_EQ(QDir(list_folder).entryList(QDir::Files), QStringList({"b.hpd"}));
}

}  // namespace
