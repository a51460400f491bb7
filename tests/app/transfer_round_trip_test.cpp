// The other file formats through the whole program: Quick Save writes one system text file
// per system and each reads back through the Import menu; the Import and Export menus' other
// entries.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app_fixture.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/quick_save.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "print/pdf_readback.h"
#include "print/print_device.h"
#include "print_ui/print_session.h"
#include "print_ui/qt_print_device.h"
#include "shell/menus.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "transfer/system_text_import.h"

namespace {

class TransferMenusTest : public AppTest {
  protected:
    // The frequency (or talkgroup) and tag of every channel of a system, department by
    // department: the values a system text file carries for every kind of system.
    static QStringList channels(int system) {
        QStringList out;
        for (int g = 0; g <= list_settings().max_groups; ++g) {
            if (!store().tv_data.contains(group_key(system, g))) continue;
            for (const QString& line : channel_lines(system, g)) {
                const QStringList f = line.split(u',');
                if (!f.value(1).isEmpty()) out << QString::number(g) + u':' + f[1] + u',' + f[2];
            }
        }
        return out;
    }
    static int systems_in_store() {
        int n = 0;
        for (const TreeNode* r : store().tv_data.roots()) n += r->key.startsWith("SYS-");
        return n;
    }
    // Counts the browser rebuilds while keeping the real one.
    int count_rebuilds() {
        auto real = store().hooks.create_browser_tree;
        store().hooks.create_browser_tree = [this, real](const QString& mode) {
            ++rebuilds;
            if (real) real(mode);
        };
        return rebuilds;
    }
    // Quick Save, then every list closed and each file it wrote imported again through the
    // menu, saying nothing; the store as a list file afterwards. files: how many Quick Save
    // wrote.
    QByteArray quick_save_and_import_again(qsizetype& files) {
        quick_save();
        const QStringList written = quick_save_paths();
        files = written.size();
        file_close_all(document());
        EXPECT_EQ(store().tv_data.count(), 0);
        prompts.clear();
        for (const QString& path : written) {
            prompts.answer_file(path);
            EXPECT_TRUE(run_command("mnu_ex_csv", "Import Zorm XT File")) << path.toStdString();
        }
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        const QString again = tmp_path("lists/again.hpd");
        EXPECT_TRUE(write_hpd_file(document(), again, store().tv_data).ok);
        return read_bytes(again);
    }
    int rebuilds = 0;
};

TEST_F(TransferMenusTest, QuickSaveWritesEverySystemAndEachImportsBackWithItsChannels) {
    open_fixture_list();
    prompts.answer_file(copy_fixture("transfer/conventional.qxf", tmp_path("in")));
    ASSERT_TRUE(run_command("mnu_ex_csv", "Import Zorm XT File"));
    ASSERT_EQ(systems_in_store(), 3);
    std::vector<int> originals;
    for (const TreeNode* r : store().tv_data.roots()) originals.push_back(key_system(r->key));

    quick_save();
    EXPECT_EQ(window->lbl_sys->text(), "Done saving");
    const QStringList written = quick_save_paths();
    ASSERT_EQ(written.size(), 3);
    // One message names the folders written, each once, in the order written.
    QStringList folders;
    for (const QString& path : written)
        if (!folders.contains(QFileInfo(path).absolutePath()))
            folders << QFileInfo(path).absolutePath();
    EXPECT_EQ(prompts.messages(), QStringList{"Systems saved in:\n" + folders.join('\n')});
    prompts.clear();
    for (size_t i = 0; i < originals.size(); ++i) {
        prompts.answer_file(written[int(i)]);
        ASSERT_TRUE(run_command("mnu_ex_csv", "Import Zorm XT File"));
        const int copy = key_system(store().tv_data.roots().back()->key);
        EXPECT_EQ(channels(copy), channels(originals[i])) << written[int(i)].toStdString();
        EXPECT_FALSE(channels(copy).isEmpty());
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

    // A full disk: the old files stay and the status names the file.
    const QByteArray before = read_bytes(written[0]);
    {
        const FileSizeLimit limit(16);
        quick_save();
    }
    EXPECT_EQ(read_bytes(written[0]), before);
    EXPECT_EQ(window->lbl_sys->text(), "Error saving: " + written[0]);
}

// The records of a list file of the kinds whose every field a system text file carries: the
// channels, the talkgroups and the site frequencies, in file order.
QList<QByteArray> carried_records(const QByteArray& list) {
    QList<QByteArray> out;
    for (const QByteArray& line : list.split('\n'))
        if (line.startsWith("C-Freq\t") || line.startsWith("TGID\t") || line.startsWith("T-Freq\t"))
            out << line;
    return out;
}

TEST_F(TransferMenusTest, QuickSaveThenImportKeepsEverySettingOfEveryKindOfChannel) {
    const QString list = copy_fixture("transfer/every_setting.hpd", tmp_path("lists"));
    const QByteArray original = read_bytes(list);
    prompts.answer_file(list);
    file_open_list(document());
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    qsizetype files = 0;
    const QByteArray again = quick_save_and_import_again(files);
    ASSERT_EQ(files, 9);
    const QList<QByteArray> expected = carried_records(original);
    const QList<QByteArray> got = carried_records(again);
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].toStdString(), expected[i].toStdString()) << "record " << i;
}

// Names with both marks, each as the list file has it, through Quick Save and the import of
// every file it wrote: the list written again holds each name as it was.
TEST_F(TransferMenusTest, QuickSaveThenImportKeepsEveryNamesCommasAndSemicolons) {
    const std::pair<QByteArray, QByteArray> names[] = {
        {"County Fire", "Bus, transit; Claremont area"},  // a system
        {"Dispatch", "North;South, East"},                // a department
        {"Fire Disp", "City Transit 1, Ch 1"},            // a channel
        {"North Tower", "Tower; A, B"},                   // a site
        {"PD Tac", "PD; Tac, 2"},                         // a talkgroup
    };
    QByteArray original;
    open_fixture_list_with({std::begin(names), std::end(names)}, original);
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    qsizetype files = 0;
    const QByteArray bytes = quick_save_and_import_again(files);
    ASSERT_GT(files, 0);
    for (const auto& [from, to] : names)
        EXPECT_EQ(bytes.count('\t' + to + '\t'), 1) << to.toStdString();
}

// The system files the release before the layout's mark wrote with Quick Save (its producer line
// names this program, no mark), each through the Import menu and into a list file: every
// channel, talkgroup and site frequency comes back with every setting the list held, the
// Motorola site its band plan, and the list can be saved. What that release did not write (a
// site's settings) is named in each file's report.
TEST_F(TransferMenusTest, TheLastReleasesQuickSaveFilesImportWithEverySetting) {
    const QString folder = QStringLiteral(ZORM_TEST_DATA_DIR) + "/transfer/last_release";
    const QStringList files = QDir(folder).entryList({"*.qxf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 9);
    int with_sites = 0;
    for (const QString& name : files) {
        prompts.clear();
        prompts.answer_file(copy_fixture("transfer/last_release/" + name, tmp_path("in")));
        ASSERT_TRUE(run_command("mnu_ex_csv", "Import Zorm XT File")) << name.toStdString();
        const QStringList said = prompts.messages();
        if (name == "county_north.qxf") {
            EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
            continue;
        }
        ++with_sites;
        ASSERT_EQ(said.size(), 1) << name.toStdString();
        EXPECT_TRUE(said.first().contains(qxf_reason::kSiteDefaults)) << said.first().toStdString();
    }
    EXPECT_EQ(with_sites, 8);
    prompts.clear();
    const QString list = tmp_path("lists/last.hpd");
    QDir().mkpath(tmp_path("lists"));
    ASSERT_TRUE(write_hpd_file(document(), list, store().tv_data).ok)
        << prompts.messages().join("|").toStdString();
    const QByteArray saved = read_bytes(list);
    // The files come in the order of their names; the list's records in the list's order.
    const auto sorted = [](QList<QByteArray> records) {
        std::sort(records.begin(), records.end());
        return records;
    };
    const QList<QByteArray> expected =
        sorted(carried_records(read_bytes(folder + "/every_kind.hpd")));
    const QList<QByteArray> got = sorted(carried_records(saved));
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].toStdString(), expected[i].toStdString()) << "record " << i;
    // The band plan the file held; the band type that makes it the site's own was not written.
    QStringList plans;
    store().tv_data.for_each([&](TreeNode* n) {
        if (n->key.startsWith("MCP-")) plans << n->text;
    });
    EXPECT_TRUE(
        plans.contains("MCP,type,851.000000,852.000000,12.5,380,852.000000,853.000000,"
                       "6.25,400,,,,,,,,,,,,,,,,,"))
        << plans.join("|").toStdString();
}

// Quick Save into a folder of a disk with no room left: told in a message box as Save tells
// it, naming every system not written with its file and the reason, and nothing is said to be
// done.
TEST_F(TransferMenusTest, QuickSaveOntoAFullDiskSaysSoInAMessageBox) {
    open_fixture_list();
    const QString folder = tmp_path("small");
    const std::optional<QByteArray> answer = run_on_small_file_system(folder, 16, [&] {
        list_settings().options[Option::OwnDataFolder] = QStringLiteral("1");
        list_settings().options[Option::DataFolder] = folder;
        // Every byte of the disk taken.
        QFile filler(folder + QStringLiteral("/filler"));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            while (filler.write(QByteArray(512, 'x')) > 0) {
            }
        prompts.clear();
        quick_save();
        return (window->lbl_sys->text() + u'|' + prompts.messages().join(u'|')).toUtf8();
    });
    if (!answer) GTEST_SKIP() << "no file system of its own can be mounted here";
    const QString first = folder + QStringLiteral("/County Fire.qxf");
    const QString second = folder + QStringLiteral("/Metro, Trunk.qxf");
    EXPECT_EQ(QString::fromUtf8(*answer),
              QStringLiteral("Error saving: ") + first +
                  QStringLiteral("|These systems were not saved; each file stays as it was:\r"
                                 "\"County Fire\": ") +
                  first + QStringLiteral(" / No space left on device\r\"Metro, Trunk\": ") +
                  second + QStringLiteral(" / No space left on device"));
}

TEST_F(TransferMenusTest, MemoryFileImportsThroughTheMenuAndTellsWhatItSkipped) {
    list_settings().unsaved_changes = 0;
    prompts.answer_file(copy_fixture("transfer/county.mem", tmp_path("in")));
    ASSERT_TRUE(run_command("mnu_ex_csv", "Import Zorm396/996 File"));
    EXPECT_TRUE(record(sys_key(1)).startsWith("SIN,Conventional,0,StateId=0,County"));
    EXPECT_FALSE(browser_keys().isEmpty());  // the browser was rebuilt with it
    EXPECT_EQ(channel_lines(1, 0).size(), 2);
    EXPECT_EQ(prompts.messages(), QStringList{"county.mem: not everything was imported.\r\n"
                                              "line without its system: 1\r\nLines: 2"});
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(shell().current_file, tmp_path("in/county.mem"));
}

TEST_F(TransferMenusTest, ImportMenuItemsAskTheirDialogAndACancelRebuildsOnlyForFileImports) {
    const struct {
        const char* caption;
        const char* first_filter;
        bool rebuilds;
    } items[] = {{"Import Zorm396/996 File", "*.mem", true},
                 {"Import Zorm XT File", "*.qxf", true},
                 {"Conv. Systems from HPD file", "*.hpd", false},
                 {"Trunk Systems from HPD file", "*.hpd", false},
                 {"DataBase File", "*.hpd", false}};
    count_rebuilds();
    for (const auto& item : items) {
        prompts.clear();
        rebuilds = 0;
        prompts.answer_file("");
        ASSERT_TRUE(run_command("mnu_ex_csv", item.caption)) << item.caption;
        ASSERT_EQ(prompts.shown.size(), 1u) << item.caption;
        EXPECT_EQ(prompts.shown[0].file.filters.value(0).second, item.first_filter);
        EXPECT_EQ(rebuilds, item.rebuilds ? 1 : 0) << item.caption;
    }
    EXPECT_EQ(store().tv_data.count(), 0);
}

TEST_F(TransferMenusTest, ImportMenuHoldsTheBatchSubmenuThenTheListItems) {
    const MenuEntry* import = find_menu_entry("mnu_file", "Import");
    ASSERT_NE(import, nullptr);
    QStringList captions;
    for (const MenuEntry& e : import->children) captions << e.caption;
    EXPECT_EQ(captions,
              (QStringList{"Import Zorm396/996 File", "Import Zorm XT File", "Import CSV File",
                           "Batch Import", "-", "Conv. Systems from HPD file",
                           "Trunk Systems from HPD file", "DataBase File",
                           "Import System(s) from Database", "Find in Database\u2026"}));
    EXPECT_EQ(import->children[3].children.size(), 1u);
    EXPECT_EQ(import->children[3].children[0].caption, "HPD Files");
}

TEST_F(TransferMenusTest, ListFileItemsTakeTheirKindAndAcceptHpdAndTxtNames) {
    const QString list = copy_fixture("listfiles/round_trip.hpd", tmp_path("lists"));
    const QString txt = tmp_path("lists/LISTS.TXT");
    QFile::copy(list, txt);
    prompts.answer_file(txt);
    ASSERT_TRUE(run_command("mnu_ex_csv", "Conv. Systems from HPD file"));
    EXPECT_EQ(systems_in_store(), 1);
    EXPECT_EQ(shell().current_file, "");
    prompts.answer_file(list);
    ASSERT_TRUE(run_command("mnu_ex_csv", "Trunk Systems from HPD file"));
    EXPECT_EQ(systems_in_store(), 2);
    const QString dat = tmp_path("lists/lists.dat");
    QFile::copy(list, dat);
    prompts.answer_file(dat);
    ASSERT_TRUE(run_command("mnu_ex_csv", "DataBase File"));
    EXPECT_EQ(systems_in_store(), 2);
    EXPECT_EQ(shell().current_file, dat);
    shell().sentinel_db_folder = tmp_path("db");
    prompts.answer_file(list);
    ASSERT_TRUE(run_command("mnu_ex_csv", "DataBase File"));
    EXPECT_EQ(systems_in_store(), 4);
    EXPECT_EQ(prompts.shown.back().file.start_folder, tmp_path("db"));
    EXPECT_EQ(shell().current_file, list);
}

TEST_F(TransferMenusTest, BatchReadsEveryListFileWhateverTheCaseOfItsSuffix) {
    const QString folder = tmp_path("batch");
    const QString list = copy_fixture("listfiles/round_trip.hpd", tmp_path("src"));
    QDir().mkpath(folder);
    for (const char* name : {"a.hpd", "b.HPD", "c.Hpd", "d.txt"})
        ASSERT_TRUE(QFile::copy(list, folder + "/" + name));
    prompts.answer_folder(folder);
    ASSERT_TRUE(run_command("mnu_imp1", "HPD Files"));
    EXPECT_EQ(prompts.messages(), QStringList{"Importing 3 files."});
    EXPECT_EQ(systems_in_store(), 6);
    for (int list : {1, 2, 3}) EXPECT_TRUE(list_tables().list_in_use(list)) << list;
    EXPECT_EQ(list_tables().system_file(1), folder + "/a.hpd");
    EXPECT_TRUE(store().system_table.row(1).in_use);
    EXPECT_EQ(window->lbl_sys->text(), "Ready");
}

TEST_F(TransferMenusTest, BatchOverAnEmptyFolderAndOverMoreFilesThanLists) {
    QDir().mkpath(tmp_path("empty"));
    prompts.answer_folder(tmp_path("empty"));
    ASSERT_TRUE(run_command("mnu_imp1", "HPD Files"));
    EXPECT_EQ(prompts.messages(),
              (QStringList{"Importing 0 files.", "no hpd files found at selected location"}));

    prompts.clear();
    const QString folder = tmp_path("many");
    QDir().mkpath(folder);
    const QByteArray small =
        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
        "Conventional\t\t\tC\tOff\t\tConventional\t1\t5\t0\tOff\tOn\t400\tAuto\t8\r\n";
    for (int i = 0; i < 100; ++i)
        write_bytes(folder + QStringLiteral("/l%1.hpd").arg(i, 3, 10, QChar(u'0')), small);
    prompts.answer_folder(folder);
    ASSERT_TRUE(run_command("mnu_imp1", "HPD Files"));
    EXPECT_EQ(prompts.messages(),
              (QStringList{"Importing 100 files.", "Error, maximum numbur of hpd files is 99!"}));
    EXPECT_EQ(systems_in_store(), 100);
}

TEST_F(TransferMenusTest, FavDataListsTheOpenListsInOrder) {
    const struct {
        int list;
        const char* key;
        const char* name;
    } lists[] = {{1, "5", "Fire"}, {4, "", "Police"}, {7, "None", "EMS"}};
    for (const auto& l : lists) {
        FavListEntry& e = *list_tables().edit_fav(l.list);
        e.in_use = true;
        e.quick_key = l.key;
        e.list_name = l.name;
        e.number_tag = "None";
        e.path = QStringLiteral("/data/%1.hpd").arg(l.list);
    }
    const QString path = tmp_path("fav.csv");
    prompts.answer_file(path);
    ASSERT_TRUE(run_command("mnu_exp", "Fav data", 0));
    EXPECT_EQ(read_bytes(path),
              "[Zorm CSV FILE]\r\n"
              "[FQK] 5  ,Fire,Numtag: None,/data/1.hpd\r\n"
              "[FQK]    ,Police,Numtag: None,/data/4.hpd\r\n"
              "[FQK] None\r\n"
              "         ,EMS,Numtag: None,/data/7.hpd\r\n");
    EXPECT_EQ(shell().current_file, path);

    // A file that cannot be replaced keeps what it held, and the message says so.
    prompts.clear();
    prompts.answer_file(path);
    {
        const FileSizeLimit limit(16);
        ASSERT_TRUE(run_command("mnu_exp", "Fav data", 0));
    }
    EXPECT_TRUE(read_bytes(path).endsWith("/data/7.hpd\r\n"));
    EXPECT_EQ(prompts.messages(), QStringList{"Error saving: " + path});
}

// Fav data has no place for a list's other settings: its report names those any list holds,
// once for all the lists, and says nothing of a list that holds none.
TEST_F(TransferMenusTest, FavDataNamesTheSettingsOfTheListsItHasNoPlaceFor) {
    const struct {
        const char* what;
        void (*set)(FavListEntry&);
        const char* report;  // "" for none
    } cases[] = {
        {"a new list", [](FavListEntry&) {}, ""},
        {"monitor off, keys as new",
         [](FavListEntry& e) {
             e.monitor = false;
             e.location = false;
         },
         ""},
        {"monitor and a quick key cleared",
         [](FavListEntry& e) {
             e.monitor = true;
             e.quick_keys.set(3, false);
         },
         "2 favorites lists: monitor, quick keys"},
        {"location control and a start-up key",
         [](FavListEntry& e) {
             e.location = true;
             e.startup_keys.set(0, true);
         },
         "2 favorites lists: GPS location control, start-up keys"},
    };
    const QString path = tmp_path("fav.csv");
    for (const auto& c : cases) {
        for (int list : {2, 5}) {
            list_tables().clear_fav(list);
            FavListEntry& e = *list_tables().edit_fav(list);
            e.in_use = true;
            e.list_name = QStringLiteral("List %1").arg(list);
            e.number_tag = "None";
            if (list == 5) c.set(e);
        }
        prompts.clear();
        prompts.answer_file(path);
        window->menu_action("mnu_exp", "Fav data")->trigger();
        EXPECT_TRUE(read_bytes(path).contains(",List 5,")) << c.what;
        const QStringList expected =
            *c.report
                ? QStringList{"Not written to the CSV file:\n" + QString::fromLatin1(c.report)}
                : QStringList{};
        EXPECT_EQ(prompts.messages(), expected) << c.what;
    }
}

// Fav data writes the encoding chosen in its save dialog, UTF-8 where none is chosen; what
// Windows-1252 cannot hold (a letter of a folder's name) is written as "?" and counted.
TEST_F(TransferMenusTest, FavDataWritesTheEncodingChosenAndCountsWhatWindows1252CannotHold) {
    FavListEntry& e = *list_tables().edit_fav(1);
    e.in_use = true;
    e.quick_key = "5";
    e.list_name = QString::fromUtf8("\xc3\x89quipe");
    e.number_tag = "None";
    e.path = QString::fromUtf8("/data/\xce\xa9/1.hpd");
    const QString path = tmp_path("fav.csv");
    QAction* fav_data = window->menu_action("mnu_exp", "Fav data");
    ASSERT_NE(fav_data, nullptr);
    const struct {
        const char* filter;
        QByteArray record;
        QStringList messages;
    } cases[] = {
        {"", "[FQK] 5  ,\xc3\x89quipe,Numtag: None,/data/\xce\xa9/1.hpd\r\n", {}},
        {"Comma Separated Files, Windows-1252",
         "[FQK] 5  ,\xc9quipe,Numtag: None,/data/?/1.hpd\r\n",
         {"Windows-1252 cannot hold 1 character(s) of this file; they were written as \"?\": " +
          path}},
    };
    for (const auto& c : cases) {
        prompts.clear();
        prompts.answer_file(path, QString::fromLatin1(c.filter));
        fav_data->trigger();
        EXPECT_EQ(read_bytes(path), "[Zorm CSV FILE]\r\n" + c.record) << c.filter;
        EXPECT_EQ(prompts.messages(), c.messages) << c.filter;
    }
}

TEST_F(TransferMenusTest, ToCsvWritesTheShownGridOrAsksForAGroup) {
    ASSERT_TRUE(run_command("mnu_exp", "To CSV", 1));
    EXPECT_EQ(prompts.messages(), QStringList{"Please click on a group or a system first."});
    EXPECT_TRUE(prompts.shown.size() == 1);

    open_fixture_list();
    click("GRP-999-001-000");
    const QString path = tmp_path("grid.csv");
    prompts.clear();
    prompts.answer_file(path);
    ASSERT_TRUE(run_command("mnu_exp", "To CSV", 1));
    const QStringList lines = QString::fromLatin1(read_bytes(path)).split("\r\n");
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains("Frequency,Alpha Tag,Avoid,Mode")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("Fire Disp")) << lines[1].toStdString();
    // Rows without a frequency are left out; the file ends with its last line's CR LF.
    EXPECT_EQ(lines.size(), 1 + 6 + 1);
    EXPECT_EQ(lines.last(), "");
}

// A name's "," and quotes reach the CSV as they are (RFC 4180 fields), and with a system
// selected To CSV writes all its departments, each row after its department's name.
TEST_F(TransferMenusTest, ToCsvWritesNamesAsTheyAreAndAWholeSystem) {
    open_fixture_list();
    click("GRP-999-001-000");
    conv().setTextMatrix(1, 2, QStringLiteral("City Transit 1, Ch \"1\""));
    const QString path = tmp_path("grid.csv");
    prompts.answer_file(path);
    ASSERT_TRUE(run_command("mnu_exp", "To CSV", 1));
    const QStringList lines = QString::fromLatin1(read_bytes(path)).split("\r\n");
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(",\"City Transit 1, Ch \"\"1\"\"\",")) << lines[1].toStdString();

    click("SYS-001");
    const QString whole = tmp_path("system.csv");
    prompts.clear();
    prompts.answer_file(whole);
    ASSERT_TRUE(run_command("mnu_exp", "To CSV", 1));
    // What the file has no place for is named, kind by kind, with the fields that hold
    // something.
    EXPECT_EQ(prompts.messages(),
              QStringList{"Not written to the CSV file:\n"
                          "1 system: name, quick key, number tag, digital AGC\n"
                          "2 departments: avoid, latitude, longitude, range, location type, "
                          "quick key, filter\n"
                          "2 records kept as read: AreaState, Rectangle"});
    const QStringList rows = QString::fromLatin1(read_bytes(whole)).split("\r\n");
    ASSERT_GE(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith("Department,")) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(",Frequency,Alpha Tag,")) << rows[0].toStdString();
    QSet<QString> departments;
    for (int i = 1; i + 1 < rows.size(); ++i) departments << rows[i].section(u',', 0, 0);
    EXPECT_GE(departments.size(), 2) << rows.join("|").toStdString();
    EXPECT_TRUE(rows.join("\n").contains("\"City Transit 1, Ch \"\"1\"\"\""));
}

// A name typed into an editor and not yet stored reaches every export: the export stores the
// open editors first, as a save does.
struct TypedExport {
    const char* name;
    const char* node;  // the node whose editor the name is typed into
    std::function<QLineEdit*()> box;
    const char* menu;
    const char* caption;
    int index;
    const char* file;    // a ".pdf" is printed to
    const char* before;  // what the file holds in front of the name
    const char* said;    // what the export says ("" for nothing)
};

void PrintTo(const TypedExport& e, std::ostream* os) {
    *os << e.name;
}

const TypedExport kTypedExports[] = {
    {"FavData", "FAV-001", [] { return fav_editor().txt_sysname; }, "mnu_exp", "Fav data", 0,
     "fav.csv", ",",
     // The fixture's list is monitored, which the file has no place for.
     "Not written to the CSV file:\n1 favorites list: monitor"},
    {"HtmlOfGroup", "GRP-999-001-000", [] { return dept_editor().grp_text_box; }, "mnu_ex_csv1",
     "Create HTML of Group", 0, "page.html", "<b>Group:", ""},
    {"PrintCurrentGrid", "GRP-999-001-000", [] { return dept_editor().grp_text_box; }, "mnu_print1",
     "Current Grid", 0, "grid.pdf", "Groupname: ", ""},
};

class TypedExportTest : public TransferMenusTest,
                        public ::testing::WithParamInterface<TypedExport> {};

TEST_P(TypedExportTest, TheExportWritesTheNameTheEditorShows) {
    const TypedExport& e = GetParam();
    open_fixture_list();
    click(QString::fromLatin1(e.node));
    QLineEdit* box = e.box();
    const QString typed = box->text() + QStringLiteral(" Renamed");
    QTest::keyClicks(box, QStringLiteral(" Renamed"));
    ASSERT_EQ(box->text(), typed);

    const QString path = tmp_path(QString::fromLatin1(e.file));
    const bool printed = path.endsWith(QStringLiteral(".pdf"));
    if (printed)
        sessions->print.make_printer = [path] {
            return std::unique_ptr<PrintDevice>(new QtPrintDevice(path));
        };
    else
        prompts.answer_file(path);
    ASSERT_TRUE(run_command(QString::fromLatin1(e.menu), QString::fromLatin1(e.caption), e.index));
    EXPECT_EQ(prompts.messages(),
              *e.said ? QStringList{QString::fromLatin1(e.said)} : QStringList{});
    // The printed page's text comes back without its blanks.
    QString expected = QString::fromLatin1(e.before) + typed;
    if (printed) expected.remove(u' ');
    const QString text =
        printed ? pdf_page_texts(path).join(u'\n') : QString::fromLatin1(read_bytes(path));
    EXPECT_TRUE(text.contains(expected)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryExport, TypedExportTest, ::testing::ValuesIn(kTypedExports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
