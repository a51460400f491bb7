/*
 * Checks how a profile is saved, opened again and loaded at start-up. A profile is a text file of
 * CRLF-ended lines: a signature, then the path of each open list that has a file. The tests put
 * small list files on disk, fill the in_use and path fields of the document's list table, then run
 * the save or load code and check the bytes written, the roots of the tree, the hooks called and
 * the messages shown. Between saving and opening, the document is started afresh or cleared by
 * hand, so that what is found afterwards came from the file.
 */
#include "listfiles/profiles.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "core/file_dialog.h"
#include "list_file_fixture.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"

namespace {

using ProfileTest = ListFileTest;

// Two header lines and a single system, so each list loaded adds exactly one root to the tree; the
// root counts below rest on that.
const QByteArray kProfileList =
    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
    "Conventional\t\t\tC\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n";

// The paths come back in the order a, b, c, so paths[n - 1] belongs to list number n in the tests.
QStringList three_lists(const QString& folder) {
    QStringList paths;
    for (const char* name : {"a.hpd", "b.hpd", "c.hpd"}) {
        paths << QDir(folder).filePath(name);
        write_bytes(paths.last(), kProfileList);
    }
    return paths;
}

// Where a profile's save told that its file is staged, for the kill.
int profile_staged_note = -1;

// Set as the watch in the forked child only. At a count of 0 it sends one byte through the pipe
// and then sleeps until the parent kills it, which freezes the save with its file staged and not
// yet placed. If the byte cannot be sent the child ends at once, so the parent's read meets the
// end of the pipe and does not wait for ever.
void hold_profile_save_for_the_kill(qsizetype placed) {
    if (placed != 0) return;
    const char staged = 's';
    if (::write(profile_staged_note, &staged, 1) != 1) ::_exit(1);
    for (;;) ::pause();
}

TEST_F(ProfileTest, SavedAndOpenedAgain) {
    const QStringList paths = three_lists(tmp_path("lists"));
    ListTables& t = doc.lists;
    for (int n = 1; n <= 3; ++n) {
        t.edit_fav(n)->in_use = true;
        t.edit_fav(n)->path = paths[n - 1];
    }
    t.edit_fav(4)->in_use = true;  // a card copy: no file on this computer
    const QString profile = tmp_path("my.pfl");
    prompts.answer_file(profile);
    file_save_profile(doc);
    EXPECT_EQ(read_bytes(profile),
              "Zorm536 PRF V1.00\r\n" + paths.join("\r\n").toLatin1() + "\r\n");
    EXPECT_EQ(prompts.shown[0].file.filters.value(0).second, "*.pfl");
    EXPECT_EQ(prompts.messages().size(), 1);  // the list without a file is named

    start_afresh();
    int rebuilds = 0;
    // Counts the builds of the browser: three lists are opened, yet one rebuild is expected for
    // the whole profile.
    doc.store.hooks.create_browser_tree = [&](const QString& mode) {
        EXPECT_EQ(mode, "");
        ++rebuilds;
    };
    // Set to something other than 0 beforehand, so the 0 checked below shows that opening a
    // profile resets it.
    doc.settings.current_system = 5;
    sink.files.clear();
    prompts.answer_file(profile);
    file_open_profile(doc);
    EXPECT_EQ(rebuilds, 1);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(doc.lists.fav(n).path, paths[n - 1]);
    EXPECT_FALSE(doc.lists.list_in_use(4));
    EXPECT_EQ(tv().roots().size(), 3u);
    EXPECT_EQ(doc.settings.current_system, 0);
    EXPECT_EQ(doc.files.profiel, profile);
    EXPECT_EQ(doc.files.List3.size(), 4);
    EXPECT_EQ(sink.files, QStringList{profile});
}

TEST_F(ProfileTest, AFileThatIsNoProfileLoadsNothing) {
    const QStringList paths = three_lists(tmp_path("lists"));
    const QString profile = tmp_path("bad.pfl");
    // The one path named is a good list and the signature differs only in its version, V1.01 for
    // V1.00, so the refusal can come from the signature alone.
    write_bytes(profile, "Zorm536 PRF V1.01\r\n" + paths[0].toLatin1() + "\r\n");
    int rebuilds = 0;
    doc.store.hooks.create_browser_tree = [&](const QString&) { ++rebuilds; };
    EXPECT_FALSE(load_profile(doc, profile));
    EXPECT_FALSE(load_profile(doc, tmp_path("missing.pfl")));
    EXPECT_TRUE(tv().empty());
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(prompts.messages(), QStringList(2, "This is not a valid profile file."));
}

TEST_F(ProfileTest, AnUnwritableProfileIsLogged) {
    doc.lists.edit_fav(1)->in_use = true;
    doc.lists.edit_fav(1)->path = "/lists/a.hpd";
    // The log goes into the data folder, which is made here so that the failed save has somewhere
    // to write it.
    QDir().mkpath(doc.settings.data_folder);
    const QString log = QDir(doc.settings.data_folder).filePath("profile_error.txt");
    EXPECT_FALSE(save_profile(doc, tmp_path("no/such/folder/p.pfl")));
    const QString logged = QString::fromLatin1(read_bytes(log));
    ASSERT_TRUE(logged.endsWith("\r\n"));
    EXPECT_EQ(logged.count("\r\n"), 1);
    // The log line has four parts parted by slashes: date, time, error number and error text. The
    // text must hold no slash of its own, and it is the same text the message shows after "Profile
    // not saved: ".
    const QStringList parts = logged.trimmed().split('/');
    ASSERT_EQ(parts.size(), 4);
    EXPECT_TRUE(QDate::fromString(parts[0], "yyyy-MM-dd").isValid());
    EXPECT_TRUE(QTime::fromString(parts[1], "HH:mm:ss").isValid());
    EXPECT_GT(parts[2].toInt(), 0);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0],
              "Profile not saved: " + parts[3] + "\rFile: \"" + tmp_path("no/such/folder/p.pfl") +
                  "\"\rThe profile of the open lists was not saved; no file was written.");
}

TEST_F(ProfileTest, StartUpLoading) {
    const QStringList paths = three_lists(tmp_path("lists"));
    const QString profile = tmp_path("start.pfl");
    write_bytes(profile,
                "Zorm536 PRF V1.00\r\n" + paths.mid(0, 2).join("\r\n").toLatin1() + "\r\n");
    int resets = 0, rebuilds = 0;
    doc.store.hooks.init_all = [&] { ++resets; };
    doc.store.hooks.create_browser_tree = [&](const QString&) { ++rebuilds; };
    // option4 switches the loading on with "1", option5 names the file, and systems is the number
    // of roots expected. The profile names two lists and gives 2, a list file named directly gives
    // 1, and a missing file or a folder gives 0.
    struct Case {
        const char* option4;
        QString option5;
        int systems;
    } cases[] = {
        {"0", profile, 0},           {"1", tmp_path("missing.pfl"), 0},
        {"1", tmp_path("lists"), 0},  // a folder is no file
        {"1", profile, 2},           {"1", paths[2], 1},
    };
    for (const Case& c : cases) {
        // The cases share one document, so the tree and the list numbers 1 to 99 are emptied
        // first; roots left from one case would be counted in the next.
        clear_tree(tv());
        for (int n = 1; n <= 99; ++n) doc.lists.clear_fav(n);
        resets = rebuilds = 0;
        doc.settings.options[4] = c.option4;
        doc.settings.options[5] = c.option5;
        startup_auto_load(doc);
        EXPECT_EQ(int(tv().roots().size()), c.systems) << c.option5.toStdString();
        const bool loaded = c.systems > 0;
        // The store is reset and the browser rebuilt once for each successful load, even when the
        // profile brings two lists, and not at all when nothing is loaded.
        EXPECT_EQ(resets, loaded ? 1 : 0);
        EXPECT_EQ(rebuilds, loaded ? 1 : 0);
        if (loaded) {
            EXPECT_EQ(doc.lists.last_list_path, c.option5);
        }
    }
}

// A save of the profile killed once its file is staged leaves the profile as it was, and its
// next open removes the staged file.
TEST_F(ProfileTest, AKilledSaveLeavesTheOldProfileAndItsOpenRemovesTheStagedFile) {
    const QStringList paths = three_lists(tmp_path("lists"));
    for (int n = 1; n <= 3; ++n) {
        doc.lists.edit_fav(n)->in_use = true;
        doc.lists.edit_fav(n)->path = paths[n - 1];
    }
    const QString profile = tmp_path("p.pfl");
    ASSERT_TRUE(save_profile(doc, profile));
    const QByteArray saved = read_bytes(profile);
    // With list 3 gone the child's save would write two paths where the saved profile has three,
    // so finding the old bytes later proves that the new file never took its place.
    doc.lists.clear_fav(3);
    int notes[2];
    ASSERT_EQ(::pipe(notes), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(notes[0]);
        // Set after the fork, so only the child's copy changes: the parent's note stays at -1 and
        // its own saves and loads run without the watch.
        profile_staged_note = notes[1];
        set_kept_files_watch(hold_profile_save_for_the_kill);
        save_profile(doc, profile);
        ::_exit(1);
    }
    ::close(notes[1]);
    char staged = 0;
    // Waits until the child says its file is staged. The parent has closed its own writing end, so
    // if the child dies early the read returns 0 and the test fails at once.
    ASSERT_EQ(::read(notes[0], &staged, 1), 1);
    ::close(notes[0]);
    ::kill(child, SIGKILL);
    // The child is waited for before the folder is looked at, so nothing in it can still be
    // changing.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Takes in hidden files and whatever follows the profile's name, so the staged file is counted
    // beside the profile: two files after the kill, one after the next open.
    const auto folder_files = [this] {
        return QDir(tmp_path(".")).entryList({"p.pfl*"}, QDir::Files | QDir::Hidden);
    };
    ASSERT_EQ(folder_files().size(), 2);
    EXPECT_EQ(read_bytes(profile), saved);

    start_afresh();
    ASSERT_TRUE(load_profile(doc, profile));
    EXPECT_EQ(folder_files(), QStringList{"p.pfl"});
    EXPECT_EQ(read_bytes(profile), saved);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(doc.lists.fav(n).path, paths[n - 1]);
}

}  // namespace
