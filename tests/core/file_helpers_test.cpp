/*
 * Exercises the path and folder helpers on real files in a temporary folder. The lookups that
 * ignore letter case matter because a scanner card may spell its names in any case while the file
 * system tells cases apart; the tests create names that differ only in case and so need such a
 * file system. Deleting a folder tree is checked from both sides: what it must remove, and which
 * paths and links it must leave alone. Folder dialogs are answered from a queue instead of by a
 * user.
 */
#include "core/file_helpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/test_env.h"

class FileHelpersTest : public ZormTest {};

// Both "/" and "\" end a folder part. A name with no separator gives an empty result rather than
// itself, so a caller holding a bare file name cannot pass it through here unchanged.
TEST_F(FileHelpersTest, FileNameAndExistence) {
    EXPECT_EQ(get_file_name("/data/list.hpd"), QStringLiteral("list.hpd"));
    EXPECT_EQ(get_file_name("C:\\data\\list.hpd"), QStringLiteral("list.hpd"));
    EXPECT_EQ(get_file_name("/data/"), QString());
    EXPECT_EQ(get_file_name("list.hpd"), QString());
    EXPECT_EQ(get_file_name(""), QString());

    write_bytes(tmp_path("f.txt"), "x");
    EXPECT_TRUE(file_exists(tmp_path("f.txt")));
    // An existing folder does not count as a file.
    EXPECT_FALSE(file_exists(tmp.path()));
    EXPECT_FALSE(file_exists(tmp_path("missing")));
    EXPECT_FALSE(file_exists(""));
}

// Folders already there are no failure, and a trailing "/" makes no difference. A file standing
// where a folder is needed makes the call return false.
TEST_F(FileHelpersTest, MakeFolderTreeCreatesEveryLevel) {
    QDir().mkpath(tmp_path("a"));
    EXPECT_TRUE(make_folder_tree(tmp_path("a/b/c")));
    EXPECT_TRUE(QDir(tmp_path("a/b/c")).exists());
    EXPECT_TRUE(make_folder_tree(tmp_path("a/b/d/")));
    EXPECT_TRUE(QDir(tmp_path("a/b/d")).exists());
    write_bytes(tmp_path("file"), "x");
    EXPECT_FALSE(make_folder_tree(tmp_path("file/sub")));
}

// Each folder above the path is searched for a scanner folder, BCDx36HP or UBCDx36 in any letter
// case, holding a file scanner.inf. For "card/mine/lists/my.hpd" the search finds nothing in lists
// or mine and succeeds in card. The identity must be a file and must sit inside the scanner
// folder, which the pc and copy entries check.
TEST_F(FileHelpersTest, ACardIsKnownByTheIdentityFileAboveThePath) {
    write_bytes(tmp_path("card/BCDx36HP/scanner.inf"), "x");
    write_bytes(tmp_path("other/UBCDx36/SCANNER.INF"), "x");
    write_bytes(tmp_path("third/bcdx36hp/Scanner.Inf"), "x");
    write_bytes(tmp_path("pc/lists/scanner.inf/keep"), "a folder of that name is no card");
    write_bytes(tmp_path("pc/BCDx36HP/scanner.inf/keep"), "nor in the scanner's folder");
    write_bytes(tmp_path("copy/scanner.inf"), "an identity file outside a scanner folder");
    write_bytes(tmp_path("empty/BCDx36HP/f_list.cfg"), "a scanner folder without one");
    struct Case {
        const char* path;
        bool card;
    };
    // Most of these paths are never created: the answer depends on the folders above, so it also
    // holds for a file about to be saved.
    const Case cases[] = {
        {"card/BCDx36HP/favorites_lists/f_000001.hpd", true},
        {"card/BCDx36HP/f_list.cfg", true},
        {"card/BCDx36HP/my.hpd", true},
        {"card/my.hpd", true},
        {"card/mine/lists/my.hpd", true},
        {"other/UBCDx36/favorites_lists/f_000002.hpd", true},
        {"other/my.hpd", true},
        {"third/mine/my.hpd", true},
        {"pc/lists/my.hpd", false},
        {"pc/my.hpd", false},
        {"copy/my.hpd", false},
        {"empty/my.hpd", false},
        {"empty/BCDx36HP/my.hpd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(on_scanner_card(tmp_path(c.path)), c.card);
    }
    EXPECT_FALSE(on_scanner_card(""));
}

TEST_F(FileHelpersTest, DeleteFolderTreeRemovesEverythingButFollowsNoLink) {
    const QString root = tmp_path("tree");
    write_bytes(root + "/a.txt", "a");
    write_bytes(root + "/.hidden", "h");
    write_bytes(root + "/sub/deeper/b.txt", "b");
    // A read-only file must not stop the removal, nor may the hidden one be overlooked, since a
    // folder with anything left in it cannot be removed.
    QFile::setPermissions(root + "/a.txt", QFileDevice::ReadOwner);
    // A link inside the tree to a folder outside it: the link goes, the folder stays.
    write_bytes(tmp_path("outside/keep.txt"), "k");
    ASSERT_TRUE(QFile::link(tmp_path("outside"), root + "/sub/link"));

    EXPECT_TRUE(delete_folder_tree(root));
    EXPECT_FALSE(QDir(root).exists());
    EXPECT_TRUE(QFile::exists(tmp_path("outside/keep.txt")));
}

// Each of these is refused before anything is deleted. A relative path would depend on the current
// folder, and "/tmp/.." looks like a deep path but resolves to the root, so the check has to look
// at the resolved path.
TEST_F(FileHelpersTest, DeleteFolderTreeRefusesDangerousPaths) {
    EXPECT_FALSE(delete_folder_tree(""));
    EXPECT_FALSE(delete_folder_tree("relative/folder"));
    EXPECT_FALSE(delete_folder_tree("/"));
    EXPECT_FALSE(delete_folder_tree("/tmp/.."));
    write_bytes(tmp_path("real/x.txt"), "x");
    ASSERT_TRUE(QFile::link(tmp_path("real"), tmp_path("alias")));
    // A link given as the tree itself is refused outright, whereas a link met inside a tree is
    // removed without being followed.
    EXPECT_FALSE(delete_folder_tree(tmp_path("alias")));
    EXPECT_TRUE(QFile::exists(tmp_path("real/x.txt")));
}

TEST_F(FileHelpersTest, SpecialFoldersAndFolderDialog) {
    EXPECT_FALSE(get_special_folder(kFolderDocuments).isEmpty());
    EXPECT_FALSE(get_special_folder(kFolderAppData).isEmpty());
    EXPECT_FALSE(get_special_folder(kFolderCommonAppData).isEmpty());
    EXPECT_FALSE(get_special_folder(kFolderProgramFiles).isEmpty());
    // An unknown folder number gives an empty path, so callers must test for that before they
    // append a name.
    EXPECT_EQ(get_special_folder(99), QString());

    prompts.answer_folder(tmp_path("chosen"));
    EXPECT_EQ(browse_for_folder_at(tmp.path(), "Choose a folder:", false, false),
              tmp_path("chosen"));
    // The request is checked before the second dialog, which adds its own entry to shown. That one
    // has no answer queued and so counts as cancelled.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].folder.title, QStringLiteral("Choose a folder:"));
    EXPECT_EQ(prompts.shown[0].folder.start_folder, tmp.path());
    EXPECT_EQ(browse_for_folder("Choose a folder:", 2), QString());  // Cancel
}

// The kind is part of the match: an exact name of the wrong kind is passed over. With a file
// "hpdb" and a folder "HPDB" side by side, asking for the file "HPDB" gives "hpdb". If nothing
// fits, the name comes back as given, so the result is always a usable path but no proof that the
// entry exists.
TEST_F(FileHelpersTest, FindEntryNocaseTakesTheExactNameFirstThenAnyCase) {
    const QString dir = tmp_path("card");
    write_bytes(dir + "/scanner.inf", "x");
    write_bytes(dir + "/F_LIST.CFG", "x");
    write_bytes(dir + "/Profile.Cfg", "x");
    QDir().mkpath(dir + "/Favorites_Lists");
    // A file and a folder whose names differ only in case.
    write_bytes(dir + "/hpdb", "x");
    QDir().mkpath(dir + "/HPDB");
    // Two files whose names differ only in case.
    write_bytes(dir + "/s_000001.hpd", "x");
    write_bytes(dir + "/S_000001.HPD", "x");
    struct Case {
        const char* name;
        EntryKind kind;
        const char* found;
    } cases[] = {
        {"scanner.inf", EntryKind::File, "scanner.inf"},
        {"f_list.cfg", EntryKind::File, "F_LIST.CFG"},
        {"profile.cfg", EntryKind::Any, "Profile.Cfg"},
        {"PROFILE.CFG", EntryKind::File, "Profile.Cfg"},
        {"favorites_lists", EntryKind::Folder, "Favorites_Lists"},
        {"favorites_lists", EntryKind::Any, "Favorites_Lists"},
        // Missing, or there only as the other kind: the name as given.
        {"version.txt", EntryKind::Any, "version.txt"},
        {"favorites_lists", EntryKind::File, "favorites_lists"},
        {"scanner.inf", EntryKind::Folder, "scanner.inf"},
        {"HPDB", EntryKind::Folder, "HPDB"},
        {"HPDB", EntryKind::File, "hpdb"},
        {"hpdb", EntryKind::Folder, "HPDB"},
        {"hpdb", EntryKind::File, "hpdb"},
        {"Hpdb", EntryKind::Folder, "HPDB"},
        {"Hpdb", EntryKind::File, "hpdb"},
        {"s_000001.hpd", EntryKind::File, "s_000001.hpd"},
        {"S_000001.HPD", EntryKind::File, "S_000001.HPD"},
        // Neither is exact: the first in name order.
        {"s_000001.HPD", EntryKind::File, "S_000001.HPD"},
    };
    // For "s_000001.HPD" both files match only without regard to case. "S" sorts before "s" by
    // character code, so "S_000001.HPD" is taken, and the choice does not depend on the order in
    // which the folder is read.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(int(c.kind)));
        EXPECT_EQ(find_entry_nocase(dir, c.name, c.kind), dir + "/" + c.found);
    }
    // A trailing "/" on the folder is not doubled in the result, and a folder that does not exist
    // still gives the joined path.
    EXPECT_EQ(find_entry_nocase(dir + "/", "f_list.cfg", EntryKind::File), dir + "/F_LIST.CFG");
    EXPECT_EQ(find_entry_nocase(tmp_path("nowhere"), "f_list.cfg"), tmp_path("nowhere/f_list.cfg"));
}

// The path is resolved one name at a time: every name before the last must be a folder, and only
// the last is held to the kind asked for. That is why the file "BCDX36HP" does not hide the folder
// "bcdx36hp".
TEST_F(FileHelpersTest, FindPathNocaseResolvesEachName) {
    const QString root = tmp_path("volume");
    write_bytes(root + "/bcdx36hp/FAVORITES_LISTS/F_List.cfg", "x");
    write_bytes(root + "/bcdx36hp/scanner.inf", "x");
    // A file named like the folder on the way, first in name order, is passed over.
    write_bytes(root + "/BCDX36HP", "x");
    struct Case {
        const char* relative;
        EntryKind kind;
        const char* found;
    } cases[] = {
        {"BCDx36HP/favorites_lists/f_list.cfg", EntryKind::File,
         "bcdx36hp/FAVORITES_LISTS/F_List.cfg"},
        {"BCDx36HP/favorites_lists", EntryKind::Folder, "bcdx36hp/FAVORITES_LISTS"},
        {"BCDx36HP/Scanner.INF", EntryKind::File, "bcdx36hp/scanner.inf"},
        // From the first missing name on, the names as given.
        {"BCDx36HP/favorites_lists/f_list.bac", EntryKind::File,
         "bcdx36hp/FAVORITES_LISTS/f_list.bac"},
        {"BCDx36HP/HPDB/HPDB.cfg", EntryKind::File, "bcdx36hp/HPDB/HPDB.cfg"},
        {"UBCDx36/scanner.inf", EntryKind::File, "UBCDx36/scanner.inf"},
        {"BCDx36HP/scanner.inf/x", EntryKind::File, "bcdx36hp/scanner.inf/x"},
    };
    // The names already resolved keep their spelling on disk when a later one is missing:
    // "BCDx36HP/HPDB/HPDB.cfg" becomes "bcdx36hp/HPDB/HPDB.cfg". A new file therefore lands in the
    // existing folder instead of in a second one spelled differently. In "BCDx36HP/scanner.inf/x"
    // the middle name is a file, so it counts as missing too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(find_path_nocase(root, c.relative, c.kind), root + "/" + c.found);
    }
}
