#pragma once
// The card window over a card folder under the test's temporary folder, with the browser
// installed over the store and a simulated clock for detection's wait.

#include <QTreeWidget>
#include <memory>

#include "browser/browser_commands.h"
#include "browser/browser_sessions.h"
#include "card/card_index.h"
#include "card/hp_card.h"
#include "card_fixture.h"
#include "card_ui/frm_patrol.h"
#include "card_ui/frm_patrol2.h"
#include "core/desktop_utils.h"
#include "listfiles/fav_lists.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/hub.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "store/list_tables.h"
#include "store/store_state.h"

inline const QString kHp2Info = QStringLiteral("HomePatrol\tHomePatrol-2\tSN77\t2.01.03");

// Time passes only while events are said to run.
class StepClock : public PauseClock {
  public:
    double seconds_since_midnight() override { return 36000.0 + ms_ / 1000.0; }
    qint64 monotonic_ms() override { return ms_; }
    void run_events_for(int ms) override { ms_ += ms; }

  private:
    qint64 ms_ = 0;
};

class PatrolTest : public CardTest {
  protected:
    void SetUp() override {
        CardTest::SetUp();
        use_session_folder();
        main = new mdi_editor_patrol(shell_sessions(*sessions));
        install_hub_procedures(shell_sessions(*sessions));
        install_browser(browser_sessions(*sessions));
    }
    void TearDown() override {
        delete main;
        CardTest::TearDown();
    }

    // A card on one volume: list files 1, 2 and 4 named "One", "Two" and "Four" in its index.
    QString card_with_lists() {
        const QString root = card("card", kInfo536);
        folder = root + "/BCDx36HP";
        put_list(folder, "f_000001.hpd");
        put_list(folder, "f_000002.hpd", "card/list_b.hpd");
        put_list(folder, "f_000004.hpd");
        write_index({"F-List\tOne\tf_000001.hpd\tOff\tOn\tOff\tOff\t",
                     "F-List\tTwo\tf_000002.hpd\tOn\tOn\t5\t12\t",
                     "F-List\tFour\tf_000004.hpd\tOff\tOff\tOff\tOff\t"});
        volumes.roots = {root};
        return root;
    }

    // The index of folder: the header lines, and each list line's start followed by start-up
    // keys all off and quick keys all on.
    void write_index(const QList<QByteArray>& list_lines) {
        QByteArray index = "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
        for (const QByteArray& line : list_lines) {
            index += line;
            for (int i = 0; i < 10; ++i) index += "Off\t";
            for (int i = 0; i < 100; ++i) index += "On\t";
            index += "\r\n";
        }
        write_bytes(card_index_path(folder), index);
    }

    // A second card, volume "other", with list file 7 named "Seven"; returns its root.
    QString other_card() {
        const QString other = card("other", kInfo536);
        put_list(other + "/BCDx36HP", "f_000007.hpd");
        write_bytes(card_index_path(other + "/BCDx36HP"),
                    "h\r\nh\r\nF-List\tSeven\tf_000007.hpd\tOff\tOn\tOff\tOff\r\n");
        return other;
    }

    // A card volume named name whose identity's third line is info.
    QString hp_card(const QString& name, const QString& info) {
        const QString root = volume(name);
        write_bytes(root + "/HomePatrol/HomePatrol.info",
                    ("[HomePatrol]\r\nVersion 1\r\n" + info + "\r\n").toLatin1());
        return root;
    }
    // A card with lists 1, 2 and 4 named "One", "Two" and "Four"; line 4 names a missing file.
    QString hp_card_with_lists() {
        const QString root = hp_card("hp", kHp2Info);
        hp_folder = root + "/HomePatrol";
        write_bytes(hp_folder + "/HPDB/HPDB.config",
                    "TargetModel\tHomePatrol-1\r\nFormatVersion\t2.00\r\n"
                    "DateModified\t06/01/2026\r\n");
        for (int n : {1, 2, 4}) put_list(hp_folder, hp_list_file_name(n));
        write_bytes(hp_index_path(hp_folder),
                    "TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
                    "F-List\tTwo\tfavorites_000002.hpd\tOn\tOff\r\n"
                    "F-List\tOne\tfavorites_000001.hpd\tOff\tOn\r\n"
                    "F-List\tGone\tfavorites_000009.hpd\tOff\tOn\r\n"
                    "F-List\tFour\tfavorites_000004.hpd\tOff\tOff\r\n");
        volumes.roots = {root};
        return root;
    }
    std::unique_ptr<frm_patrol2> open2(int mode, bool detect = true) {
        return open_window<frm_patrol2>(mode, detect);
    }
    QByteArray hp_index_bytes() const { return read_bytes(hp_index_path(hp_folder)); }

    // Opens the window in a mode and runs its detection.
    std::unique_ptr<frm_patrol> open(int mode, bool detect = true) {
        return open_window<frm_patrol>(mode, detect);
    }
    template <class Window>
    std::unique_ptr<Window> open_window(int mode, bool detect) {
        shell().patrol_mode = mode;
        auto w = std::make_unique<Window>(card_sessions_of(*sessions));
        w->set_pause_clock(&clock);
        if (detect) w->Timer1_Timer();
        return w;
    }

    static QStringList names(QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(1);
        return out;
    }
    // The names of the store's systems, in store order.
    static QStringList system_names() {
        QStringList out;
        for (const TreeNode* n : store().tv_data.roots())
            if (n->key.startsWith("SYS-")) out << n->text.section(',', 4, 4);
        return out;
    }
    QByteArray index_bytes() const { return read_bytes(card_index_path(folder)); }

    // Opens a list file of the fixtures as an open list named name.
    int open_list(const QString& fixture, const QString& name) {
        const QString path = copy_fixture(fixture, tmp_path("pc/" + name));
        const int n = laad_file(document(), path);
        list_tables().edit_fav(n)->list_name = name;
        return n;
    }

    // What a save of one list to the card tells, once, when the list's file cannot be written.
    static QString save_failure(const QString& name, const QString& path, const QString& reason) {
        return "The list \"" + name + "\" was not written to the card as " +
               QDir::toNativeSeparators(path) + ": " + reason +
               "\rNothing was written: the card's lists and its index are as they were.";
    }

    StepClock clock;
    mdi_editor_patrol* main = nullptr;
    QString folder;
    QString hp_folder;  // the other edition's card folder
};
