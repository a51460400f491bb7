// The scanner's database as the importer and the database editor read it, through the menus: a
// card found by the card locator, its database folder as the card names it, the systems the
// import writes into a list saved through the File menu, and what each window tells.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "app_fixture.h"
#include "bulk_ui/frm_dbase_superedit.h"
#include "card/card_fixture.h"
#include "card_ui/frm_patrol.h"
#include "card_ui/system_importer_window.h"
#include "listfiles/file_menu.h"
#include "shell/menus.h"

namespace {

class DatabaseImportTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        sessions->card.locator = &volumes;
    }
    void TearDown() override {
        if (frm_system_importer* w = sessions->card_windows.importer.data()) delete w;
        sessions->card.locator = nullptr;
        AppTest::TearDown();
    }

    // A scanner's card on its own volume, with the identity line info and the database's
    // index; its database folder, which the importer is pointed at as the user points it.
    QString insert_card(const QString& info, const QByteArray& index) {
        const QString root = tmp_path("volumes/card");
        write_bytes(root + "/BCDx36HP/scanner.inf",
                    ("[Scanner]\r\nVersion 1\r\n" + info + "\r\n").toLatin1());
        const QString db = root + "/BCDx36HP/HPDB";
        write_bytes(db + "/hpdb.cfg", index);
        volumes.roots = {root};
        shell().sentinel_db_folder = db;
        return db;
    }

    // File > Import > "Import System(s) from Database", its state list loaded.
    frm_system_importer* open_importer() {
        EXPECT_TRUE(run_command("mnu_ex_csv", "Import System(s) from Database"));
        frm_system_importer* w = sessions->card_windows.importer.data();
        if (!w) return nullptr;
        for (int i = 0; i < 40 && w->Combo1->count() == 0; ++i) run_events_for(50);
        return w;
    }
    // The state list's arrow keys, down to the entry of text; the window reads the file of
    // each entry the keys pass.
    static void choose_state(QComboBox* box, const QString& text) { arrow_to_entry(box, text); }
    // "All On" of both lists and "Import Selected Systems", clicked.
    static void import_all(frm_system_importer* w) {
        QTest::mouseClick(w->Command5[0], Qt::LeftButton);
        QTest::mouseClick(w->Command5[3], Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    }
    // The list of the unsaved systems saved with File > Save As; its bytes.
    QByteArray save_list() { return save_unsaved_systems(tmp_path("lists/imported.hpd")); }
    static QStringList tags(const QByteArray& list) {
        QStringList out;
        for (const QByteArray& line : list.split('\n'))
            if (!line.trimmed().isEmpty())
                out << QString::fromLatin1(line.left(line.indexOf('\t')));
        return out;
    }

    FixedVolumes volumes;
};

const QByteArray kIndex =
    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\nDateModified\t01/02/2020\r\n"
    "StateInfo\tStateId=48\tCountryId=1\tTexas\tTX\r\n"
    "StateInfo\tStateId=1\tCountryId=1\tAlabama\tAL\r\n";

// A conventional system of one channel, and its area record.
QByteArray conventional_system(const QByteArray& name) {
    return "Conventional\tAgencyId=1\tStateId=48\t" + name +
           "\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
           "AreaState\tAgencyId=1\tStateId=48\r\n"
           "C-Group\tCGroupId=1\tAgencyId=1\tOps\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal"
           "\r\n"
           "C-Freq\tCFreqId=1\tCGroupId=1\tOps "
           "1\tOff\t155010000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff"
           "\tOn\tOff\tOff\r\n";
}

// The state's and counties' records of a system tie it to the database's own numbers and stay
// out of the list; a department's or site's rectangle and a site's P25 band plan go with it.
TEST_F(DatabaseImportTest, TheImportLeavesOutAreaRecordsAndKeepsRectanglesAndP25BandPlans) {
    const QString db = insert_card(kInfo536, kIndex);
    write_bytes(db + "/s_000048.hpd", fixture_bytes("card/sentinel/s_000007.hpd"));
    frm_system_importer* w = open_importer();
    ASSERT_NE(w, nullptr);
    choose_state(w->Combo1, "Texas : s_000048.hpd");
    ASSERT_EQ(w->ListView3[1]->topLevelItemCount(), 1);
    import_all(w);
    EXPECT_EQ(prompts.messages(), QStringList{"3 systems added under Unsaved Systems."});
    const QStringList saved = tags(save_list());
    EXPECT_EQ(saved.count("Conventional"), 2);
    EXPECT_EQ(saved.count("Trunk"), 1);
    EXPECT_EQ(saved.count("AreaState"), 0);
    EXPECT_EQ(saved.count("AreaCounty"), 0);
    EXPECT_EQ(saved.count("Rectangle"), 1);
    EXPECT_EQ(saved.count("BandPlan_P25"), 1);
    EXPECT_EQ(saved.count("BandPlan_Mot"), 1);
    EXPECT_EQ(saved.count("T-Freq"), 3);
}

// A state file hpdb.cfg lists but the card lacks: the importer and the database editor name it
// alike.
TEST_F(DatabaseImportTest, AMissingStateFileIsToldAlikeByTheImporterAndTheEditor) {
    const QString db = insert_card(kInfo536, kIndex);
    write_bytes(db + "/s_000048.hpd", conventional_system("Rural"));
    const QString told = "State file not found: " + db + "/s_000001.hpd";

    frm_system_importer* w = open_importer();
    ASSERT_NE(w, nullptr);
    choose_state(w->Combo1, "Texas : s_000048.hpd");
    EXPECT_EQ(w->ListView3[0]->topLevelItemCount(), 1);
    prompts.clear();
    choose_state(w->Combo1, "Alabama : s_000001.hpd");
    EXPECT_EQ(prompts.messages(), QStringList{told});
    EXPECT_EQ(w->ListView3[0]->topLevelItemCount(), 0);
    w->close();

    prompts.clear();
    QStringList editor_told;
    const QString menu = QStringLiteral("mnu_scanner_misc");
    const QString item = QStringLiteral("Manage Full Database");
    const bool played = play_modal<frm_dbase_superedit>(
        [&] { EXPECT_TRUE(run_command(menu, item, menu_index(menu, item))); },
        [](frm_dbase_superedit& e) { return e.Combo1->count() > 1; },
        [&](frm_dbase_superedit& e) {
            choose_state(e.Combo1, "Alabama : s_000001.hpd");
            editor_told = prompts.messages();
            e.close();
        });
    ASSERT_TRUE(played) << "the database editor found no states on the card";
    EXPECT_EQ(editor_told, QStringList{told});
}

// Past the most systems a list holds, the import says how many of the state's systems it left
// out, and which, in systems rather than in the import file's records.
TEST_F(DatabaseImportTest, SystemsPastTheListsLimitAreToldAsSystems) {
    const QString db = insert_card(kInfo536, kIndex);
    const int count = list_settings().max_systems + 3;
    QByteArray state = "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
    for (int i = 1; i <= count; ++i)
        state += conventional_system("Net " + QByteArray::number(i).rightJustified(4, '0'));
    write_bytes(db + "/s_000048.hpd", state);
    frm_system_importer* w = open_importer();
    ASSERT_NE(w, nullptr);
    choose_state(w->Combo1, "Texas : s_000048.hpd");
    ASSERT_EQ(w->ListView3[0]->topLevelItemCount(), count);
    import_all(w);
    const QString max = QString::number(list_settings().max_systems);
    EXPECT_EQ(prompts.messages(),
              QStringList({"3 of Texas's " + QString::number(count) +
                               " systems were not imported: a list holds at most " + max +
                               " systems.\rNot imported: Net 1000, Net 1001, Net 1002.",
                           max + " systems added under Unsaved Systems."}));
    EXPECT_EQ(child_count(shell().TreeView2, "FAV-000"), list_settings().max_systems);
}

// The card window's status shows the identity file's firmware and serial number without the
// blanks the scanner pads them with.
TEST_F(DatabaseImportTest, DetectionShowsFirmwareWithoutThePaddingBlank) {
    insert_card(QStringLiteral("Scanner\tBCD536HP\tSN1234 \t1.10.08 "), kIndex);
    QString status;
    const QString menu = QStringLiteral("mnu_scanner_misc");
    const bool played = play_modal<frm_patrol>(
        [&] { EXPECT_TRUE(run_command(menu, "Read", menu_index(menu, "Read"))); },
        [](frm_patrol& w) { return w.scanner_detected(); },
        [&](frm_patrol& w) {
            status = w.Label3->text();
            w.close();
        });
    ASSERT_TRUE(played) << "the card window found no card";
    EXPECT_TRUE(status.contains(" Firmware=1.10.08 Serial=SN1234 FileFormat:1"))
        << status.toStdString();
    EXPECT_EQ(get_setting("firmware", "x", "general"), "1.10.08");
    EXPECT_EQ(get_setting("serienum", "x", "general"), "SN1234");
}

}  // namespace
