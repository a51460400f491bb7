/*
 * Drives the window that imports systems from a scanner state database into the open list, running
 * it against fixture files copied into a temporary folder. The tests call the window's slots
 * directly, so a timer tick, a combo choice or a button press happens exactly when a test asks for
 * it. An import goes from the checked rows of ListView3 to import.hpd in the temp folder, and from
 * there into the store's tree and TreeView2. Checks therefore look at four places: the lists, that
 * file, the store and the recorded prompts. The fixture shares one session, one database folder
 * and one list file sink between its helpers and the test bodies.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "browser/browser_commands.h"
#include "browser/browser_sessions.h"
#include "card_fixture.h"
#include "card_ui/install_card.h"
#include "card_ui/system_importer_window.h"
#include "core/csv_fields.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "support/test_env.h"

namespace {

// Runs a step while the list reader yields, as events could run there.
class YieldingSink : public ListFileSink {
  public:
    void yield_events() override {
        // Most tests leave on_yield empty, and calling an empty std::function throws, hence the
        // check.
        if (on_yield) on_yield();
    }
    std::function<void()> on_yield;
};

class SystemImporterTest : public ZormTest {
  protected:
    // The base set-up comes first, because the session and the temporary paths used here belong to
    // it. The database folder has to be filled before a window opens, since the window reads
    // HPDB.cfg on its timer tick. Only state file 7 is copied: the index also lists 1 and 12,
    // which gives the tests states whose file is missing.
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
        db = tmp_path("Database");
        shell().sentinel_db_folder = db;
        copy_fixture("card/sentinel/HPDB.cfg", db);
        copy_fixture("card/sentinel/s_000007.hpd", db);
        install_browser(browser_sessions(*sessions));
        install_card(card_sessions_of(*sessions), sessions->card_windows);
        list_files().sink = &sink;
    }
    // A test may already have closed the window, in which case the tracked pointer is null and
    // nothing is deleted. Otherwise the window goes first, while the session and the sink it may
    // use still exist. The sink is a member of this fixture, so the global pointer to it is
    // cleared before the fixture dies.
    void TearDown() override {
        if (frm_system_importer* w = sessions->card_windows.importer.data()) delete w;
        list_files().sink = nullptr;
        ZormTest::TearDown();
    }

    // The window as the menu opens it, with its state list loaded.
    frm_system_importer* open_window() {
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value. Callers get null if no window was made.
        EXPECT_TRUE(run_command("mnu_ex_csv", "Import System(s) from Database"));
        frm_system_importer* w = sessions->card_windows.importer.data();
        // Calling the slot by hand fills the state list without running an event loop.
        if (w) w->Timer1_Timer();
        return w;
    }
    frm_system_importer* open_texas() {
        frm_system_importer* w = open_window();
        // Index 0 is the prompt row and 1 is Alabama, so 2 is Texas, the one state whose file
        // exists. Combo1_Click is called explicitly to load that file.
        w->Combo1->setCurrentIndex(2);
        w->Combo1_Click();
        return w;
    }
    // Gives each top-level row as its first column's text, with " [x]" added when checked, so that
    // one comparison covers names, order and check marks.
    static QStringList rows(QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0) +
                       (list->topLevelItem(i)->checkState(0) == Qt::Checked ? " [x]" : "");
        return out;
    }
    static QStringList combo_items(QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }
    // Names come from the root nodes whose key starts with SYS-, in tree order. Field 4 is
    // returned as the store holds it, so a name with a comma keeps its quotes: "County, Fire"
    // comes back with them, Rural without.
    QStringList system_names() {
        QStringList names;
        for (const TreeNode* n : store().tv_data.roots())
            if (n->key.startsWith("SYS-")) names << csv_field(n->text, 4);
        return names;
    }
    // Nothing is put between the two parts, so temp_folder has to end with its own separator.
    QString import_file() const { return list_settings().temp_folder + "import.hpd"; }

    QString db;
    YieldingSink sink;
};

TEST_F(SystemImporterTest, MenuCommitsEditorsAndOpensTheWindowWithoutWaiting) {
    int commits = 0;
    // Counts how often pending editor changes are committed; opening the window through the menu
    // must do it exactly once.
    store().hooks.commit = [&] { ++commits; };
    ASSERT_TRUE(run_command("mnu_ex_csv", "Import System(s) from Database"));
    frm_system_importer* w = sessions->card_windows.importer.data();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Sentinel Database HPD Import:");
    // The state list fills from the timer, once.
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_TRUE(w->Timer1->isActive());
    w->Timer1_Timer();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(combo_items(w->Combo1),
              QStringList({" << Select File  >> ", "Alabama : s_000001.hpd", "Texas : s_000007.hpd",
                           "New York, State : s_000012.hpd"}));
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    // The item's data is the number in the file name: s_000007.hpd gives 7. It is separate from
    // the row index, which is 2 here.
    EXPECT_EQ(w->Combo1->itemData(2).toInt(), 7);
    EXPECT_EQ(w->db_prefix(), db + "/");
    // A second opening shows the same window.
    ASSERT_TRUE(show_window("frm_system_importer", false));
    EXPECT_EQ(sessions->card_windows.importer.data(), w);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SystemImporterTest, MissingOrEmptyDatabaseIsReported) {
    // Where the database was looked for, and what a user of this desktop does about it.
    const auto not_found = [](const QString& folder) {
        return "No database was found in " + folder +
               "\n\nCopy the files of the folder BCDx36HP/HPDB on the scanner's card into that "
               "folder, or choose a state file with Browse.";
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int selected;
    } cases[] = {
        {"no index file", [&] { QFile::remove(db + "/HPDB.cfg"); }, -1},
        {"no database folder", [&] { shell().sentinel_db_folder = tmp_path("nowhere"); }, -1},
        {"empty index file", [&] { write_bytes(db + "/HPDB.cfg", QByteArray()); }, 0},
        {"no state records", [&] { write_bytes(db + "/HPDB.cfg", "TargetModel\tBCDx36HP\r\n"); },
         0},
    };
    // The first two cases can't read an index at all and leave the combo without a selection (-1).
    // The last two read one that holds no states, and the prompt row is selected (0). All four
    // give the same message.
    for (const Case& c : cases) {
        // An earlier case may have removed or overwritten the index or moved the folder setting,
        // so both are restored before each case prepares its own damage.
        copy_fixture("card/sentinel/HPDB.cfg", db);
        shell().sentinel_db_folder = db;
        prompts.clear();
        c.prepare();
        frm_system_importer* w = open_window();
        ASSERT_NE(w, nullptr);
        // The folder is read after prepare() has run, so the second case expects the changed
        // folder in the message.
        EXPECT_EQ(prompts.messages(), QStringList({not_found(shell().sentinel_db_folder)}))
            << c.what;
        EXPECT_EQ(combo_items(w->Combo1), QStringList({" << Select File  >> "})) << c.what;
        EXPECT_EQ(w->Combo1->currentIndex(), c.selected) << c.what;
        // Browse still reads a state file.
        prompts.answer_file(db + "/s_000007.hpd");
        w->Command3_Click();
        EXPECT_EQ(w->ListView3[1]->topLevelItemCount(), 1) << c.what;
        // Opening again would show the existing window with its list already filled, so each case
        // needs a new one.
        delete w;
    }
}

TEST_F(SystemImporterTest, IndexAndStateFilesAreFoundInAnyLetterCase) {
    // A card's database folder copied as the card names its files.
    const QString card_db = tmp_path("card/BCDx36HP/HPDB");
    // Both names differ in case from what is looked up: the index is stored as hpdb.cfg, and its
    // Texas entry says s_000007.hpd while the file is S_000007.HPD. On a case-sensitive file
    // system a plain open would miss both.
    write_bytes(card_db + "/hpdb.cfg", fixture_bytes("card/sentinel/HPDB.cfg"));
    write_bytes(card_db + "/S_000007.HPD", fixture_bytes("card/sentinel/s_000007.hpd"));
    shell().sentinel_db_folder = card_db;
    frm_system_importer* w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(combo_items(w->Combo1),
              QStringList({" << Select File  >> ", "Alabama : s_000001.hpd", "Texas : s_000007.hpd",
                           "New York, State : s_000012.hpd"}));
    w->Combo1->setCurrentIndex(2);
    w->Combo1_Click();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(rows(w->ListView3[0]), QStringList({"County, Fire", "Rural"}));
    EXPECT_EQ(rows(w->ListView3[1]), QStringList({"Metro / Motorola"}));
}

TEST_F(SystemImporterTest, ChoosingAndBrowsingStateFiles) {
    frm_system_importer* w = open_texas();
    EXPECT_EQ(rows(w->ListView3[0]), QStringList({"County, Fire", "Rural"}));
    EXPECT_EQ(rows(w->ListView3[1]), QStringList({"Metro / Motorola"}));
    // All records of the state file are held, not just the three that give the list rows.
    EXPECT_EQ(w->records().records().size(), 24u);

    // The prompt keeps the lists as they are.
    w->Combo1->setCurrentIndex(0);
    w->Combo1_Click();
    EXPECT_EQ(w->ListView3[0]->topLevelItemCount(), 2);

    // A state whose file is missing says so and empties the lists.
    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"State file not found: " + db + "/s_000001.hpd"}));
    EXPECT_EQ(w->ListView3[0]->topLevelItemCount(), 0);
    EXPECT_EQ(w->ListView3[1]->topLevelItemCount(), 0);

    // Browse: the chosen file is the current file and the prompt is chosen again.
    const QString copy = copy_fixture("card/sentinel/s_000007.hpd", tmp_path("elsewhere"));
    prompts.answer_file(copy);
    w->Command3_Click();
    ASSERT_FALSE(prompts.shown.empty());
    // The missing-state message above is still recorded, so the file dialog is the last prompt,
    // not the only one.
    const PromptRecord& dialog = prompts.shown.back();
    EXPECT_EQ(dialog.kind, PromptRecord::Kind::File);
    EXPECT_EQ(dialog.file.mode, FileDialogRequest::Mode::Open);
    ASSERT_FALSE(dialog.file.filters.isEmpty());
    EXPECT_EQ(dialog.file.filters.first().second, "*.hpd");
    EXPECT_EQ(shell().current_file, copy);
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    EXPECT_EQ(w->ListView3[1]->topLevelItemCount(), 1);

    // Cancel: no current file and empty lists, without a message.
    prompts.clear();
    // An empty answer stands for a cancelled dialog.
    prompts.answer_file(QString());
    w->Command3_Click();
    EXPECT_EQ(shell().current_file, "");
    EXPECT_EQ(w->ListView3[0]->topLevelItemCount(), 0);
    EXPECT_EQ(w->ListView3[1]->topLevelItemCount(), 0);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A state file that cannot be read says so: a folder, and a file without read rights
    // (where the rights bind).
    prompts.answer_file(tmp_path("elsewhere"));
    w->Command3_Click();
    EXPECT_EQ(prompts.messages(), QStringList({tmp_path("elsewhere") + " is not a file."}));
    prompts.clear();
    // Root ignores permission bits, so the file would still open and no error would appear.
    if (geteuid() != 0) {
        QFile::setPermissions(copy, QFileDevice::Permissions());
        prompts.answer_file(copy);
        w->Command3_Click();
        EXPECT_EQ(prompts.messages(), QStringList({"Error opening file: " + copy}));
        EXPECT_EQ(w->ListView3[1]->topLevelItemCount(), 0);
    }
}

TEST_F(SystemImporterTest, AllOnAndAllOffDoWhatTheirCaptionsSay) {
    frm_system_importer* w = open_texas();
    struct Case {
        int index;
        QString caption;
        QStringList conventional;
        QStringList trunked;
    } cases[] = {
        {0, "All On", {"County, Fire [x]", "Rural [x]"}, {"Metro / Motorola"}},
        {3, "All On", {"County, Fire [x]", "Rural [x]"}, {"Metro / Motorola [x]"}},
        {1, "All Off", {"County, Fire", "Rural"}, {"Metro / Motorola [x]"}},
        {2, "All Off", {"County, Fire", "Rural"}, {"Metro / Motorola"}},
    };
    // The cases run on one window and build on each other, so their order matters. Buttons 0 and 1
    // act on the conventional list, 2 and 3 on the trunked one, but there the order is reversed: 2
    // is All Off and 3 is All On. Each row also shows that the other list keeps its marks: button
    // 3 checks Metro and leaves both conventional rows checked.
    for (const Case& c : cases) {
        EXPECT_EQ(w->Command5[c.index]->text(), c.caption);
        w->Command5[c.index]->click();
        EXPECT_EQ(rows(w->ListView3[0]), c.conventional) << c.index;
        EXPECT_EQ(rows(w->ListView3[1]), c.trunked) << c.index;
    }
}

TEST_F(SystemImporterTest, ImportWithNothingCheckedOnlyBeeps) {
    frm_system_importer* w = open_texas();
    w->Command1_Click();
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_FALSE(QFile::exists(import_file()));
    EXPECT_TRUE(store().tv_data.empty());
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}

TEST_F(SystemImporterTest, ImportingATrunkedSystemAddsItUnderUnsavedSystems) {
    frm_system_importer* w = open_texas();
    // Old content shows that the import replaces the file rather than appending to it, as the
    // bytes are compared exactly further down.
    write_bytes(import_file(), "stale");
    check_listitems_by_prefix(w->ListView3[1], QString());
    w->Command1_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"1 system added under Unsaved Systems."}));

    const QList<QByteArray> state = read_bytes(db + "/s_000007.hpd").split('\n');
    QByteArray expected;
    // Line 10, the system's AreaCounty, stays out.
    for (int line : {1, 2, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
        expected += state[line - 1] + '\n';
    EXPECT_EQ(read_bytes(import_file()), expected);

    EXPECT_EQ(system_names(), QStringList({"Metro"}));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    int sites = 0, groups = 0;
    store().tv_data.for_each([&](TreeNode* n) {
        // startsWith gives a bool, which adds 0 or 1 to the count.
        sites += n->key.startsWith("SIT-");
        groups += n->key.startsWith("GRP-");
    });
    EXPECT_EQ(sites, 1);
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(child_count(shell().TreeView2, "FAV-000"), 1);

    // The systems stay checked: a second import adds them again.
    EXPECT_EQ(rows(w->ListView3[1]), QStringList({"Metro / Motorola [x]"}));
    w->Command1_Click();
    EXPECT_EQ(system_names(), QStringList({"Metro", "Metro"}));
    EXPECT_EQ(child_count(shell().TreeView2, "FAV-000"), 2);

    // Closing deletes the import file.
    w->Command2_Click();
    // The window is deleted through a posted event, and no event loop runs here to deliver it.
    // Sending it by hand destroys the window, which clears the tracked pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sessions->card_windows.importer.data(), nullptr);
    EXPECT_FALSE(QFile::exists(import_file()));
}

TEST_F(SystemImporterTest, ImportedNamesKeepTheirCommasAndSemicolonsThroughASave) {
    QByteArray state = read_bytes(db + "/s_000007.hpd");
    // The system name is quoted in the state file, the channel name below is not, though both get
    // a comma and a semicolon. After the save each must appear in the form it came in, between
    // tabs.
    state.replace("\"County, Fire\"", "\"Bus, transit; Claremont area\"");
    state.replace("\tFire Tac\t", "\tNorth;South, 2\t");
    write_bytes(db + "/s_000007.hpd", state);
    frm_system_importer* w = open_texas();
    EXPECT_EQ(rows(w->ListView3[0]), QStringList({"Bus, transit; Claremont area", "Rural"}));
    check_listitems_by_prefix(w->ListView3[0], QString());
    w->Command1_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"2 systems added under Unsaved Systems."}));
    EXPECT_EQ(system_names(), QStringList({"\"Bus, transit; Claremont area\"", "Rural"}));

    const QString out = tmp_path("saved.hpd");
    // Writing the store back out covers the whole way: state file, import file, store, saved file.
    // A separator taken as a field break at any of these steps would cut the name.
    ASSERT_TRUE(write_hpd_file(document(), out, store().tv_data,
                               {.no_list_only = true, .record_path = false})
                    .ok);
    const QByteArray saved = read_bytes(out);
    EXPECT_TRUE(saved.contains("\t\"Bus, transit; Claremont area\"\t")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\tNorth;South, 2\t")) << saved.toStdString();
}

// The database's names as its lists and the store show them: a quote at one end of a name is
// the name's own, and the control bytes a database holds go as from every other import.
TEST_F(SystemImporterTest, ImportedNamesKeepTheirOwnQuotesAndLoseControlBytes) {
    QByteArray state = read_bytes(db + "/s_000007.hpd");
    // Here the quotes belong to the name and don't enclose it. Stripping a quote from either end
    // would leave Quoted" Net or Say "Hi.
    state.replace("\"County, Fire\"", "\"Quoted\" Net");
    state.replace("\tRural\t", "\tSay \"Hi\"\t");
    state.replace("\tDispatch\t",
                  "\tDis\x1b"
                  "patch\x1d\t");
    state.replace("\tFire Tac\t", "\tFire\x1e Tac\x1f\t");
    write_bytes(db + "/s_000007.hpd", state);
    frm_system_importer* w = open_texas();
    EXPECT_EQ(rows(w->ListView3[0]), QStringList({"\"Quoted\" Net", "Say \"Hi\""}));
    check_listitems_by_prefix(w->ListView3[0], QString());
    w->Command1_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"2 systems added under Unsaved Systems."}));
    EXPECT_EQ(system_names(), QStringList({"\"Quoted\" Net", "Say \"Hi\""}));
    QStringList departments;
    store().tv_data.for_each([&](TreeNode* n) {
        // Dispatch was given one control byte in its middle and one at its end, so an exact match
        // needs both removed.
        if (n->key.startsWith("GRP-")) departments << csv_field(n->text, group_field::kName);
    });
    EXPECT_TRUE(departments.contains("Dispatch")) << departments.join("|").toStdString();
    // Channels are kept in a file per group in the temp folder, not as tree nodes, so their names
    // are checked there. The commas around Fire Tac show that the trailing 0x1f went as well.
    const QString channels = read_bytes(group_file_path(1, 0, list_settings().temp_folder));
    EXPECT_TRUE(channels.contains(",Fire Tac,")) << channels.toStdString();
    EXPECT_FALSE(channels.contains(QChar(0x1e)) || channels.contains(QChar(0x1f)));
}

// The copy of the state file stopped inside Rural's one channel, after "1550": that channel
// is not imported as one of 1550 Hz, and the import names it; County, Fire's import is whole.
TEST_F(SystemImporterTest, ACutLastRecordIsLeftOutAndNamed) {
    QByteArray state = read_bytes(db + "/s_000007.hpd");
    state.truncate(state.lastIndexOf("1550") + 4);
    write_bytes(db + "/s_000007.hpd", state);
    frm_system_importer* w = open_texas();
    EXPECT_EQ(rows(w->ListView3[0]), QStringList({"County, Fire", "Rural"}));
    struct Case {
        int row;
        QStringList messages;
    };
    const Case cases[] = {
        {0, {"1 system added under Unsaved Systems."}},
        {1,
         {"The state file ends in a cut record, which is left out: line 24, C-Freq record of 6 "
          "fields, 18 expected.",
          "1 system added under Unsaved Systems."}},
    };
    // The cut is reported only when the chosen system owns the cut record, so row 0 imports
    // without a warning. Row 1 names the record first and then still counts Rural as added,
    // without its channel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        prompts.clear();
        // Marks stay after an import, so the previous row has to be cleared or the second case
        // would import both systems.
        uncheck_all_listitems(w->ListView3[0]);
        w->ListView3[0]->topLevelItem(c.row)->setCheckState(0, Qt::Checked);
        w->Command1_Click();
        EXPECT_EQ(prompts.messages(), c.messages);
        EXPECT_FALSE(read_bytes(import_file()).contains("Ops 1"));
    }
    // The store isn't emptied between cases: each adds one system, Rural last.
    ASSERT_EQ(system_names().size(), 2);
    EXPECT_EQ(system_names().last(), "Rural");
}

TEST_F(SystemImporterTest, FailedImportWriteReadsNothing) {
    frm_system_importer* w = open_texas();
    // The old file is a complete, readable state file. If the import went on to read it after the
    // failed write, systems would appear in the store, so the empty store below proves that it
    // stopped.
    write_bytes(import_file(), read_bytes(db + "/s_000007.hpd"));
    check_listitems_by_prefix(w->ListView3[0], QString());
    {
        // The limit is in force only inside this block, so the failure hits the import's write and
        // nothing before or after it.
        const FileSizeLimit full(64);
        w->Command1_Click();
    }
    ASSERT_EQ(prompts.messages().size(), 1);
    // Only the start and end of the message are compared, as the text between them is the reason
    // for the failure.
    EXPECT_TRUE(prompts.messages().first().startsWith("There was an error saving this file: "));
    EXPECT_TRUE(prompts.messages().first().endsWith(
        "\rFile: \"" + import_file() +
        "\"\rThe systems chosen were not imported; no file was written."))
        << prompts.messages().first().toStdString();
    EXPECT_FALSE(QFile::exists(import_file()));
    EXPECT_TRUE(store().tv_data.empty());
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}

TEST_F(SystemImporterTest, ClosingWaitsForTheImportToEnd) {
    frm_system_importer* w = open_texas();
    check_listitems_by_prefix(w->ListView3[0], QString());
    bool seen = false;
    // Runs inside Command1_Click, while the reader is partway through import.hpd. The reader may
    // yield many times, so only the first call checks. At that point close() must be refused:
    // going ahead would destroy the window and its import file under the running import.
    sink.on_yield = [&] {
        if (seen) return;
        seen = true;
        EXPECT_TRUE(w->busy());
        EXPECT_FALSE(w->Command1->isEnabled());
        EXPECT_FALSE(w->Command2->isEnabled());
        EXPECT_FALSE(w->Frame2->isEnabled());
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(QFile::exists(list_settings().temp_folder + "import.hpd"));
    };
    w->Command1_Click();
    // Without a yield none of the checks in the callback would have run, and the test would pass
    // without testing them.
    ASSERT_TRUE(seen);
    EXPECT_EQ(system_names(), QStringList({"\"County, Fire\"", "Rural"}));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    // The held close happens once the import is done.
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sessions->card_windows.importer.data(), nullptr);
    EXPECT_FALSE(QFile::exists(import_file()));
}

}  // namespace
