// The index as it is built from damaged databases, kept in its file, found stale, cut or of
// another version, and cancelled.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "card/sentinel_index.h"
#include "dbfind/database_search.h"
#include "dbfind/index_data.h"
#include "platform/text_file.h"
#include "support/database_generator.h"
#include "support/test_env.h"

namespace {

class DatabaseIndexFileTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        db = tmp_path(QStringLiteral("db"));
        write_generated_database(db, small_database_shape());
        index_path = database_index_path(tmp_path(QStringLiteral("data")), db);
    }
    DatabaseIndex open() {
        std::optional<DatabaseIndex> index = open_database_index(db, index_path, {});
        EXPECT_TRUE(index.has_value());
        return index.value_or(DatabaseIndex());
    }
    static QStringList talkgroup_names(const DatabaseIndex& index, qint64 id) {
        DatabaseQuery q;
        q.kind = DatabaseQuery::Kind::Talkgroup;
        q.tgid = id;
        QStringList out;
        for (const DatabaseHit& h : index.search(q, 100)) out << h.name;
        return out;
    }
    QString state(int number) const { return state_file_path(db, number); }
    QByteArray bytes(const QString& path) const { return read_file_bytes(path).value_or(""); }
    void put(const QString& path, const QByteArray& b) const {
        ASSERT_TRUE(write_file_bytes(FileKind::Kept, path, b));
    }
    // A change of a file its stamp shows however fast the test runs: a later time.
    static void touch_later(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QFileInfo(path).lastModified().addSecs(10),
                                  QFileDevice::FileModificationTime));
    }

    QString db;
    QString index_path;
};

// A copy cut inside the last record: the file is left out and named, the others are searched.
TEST_F(DatabaseIndexFileTest, ACutStateFileIsSkippedAndNamedAndTheOthersSearched) {
    QByteArray alabama = bytes(state(1));
    alabama.chop(alabama.size() - alabama.lastIndexOf("\t4\t") - 1);
    ASSERT_FALSE(alabama.endsWith('\n'));
    put(state(1), alabama);
    const DatabaseIndex index = open();
    ASSERT_EQ(index.skipped().size(), 1);
    EXPECT_TRUE(index.skipped().front().startsWith("s_000001.hpd: "))
        << index.skipped().front().toStdString();
    EXPECT_TRUE(index.skipped().front().contains("cut record"))
        << index.skipped().front().toStdString();
    EXPECT_EQ(talkgroup_names(index, 1305), QStringList{"PD Dispatch"});
    EXPECT_EQ(index.entries(), 10);
}

TEST_F(DatabaseIndexFileTest, DamagedMissingAndEmptyStateFilesAreSkippedEachWithWhy) {
    QByteArray texas = bytes(state(48));
    texas.insert(texas.indexOf("C-Group"), "C-Freq\t" + QByteArray(70000, 'x') + "\r\n");
    put(state(48), texas);
    ASSERT_TRUE(QFile::remove(state(6)));
    put(state(1), QByteArray(4000, '\0'));
    const DatabaseIndex index = open();
    ASSERT_EQ(index.skipped().size(), 3);
    EXPECT_TRUE(index.skipped()[0].startsWith("s_000048.hpd: line 6 is damaged"))
        << index.skipped()[0].toStdString();
    EXPECT_TRUE(index.skipped()[1].startsWith("s_000001.hpd: "))
        << index.skipped()[1].toStdString();
    EXPECT_TRUE(index.skipped()[1].contains("holds no record"));
    EXPECT_TRUE(index.skipped()[2].startsWith("s_000006.hpd: State file not found"))
        << index.skipped()[2].toStdString();
    EXPECT_EQ(index.entries(), 0);
    EXPECT_EQ(index.state_names(), (QStringList{"Texas", "Alabama", "California"}));
}

TEST_F(DatabaseIndexFileTest, AMissingOrUnreadableIndexOfStatesSaysSo) {
    ASSERT_TRUE(QFile::remove(QDir(db).filePath("HPDB.cfg")));
    DatabaseIndex missing = open();
    EXPECT_TRUE(missing.error().contains("HPDB.cfg was not found"))
        << missing.error().toStdString();
    EXPECT_EQ(missing.entries(), 0);

    // Far larger than the database's own index can be: refused before a byte is read.
    QFile big(QDir(db).filePath("HPDB.cfg"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(65) * 1024 * 1024));
    big.close();
    const DatabaseIndex unreadable = open();
    EXPECT_TRUE(unreadable.error().startsWith("HPDB.cfg cannot be read: "))
        << unreadable.error().toStdString();
    EXPECT_EQ(unreadable.entries(), 0);
}

TEST_F(DatabaseIndexFileTest, TheIndexIsKeptAndTakenBackWhileTheDatabaseIsUnchanged) {
    const DatabaseIndex built = open();
    EXPECT_FALSE(built.from_kept_file());
    ASSERT_TRUE(QFileInfo::exists(index_path));
    const DatabaseIndex kept = open();
    EXPECT_TRUE(kept.from_kept_file());
    EXPECT_EQ(kept.entries(), built.entries());
    EXPECT_EQ(talkgroup_names(kept, 1305), (QStringList{"PD Dispatch", "Fire Disp"}));
    EXPECT_EQ(kept.state_names(), built.state_names());
}

TEST_F(DatabaseIndexFileTest, AKeptIndexKeepsTheNamesOfTheFilesItLeftOut) {
    ASSERT_TRUE(QFile::remove(state(6)));
    const QStringList skipped = open().skipped();
    ASSERT_EQ(skipped.size(), 1);
    const DatabaseIndex kept = open();
    EXPECT_TRUE(kept.from_kept_file());
    EXPECT_EQ(kept.skipped(), skipped);
    // The state file back is a change of its stamp: the index is built with it.
    write_generated_database(db, small_database_shape());
    const DatabaseIndex rebuilt = open();
    EXPECT_FALSE(rebuilt.from_kept_file());
    EXPECT_TRUE(rebuilt.skipped().isEmpty());
}

TEST_F(DatabaseIndexFileTest, AStateFileChangedSinceTheIndexWasKeptMakesItStale) {
    open();
    QByteArray alabama = bytes(state(1));
    alabama.replace("Fire Tac", "Fire Ground");
    put(state(1), alabama);
    touch_later(state(1));
    const DatabaseIndex index = open();
    EXPECT_FALSE(index.from_kept_file());
    EXPECT_EQ(talkgroup_names(index, 355), QStringList{"Fire Ground"});
    EXPECT_TRUE(open().from_kept_file());
}

TEST_F(DatabaseIndexFileTest, AChangedIndexOfStatesMakesTheKeptIndexStale) {
    open();
    QByteArray cfg = bytes(QDir(db).filePath("HPDB.cfg"));
    cfg.replace("\tTexas\t", "\tTexas Gulf\t");
    put(QDir(db).filePath("HPDB.cfg"), cfg);
    touch_later(QDir(db).filePath("HPDB.cfg"));
    const DatabaseIndex index = open();
    EXPECT_FALSE(index.from_kept_file());
    EXPECT_EQ(index.state_names().front(), "Texas Gulf");
}

// A kept file cut short, of an older version, with a byte changed, or whole and checked but
// naming rows that are not there is never taken: the index is built anew and kept again.
TEST_F(DatabaseIndexFileTest, ACutDamagedOrOlderKeptIndexIsBuiltAnew) {
    open();
    const QByteArray good = bytes(index_path);
    ASSERT_GT(good.size(), 64);
    QByteArray older = good;
    older[8] = char(older[8] - 1);  // the version follows the mark
    QByteArray flipped = good;
    flipped[good.size() / 2] = char(~flipped[good.size() / 2]);
    std::optional<DatabaseIndexData> data = read_index_file_bytes(good);
    ASSERT_TRUE(data);
    data->entries.back().department = 4000000;
    const QByteArray inconsistent = index_file_bytes(*data);
    for (const QByteArray& bad :
         {good.left(good.size() / 2), good.left(10), older, flipped, inconsistent, QByteArray()}) {
        EXPECT_FALSE(read_index_file_bytes(bad));
        put(index_path, bad);
        const DatabaseIndex index = open();
        EXPECT_FALSE(index.from_kept_file());
        EXPECT_EQ(talkgroup_names(index, 1305), (QStringList{"PD Dispatch", "Fire Disp"}));
        EXPECT_EQ(bytes(index_path), good);
    }
}

// Another database's index at the same place (a folder moved, two databases of one name)
// is not taken for this one.
TEST_F(DatabaseIndexFileTest, AnIndexOfAnotherFolderIsNotTaken) {
    const QString other = tmp_path(QStringLiteral("other"));
    write_generated_database(other, small_database_shape());
    ASSERT_TRUE(open_database_index(other, index_path, {}));
    EXPECT_FALSE(open().from_kept_file());
    EXPECT_NE(database_index_path(tmp_path("data"), other), index_path);
}

TEST_F(DatabaseIndexFileTest, ProgressIsToldBetweenStateFilesAndCancelKeepsNothing) {
    std::vector<std::pair<int, int>> told;
    const auto cancel_at_start = [&](int done, int total) {
        told.emplace_back(done, total);
        return false;
    };
    EXPECT_FALSE(open_database_index(db, index_path, cancel_at_start).has_value());
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_FALSE(QFileInfo::exists(index_path));

    // A cancel once a state file was read gives nothing either, and keeps nothing.
    const auto cancel_after_one = [](int done, int) { return done == 0; };
    EXPECT_FALSE(open_database_index(db, index_path, cancel_after_one).has_value());
    EXPECT_FALSE(QFileInfo::exists(index_path));

    told.clear();
    const auto go_on = [&](int done, int total) {
        told.emplace_back(done, total);
        return true;
    };
    const std::optional<DatabaseIndex> index = open_database_index(db, index_path, go_on);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->entries(), 13);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), (std::pair{0, 3}));
    EXPECT_EQ(told.back(), (std::pair{3, 3}));
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
}

// A kept index that cannot be written (its folder cannot be made) leaves the search as it is.
TEST_F(DatabaseIndexFileTest, AnIndexThatCannotBeKeptIsStillGiven) {
    put(tmp_path("blocked"), "a file where the folder would be");
    index_path = QDir(tmp_path("blocked")).filePath("index.idx");
    const DatabaseIndex index = open();
    EXPECT_EQ(index.entries(), 13);
    EXPECT_FALSE(QFileInfo::exists(index_path));
}

}  // namespace
