/*
 * Runs the quick key overview window against a scanner card built from files in a temporary
 * folder. The tests point volumes.roots at the places a scan may look in, let the scan run from
 * Timer1 or Command6_Click, and then read the window's public widgets. The rows a scan leaves in
 * ListView1 feed the sort, copy and HTML commands, so those run after a finished scan or on a
 * table kept empty on purpose.
 */
#include "quickkeys_ui/frm_qkey_browser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include "card/card_fixture.h"
#include "listfiles_ui/program_session.h"
#include "quickkeys_ui/install_quickkeys.h"
#include "shell/windows.h"
#include "support/test_env.h"

namespace {

class QuickKeyOverviewTest : public CardTest {
  protected:
    // A card whose one list (key 3) holds a conventional system keyed 5 named name.
    QString one_list_card(const QString& name) {
        const QString root = card("card", "Scanner\tBCD436HP\tSN9\t1.2");
        const QString folder = root + "/BCDx36HP";
        // This row names the file written next, and its last field, 3, is the list key expected in
        // the window's column 5.
        write_bytes(folder + "/favorites_lists/f_list.cfg",
                    "F-List\tMain\tf_000001.hpd\tOff\tOff\t3\r\n");
        write_bytes(folder + "/favorites_lists/f_000001.hpd",
                    ("Conventional\t\t\t" + name + "\t\t\t\t5\r\n").toLatin1());
        return root;
    }
    static QStringList column(const QTreeWidget* t, int c) {
        QStringList out;
        for (int r = 0; r < t->topLevelItemCount(); ++r) out << t->topLevelItem(r)->text(c);
        return out;
    }
    // Fits only the first scan of a window: Label3 must still be empty at the call, since text
    // left by an earlier scan would meet half of the condition at once.
    static void wait_for_scan(frm_qkey_browser& w) {
        run_events_until([&] { return !w.Label3->text().isEmpty() && !w.Timer1->isActive(); },
                         5000);
    }
};

}  // namespace

TEST_F(QuickKeyOverviewTest, OpeningScansTheCardAndListsItsKeys) {
    // The first root holds no card, so the scan has to go on to the second. The name carries
    // characters that the HTML page must escape.
    volumes.roots = {tmp_path("nothing"), one_list_card("A<B&C")};
    frm_qkey_browser w(sessions->list.settings, sessions->card, sessions->settings);
    EXPECT_EQ(w.windowTitle(), "Scanner QuickKey Overview:");
    EXPECT_TRUE(w.ListView1->isColumnHidden(6));
    wait_for_scan(w);
    EXPECT_EQ(w.Label3->text(), "BCDx36HP detected at drive " + tmp_path("volumes/card") +
                                    " DBase= Firmware=1.2 Serial=SN9");
    EXPECT_EQ(w.lamp, QColor(0, 255, 0));
    EXPECT_EQ(column(w.ListView1, 0), (QStringList{"FL:", "[CONV]", " "}));
    // The system's 3.5 joins the list's key 3 and its own key 5; the blank closing row has no key.
    EXPECT_EQ(column(w.ListView1, 5), (QStringList{"3", "3.5", ""}));

    w.Command8_Click();
    // Ascending by character code: space (0x20), F (0x46), [ (0x5B). The copied text below follows
    // this sorted order.
    EXPECT_EQ(column(w.ListView1, 0), (QStringList{" ", "FL:", "[CONV]"}));

    w.Command5_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              " \t\t\t\t\t\t\r\nFL:\tMain\t3\t-\t-\t3\t\r\n[CONV]\tA<B&C\t3\t5\t-\t3.5\t\r\n");

    const QString page = tmp_path("page.html");
    prompts.answer_file(page);
    w.Command7_Click();
    EXPECT_TRUE(read_bytes(page).contains("A&lt;B&amp;C"));
    EXPECT_TRUE(
        read_bytes(page).contains("<td nowrap align=\"Left\"><font size=\"2\" "
                                  "face=\"Arial,Helvetica\" color=\"#000000\"> &nbsp;"));

    const QString bad = tmp_path("no/such/folder/page.html");
    prompts.answer_file(bad);
    w.Command7_Click();
    EXPECT_EQ(prompts.messages(), QStringList{"The HTML file could not be written: " + bad});
}

TEST_F(QuickKeyOverviewTest, AFailedScanKeepsTheRowsOfTheLastOne) {
    volumes.roots = {one_list_card("Fire")};
    frm_qkey_browser w(sessions->list.settings, sessions->card, sessions->settings);
    wait_for_scan(w);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
    volumes.roots = {tmp_path("nothing")};
    // The checks follow without a wait, so the scan must be over when this call returns.
    w.Command6_Click();
    EXPECT_EQ(w.Label3->text().left(20), "BCDx36HP not found, ");
    EXPECT_EQ(w.lamp, QColor(255, 0, 0));
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(w.scanner_drive, tmp_path("volumes/card"));
    // Skipping empty parts drops the piece after a final line break, so last() is a real log line.
    const QStringList log =
        QString::fromLatin1(read_bytes(list_settings().data_folder + "/drivetest.txt"))
            .split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(log.last(), tmp_path("nothing") + " / 76 / " + tmp_path("nothing") + ":\\HomePatrol");
}

TEST_F(QuickKeyOverviewTest, AnEmptyTableCopiesAndWritesNothing) {
    frm_qkey_browser w(sessions->list.settings, sessions->card, sessions->settings);
    // Stopping the timer before events run keeps the opening scan from filling the table.
    w.Timer1->stop();
    QGuiApplication::clipboard()->setText("kept");
    w.Command5_Click();
    w.Command7_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(QuickKeyOverviewTest, ClosingDuringTheWaitEndsTheScan) {
    volumes.roots = {one_list_card("Fire")};
    // Allocated with new because WA_DeleteOnClose makes Qt delete the window; a local object would
    // be destroyed twice.
    auto* w = new frm_qkey_browser(sessions->list.settings, sessions->card, sessions->settings);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Timer1->stop();
    QPointer<frm_qkey_browser> alive(w);
    QTimer::singleShot(100, w, [w] { w->close(); });
    w->Command6_Click();
    // The close happens while Command6_Click is still waiting, so the window may already be gone
    // here.
    if (alive) {
        EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    }
    run_events_for(50);
    EXPECT_FALSE(QFileInfo::exists(list_settings().data_folder + "/drivetest.txt"));
}

TEST_F(QuickKeyOverviewTest, TheMenuShowsOneWindowAndShutdownClosesIt) {
    install_quickkeys(
        {sessions->list, sessions->card, sessions->settings, sessions->shell, sessions->windows},
        sessions->quick_key_windows);
    show_window("frm_qkey_browser", false);
    QWidget* first = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<frm_qkey_browser*>(t) && t->isVisible()) first = t;
    ASSERT_NE(first, nullptr);
    QPointer<QWidget> open(first);
    show_window("frm_qkey_browser", false);
    int count = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<frm_qkey_browser*>(t) && t->isVisible()) ++count;
    EXPECT_EQ(count, 1);
    unload_all_windows();
    // Lets deferred deletions run before the pointer is checked.
    run_events_for(0);
    EXPECT_TRUE(open.isNull());
}
