// Saves killed at random moments by a real SIGKILL: a child process saves one list over and
// over, the test kills it and looks at what the disk holds.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QSet>
#include <iostream>
#include <random>

#include "core/list_settings.h"
#include "list_file_fixture.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "support/coded_lines.h"

namespace {

// What one save leaves on disk: the list and its settings.
struct SavedPair {
    QByteArray list;
    QByteArray settings;
    bool operator==(const SavedPair&) const = default;
};

// Where a save stops for the kill: the step write_kept_files tells, -1 for none.
int stop_at = -1;
int stop_note = -1;

void stop_for_the_kill(qsizetype placed) {
    if (placed != stop_at) return;
    const char stopped = 's';
    if (::write(stop_note, &stopped, 1) != 1) ::_exit(1);
    for (;;) ::pause();
}

// Which save's the list and the settings on disk are, for a failure's message.
std::string pair_told(const SavedPair& now, const SavedPair& old_pair, const SavedPair& new_pair) {
    const auto of = [](const QByteArray& b, const QByteArray& o, const QByteArray& n) {
        return b == o ? "the save before" : b == n ? "the save" : "neither save";
    };
    return std::string("the list of ") + of(now.list, old_pair.list, new_pair.list) +
           " and the settings of " + of(now.settings, old_pair.settings, new_pair.settings);
}

// A child process saving the list over and over, and the pipe it tells each save on.
struct SavingChild {
    pid_t pid = -1;
    int notes = -1;
};

class KilledSaveTest : public ListFileTest {
  protected:
    void SetUp() override {
        ListFileTest::SetUp();
        doc.lists.edit_fav(1)->in_use = true;
        doc.lists.edit_fav(1)->file_name = "kill.hpd";
        // Enough channels that writing the list takes a while beside its settings.
        const QByteArray channel =
            with_kind("1,154.430000,Fire,Off,AUTO,CTCSS,100.0,Fire Dispatch,Off,2,0,Off,Auto",
                      "CTCSS") +
            "\r\n";
        for (int s = 1; s <= 20; ++s) {
            add_system(s, "Conventional", 1);
            add_group(s, 0);
            write_bytes(temp_file(group_file_name(s, 0)), channel.repeated(50));
        }
        out = tmp_path("lists/kill.hpd");
        ASSERT_TRUE(QDir().mkpath(tmp_path("lists")));
    }

    // The two saves differ in a system's name and in the list's name.
    void choose_save(int which) {
        set_record_field(tv(), sys_key(1), which ? "Beta" : "Alpha", system_field::kName);
        doc.lists.edit_fav(1)->list_name = which ? "Beta list" : "Alpha list";
    }
    SavedPair on_disk() const { return {read_bytes(out), read_bytes(hpi_path(out))}; }

    // Makes the two saves in turn, the second first, telling the pipe which one before each;
    // returns only by the kill.
    [[noreturn]] void save_until_killed(int note) {
        const ListWriteState state{doc.lists, doc.files, doc.store.system_table, doc.settings};
        for (int n = 1;; ++n) {
            choose_save(n % 2);
            const char which = char('0' + n % 2);
            if (::write(note, &which, 1) != 1) ::_exit(1);
            write_list_file(out, tv(), {.list_no = 1, .confirmed = true}, state);
        }
    }

    // Writes each of the two saves in turn and keeps what each left on disk.
    void make_both_saves(SavedPair saves[2]) {
        for (int which : {0, 1}) {
            choose_save(which);
            ASSERT_TRUE(write_hpd_file(doc, out, tv(), {.list_no = 1}).ok);
            saves[which] = on_disk();
        }
        ASSERT_NE(saves[0].list, saves[1].list);
        ASSERT_NE(saves[0].settings, saves[1].settings);
    }

    // Starts a child saving until it is killed; returns once its first save began and, with
    // a step, once that save stopped there (the child waits there for the kill).
    SavingChild start_saving(int step) {
        int notes[2];
        EXPECT_EQ(::pipe(notes), 0);
        const pid_t child = ::fork();
        EXPECT_GE(child, 0);
        if (child == 0) {
            ::close(notes[0]);
            stop_at = step;
            stop_note = notes[1];
            set_kept_files_watch(stop_for_the_kill);
            save_until_killed(notes[1]);
        }
        ::close(notes[1]);
        char which = 0;
        EXPECT_EQ(::read(notes[0], &which, 1), 1);
        if (step >= 0) {
            EXPECT_EQ(::read(notes[0], &which, 1), 1);
            EXPECT_EQ(which, 's');
        }
        return {child, notes[0]};
    }
    // Kills it; gives how many saves it began.
    static int kill_saving(SavingChild c) {
        ::kill(c.pid, SIGKILL);
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        int started = 1;
        char which = 0;
        while (::read(c.notes, &which, 1) == 1)
            if (which != 's') ++started;
        ::close(c.notes);
        return started;
    }

    // Opens the list in a program of its own, as the next start does; true when it was read.
    bool open_in_a_fresh_program() {
        const pid_t child = ::fork();
        if (child == 0) {
            start_afresh();
            ::_exit(read_hpd_file(doc, out, tv(), 0, 1).ok() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    QStringList folder_files() const {
        return QDir(tmp_path("lists"))
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QString out;
};

TEST_F(KilledSaveTest, EachKillLeavesTheListAndItsSettingsOfOneSave) {
    SavedPair saves[2];
    ASSERT_NO_FATAL_FAILURE(make_both_saves(saves));

    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> delay_us(0, 30000);
    int before = 0;
    int after = 0;
    int between = 0;  // the list replaced, its settings not yet
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        write_bytes(out, saves[0].list);
        write_bytes(hpi_path(out), saves[0].settings);
        const SavingChild child = start_saving(-1);
        ::usleep(useconds_t(delay_us(random)));
        const int started = kill_saving(child);

        // The save under way wrote saves[started % 2] over saves[(started - 1) % 2].
        const SavedPair& old_pair = saves[(started - 1) % 2];
        const SavedPair& new_pair = saves[started % 2];
        const SavedPair now = on_disk();
        if (now == old_pair)
            ++before;
        else if (now == new_pair)
            ++after;
        else if (now == SavedPair{new_pair.list, old_pair.settings})
            ++between;
        else
            ADD_FAILURE() << "kill " << kill << " in save " << started << " left "
                          << pair_told(now, old_pair, new_pair);
    }
    std::cout << "[ kills    ] " << kKills << " kills: " << before << " before a save's renames, "
              << after << " after them, " << between << " between the list's and its settings'\n";
}

TEST_F(KilledSaveTest, TheNextOpenAfterAKillFindsTheListAndItsSettingsOfOneSaveAndNoStagedFile) {
    SavedPair saves[2];
    ASSERT_NO_FATAL_FAILURE(make_both_saves(saves));
    const QStringList pair{"kill.hpd", "kill.hpi"};
    ASSERT_EQ(folder_files(), pair);
    struct Stop {
        const char* what;
        int step;  // as write_kept_files tells it; -1 for a kill at a random moment
        int kills;
        // The pair the next open finds: the save before's or the save's; -1 either.
        int found;
    };
    const Stop stops[] = {
        {"every file staged, none in place", 0, 3, 0},
        {"the list in place, its settings not yet", 1, 3, 1},
        {"both in place, the folder not yet synced", 2, 3, 1},
        {"at a random moment", -1, 30, -1},
    };
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> delay_us(0, 30000);
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        for (int kill = 0; kill < stop.kills; ++kill) {
            SCOPED_TRACE(kill);
            write_bytes(out, saves[0].list);
            write_bytes(hpi_path(out), saves[0].settings);
            const SavingChild child = start_saving(stop.step);
            if (stop.step < 0) ::usleep(useconds_t(delay_us(random)));
            const int started = kill_saving(child);
            if (stop.step >= 0) {
                ASSERT_EQ(started, 1);
            }

            ASSERT_TRUE(open_in_a_fresh_program());
            const SavedPair& old_pair = saves[(started - 1) % 2];
            const SavedPair& new_pair = saves[started % 2];
            const SavedPair now = on_disk();
            if (stop.found == 0) {
                EXPECT_TRUE(now == old_pair);
            } else if (stop.found == 1) {
                EXPECT_TRUE(now == new_pair);
            } else {
                EXPECT_TRUE(now == old_pair || now == new_pair)
                    << pair_told(now, old_pair, new_pair);
            }
            EXPECT_EQ(folder_files(), pair);
        }
    }
}

// A save killed between its two renames leaves its settings staged. Before the next open
// another program rewrites the list in place (its node stays) or writes its own settings: the
// dead save's settings then belong to neither file on disk and are removed, not put in place.
TEST_F(KilledSaveTest, AStagedSettingsFileIsPutInPlaceOnlyOverTheFilesItsSaveLeft) {
    SavedPair saves[2];
    ASSERT_NO_FATAL_FAILURE(make_both_saves(saves));
    // What the other program writes: a list and settings of neither save.
    set_record_field(tv(), sys_key(1), "Gamma", system_field::kName);
    doc.lists.edit_fav(1)->list_name = "Gamma list";
    const QString elsewhere = tmp_path("other/kill.hpd");
    ASSERT_TRUE(QDir().mkpath(tmp_path("other")));
    ASSERT_TRUE(write_hpd_file(doc, elsewhere, tv(), {.list_no = 1}).ok);
    const SavedPair other{read_bytes(elsewhere), read_bytes(hpi_path(elsewhere))};
    struct Case {
        const char* what;
        bool list, settings;  // which the other program wrote
    };
    const Case cases[] = {
        {"nothing written since: the save is finished", false, false},
        {"the list rewritten in place and its own settings", true, true},
        {"the list rewritten in place", true, false},
        {"its own settings", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_bytes(out, saves[0].list);
        write_bytes(hpi_path(out), saves[0].settings);
        // The list of the save in place, its settings staged.
        const int started = kill_saving(start_saving(1));
        ASSERT_EQ(started, 1);
        const SavedPair& dead = saves[1];
        ASSERT_EQ(read_bytes(out), dead.list);
        ASSERT_EQ(folder_files().size(), 3);
        if (c.list) write_bytes(out, other.list);
        if (c.settings) write_bytes(hpi_path(out), other.settings);

        ASSERT_TRUE(open_in_a_fresh_program());
        const SavedPair expected{c.list ? other.list : dead.list, c.settings ? other.settings
                                                                  : c.list   ? saves[0].settings
                                                                             : dead.settings};
        EXPECT_TRUE(on_disk() == expected) << pair_told(on_disk(), saves[0], dead);
        EXPECT_EQ(folder_files(), (QStringList{"kill.hpd", "kill.hpi"}));
    }
}

TEST_F(KilledSaveTest, TheNextOpenLeavesTheStagedFilesOfASaveUnderWay) {
    // A save of another instance stopped with both files staged, alive: its files are not a
    // dead save's.
    choose_save(0);
    ASSERT_TRUE(write_hpd_file(doc, out, tv(), {.list_no = 1}).ok);
    const SavingChild child = start_saving(0);
    const QStringList staged = folder_files();
    EXPECT_EQ(staged.size(), 4);
    EXPECT_TRUE(open_in_a_fresh_program());
    EXPECT_EQ(folder_files(), staged);
    kill_saving(child);
    EXPECT_TRUE(open_in_a_fresh_program());
    EXPECT_EQ(folder_files(), (QStringList{"kill.hpd", "kill.hpi"}));
}

}  // namespace
