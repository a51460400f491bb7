// "Find in Database" driven as a user drives it: the Import menu or its shortcut, queries typed
// into the search box and Enter, the filters chosen by keys, the hit log's and the grid's row
// popups, "Import Selected" and File > Save As read back, over the small generated database of
// known answers (tests/support/database_generator.h): a damaged state file named while the
// others are searched, and a state file changed after its index was kept.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "app_fixture.h"
#include "core/settings_store.h"
#include "dbfind_ui/database_results.h"
#include "dbfind_ui/frm_find_database.h"
#include "dbfind_ui/install_dbfind.h"
#include "listfiles/file_menu.h"
#include "shell/menus.h"
#include "support/database_generator.h"
#include "support/test_sessions.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/vc_log_page.h"

namespace {

class DatabaseFindTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        db = tmp_path("Common/database");
        write_generated_database(db, small_database_shape());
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
        QStringList lines;
        for (const QByteArray& line :
             save_unsaved_systems(tmp_path("lists/found.hpd")).split('\n')) {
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

    // A state file of the database with every from put as to.
    void change_state_file(const QString& name, const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = read_bytes(db + u'/' + name);
        ASSERT_TRUE(bytes.contains(from)) << from.toStdString();
        write_bytes(db + u'/' + name, bytes.replace(from, to));
    }

    QString db;
};

// The rows of the small database's known answers, "system / department / name".
const QString kDispatchMain = "Harris County Fire / Fire Dispatch / Dispatch Main";
const QString kFireground = "Harris County Fire / Fire Dispatch / Fireground 2";
const QString kOps = "Harris County Fire / Ops / Ops 1";
const QString kPdDispatch = "Houston Regional / P25Standard / Police / PD Dispatch";
const QString kPdTac = "Houston Regional / P25Standard / Police / PD Tac";
const QString kEquipe =
    "Houston Regional / P25Standard / Montr\u00e9al Liaison / \u00c9quipe Sp\u00e9ciale";
const QString kDallasPd = "Dallas Police / Dispatch / Dallas PD";
const QString kDallasTac = "Dallas Police / Dispatch / Dallas Tac";
const QString kEdacsDisp = "Birmingham EDACS / Edacs / Fire / Fire Disp";
const QString kEdacsTac = "Birmingham EDACS / Edacs / Fire / Fire Tac";
const QString kEms = "Jefferson County EMS / EMS / EMS Dispatch";
const QString kPatrol1 = "LA County Sheriff / Patrol / Patrol 1";
const QString kPatrol2 = "LA County Sheriff / Patrol / Patrol 2";

// Every kind of query typed into the search box and Enter finds what the database holds.
TEST_F(DatabaseFindTest, EveryKindOfQueryTypedWithEnterFindsItsChannelsAndTalkgroups) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->search_box->hasFocus()) << "the window opens on its search box";
    struct Case {
        const char* kind;
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"Frequency", "154.43", {kDispatchMain, kDallasPd}},
        {"Frequency", "154.4300", {kDispatchMain, kDallasPd}},
        {"Frequency", "154.43 MHz", {kDispatchMain, kDallasPd}},
        {"Frequency", "851.0125", {kDallasTac}},
        {"Talkgroup", "1305", {kPdDispatch, kEdacsDisp}},
        {"Talkgroup", "02-123", {kEdacsTac}},
        {"Name", "TAC", {kPdTac, kDallasTac, kEdacsTac}},
        {"Name", "equipe speciale", {kEquipe}},
        {"Name", "MONTREAL", {kEquipe}},
        {"Place", "Dallas", {kPdDispatch, kPdTac, kEquipe, kDallasPd, kDallasTac}},
        {"Place", "Jefferson", {kEdacsDisp, kEdacsTac, kEms}},
        {"Place", "California", {kPatrol1, kPatrol2}},
        {"Place", "34.0522, -118.2437, 10", {kPatrol1, kPatrol2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        search(w, QString::fromLatin1(c.kind), QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(w), c.rows);
        EXPECT_EQ(w->search_box->text(), QString::fromUtf8(c.typed)) << "the text stays as typed";
    }
}

// "Near my location" searches around the GPS window's home position, within the radius typed:
// a trunked system where its site's circle reaches, a conventional one where its department's
// does.
TEST_F(DatabaseFindTest, NearMyLocationSearchesAroundTheHomePositionWithinTheRadius) {
    // About 40 miles north of Birmingham, where the EDACS site reaches 25 miles and the EMS
    // department 10.
    save_setting("home_lat", "34.0986", "gps");
    save_setting("home_long", "-86.8104", "gps");
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    arrow_to_entry(w->kind_box, "Place");
    w->near_box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w->near_box, Qt::Key_Space);
    ASSERT_TRUE(w->near_box->isChecked());
    EXPECT_FALSE(w->search_box->isEnabled()) << "the place is the home position";
    const struct {
        const char* radius;
        QStringList rows;
    } cases[] = {
        {"10", {}},
        {"20", {kEdacsDisp, kEdacsTac}},
        {"35", {kEdacsDisp, kEdacsTac, kEms}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        type_and_enter(w->radius_box, QString::fromLatin1(c.radius));
        EXPECT_EQ(shown(w), c.rows);
    }
    EXPECT_EQ(w->status_label->text(), "3 found.");
}

// Without a home position, "Near my location" says where to set one.
TEST_F(DatabaseFindTest, NearMyLocationWithoutAHomePositionSaysWhereToSetIt) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    arrow_to_entry(w->kind_box, "Place");
    w->near_box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w->near_box, Qt::Key_Space);
    type_and_enter(w->radius_box, "25");
    EXPECT_EQ(w->status_label->text(),
              "No home position is set: enter it on the Home: page of the GPS Location Data "
              "Editor.");
    EXPECT_EQ(shown(w), QStringList());
}

// A frequency's tolerance widens the search by the kHz typed either side.
TEST_F(DatabaseFindTest, TheToleranceTypedWidensAFrequencySearch) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Frequency", "154.44");
    EXPECT_EQ(shown(w), QStringList()) << "half the band's step reaches neither channel";
    type_and_enter(w->tolerance_box, "5");
    EXPECT_EQ(shown(w), QStringList{kFireground});
    type_and_enter(w->tolerance_box, "10");
    EXPECT_EQ(shown(w), QStringList({kDispatchMain, kFireground, kDallasPd}));
}

// A query the program cannot read says what forms it takes, and the text stays for the user
// to mend.
TEST_F(DatabaseFindTest, AQueryThatCannotBeReadSaysWhatFormsItTakes) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Frequency", "154.43");
    ASSERT_EQ(shown(w).size(), 2);
    struct Case {
        DatabaseQuery::Kind kind;
        const char* caption;
        const char* typed;
    } cases[] = {
        {DatabaseQuery::Kind::Frequency, "Frequency", "fire"},
        {DatabaseQuery::Kind::Talkgroup, "Talkgroup", "12x"},
        {DatabaseQuery::Kind::Name, "Name", ""},
        {DatabaseQuery::Kind::Place, "Place", "34.05, -118.24"},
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
    // The department "Fire Dispatch" and the one named "Dispatch" bring all their channels.
    search(w, "Name", "dispatch");
    ASSERT_EQ(shown(w),
              QStringList({kDispatchMain, kFireground, kPdDispatch, kDallasPd, kDallasTac, kEms}));
    // Sorted down by value: the talkgroup after every channel, then 851.0125 MHz, 155.34,
    // 154.445 and the two of 154.43.
    w->table->sortByColumn(DatabaseResultsModel::kValue, Qt::DescendingOrder);
    const QStringList by_value = shown(w);
    ASSERT_EQ(by_value.size(), 6);
    EXPECT_EQ(by_value.mid(0, 4), QStringList({kPdDispatch, kDallasTac, kEms, kFireground}));
    EXPECT_TRUE(by_value.mid(4).contains(kDispatchMain) && by_value.mid(4).contains(kDallasPd));
    arrow_to_entry(w->state_filter, "Alabama");
    EXPECT_EQ(shown(w), QStringList{kEms});
    arrow_to_entry(w->state_filter, "All States");
    ASSERT_EQ(shown(w).size(), 6);
    arrow_to_entry(w->service_filter, "Fire Dispatch");
    EXPECT_EQ(shown(w), QStringList({kFireground, kDispatchMain}));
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
    table.add_log_line("LOG,851.0125,1306,PD Tac,,,,Houston Regional,Police");
    table.add_log_line("LOG,154.4300,,Dispatch Main,,,,Harris County Fire,Fire Dispatch");
    table.add_log_line("T-OUT,A :  600.0Hz / B :  800.0Hz,,,,,,Tone-Out");
    QTableView* grid = sds->log_page->loggrid;
    QMenu* menu = sds->log_page->row_menu;
    const auto action = [menu](const char* caption) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String(caption)) return a;
        return nullptr;
    };
    // A right click on a row, as the grid receives it.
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
    EXPECT_EQ(shown(w), QStringList({kDispatchMain, kDallasPd}));

    right_click(2);
    EXPECT_TRUE(frequency->isVisible());
    ASSERT_TRUE(talkgroup->isVisible());
    menu->close();
    talkgroup->trigger();
    EXPECT_EQ(find_window(), w) << "the open window takes the query";
    EXPECT_EQ(w->kind_box->currentText(), "Talkgroup");
    EXPECT_EQ(w->search_box->text(), "1306");
    EXPECT_EQ(shown(w), QStringList{kPdTac});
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
    EXPECT_EQ(shown(w), QStringList({kDispatchMain, kDallasPd}));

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
    ASSERT_EQ(shown(w), QStringList({kDispatchMain, kFireground, kOps, kEdacsDisp, kEdacsTac}));
    select_names(w, {"Dispatch Main", "Fireground 2"});
    QTest::mouseClick(w->import_button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{"2 channels added to \"Harris County Fire\" under Unsaved Systems."});
    prompts.clear();

    search(w, "Talkgroup", "1306");
    select_names(w, {"PD Tac"});
    QTest::mouseClick(w->import_button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{"1 talkgroup added to \"Houston Regional\" under Unsaved Systems."});
    prompts.clear();

    EXPECT_EQ(save_list(),
              QStringList({"TargetModel", "FormatVersion", "Conventional Harris County Fire",
                           "C-Group Fire Dispatch", "C-Freq Dispatch Main", "C-Freq Fireground 2",
                           "Trunk Houston Regional", "Site Simulcast", "T-Freq", "T-Group Police",
                           "TGID PD Tac"}));
}

// Results of two states import as one system each, and the outcome names each.
TEST_F(DatabaseFindTest, ResultsOfTwoStatesImportEachIntoItsOwnSystem) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Name", "dispatch");
    select_names(w, {"Dispatch Main", "EMS Dispatch"});
    QTest::mouseClick(w->import_button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{"1 channel added to \"Harris County Fire\" under Unsaved Systems.\n"
                          "1 channel added to \"Jefferson County EMS\" under Unsaved Systems."});
    const QStringList saved = save_list();
    EXPECT_TRUE(saved.contains("C-Freq Dispatch Main"));
    EXPECT_TRUE(saved.contains("C-Freq EMS Dispatch"));
    EXPECT_FALSE(saved.contains("C-Freq Fireground 2")) << "a neighbour in the department came";
    EXPECT_FALSE(saved.contains("C-Group Ops")) << "another department of the system came";
    EXPECT_FALSE(saved.contains("AreaState")) << "area records stay in the database";
}

// A state file changed between the search and the import holds other records under the keys
// found: nothing is imported in their place, and the user is told to search again.
TEST_F(DatabaseFindTest, AResultWhoseStateFileChangedSinceTheSearchIsNotImported) {
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    search(w, "Frequency", "154.43");
    select_names(w, {"Dispatch Main"});
    change_state_file("s_000048.hpd", "\t154430000\t", "\t154437500\t");
    const QStringList before = browser_keys();
    QTest::mouseClick(w->import_button, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{"1 item was not imported: the database changed since it was searched. "
                          "Search again to find them as they are now."});
    EXPECT_EQ(browser_keys(), before);
}

// A damaged state file is left out and named in the window; the other states are searched.
TEST_F(DatabaseFindTest, ADamagedStateFileIsNamedWhileTheOthersAreSearched) {
    QByteArray cut = read_bytes(db + "/s_000006.hpd");
    cut.chop(40);  // an interrupted copy: the last record cut, without its line end
    write_bytes(db + "/s_000006.hpd", cut);
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->skipped_label->isVisible());
    EXPECT_TRUE(w->skipped_label->text().contains("s_000006.hpd"))
        << w->skipped_label->text().toStdString();
    EXPECT_FALSE(w->skipped_label->text().contains("s_000048.hpd"));
    search(w, "Frequency", "154.43");
    EXPECT_EQ(shown(w), QStringList({kDispatchMain, kDallasPd}));
    search(w, "Place", "California");
    EXPECT_EQ(shown(w), QStringList());
}

// The index of a database of real shape takes a while to build: the window shows its
// progress, Cancel stops it, and a search typed meanwhile runs once the index is there.
TEST_F(DatabaseFindTest, CancelStopsTheIndexAndASearchTypedWhileItIsBuiltRunsWhenItIsReady) {
    DatabaseShape shape;
    shape.systems = 4020;  // 60 a state: long enough a build for a click to land in it
    const QString big = tmp_path("Common/big");
    write_generated_database(big, shape);
    shell().sentinel_db_folder = big;
    ASSERT_TRUE(run_command("mnu_ex_csv", QString::fromUtf16(kFindInDatabaseCaption)));
    frm_find_database* w = find_window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->index_building());
    EXPECT_TRUE(w->progress->isVisible());
    ASSERT_TRUE(w->cancel_button->isVisible());
    QTest::mouseClick(w->cancel_button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->index_building(); }, 10000));
    EXPECT_FALSE(w->index_ready());
    EXPECT_FALSE(w->progress->isVisible());
    EXPECT_EQ(w->status_label->text(), "Reading the database was cancelled. Find reads it again.");

    search(w, "Name", "e");
    EXPECT_TRUE(w->index_building());
    EXPECT_TRUE(w->progress->isVisible());
    EXPECT_EQ(w->status_label->text(),
              "The database is being read; the search runs once it is ready.");
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->index_ready(); }, 20000));
    EXPECT_FALSE(shown(w).isEmpty());
    EXPECT_FALSE(w->progress->isVisible());
}

// A database folder without the database says so; once the database is there, Find reads it.
TEST_F(DatabaseFindTest, ADatabaseMissingWhenTheWindowOpenedIsReadOnceItIsThere) {
    const QString later = tmp_path("Common/later");
    shell().sentinel_db_folder = later;
    frm_find_database* w = open_window();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->index()->error().isEmpty());
    EXPECT_EQ(w->status_label->text(), w->index()->error());
    write_generated_database(later, small_database_shape());
    search(w, "Frequency", "154.43");
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->index_building(); }, 10000));
    EXPECT_TRUE(w->index()->error().isEmpty());
    EXPECT_EQ(shown(w), QStringList({kDispatchMain, kDallasPd}));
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

    change_state_file("s_000048.hpd", "Dispatch Main", "Dispatch North");
    w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->index()->from_kept_file()) << "a stale index was trusted";
    search(w, "Frequency", "154.43");
    EXPECT_EQ(shown(w),
              QStringList({"Harris County Fire / Fire Dispatch / Dispatch North", kDallasPd}));
}

}  // namespace
