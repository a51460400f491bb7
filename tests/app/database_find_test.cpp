// "Find in Database" driven as a user drives it: the Import menu or its shortcut, queries typed
// into the search box and Enter, the filters chosen by keys, the hit log's and the grid's row
// popups, "Import Selected" and File > Save As read back, over a database folder made by the
// test: a damaged state file named while the others are searched, and a state file changed
// after its index was kept.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "app_fixture.h"
#include "core/settings_store.h"
#include "dbfind_ui/database_results.h"
#include "dbfind_ui/frm_find_database.h"
#include "dbfind_ui/install_dbfind.h"
#include "listfiles/file_menu.h"
#include "shell/menus.h"
#include "support/test_sessions.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/vc_log_page.h"

namespace {

const QByteArray kIndex =
    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\nDateModified\t01/02/2020\r\n"
    "StateInfo\tStateId=7\tCountryId=1\tTexas\tTX\r\n"
    "StateInfo\tStateId=12\tCountryId=1\tNew York\tNY\r\n"
    "CountryInfo\tCountryId=1\tUnited States\tUS\r\n"
    "CountyInfo\tCountyId=5\tStateId=7\tDallas\r\n";

// New York's file: one system whose department lies around a known point (New York City),
// and a channel named with an accent (the file's 8-bit é).
QByteArray new_york_file() {
    return "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
           "Conventional\tAgencyId=31\tStateId=12\tCity Police\tOff\t\tConventional\tOff\tOff\t0"
           "\tOff\tOff\t400\tAuto\t8\r\n"
           "AreaState\tAgencyId=31\tStateId=12\r\n"
           "C-Group\tCGroupId=5\tAgencyId=31\tPrecinct\tOff\t40.712800\t-74.006000\t5.0\tCircle"
           "\tOff\tGlobal\r\n"
           "C-Freq\tCFreqId=9\tCGroupId=5\tPD Disp\tOff\t460100000\tFM\tTONE=C100.0\t2\tOff\t2"
           "\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n"
           "C-Freq\tCFreqId=10\tCGroupId=5\tD\xe9tente\tOff\t460125000\tNFM\t\t2\tOff\t2\t0\tOff"
           "\tAuto\tOff\tOn\tOff\tOff\r\n";
}

class DatabaseFindTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        db = tmp_path("Common/database");
        write_bytes(db + "/HPDB.cfg", kIndex);
        write_bytes(db + "/s_000007.hpd", fixture_bytes("card/sentinel/s_000007.hpd"));
        write_bytes(db + "/s_000012.hpd", new_york_file());
        shell().sentinel_db_folder = db;
    }

    frm_find_database* find_window() const { return sessions->dbfind.window.data(); }

    // Import > "Find in Database…", its index open.
    frm_find_database* open_window() {
        EXPECT_TRUE(run_command("mnu_ex_csv", QString::fromUtf16(kFindInDatabaseCaption)));
        return ready(find_window());
    }
    static frm_find_database* ready(frm_find_database* w) {
        if (!w) return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->index_ready(); }, 10000))
            << "the index never opened";
        return w;
    }
    // A box emptied and typed into as the user types, then Enter.
    static void type_and_enter(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        type_text(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static void search(frm_find_database* w, const QString& kind, const QString& typed) {
        arrow_to_entry(w->kind_box, kind);
        type_and_enter(w->search_box, typed);
    }
    // The rows the table shows, in its order: "system / department / name".
    static QStringList shown(frm_find_database* w) {
        QStringList rows;
        QAbstractItemModel* m = w->table->model();
        for (int r = 0; r < m->rowCount(); ++r)
            rows << m->index(r, DatabaseResultsModel::kSystem).data().toString() + " / " +
                        m->index(r, DatabaseResultsModel::kDepartment).data().toString() + " / " +
                        m->index(r, DatabaseResultsModel::kName).data().toString();
        return rows;
    }
    // The table's rows whose name is one of names, selected as Ctrl+clicks select them.
    static void select_names(frm_find_database* w, const QStringList& names) {
        QAbstractItemModel* m = w->table->model();
        w->table->clearSelection();
        for (int r = 0; r < m->rowCount(); ++r)
            if (names.contains(m->index(r, DatabaseResultsModel::kName).data().toString()))
                QTest::mouseClick(w->table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  w->table->visualRect(m->index(r, 0)).center());
        ASSERT_EQ(w->table->selectionModel()->selectedRows().size(), names.size());
    }
    // The unsaved systems saved with File > Save As; the saved list's lines, each "tag name".
    QStringList save_list() {
        click("FAV-000");
        const QString path = tmp_path("lists/found.hpd");
        QDir().mkpath(tmp_path("lists"));
        prompts.answer_file(path);
        const QString menu = QStringLiteral("mnu_file");
        const QString caption = file_menu_caption(FileCommand::SaveListAs);
        EXPECT_TRUE(run_command(menu, caption, menu_index(menu, caption)));
        QStringList lines;
        for (const QByteArray& line : read_bytes(path).split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split('\t');
            if (fields.size() > kNameField &&
                QList<QByteArray>{"Conventional", "Trunk", "Site", "C-Group", "T-Group", "C-Freq",
                                  "TGID"}
                    .contains(fields[0]))
                lines << QString::fromLatin1(fields[0] + ' ' + fields[kNameField - 1]);
            else if (!fields[0].isEmpty())
                lines << QString::fromLatin1(fields[0]);
        }
        return lines;
    }

    QString db;
};

// Every kind of query typed into the search box and Enter finds what the database holds.
TEST_F(DatabaseFindTest, EveryKindOfQueryTypedWithEnterFindsItsChannelsAndTalkgroups) {
    // About 20 miles north of the precinct, whose circle is 5 miles.
    save_setting("home_lat", "41.0000", "gps");
    save_setting("home_long", "-74.0060", "gps");
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->search_box->hasFocus()) << "the window opens on its search box";
    struct Case {
        const char* kind;
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"Frequency", "154.43", {"County, Fire / Dispatch / Fire Disp"}},
        {"Frequency", "154.4300", {"County, Fire / Dispatch / Fire Disp"}},
        {"Frequency", "154.43 MHz", {"County, Fire / Dispatch / Fire Disp"}},
        {"Frequency", "460.1", {"City Police / Precinct / PD Disp"}},
        {"Talkgroup", "200", {"Metro / Motorola / Police / Detectives"}},
        {"Name", "TAC", {"County, Fire / Dispatch / Fire Tac"}},
        {"Name", "detente", {"City Police / Precinct / D\u00e9tente"}},
        {"Place",
         "Dallas",
         {"Metro / Motorola / Police / Patrol", "Metro / Motorola / Police / Detectives"}},
        {"Place",
         "New York",
         {"City Police / Precinct / PD Disp", "City Police / Precinct / D\u00e9tente"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        search(w, QString::fromLatin1(c.kind), QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(w), c.rows);
        EXPECT_EQ(w->search_box->text(), QString::fromUtf8(c.typed)) << "the text stays as typed";
    }
    // Near the GPS window's home position: a department whose circle reaches it.
    arrow_to_entry(w->kind_box, "Place");
    w->near_box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w->near_box, Qt::Key_Space);
    ASSERT_TRUE(w->near_box->isChecked());
    EXPECT_FALSE(w->search_box->isEnabled());
    type_and_enter(w->radius_box, "16");
    EXPECT_EQ(shown(w), QStringList({"City Police / Precinct / PD Disp",
                                     "City Police / Precinct / D\u00e9tente"}));
    type_and_enter(w->radius_box, "14");
    EXPECT_EQ(shown(w), QStringList()) << "a circle of 14 miles does not reach the precinct's";
    EXPECT_EQ(w->status_label->text(), "Nothing found.");
}

// A frequency's tolerance widens the search by the kHz typed either side.
TEST_F(DatabaseFindTest, TheToleranceTypedWidensAFrequencySearch) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Frequency", "460.11");
    EXPECT_EQ(shown(w), QStringList()) << "half the band's step reaches neither channel";
    type_and_enter(w->tolerance_box, "12");
    EXPECT_EQ(shown(w), QStringList{"City Police / Precinct / PD Disp"});
    type_and_enter(w->tolerance_box, "20");
    EXPECT_EQ(shown(w), QStringList({"City Police / Precinct / PD Disp",
                                     "City Police / Precinct / D\u00e9tente"}));
}

// A query the program cannot read says what forms the kind takes, and the text stays for the
// user to mend.
TEST_F(DatabaseFindTest, AQueryThatCannotBeReadSaysWhatFormsItTakes) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Frequency", "154.43");
    ASSERT_EQ(shown(w).size(), 1);
    struct Case {
        DatabaseQuery::Kind kind;
        const char* caption;
        const char* typed;
    } cases[] = {
        {DatabaseQuery::Kind::Frequency, "Frequency", "fire"},
        {DatabaseQuery::Kind::Talkgroup, "Talkgroup", "12x"},
        {DatabaseQuery::Kind::Name, "Name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QueryRead read = read_database_query(c.kind, QString::fromLatin1(c.typed), {});
        ASSERT_FALSE(read.query.has_value()) << "the model reads it";
        ASSERT_FALSE(read.error.isEmpty());
        search(w, QString::fromLatin1(c.caption), QString::fromLatin1(c.typed));
        EXPECT_EQ(w->status_label->text(), read.error);
        EXPECT_EQ(w->search_box->text(), QString::fromLatin1(c.typed));
    }
}

// The table sorts by a column's value and filters by state and service type, chosen by keys.
TEST_F(DatabaseFindTest, ResultsSortByValueAndFilterByStateAndService) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    // The department "Dispatch" holds "disp" too: both its channels come.
    search(w, "Name", "disp");
    ASSERT_EQ(shown(w), QStringList({"County, Fire / Dispatch / Fire Disp",
                                     "County, Fire / Dispatch / Fire Tac",
                                     "City Police / Precinct / PD Disp"}));
    // Sorted down by frequency, by value: 460.1 MHz, 154.43, 154.28.
    w->table->sortByColumn(DatabaseResultsModel::kValue, Qt::DescendingOrder);
    EXPECT_EQ(shown(w), QStringList({"City Police / Precinct / PD Disp",
                                     "County, Fire / Dispatch / Fire Disp",
                                     "County, Fire / Dispatch / Fire Tac"}));
    arrow_to_entry(w->state_filter, "New York");
    EXPECT_EQ(shown(w), QStringList{"City Police / Precinct / PD Disp"});
    arrow_to_entry(w->state_filter, "All States");
    ASSERT_EQ(shown(w).size(), 3);
    const std::vector<DatabaseHit>& hits = w->results().hits();
    const auto fire = std::find_if(hits.begin(), hits.end(),
                                   [](const DatabaseHit& h) { return h.name == "Fire Disp"; });
    ASSERT_NE(fire, hits.end());
    ASSERT_FALSE(fire->service.isEmpty());
    arrow_to_entry(w->service_filter, fire->service);
    EXPECT_EQ(shown(w), QStringList({"County, Fire / Dispatch / Fire Disp",
                                     "County, Fire / Dispatch / Fire Tac"}));
}

// The Import menu holds the window beside the system importer, and its shortcut, which no
// other action of the main window has, opens it.
TEST_F(DatabaseFindTest, TheImportMenuAndAShortcutOfItsOwnOpenTheWindow) {
    QAction* item = window->menu_action("mnu_ex_csv", QString::fromUtf16(kFindInDatabaseCaption));
    ASSERT_NE(item, nullptr);
    const QKeySequence key(QString::fromLatin1(kFindInDatabaseShortcut));
    EXPECT_EQ(item->shortcut(), key);
    for (QAction* other : window->findChildren<QAction*>()) {
        if (other != item) {
            EXPECT_NE(other->shortcut(), key) << other->text().toStdString();
        }
    }
    QTest::keySequence(window, key);
    frm_find_database* w = ready(find_window());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Find in Database");
}

// A hit log row's popup finds its frequency, and its talkgroup where it has one.
TEST_F(DatabaseFindTest, AHitLogRowsPopupFindsItsFrequencyOrTalkgroup) {
    ASSERT_TRUE(show_window(sessions->windows, QStringLiteral("frm_sds100"), false));
    frm_sds100* sds = sessions->vc_windows.sds.data();
    ASSERT_NE(sds, nullptr);
    LogTable& table = sds->window_log().table;
    table.add_log_line("LOG,851.0125,200,Detectives,,,,Metro,Police");
    table.add_log_line("LOG,154.4300,,Fire Disp,,,,County,Fire");
    table.add_log_line("T-OUT,A :  600.0Hz / B :  800.0Hz,,,,,,Tone-Out");
    QTableView* grid = sds->log_page->loggrid;
    QMenu* menu = sds->log_page->row_menu;
    const auto action = [menu](const char* caption) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String(caption)) return a;
        return nullptr;
    };
    const auto right_click = [&](int row) {
        const QPoint at = grid->visualRect(grid->model()->index(row, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &event);
        EXPECT_TRUE(menu->isVisible());
    };
    QAction* frequency = action("Find this frequency in the database");
    QAction* talkgroup = action("Find this talkgroup");
    ASSERT_NE(frequency, nullptr);
    ASSERT_NE(talkgroup, nullptr);
    ASSERT_NE(action("Copy To Clipboard"), nullptr);

    // The newest line is the first row.
    right_click(0);
    EXPECT_FALSE(frequency->isVisible()) << "a tone-out row has no frequency";
    EXPECT_FALSE(talkgroup->isVisible());
    menu->close();
    right_click(1);
    EXPECT_TRUE(frequency->isVisible());
    EXPECT_FALSE(talkgroup->isVisible()) << "a conventional row has no talkgroup";
    menu->close();
    frequency->trigger();
    frm_find_database* w = ready(find_window());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->kind_box->currentText(), "Frequency");
    EXPECT_EQ(w->search_box->text(), "154.4300");
    EXPECT_EQ(shown(w), QStringList{"County, Fire / Dispatch / Fire Disp"});

    right_click(2);
    EXPECT_TRUE(frequency->isVisible());
    ASSERT_TRUE(talkgroup->isVisible());
    menu->close();
    talkgroup->trigger();
    EXPECT_EQ(find_window(), w) << "the open window takes the query";
    EXPECT_EQ(w->kind_box->currentText(), "Talkgroup");
    EXPECT_EQ(w->search_box->text(), "200");
    EXPECT_EQ(shown(w), QStringList{"Metro / Motorola / Police / Detectives"});
}

// A list's grid row popup finds the row's frequency in a channel grid and its talkgroup in a
// talkgroup grid.
TEST_F(DatabaseFindTest, AGridRowsPopupFindsItsFrequencyOrTalkgroup) {
    open_fixture_list();
    const auto item = [this](const char* caption) {
        return window->menu_action(QStringLiteral("mnu_pop"), QString::fromLatin1(caption));
    };
    ASSERT_NE(item("Find this frequency in the database"), nullptr);
    ASSERT_NE(item("Find this talkgroup"), nullptr);
    const auto right_click = [this](FlexGridView* view, int row) {
        view->setFocus(Qt::MouseFocusReason);
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, cell_point(view, row, 2));
        ASSERT_NE(window->grid_popup(), nullptr);
        ASSERT_TRUE(window->grid_popup()->isVisible());
    };

    click("GRP-999-001-000");
    ASSERT_EQ(conv().TextMatrix(1, 2), "Fire Disp");
    right_click(conv_view(), 1);
    EXPECT_TRUE(item("Find this frequency in the database")->isVisible());
    EXPECT_FALSE(item("Find this talkgroup")->isVisible());
    window->grid_popup()->close();
    item("Find this frequency in the database")->trigger();
    frm_find_database* w = ready(find_window());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->kind_box->currentText(), "Frequency");
    EXPECT_EQ(w->search_box->text(), conv().TextMatrix(1, 1));
    EXPECT_EQ(shown(w), QStringList{"County, Fire / Dispatch / Fire Disp"});

    click("GRP-999-002-000");
    right_click(trunk_view(), 1);
    EXPECT_FALSE(item("Find this frequency in the database")->isVisible());
    ASSERT_TRUE(item("Find this talkgroup")->isVisible());
    window->grid_popup()->close();
    item("Find this talkgroup")->trigger();
    EXPECT_EQ(w->kind_box->currentText(), "Talkgroup");
    EXPECT_EQ(w->search_box->text(), trunk().TextMatrix(1, 1));
    EXPECT_EQ(w->status_label->text(), "Nothing found.") << "the database has no talkgroup 1001";
}

// A found channel comes with its system and department and none of the system's other
// channels; a found talkgroup with its system, its sites and its department; several results
// of one system make one system. The saved list holds exactly that.
TEST_F(DatabaseFindTest, ImportedResultsAreSavedWithTheirSystemsDepartmentsAndSites) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Name", "fire");
    select_names(w, {"Fire Disp", "Fire Tac"});
    QTest::mouseClick(w->import_button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{"2 channels added to \"County, Fire\" under Unsaved Systems."});
    prompts.clear();

    search(w, "Talkgroup", "200");
    select_names(w, {"Detectives"});
    QTest::mouseClick(w->import_button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{"1 talkgroup added to \"Metro\" under Unsaved Systems."});
    prompts.clear();

    EXPECT_EQ(
        save_list(),
        QStringList({"TargetModel", "FormatVersion", "Conventional \"County, Fire\"",
                     "C-Group Dispatch", "C-Freq Fire Disp", "C-Freq Fire Tac", "Oddity",
                     "Trunk Metro", "Rectangle", "FleetMap", "Site North", "BandPlan_Mot", "T-Freq",
                     "T-Freq", "BandPlan_P25", "T-Freq", "T-Group Police", "TGID Detectives"}));
}

// Results of two states import as one system each, and the outcome names each.
TEST_F(DatabaseFindTest, ResultsOfTwoStatesImportEachIntoItsOwnSystem) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Name", "disp");
    select_names(w, {"Fire Disp", "PD Disp"});
    QTest::mouseClick(w->import_button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{"1 channel added to \"County, Fire\" under Unsaved Systems.\n"
                          "1 channel added to \"City Police\" under Unsaved Systems."});
    const QStringList saved = save_list();
    EXPECT_TRUE(saved.contains("C-Freq Fire Disp"));
    EXPECT_TRUE(saved.contains("C-Freq PD Disp"));
    EXPECT_FALSE(saved.contains("C-Freq Fire Tac")) << "a neighbour in the department came along";
    EXPECT_FALSE(saved.contains("C-Freq D\u00e9tente"));
    EXPECT_FALSE(saved.contains("AreaState")) << "area records stay in the database";
}

// A state file changed between the search and the import holds other records under the keys
// found: nothing is imported in their place, and the user is told to search again.
TEST_F(DatabaseFindTest, AResultWhoseStateFileChangedSinceTheSearchIsNotImported) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Frequency", "154.43");
    select_names(w, {"Fire Disp"});
    QByteArray bytes = fixture_bytes("card/sentinel/s_000007.hpd");
    bytes.replace("\t154430000\t", "\t154445000\t");
    write_bytes(db + "/s_000007.hpd", bytes);
    const QStringList before = browser_keys();
    QTest::mouseClick(w->import_button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{"1 item was not imported: the database changed since it was searched. "
                          "Search again to find them as they are now."});
    EXPECT_EQ(browser_keys(), before);
}

// A damaged state file is left out and named in the window; the other states are searched.
TEST_F(DatabaseFindTest, ADamagedStateFileIsNamedWhileTheOthersAreSearched) {
    QByteArray cut = new_york_file();
    cut.chop(40);  // an interrupted copy: the last record cut, without its line end
    write_bytes(db + "/s_000012.hpd", cut);
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->skipped_label->isVisible());
    EXPECT_TRUE(w->skipped_label->text().contains("s_000012.hpd"))
        << w->skipped_label->text().toStdString();
    EXPECT_FALSE(w->skipped_label->text().contains("s_000007.hpd"));
    search(w, "Frequency", "154.43");
    EXPECT_EQ(shown(w), QStringList{"County, Fire / Dispatch / Fire Disp"});
}

// The index kept from the window's last opening is used while the database is as it was; a
// state file changed since has it rebuilt, and the search finds the file as it is now.
TEST_F(DatabaseFindTest, AStaleKeptIndexIsRebuilt) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->index()->from_kept_file());
    w->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return find_window() == nullptr; }, 5000));

    w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->index()->from_kept_file()) << "the database did not change";
    w->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return find_window() == nullptr; }, 5000));

    QByteArray bytes = fixture_bytes("card/sentinel/s_000007.hpd");
    bytes.replace("\t154430000\t", "\t154445000\t");
    bytes.replace("Fire Disp", "Fire Main");
    write_bytes(db + "/s_000007.hpd", bytes);
    w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->index()->from_kept_file()) << "a stale index was trusted";
    search(w, "Frequency", "154.445");
    EXPECT_EQ(shown(w), QStringList{"County, Fire / Dispatch / Fire Main"});
    search(w, "Frequency", "154.43");
    EXPECT_EQ(shown(w), QStringList());
}

}  // namespace
