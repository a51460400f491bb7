// A list opened from the card and saved from the File menu while another program writes a list
// of the same name onto the card with Write All: two runs of the whole program over one card
// folder, let go together. Whichever writes second must be asked before it replaces the first
// one's list, or keep its own edit: no round may end with an edit replaced unasked.

#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <ctime>
#include <iostream>

#include "app_fixture.h"
#include "card/card_fixture.h"
#include "card/card_index.h"
#include "card_ui/frm_patrol.h"
#include "editors/frm_mdi_systemedit.h"
#include "shell/menus.h"
#include "support/process_race.h"

namespace {

qint64 now_us() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

const QString kSaverName = QStringLiteral("Mine First");
const QString kWriterName = QStringLiteral("Other Program");

class CardSaveRaceTest : public CardVolumes<AppTest> {
  protected:
    // The card "volumes/card" afresh, its index naming one list, "One", in f_000001.hpd.
    QString make_card() {
        QDir(tmp_path("volumes/card")).removeRecursively();
        const QString root = card(QStringLiteral("card"), kInfo536);
        write_bytes(card_list(root), fixture_bytes("card/list_a.hpd"));
        QByteArray index =
            "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
            "F-List\tOne\tf_000001.hpd\tOff\tOn\tOff\tOff\t";
        for (int i = 0; i < 10; ++i) index += "Off\t";
        for (int i = 0; i < 100; ++i) index += "On\t";
        write_bytes(card_index_path(root + "/BCDx36HP"), index + "\r\n");
        return root;
    }
    static QString card_list(const QString& root) {
        return root + "/BCDx36HP/favorites_lists/f_000001.hpd";
    }

    // The writing program's own list named "One": one system of many channels, so that
    // building its bytes takes a while, as a real list's does.
    void writers_list(const QString& path) const {
        QByteArray list =
            "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
            "Conventional\t\t\t" +
            kWriterName.toLatin1() +
            "\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
            "C-Group\t\t\tDept\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n";
        for (int i = 0; i < 3000; ++i)
            list += "C-Freq\t\t\tChannel " + QByteArray::number(i) +
                    "\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";
        write_bytes(path, list);
    }

    void open_list_from_menu(const QString& path) {
        prompts.answer_file(path);
        const QString menu = QStringLiteral("mnu_file");
        const QString open = file_menu_caption(FileCommand::OpenList);
        ASSERT_TRUE(run_command(menu, open, menu_index(menu, open)));
    }
    // Every question from here on is answered No.
    void say_no() {
        prompts.clear();
        for (int i = 0; i < 4; ++i) prompts.answer(MsgAnswer::No);
    }

    // The first program: the card's list opened from the File menu, its system renamed by
    // typing, then File > Save HPD File after delay_ms.
    void save_from_file_menu(const QString& root, int delay_ms) {
        open_list_from_menu(card_list(root));
        click("SYS-001");
        QLineEdit* name = system_editor().txt_sysname;
        name->setFocus(Qt::MouseFocusReason);
        name->selectAll();
        QTest::keyClicks(name, kSaverName);
        click("GRP-999-001-000");
        say_no();
        race_ready();
        const qint64 released = now_us();
        ::usleep(useconds_t(delay_ms) * 1000);
        const QString menu = QStringLiteral("mnu_file");
        const QString save = file_menu_caption(FileCommand::SaveList);
        run_command(menu, save, menu_index(menu, save));
        tell_race(released);
    }
    // The second program: its own list "One" opened, then Scanner > Write and Write All with
    // "Overwrite files with same name" ticked, after delay_ms.
    void write_all_onto_the_card(const QString& list, int delay_ms) {
        open_list_from_menu(list);
        say_no();
        const QString menu = QStringLiteral("mnu_scanner_misc");
        qint64 released = 0;
        const auto write_all = [&](frm_patrol& w) {
            QPointer<frm_patrol> shown(&w);
            if (!w.Check8->isChecked()) QTest::mouseClick(w.Check8, Qt::LeftButton);
            race_ready();
            released = now_us();
            ::usleep(useconds_t(delay_ms) * 1000);
            QTest::mouseClick(w.Command10[4], Qt::LeftButton);
            if (shown) shown->close();
        };
        const bool played =
            play_modal<frm_patrol>([&] { run_command(menu, "Write", menu_index(menu, "Write")); },
                                   [](frm_patrol& w) { return w.scanner_detected(); }, write_all);
        ASSERT_TRUE(played) << "Scanner > Write showed no card window that found the card";
        tell_race(released);
    }
    // How long the run took from its release, and what it was told.
    void tell_race(qint64 released) {
        race_result(QByteArray::number((now_us() - released) / 1000) + '\n' +
                    prompts.messages().join('\n').toUtf8());
    }
};

// One program of the race below, run by it; on its own it has nothing to do.
TEST_F(CardSaveRaceTest, OneProgramOfTheRace) {
    if (race_role() < 0) GTEST_SKIP() << "a program of the card save race, run by the race";
    const QString root = qEnvironmentVariable("ZORM_RACE_CARD");
    volumes.roots = {root};
    // How much later than the Write All the save starts; before it when below 0.
    const int later = qEnvironmentVariableIntValue("ZORM_RACE_DELAY_MS");
    if (race_role() == 0)
        save_from_file_menu(root, std::max(later, 0));
    else
        write_all_onto_the_card(qEnvironmentVariable("ZORM_RACE_LIST"), std::max(-later, 0));
}

TEST_F(CardSaveRaceTest, AListSavedFromTheFileMenuWhileAnotherProgramWritesItsNameIsNeverLost) {
    constexpr int kRounds = 24;
    const QString list = tmp_path("pc/One.hpd");
    writers_list(list);
    int saved = 0, written = 0, lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const QString root = make_card();
        // Each round the save starts at another moment of the other's Write All: from well
        // before it to well into it.
        const int kLater[] = {-40, -20, 0, 2, 4, 6, 8, 10};
        const int delay_ms = kLater[round % 8];
        const std::array<QString, 2> ended =
            race_two_runs("CardSaveRaceTest.OneProgramOfTheRace",
                          {{"ZORM_RACE_CARD", root},
                           {"ZORM_RACE_LIST", list},
                           {"ZORM_RACE_DELAY_MS", QString::number(delay_ms)}},
                          60000);
        const QByteArray on_card = read_bytes(card_list(root));
        const bool saver_kept = on_card.contains(("\t" + kSaverName + "\t").toLatin1());
        const bool writer_kept = on_card.contains(("\t" + kWriterName + "\t").toLatin1());
        ASSERT_NE(saver_kept, writer_kept) << on_card.left(300).toStdString();
        (saver_kept ? saved : written) += 1;
        // The one whose list is not on the card was asked, or told it could not write.
        const QString& loser = ended[saver_kept ? 1 : 0];
        const QStringList told = loser.section('\n', 1).split('\n', Qt::SkipEmptyParts);
        if (told.isEmpty()) ++lost;
        EXPECT_FALSE(told.isEmpty()) << (saver_kept ? "the Write All" : "the File menu's save")
                                     << " replaced the other's list unasked";
        // And what it is asked is true of it: the card window's Write All, that another
        // program wrote the list of its name; the File menu's save, that its file changed.
        const QString question =
            saver_kept ? QStringLiteral(
                             "Another program wrote a list named \"One\" on this "
                             "card since it was read here. Replace it?")
                       : "The file \"" + card_list(root) +
                             "\" was changed on disk since it was opened or saved here.\r"
                             "Overwrite it?";
        if (!told.isEmpty()) {
            EXPECT_EQ(told.first(), question);
        }
        std::cout << "[ round    ] " << round << ": " << (saver_kept ? "save" : "write all")
                  << " kept; save " << ended[0].section('\n', 0, 0).toStdString()
                  << " ms, write all " << ended[1].section('\n', 0, 0).toStdString()
                  << " ms; loser told " << told.join(" | ").left(160).toStdString() << "\n";
    }
    std::cout << "[ race     ] " << kRounds << " rounds: the File menu's save kept in " << saved
              << ", the Write All in " << written << "; " << lost << " edits replaced unasked\n";
}

}  // namespace
