// One walk through the whole program as a user takes it: a list opened from the File menu,
// edited in three editors, written to a memory card, closed, read back from the card, and
// written to a second card. The edits must survive the round trip, and the second card must
// get exactly the bytes of the first.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app_fixture.h"
#include "card/card_fixture.h"
#include "card/scanner_detection.h"
#include "card_ui/frm_patrol.h"
#include "card_windows.h"
#include "core/csv_fields.h"
#include "editors/frm_mdi_siteedit.h"
#include "gps_ui/frm_gps.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"

namespace {

constexpr int kLatitudeField = 6;
constexpr int kLongitudeField = 7;
constexpr int kRangeField = 8;

class WholeProgramTest : public WithScannerCard<AppTest> {
  protected:
    // A department's location in decimal degrees, set through the department editor's "Edit GPS
    // Data" and Ok in the location editor it opens on "GPS:".
    static void set_department_location(const QString& latitude, const QString& longitude,
                                        const QString& range) {
        frm_mdi_editor& ed = dept_editor();
        const bool done = play_modal<frm_gps>(
            [&] { QTest::mouseClick(ed.SonicClick4, Qt::LeftButton); },
            [](frm_gps& w) { return w.isVisible(); },
            [&](frm_gps& w) {
                EXPECT_EQ(w.SSTab1->tabText(w.SSTab1->currentIndex()), "GPS:");
                for (auto [box, text] :
                     {std::pair{w.txt_lat, latitude}, std::pair{w.txt_long, longitude},
                      std::pair{w.cmb_range->lineEdit(), range}}) {
                    box->setFocus(Qt::MouseFocusReason);
                    box->selectAll();
                    QTest::keyClicks(box, text);
                    EXPECT_EQ(box->text(), text);
                }
                QTest::mouseClick(w.cmd_ok, Qt::LeftButton);
            });
        ASSERT_TRUE(done) << "\"Edit GPS Data\" showed no location editor";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Ok left the location editor open";
        for (auto [box, text] :
             {std::pair{ed.txt_lat_box, latitude}, std::pair{ed.txt_long_box, longitude},
              std::pair{ed.txt_range_box, range}})
            EXPECT_EQ(box->text(), text) << "the department editor does not show the location";
    }

    // The files of a card's list folder, by name.
    static QMap<QString, QByteArray> card_files(const QString& folder) {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files.insert(name, read_bytes(folder + "/" + name));
        return files;
    }
};

TEST_F(WholeProgramTest, EditsWrittenToACardComeBackAndWriteTheSameCardAgain) {
    // File > Open HPD File.
    const QString path = copy_fixture(QStringLiteral("listfiles/round_trip.hpd"), tmp_path("pc"));
    prompts.answer_file(path);
    const QString file_menu = QStringLiteral("mnu_file");
    const QString open = file_menu_caption(FileCommand::OpenList);
    ASSERT_TRUE(run_command(file_menu, open, menu_index(file_menu, open)));
    ASSERT_NE(shell().TreeView2.find("GRP-999-001-000"), nullptr) << "the list did not open";

    // A channel's alpha tag, a department's location and a site's name.
    click("GRP-999-001-000");
    type_in_cell(conv_view(), 2, kTagField, "Fire Talk");
    click("GRP-999-001-001");
    set_department_location("41.500000", "-75.250000", "7.5");
    click("SIT-002-001");
    ASSERT_EQ(site_editor().txt_sysname->text(), "North Tower");
    QTest::keyClicks(site_editor().txt_sysname, " B");
    click("SYS-001");

    // BCDx36HP scanner > Write, everything open.
    const QString first = insert_card("first");
    run_card_window("Write", [](frm_patrol& w) { w.command10_Click(4); });
    const QMap<QString, QByteArray> written = card_files(first);
    ASSERT_TRUE(written.contains("f_list.cfg"))
        << QStringList(written.keys()).join(' ').toStdString();
    ASSERT_TRUE(written.contains("f_000001.hpd"));

    // File > Close All, then BCDx36HP scanner > Read > "Read All Fav.".
    prompts.answer(MsgAnswer::Yes);
    const QString close_all = file_menu_caption(FileCommand::CloseAll);
    ASSERT_TRUE(run_command(file_menu, close_all, menu_index(file_menu, close_all)));
    ASSERT_TRUE(store().tv_data.empty());
    run_card_window("Read", [](frm_patrol& w) { w.command10_Click(2); });

    EXPECT_EQ(csv_field(channel_lines(1, 0).value(1), kTagField), "Fire Talk");
    const QString ems = record("GRP-999-001-001");
    EXPECT_EQ(csv_field(ems, kLatitudeField), "41.500000") << ems.toStdString();
    EXPECT_EQ(csv_field(ems, kLongitudeField), "-75.250000");
    EXPECT_EQ(csv_field(ems, kRangeField), "7.5");
    EXPECT_EQ(csv_field(record("SIT-002-001"), kNameField), "North Tower B");
    EXPECT_EQ(csv_field(record("SIT-002-002"), kNameField), "South Tower");

    // What came back writes the same card.
    const QString second = insert_card("second");
    run_card_window("Write", [](frm_patrol& w) { w.command10_Click(4); });
    const QMap<QString, QByteArray> rewritten = card_files(second);
    EXPECT_EQ(rewritten.keys(), written.keys());
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        EXPECT_TRUE(same_bytes(rewritten.value(it.key()), it.value())) << it.key().toStdString();
    EXPECT_TRUE(written.value("f_000001.hpd").contains("\tFire Talk\t"));
    EXPECT_TRUE(written.value("f_000001.hpd").contains("\tNorth Tower B\t"));
}

// Scanner > Read with the scanner not yet in mass-storage mode: the card window says what a
// Linux desktop needs, and its boxes name the places it looked, not drive letters.
TEST_F(WholeProgramTest, ScannerReadWithoutACardSaysWhatALinuxDesktopNeeds) {
    const QString usb_stick = tmp_path("volumes/stick");
    QDir().mkpath(usb_stick);
    volumes.roots = {usb_stick};
    QAction* read = window->menu_action("mnu_scanner_misc", "Read");
    ASSERT_NE(read, nullptr);
    QString status;
    QStringList boxes;
    const bool shown = play_modal<frm_patrol>(
        [&] { read->trigger(); },
        [](frm_patrol& w) { return !w.status_text().isEmpty() && w.Command2->isEnabled(); },
        [&](frm_patrol& w) {
            status = w.status_text();
            // A long path is shortened in its middle on the box; its tooltip holds it whole.
            for (QCheckBox* box : w.Check10)
                if (box->isVisibleTo(&w)) {
                    boxes << box->toolTip();
                    EXPECT_TRUE(box->text().startsWith("include ")) << box->text().toStdString();
                    EXPECT_TRUE(box->text().endsWith("/stick")) << box->text().toStdString();
                }
            w.close();
        });
    ASSERT_TRUE(shown) << "Scanner > Read showed no card window";
    EXPECT_EQ(status, kScannerNotFound);
    EXPECT_FALSE(status.contains("admin rights"));
    EXPECT_TRUE(status.contains("Choose Card Folder...")) << status.toStdString();
    EXPECT_EQ(boxes, QStringList{"include " + usb_stick});
}

}  // namespace
