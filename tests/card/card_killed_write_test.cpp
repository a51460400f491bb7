// Write All killed by a real SIGKILL at each of its steps, then the card window's reading of
// the card: what a write cut short left goes, and the card holds the index and the lists of
// one write.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <iostream>
#include <random>

#include "card/card_write_lock.h"
#include "patrol_fixture.h"
#include "platform/text_file.h"

namespace {

// The step of write_kept_files a child stops at for the kill, counted over the whole Write
// All (each file tells 0 once staged and 1 once in place), -1 for none; and where it says so.
int kill_at_step = -1;
int kill_step_seen = 0;
int kill_note_fd = -1;

void hold_for_the_kill(qsizetype) {
    if (kill_step_seen++ != kill_at_step) return;
    const char stopped = 's';
    if (::write(kill_note_fd, &stopped, 1) != 1) ::_exit(1);
    for (;;) ::pause();
}

class KilledCardWriteTest : public PatrolTest {
  protected:
    QStringList index_now() {
        QStringList out;
        for (const CardListRow& r : read_card_index(folder).rows)
            out << r.column(CardColumn::kName) + "=" + r.column(CardColumn::kFile);
        return out;
    }
    QStringList files_in(const QString& dir) const {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // A child that runs Write All and is stopped at step (or runs free, step -1); returns
    // once it stopped there, or at once.
    pid_t start_write_all(int step) {
        int notes[2];
        EXPECT_EQ(::pipe(notes), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(notes[0]);
            auto w = open(0);
            kill_at_step = step;
            kill_note_fd = notes[1];
            set_kept_files_watch(hold_for_the_kill);
            const char started = 'w';
            if (::write(notes[1], &started, 1) != 1) ::_exit(1);
            w->command10_Click(4);
            for (;;) ::pause();
        }
        ::close(notes[1]);
        char note = 0;
        EXPECT_EQ(::read(notes[0], &note, 1), 1);
        if (step >= 0) {
            EXPECT_EQ(::read(notes[0], &note, 1), 1);
            EXPECT_EQ(note, 's');
        }
        ::close(notes[0]);
        return child;
    }
    static void kill_child(pid_t child) {
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
};

TEST_F(KilledCardWriteTest, AfterAKillAtAnyStepTheReadingLeavesTheIndexAndListsOfOneWrite) {
    open_list("card/list_a.hpd", "Alpha");
    open_list("card/list_b.hpd", "Bravo");
    const QStringList before{"One=f_000001.hpd", "Two=f_000002.hpd", "Four=f_000004.hpd"};
    const QStringList after = before + QStringList{"Alpha=f_000003.hpd", "Bravo=f_000005.hpd"};
    struct Stop {
        const char* what;
        int step;  // as the child counts write_kept_files' steps; -1 for a random moment
        int kills;
        int found;          // 0: the card before the write, 1: after it, -1: either
        bool told_cleared;  // the reading says it removed a write's leftovers
    };
    const Stop stops[] = {
        {"the first list staged", 0, 2, 0, true},
        {"the first list in place", 1, 2, 0, false},
        {"the second list staged", 2, 2, 0, true},
        {"both lists in place, the index not yet staged", 3, 2, 0, false},
        {"the index staged", 4, 2, 0, true},
        {"the index in place", 5, 2, 1, false},
        {"at a random moment", -1, 20, -1, false},
    };
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> delay_us(0, 60000);
    int found_before = 0;
    int found_after = 0;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        for (int kill = 0; kill < stop.kills; ++kill) {
            SCOPED_TRACE(kill);
            QDir(tmp_path("volumes/card")).removeRecursively();
            card_with_lists();
            const pid_t child = start_write_all(stop.step);
            if (stop.step < 0) ::usleep(useconds_t(delay_us(random)));
            kill_child(child);

            // The next reading: list files no index line names are removed (No).
            prompts.clear();
            prompts.answer(MsgAnswer::No);
            auto w = open(0);
            const QString status = w->status_text();
            const QStringList index = index_now();
            for (const QString& dir : {lists(folder), folder})
                for (const QString& f : files_in(dir)) {
                    EXPECT_FALSE(f.contains(".saving")) << f.toStdString();
                    EXPECT_FALSE(f.startsWith("f_list.cfg.")) << f.toStdString();
                }
            for (const QString& f : files_in(lists(folder)))
                EXPECT_GT(QFileInfo(lists(folder) + "/" + f).size(), 0) << f.toStdString();
            QStringList files;
            for (const QString& line : index) files << line.section('=', 1);
            files << "f_list.cfg";
            files.sort();
            EXPECT_EQ(files_in(lists(folder)), files);
            if (index == after) {
                ++found_after;
                EXPECT_TRUE(read_bytes(lists(folder) + "/f_000003.hpd").contains("County Fire"));
                EXPECT_TRUE(read_bytes(lists(folder) + "/f_000005.hpd").contains("City Police"));
            } else {
                ++found_before;
                EXPECT_EQ(index, before);
            }
            if (stop.found >= 0) {
                EXPECT_EQ(index, stop.found ? after : before);
            }
            const QString note = "What a write cut short left on the card was finished or removed";
            const bool told = status.contains(note);
            if (stop.step >= 0) {
                EXPECT_EQ(told, stop.told_cleared) << status.toStdString();
            }
            EXPECT_EQ(status.count(note), told ? 1 : 0);
        }
    }
    std::cout << "[ kills    ] " << found_before << " readings found the card before the write, "
              << found_after << " after it\n";
}

// What a write cut short left, as a card may hold it, and what the reading makes of it: a
// leftover goes, a file a running write holds stays.
TEST_F(KilledCardWriteTest, TheReadingRemovesOnlyWhatNoRunningWriteHolds) {
    struct Leftover {
        const char* what;
        const char* file;  // in the list folder, or "../" for the scanner folder
        QByteArray bytes;
        bool held;         // a running write holds it (its own lock)
        bool card_locked;  // another program's write of the card runs
        bool removed;
    };
    const Leftover leftovers[] = {
        {"a staged list", "f_000003.hpd.k3x9aa.saving", "half a list", false, false, true},
        {"a staged index", "f_list.cfg.0w1b2c.saving", "half an index", false, false, true},
        {"the index's temporary of an older write", "f_list.cfg.AbC123", "TargetModel", false,
         false, true},
        {"a staged profile", "../profile.cfg.a1b2c3.saving", "half a profile", false, false, true},
        {"an empty claimed list file", "f_000003.hpd", "", false, false, true},
        {"a staged list a running write holds", "f_000003.hpd.k3x9aa.saving", "half a list", true,
         false, false},
        {"every leftover while another program writes the card", "f_000003.hpd.k3x9aa.saving",
         "half a list", false, true, false},
        {"an empty claim while another program writes the card", "f_000003.hpd", "", false, true,
         false},
    };
    for (const Leftover& l : leftovers) {
        SCOPED_TRACE(l.what);
        QDir(tmp_path("volumes/card")).removeRecursively();
        card_with_lists();
        const QString path = QDir::cleanPath(lists(folder) + "/" + l.file);
        write_bytes(path, l.bytes);
        const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const int card = ::open(QFile::encodeName(lists(folder)).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_GE(card, 0);
        // Taken through other descriptions of the files, as another program's would be.
        if (l.held) {
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
        }
        if (l.card_locked) {
            ASSERT_EQ(::flock(card, LOCK_EX), 0);
        }
        prompts.clear();
        prompts.answer(MsgAnswer::Cancel);
        auto w = open(0);
        ::close(held);
        ::close(card);
        EXPECT_EQ(!QFileInfo::exists(path), l.removed);
        const QString told = cut_writes_cleared_text(QStringList{QFileInfo(path).fileName()});
        EXPECT_EQ(w->status_text().contains(told), l.removed) << w->status_text().toStdString();
        EXPECT_EQ(index_now(),
                  QStringList({"One=f_000001.hpd", "Two=f_000002.hpd", "Four=f_000004.hpd"}));
    }
}

// A list saved onto the card with its settings file, cut short between the two: the reading
// puts the staged settings in place, as the list's next open would.
TEST_F(KilledCardWriteTest, TheReadingFinishesAListSaveCutShortBeforeItsSettings) {
    card_with_lists();
    const QString list = lists(folder) + "/mine.hpd";
    write_bytes(list, fixture_bytes("card/list_a.hpd"));
    write_bytes(lists(folder) + "/mine.hpi", "the settings before");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(list).constData(), &st), 0);
    const QString staged = "mine.hpi.abc123-" + QString::number(quint64(st.st_ino), 16) + ".saving";
    write_bytes(lists(folder) + "/" + staged, "the settings saved");
    auto w = open(0);
    EXPECT_EQ(read_bytes(lists(folder) + "/mine.hpi"), "the settings saved");
    EXPECT_FALSE(QFileInfo::exists(lists(folder) + "/" + staged));
    EXPECT_TRUE(w->status_text().contains(cut_writes_cleared_text({staged})))
        << w->status_text().toStdString();
}

}  // namespace
