#include "editors/quick_save.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include "editors/commit_cycle.h"
#include "editors/editor_hooks.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"
#include "shell/shell_state.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"

// The two members steer and record the writer: failing holds the system numbers it refuses,
// written maps each path to the lines that would have gone into it.
class QuickSaveTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
        list_settings().data_folder = tmp_path("data");
        load_grid_headers(grid_headers());
        install_commit_cycle(editor_sessions(*sessions));
        // Set after install_commit_cycle(), so that this writer is the one in place when
        // quick_save() runs.
        editor_hooks().save_qxf_file = [this](const QString& path, int system,
                                              const SystemTextData& d, FileWriteError* error) {
            // A refused system leaves neither a file nor an entry in written. The error pointer
            // may be null, so it is checked before the reason is filled in.
            if (failing.contains(system)) {
                if (error) error->text = QStringLiteral("No space left on device");
                return false;
            }
            // The first line is the system record; each department then adds its number and column
            // 2 of its first channel row, as in "25:Dispatch".
            QStringList lines{d.save_sys_record};
            for (const auto& [g, grid] : d.departments)
                lines << QStringLiteral("%1:%2").arg(g).arg(grid->TextMatrix(1, 2));
            written[path] = lines;
            // The file has to exist on disk, because later saves pick names by what is already
            // there.
            write_bytes(path, "x");
            return true;
        };
    }
    // The name goes into both the tree record and the system table. The flag -1 marks the system
    // as changed, and a successful save sets it to 0.
    void add_system(int s, const QString& name) {
        store().tv_data.add("", sys_key(s), "SIN,Conventional,,," + name);
        store().system_table.edit(s)->name = name;
        store().system_table.edit(s)->type_code = 0;
        list_settings().system_changed[s] = -1;
    }
    QHash<QString, QStringList> written;
    QSet<int> failing;
};

TEST_F(QuickSaveTest, SameNamesGetNumberedAndChannelsComeFromTheirFiles) {
    for (int s : {1, 2, 3}) add_system(s, "Fire");
    // A department beyond the twentieth, with channels only in its file.
    store().tv_data.add(sys_key(2), group_key(2, 25), "GIN,C-Group");
    // The channel is only in the session folder's file and has no node in the tree, so it reaches
    // the writer only if the save loads that file into the department's grid.
    write_bytes(tmp_path("temp/") + group_file_name(2, 25), "1,154.430000,Dispatch\r\n");
    quick_save();
    const QString base = tmp_path("data/");
    // The first system in order takes the plain name, and later ones with the same name get _2 and
    // _3.
    EXPECT_EQ(quick_save_paths(),
              (QStringList{base + "Fire.qxf", base + "Fire_2.qxf", base + "Fire_3.qxf"}));
    EXPECT_EQ(written[base + "Fire_2.qxf"],
              (QStringList{"SIN,Conventional,,,Fire", "25:Dispatch"}));
    EXPECT_EQ(list_settings().system_changed[1], 0);
    EXPECT_EQ(list_tables().system_file(3), base + "Fire_3.qxf");

    // The next save writes to the same files; a file another system wrote is never reused.
    list_tables().set_system_file(2, base + "Fire.qxf");
    quick_save();
    EXPECT_EQ(quick_save_paths().at(1), base + "Fire_2.qxf");
}

// A failed write must leave the flag at -1, or the change would look saved. System 2 has an empty
// name, so its file is called System.qxf.
TEST_F(QuickSaveTest, ASystemNotWrittenKeepsItsChangedFlag) {
    add_system(1, "Law");
    add_system(2, "");
    failing = {1};
    quick_save();
    EXPECT_EQ(list_settings().system_changed[1], -1);
    EXPECT_EQ(list_settings().system_changed[2], 0);
    EXPECT_EQ(list_tables().system_file(2), tmp_path("data/System.qxf"));
}

// Every system whose file could not be written is named, with its file and why, and the others
// are written.
TEST_F(QuickSaveTest, TheReportNamesEverySystemNotWrittenAndWhy) {
    add_system(1, "Law");
    add_system(2, "Fire");
    // A system without a name is reported by its number, "System 3", while its file still gets the
    // name System.qxf.
    add_system(3, "");
    failing = {1, 3};
    quick_save();
    const QString data = tmp_path("data");
    // All failures share one message, and the folder message follows because system 2 was written.
    EXPECT_EQ(prompts.messages(),
              (QStringList{"These systems were not saved; each file stays as it was:\r"
                           "\"Law\": " +
                               data +
                               "/Law.qxf / No space left on device\r"
                               "System 3: " +
                               data + "/System.qxf / No space left on device",
                           "Systems saved in:\n" + data}));
    EXPECT_TRUE(written.contains(data + "/Fire.qxf"));
    EXPECT_EQ(list_settings().system_changed[1], -1);
    EXPECT_EQ(list_settings().system_changed[2], 0);
    EXPECT_EQ(list_settings().system_changed[3], -1);
}

// The gap count is enough to keep the system out of the save altogether: its file is not opened
// for writing, its path is not listed and its flag stays at -1. Saving it would replace the whole
// file with a copy that lacks two records.
TEST_F(QuickSaveTest, ASystemReadInPartIsNotSaved) {
    add_system(1, "Big");
    add_system(2, "Small");
    const QString old = tmp_path("data/Big.qxf");
    write_bytes(old, "the whole system");
    list_tables().set_system_file(1, old);
    // Its read left a department out (the scanner holds 400).
    list_tables().add_system_gap(1, 2);
    quick_save();
    EXPECT_EQ(quick_save_paths(), QStringList{tmp_path("data/Small.qxf")});
    EXPECT_EQ(read_bytes(old), "the whole system");
    EXPECT_EQ(list_settings().system_changed[1], -1);
    EXPECT_EQ(list_settings().system_changed[2], 0);
    EXPECT_EQ(prompts.messages(),
              (QStringList{"\"Big\" was read incomplete: 2 records were not loaded; a file saved "
                           "from it would lack them.",
                           "Systems saved in:\n" + tmp_path("data")}));
}

// The two systems share one list file, so writing either of them to that path would destroy the
// list. Each gets a .qxf next to it. Fire.qxf is already there and was not written by system 1, so
// that system moves on to Fire_2.qxf.
TEST_F(QuickSaveTest, ASystemReadFromAListGetsAFileOfItsOwnBesideTheList) {
    const QString list = tmp_path("lists/my.hpd");
    write_bytes(list, "the list");
    write_bytes(tmp_path("lists/Fire.qxf"), "another file");
    add_system(1, "Fire");
    add_system(2, "Law");
    list_tables().set_system_file(1, list);
    list_tables().set_system_file(2, list);
    quick_save();
    EXPECT_EQ(quick_save_paths(),
              (QStringList{tmp_path("lists/Fire_2.qxf"), tmp_path("lists/Law.qxf")}));
    EXPECT_EQ(read_bytes(list), "the list");
    EXPECT_EQ(read_bytes(tmp_path("lists/Fire.qxf")), "another file");
    EXPECT_EQ(list_tables().system_file(1), tmp_path("lists/Fire_2.qxf"));

    // With a folder chosen for system files, that folder.
    list_tables().set_system_file(2, list);
    // Option 1 switches the chosen folder on and option 2 names it. System 2 was pointed back at
    // the list just before, since a system that already has its own .qxf goes on using it.
    list_settings().options[1] = "1";
    list_settings().options[2] = tmp_path("chosen");
    quick_save();
    EXPECT_EQ(list_tables().system_file(2), tmp_path("chosen/Law.qxf"));
    EXPECT_EQ(read_bytes(list), "the list");
}

// A list read straight from a card and the database import's file in the session folder: the
// card is the scanner's and the session folder goes at exit, so both save into the data folder.
TEST_F(QuickSaveTest, SystemsFromACardOrTheSessionFolderAreSavedInTheDataFolder) {
    struct Case {
        const char* identity;  // the card's identity file, in the case the card shows it
        const char* list;
    };
    // The lists lie in the favorites folder, at the card's root, in an unrelated folder and beside
    // the identity file, and the names vary in case. A card therefore has to be recognised by its
    // identity file around the list, not by the list's own path.
    const Case cases[] = {
        {"card/BCDx36HP/scanner.inf", "card/BCDx36HP/favorites_lists/f_000001.hpd"},
        {"card2/UBCDx36/SCANNER.INF", "card2/UBCDx36/favorites_lists/f_000003.hpd"},
        {"card3/BCDx36HP/scanner.inf", "card3/my.hpd"},
        {"card4/bcdx36hp/Scanner.Inf", "card4/mine/my.hpd"},
        {"card5/BCDx36HP/scanner.inf", "card5/BCDx36HP/my.hpd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // All rounds share one fixture, so the nodes and messages of the round before are cleared
        // first.
        store().tv_data.clear();
        prompts.clear();
        write_bytes(tmp_path(c.identity), "BCD536HP,1.00");
        const QString card_list = tmp_path(c.list);
        write_bytes(card_list, "the list");
        // The first part of the relative path is the card's root: "card4/mine/my.hpd" gives
        // "card4".
        const QString card_root = tmp_path(QString::fromLatin1(c.list).section(u'/', 0, 0));
        const QString lists_folder = tmp_path("lists");
        write_bytes(lists_folder + "/my.hpd", "the list");
        add_system(1, "Fire");
        add_system(2, "Law");
        add_system(3, "Rail");
        list_tables().set_system_file(1, card_list);
        list_tables().set_system_file(2, list_settings().temp_folder + "import.hpd");
        // System 3 comes from an ordinary folder and shows the contrast: its file still goes
        // beside its list.
        list_tables().set_system_file(3, lists_folder + "/my.hpd");
        quick_save();
        const QString data = tmp_path("data");
        EXPECT_EQ(quick_save_paths(),
                  (QStringList{data + "/Fire.qxf", data + "/Law.qxf", lists_folder + "/Rail.qxf"}));
        QStringList on_card;
        // The whole card is searched, subfolders included, so a file saved anywhere on it would be
        // found.
        QDirIterator files(card_root, {"*.qxf"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) on_card << files.next();
        EXPECT_EQ(on_card, QStringList());
        EXPECT_FALSE(QFile::exists(list_settings().temp_folder + "Law.qxf"));
        // The data folder took two files but is named once.
        EXPECT_EQ(prompts.messages(),
                  QStringList{"Systems saved in:\n" + data + "\n" + lists_folder});

        // Left in place, these files would make the next round choose numbered names such as
        // Fire_2.qxf.
        QFile::remove(data + "/Fire.qxf");
        QFile::remove(data + "/Law.qxf");
        QFile::remove(lists_folder + "/Rail.qxf");
    }
}
