/*
 * Drives the full database editor through its own click handlers, on files written below the
 * test's temporary folder. The database comes from the Sentinel folder or from a detected card.
 * Its state list fills Combo1, a chosen state file fills Combo2 with systems, and the channels
 * shown in ListView3 are changed by Command3_Click and written back to the state file. The window
 * reads its saved choices, and with the Sentinel choice the state list too, while it is built, so
 * tests write those before open(). Other tests call the scanner detection and the file readers
 * directly. Messages are read from prompts.
 */
#include "bulk_ui/frm_dbase_superedit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include "bulk/database_edit.h"
#include "bulk/database_scanner.h"
#include "bulk/state_file.h"
#include "bulk_fixture.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles_ui/program_session.h"
#include "support/test_sessions.h"
#include "vocabulary/value_tables.h"

namespace {

// One system with two departments of one channel each. The C-Freq lines have 18 tab-separated
// fields, and the tests below cut and replace at the frequency 155340000, which occurs once, so a
// change to this text has to keep that true.
const QByteArray kState =
    "TargetModel\tBCDx36HP\r\n"
    "Conventional\t\t\tCounty\r\n"
    "C-Group\t\t\tFire\r\n"
    "C-Freq\t\t\tMain\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\r\n"
    "C-Group\t\t\tEMS\r\n"
    "C-Freq\t\t\tMed\tOff\t155340000\tFM\t\t4\tOff\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\r\n";

// The third line of the card's identity file. Serial and firmware are its third and fourth fields,
// and their quotes are dropped in the status text.
const QByteArray kInfo = "BCD536HP\t\"X\"\t\"12345\"\t\"2.1\"\r\n";

// Gives the texts in order, so one comparison covers the entries, their order and the prompt entry
// at the top.
QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

class DatabaseWindowTest : public BulkTest {
  protected:
    void SetUp() override {
        BulkTest::SetUp();
        build_value_tables();
    }
    // Call it after the settings and files of a test are in place, since the constructor already
    // reads them and may show a message. The clock is a member of the fixture, so it outlives the
    // window, which the test body holds.
    std::unique_ptr<frm_dbase_superedit> open() {
        auto w = std::make_unique<frm_dbase_superedit>(sessions->list.settings, sessions->card,
                                                       sessions->shell, sessions->settings);
        w->set_pause_clock(&clock);
        return w;
    }
    TickClock clock;
};

TEST_F(DatabaseWindowTest, SavedChoicesComeBack) {
    save_setting("cmb4", "Red", "bulkedit");
    // Not an entry of that box, so the saved text is passed over and the box shows "1".
    save_setting("cmb1", "forty", "bulkedit");
    save_setting("chk4", "1", "bulkedit");
    auto w = open();
    EXPECT_EQ(w->cmb_s[4]->currentText(), "Red");
    EXPECT_EQ(w->cmb_s[1]->currentText(), "1");
    EXPECT_TRUE(w->check1[4]->isChecked());
    EXPECT_FALSE(w->check1[1]->isChecked());
    // With no database choice saved, the window starts on the card option, and its timer runs.
    // With the Sentinel choice, tested next, the timer stays off.
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_TRUE(w->Timer1->isActive());
    w->check1[2]->setChecked(true);
    w->close();
    // The fallback given to get_setting differs from the expected value, so a choice that close()
    // failed to save cannot pass.
    EXPECT_EQ(get_setting("chk2", "0x", "bulkedit"), "1");
    EXPECT_EQ(get_setting("cmb4", "x", "bulkedit"), "Red");
    EXPECT_EQ(get_setting("dbase", "x", "bulkedit"), "False");
}

TEST_F(DatabaseWindowTest, SentinelChoiceWithoutADatabase) {
    // Chooses the installed database, which is not there yet. The constructor reports that at
    // once, before a click.
    save_setting("dbase", "True", "bulkedit");
    auto w = open();
    EXPECT_EQ(prompts.messages(),
              QStringList{"US Database not found, please install Sentinel software first"});
    EXPECT_EQ(items(w->Combo1), QStringList{" << Select File  >> "});
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_TRUE(w->Command6->isHidden());
    EXPECT_FALSE(w->Timer1->isActive());

    // The state number is padded to six digits for the file name: 48 gives s_000048.hpd and 9
    // gives s_000009.hpd. The line without a number is left out of the list.
    write_bytes(tmp_path("sentinel/HPDB.cfg"),
                "StateInfo\tStateId=48\t\tTexas\r\nStateInfo\tStateId=\t\tNone\r\n"
                "StateInfo\tStateId=9\t\tDelaware\r\n");
    write_bytes(tmp_path("sentinel/s_000048.hpd"), kState);
    w->Option1_Click(1);
    EXPECT_EQ(items(w->Combo1), (QStringList{" << Select File  >> ", "Texas : s_000048.hpd",
                                             "Delaware : s_000009.hpd"}));
    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    EXPECT_EQ(w->state_file_path, tmp_path("sentinel") + "/s_000048.hpd");
    EXPECT_EQ(items(w->Combo2), (QStringList{"  << Select System  >>  ", "Conventional: County"}));
    // Lists the channels of the whole state without a system being chosen: one from each
    // department, so two.
    w->Command8_Click(0);
    EXPECT_EQ(w->ListView3->topLevelItemCount(), 2);

    // A state file that is not there: the system list alone, and the file named as the
    // importer names it.
    prompts.clear();
    // The state list names Delaware, but no file was written for it. The two channels of Texas
    // must leave the list as well, so that nothing of the old state stays on show.
    w->Combo1->setCurrentIndex(2);
    w->Combo1_Click();
    EXPECT_EQ(items(w->Combo2), QStringList{"  << Select System  >>  "});
    EXPECT_EQ(w->ListView3->topLevelItemCount(), 0);
    EXPECT_EQ(prompts.messages(),
              QStringList{"State file not found: " + tmp_path("sentinel") + "/s_000009.hpd"});
}

// The window lists a state's systems by name, a quote at one end of a name kept.
TEST_F(DatabaseWindowTest, SystemNamesKeepAQuoteAtOneEnd) {
    save_setting("dbase", "True", "bulkedit");
    write_bytes(tmp_path("sentinel/HPDB.cfg"), "StateInfo\tStateId=48\t\tTexas\r\n");
    write_bytes(tmp_path("sentinel/s_000048.hpd"),
                "TargetModel\tBCDx36HP\r\n"
                "Conventional\t\t\tSay \"Hi\"\r\n"
                "Conventional\t\t\t\"Quoted\" Net\r\n");
    auto w = open();
    // Choosing the option reads the state list again, which puts Texas at index 1, below the
    // prompt entry.
    w->Option1_Click(1);
    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    EXPECT_EQ(items(w->Combo2), (QStringList{"  << Select System  >>  ", "Conventional: Say \"Hi\"",
                                             "Conventional: \"Quoted\" Net"}));
}

// A database file of a gigabyte (sparse: it costs the disk nothing) where a state's file, the
// state list or the scanner's identity belongs: each reader refuses it before reading, the
// window says so naming the file, and the file stays as it was.
TEST_F(DatabaseWindowTest, HugeDatabaseFilesAreRefusedAndTold) {
    constexpr qint64 kHuge = qint64(1) << 30;
    // Resizing adds length without writing data, and it keeps what the file already holds. The
    // state file therefore still begins with valid records, and a reader that skipped the size
    // check would find a system in it.
    const auto make_huge = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(kHuge));
    };
    // Stops before the size limit in the message, so the test does not depend on its value.
    const auto refusal = [](const QString& path) {
        return QDir::toNativeSeparators(path) + " was not read: it holds more than ";
    };
    save_setting("dbase", "True", "bulkedit");
    write_bytes(tmp_path("sentinel/HPDB.cfg"), "StateInfo\tStateId=48\t\tTexas\r\n");
    const QString state = tmp_path("sentinel/s_000048.hpd");
    write_bytes(state, kState);
    // HPDB.cfg is still small here, so the window opens with Texas in its list, and the refusal
    // comes when the state is chosen.
    make_huge(state);
    auto w = open();
    // Refused, the state leaves the window as it was: no state shown, none chosen.
    const QStringList systems_before = items(w->Combo2);
    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(refusal(state)))
        << prompts.messages()[0].toStdString();
    EXPECT_EQ(items(w->Combo2), systems_before);
    // The choice goes back to the prompt entry, so the window does not name a state it has not
    // read.
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    EXPECT_TRUE(w->state_file_path.isEmpty());
    EXPECT_EQ(QFileInfo(state).size(), kHuge);
    StateFile file;
    // The reader used by itself gives the same reason through refused() and shows no prompt.
    EXPECT_FALSE(file.open_file(state));
    EXPECT_TRUE(file.refused().startsWith(refusal(state)));

    // The state list of the card's database, and the card's identity.
    const QString root = card_root("card", kInfo);
    const QString config = root + "/BCDx36HP/HPDB/hpdb.cfg";
    make_huge(config);
    QString refused;
    const auto states = read_database_states(root + "/BCDx36HP/HPDB", &refused);
    // A refused state list comes back as an empty list, not as nullopt. The reason is in the
    // second argument.
    ASSERT_TRUE(states.has_value());
    EXPECT_TRUE(states->empty());
    EXPECT_TRUE(refused.startsWith(refusal(config))) << refused.toStdString();
    // The window's own reading of the installed database's state list.
    make_huge(tmp_path("sentinel/HPDB.cfg"));
    prompts.clear();
    w->Option1_Click(1);
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages()[0].startsWith(refusal(tmp_path("sentinel/HPDB.cfg"))));
    const QString info = root + "/BCDx36HP/scanner.inf";
    make_huge(info);
    const DbScannerDetection d =
        detect_database_scanner({root}, {root}, list_settings().data_folder, settings_store());
    // The card still counts as found when its identity file is refused: the refusal opens the
    // status text, and the file format at its end stays empty.
    EXPECT_TRUE(d.found);
    EXPECT_TRUE(d.status_text.startsWith(refusal(info))) << d.status_text.toStdString();
    EXPECT_TRUE(d.status_text.endsWith(" FileFormat:"));
}

// A copy cut inside the last channel: the channel is not listed, and the window says why.
TEST_F(DatabaseWindowTest, ACutLastRecordIsNotListedAndNamed) {
    save_setting("dbase", "True", "bulkedit");
    write_bytes(tmp_path("sentinel/HPDB.cfg"), "StateInfo\tStateId=48\t\tTexas\r\n");
    const QByteArray cut = kState.left(kState.lastIndexOf("1553"));
    write_bytes(tmp_path("sentinel/s_000048.hpd"), cut);
    auto w = open();
    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    EXPECT_EQ(prompts.messages(),
              QStringList{"The state file ends in a cut record, which is left out: line 6, C-Freq "
                          "record of 6 fields, 18 expected."});
    w->Command8_Click(0);
    // The whole channel of the first department is still listed. Only the cut one is left out.
    ASSERT_EQ(w->ListView3->topLevelItemCount(), 1);
    EXPECT_EQ(w->ListView3->topLevelItem(0)->text(2), "Main");
}

TEST_F(DatabaseWindowTest, DetectionFindsTheFirstCardAndAppliesToItsStateFile) {
    const QString first =
        card_root("first", kInfo, "StateInfo\tStateId=48\t\tTexas\r\n", "HPDB.CFG");
    const QString second = card_root("second", kInfo);
    // The order matters: a folder without a card, then two cards that would both do. The first of
    // the two has to win.
    locator.roots = {tmp_path("empty"), first, second};
    QDir().mkpath(tmp_path("empty"));
    write_bytes(first + "/BCDx36HP/HPDB/s_000048.hpd", kState);
    // Left from an earlier run. The exact comparison below shows that detection replaces this log
    // and does not add to it.
    write_bytes(list_settings().data_folder + "/drivetest.txt", "old run\r\n");

    auto w = open();
    w->Command6_Click();
    EXPECT_EQ(w->Label3->text(), "BCDx36HP detected at drive " + first +
                                     " DBase= Firmware=2.1 Serial=12345 FileFormat:2");
    // Detection pauses for at least half a second, counted on the test's clock, which moves only
    // when events are said to run. The test itself does not wait.
    EXPECT_GE(clock.ms, 500);
    EXPECT_EQ(get_setting("firmware", "x", "general"), "2.1");
    EXPECT_EQ(get_setting("serienum", "x", "general"), "12345");
    // The whole identity line is stored with its tabs turned into commas and its quotes kept,
    // while serial and firmware above are stored without quotes.
    EXPECT_EQ(get_setting("hpinfo", "x", "general"), "BCD536HP,\"X\",\"12345\",\"2.1\"");
    const QString root0 = tmp_path("empty");
    // The log names the three roots first and then has a line for each root tried. It ends with
    // the first card: the second has no such line because the search had stopped.
    EXPECT_EQ(read_bytes(list_settings().data_folder + "/drivetest.txt"),
              (root0 + "\r\n" + first + "\r\n" + second + "\r\n" + root0 + " / 76 / " + root0 +
               ":\\HomePatrol\r\n" + first + " / 0 / " + first + ":\\HomePatrol\r\n")
                  .toUtf8());
    EXPECT_EQ(items(w->Combo1), (QStringList{" << Select File  >> ", "Texas : s_000048.hpd"}));

    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    w->Combo2->setCurrentIndex(1);
    w->Combo2_Click();
    EXPECT_EQ(items(w->Combo4), (QStringList{" << All Departments >> ", "Fire", "EMS"}));
    EXPECT_EQ(w->ListView3->topLevelItemCount(), 2);
    // Changing the index is enough to filter the list. Unlike with Combo1 and Combo2, no handler
    // is called here. Index 2 is EMS, after the entry for all departments.
    w->Combo4->setCurrentIndex(2);
    ASSERT_EQ(w->ListView3->topLevelItemCount(), 1);
    EXPECT_EQ(w->ListView3->topLevelItem(0)->text(2), "Med");
    w->Command2_Click(0);
    // Box 4 and combo 4 belong together: ticking the one and setting the other makes
    // Command3_Click write Red into one field of the listed channel.
    w->check1[4]->setChecked(true);
    w->cmb_s[4]->setCurrentIndex(w->cmb_s[4]->findText("Red"));
    w->Command3_Click();
    const QString path = first + "/BCDx36HP/HPDB/s_000048.hpd";
    // The expected file is the original with one field of Med replaced. The search text starts at
    // the frequency because Main ends in the same values. Comparing all bytes shows that Main,
    // which the filter hid, was not touched.
    QByteArray want = kState;
    want.replace("155340000\tFM\t\t4\tOff\t2\t0\tOff\tAuto\tOff",
                 "155340000\tFM\t\t4\tOff\t2\t0\tOff\tAuto\tRed");
    EXPECT_EQ(read_bytes(path), want);

    // A full disk: the message, and the file as it was.
    w->cmb_s[4]->setCurrentIndex(w->cmb_s[4]->findText("Blue"));
    {
        // Half the file's size makes the write fail part of the way through. The braces end the
        // limit before the next detection writes its logs.
        FileSizeLimit limit(want.size() / 2);
        w->Command3_Click();
    }
    EXPECT_EQ(read_bytes(path), want);
    // The only message so far, so the earlier Apply, which succeeded, showed none.
    EXPECT_EQ(prompts.messages(), QStringList{"The database file could not be written: " + path});

    // Each detection adds to the version log.
    w->Command6_Click();
    const QByteArray version = read_bytes(list_settings().data_folder + "/version.txt");
    EXPECT_EQ(version.count("hpfversie: 2\r\n"), 2);
    // The version log keeps the identity line as read, tabs included, followed by the format
    // number and the status text. Unlike drivetest.txt, it grows with each detection.
    EXPECT_TRUE(
        version.startsWith("BCD536HP\t\"X\"\t\"12345\"\t\"2.1\"\r\nhpfversie: 2\r\n"
                           "BCDx36HP detected at drive "));
    // The state list is filled anew by the second detection: the prompt entry and Texas, not a
    // second copy of them.
    EXPECT_EQ(items(w->Combo1).size(), 2);
}

// A database update rewrites the open state file: Apply asks before the editor's copy, which
// lacks the update, goes over it, and No keeps the update. Once written here, the file is the
// editor's again and the next Apply asks nothing.
TEST_F(DatabaseWindowTest, AStateFileChangedSinceItWasReadIsOverwrittenOnlyOnYes) {
    save_setting("dbase", "True", "bulkedit");
    write_bytes(tmp_path("sentinel/HPDB.cfg"), "StateInfo\tStateId=48\t\tTexas\r\n");
    const QString path = tmp_path("sentinel/s_000048.hpd");
    // The added channel, New, exists only in the updated file, so its presence later tells whose
    // version is on the disk.
    const QByteArray update =
        kState +
        "C-Freq\t\t\tNew\tOff\t155100000\tFM\t\t4\tOff\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\r\n";
    const QString question =
        "The file \"" + path +
        "\" was changed on disk since it was opened or saved here.\rOverwrite it?";
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "yes" : "no");
        // Each pass starts from the original file and a new window, so the Yes pass does not
        // inherit the update that No kept.
        write_bytes(path, kState);
        auto w = open();
        w->Combo1->setCurrentIndex(1);
        w->Combo1_Click();
        w->Command8_Click(0);
        w->Command2_Click(0);
        w->check1[4]->setChecked(true);
        w->cmb_s[4]->setCurrentIndex(w->cmb_s[4]->findText("Red"));
        // Written after the window has read the state and before Apply, which is the case that
        // must raise the question.
        write_bytes(path, update);
        prompts.clear();
        prompts.answer(answer);
        w->Command3_Click();
        EXPECT_EQ(prompts.messages(), QStringList{question});
        EXPECT_EQ(prompts.shown.back().title, "Warning");
        if (answer == MsgAnswer::No) {
            // Byte for byte the update: after No, nothing of the editor's change reaches the file.
            EXPECT_EQ(read_bytes(path), update);
            continue;
        }
        // After Yes the file is the editor's copy: Red is in it, and the channel of the update is
        // gone.
        EXPECT_TRUE(read_bytes(path).contains("\tRed\t"));
        EXPECT_FALSE(read_bytes(path).contains("\tNew\t"));
        // Cleared so that the check after the second Apply sees only new messages. No further
        // answer is given, as no question is expected.
        prompts.clear();
        w->cmb_s[4]->setCurrentIndex(w->cmb_s[4]->findText("Blue"));
        w->Command3_Click();
        EXPECT_TRUE(prompts.messages().isEmpty());
        EXPECT_TRUE(read_bytes(path).contains("\tBlue\t"));
    }
}

TEST_F(DatabaseWindowTest, CardFoldersAndFilesInAnyLetterCase) {
    const QString root = tmp_path("lower");
    write_bytes(root + "/bcdx36hp/Scanner.INF", "line one\r\nline two\r\n" + kInfo);
    write_bytes(root + "/bcdx36hp/hpdb/HPDB.CFG", "StateInfo\tStateId=48\t\tTexas\r\n");
    // The list shows the name built from the state number, s_000048.hpd, while state_file_path
    // must hold the name as it stands on the disk, or the file would not open where letter case
    // counts.
    write_bytes(root + "/bcdx36hp/hpdb/S_000048.HPD", kState);
    locator.roots = {root};
    auto w = open();
    w->Command6_Click();
    EXPECT_EQ(w->Label3->text(), "BCDx36HP detected at drive " + root +
                                     " DBase= Firmware=2.1 Serial=12345 FileFormat:2");
    EXPECT_EQ(items(w->Combo1), (QStringList{" << Select File  >> ", "Texas : s_000048.hpd"}));
    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    EXPECT_EQ(w->state_file_path, root + "/bcdx36hp/hpdb/S_000048.HPD");
    EXPECT_EQ(items(w->Combo2), (QStringList{"  << Select System  >>  ", "Conventional: County"}));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(DatabaseWindowTest, DetectionCasesOfTheIdentityFile) {
    struct Case {
        QByteArray third;
        QString status_tail;
        bool settings;
    };
    // A known model without quotes gives firmware and serial, and for 1.9 the format stays empty.
    // An unknown model, or no third line at all, gives neither and leaves the saved settings
    // alone.
    const Case cases[] = {
        {"BCD436HP\tx\t777\t1.9\r\n", " Firmware=1.9 Serial=777 FileFormat:", true},
        {"SOMETHING\tx\t777\t2.0\r\n", " Firmware= Serial= FileFormat:", false},
        {"", " Firmware= Serial= FileFormat:", false},
    };
    for (const Case& c : cases) {
        const QString root = card_root("card", c.third);
        locator.roots = {root};
        // A marker value: if it is still there afterwards, detection did not write the settings.
        save_setting("firmware", "none", "general");
        const DbScannerDetection d =
            detect_database_scanner({root}, {root}, list_settings().data_folder, settings_store());
        // True in all three cases: the card is found even when its identity line is of no use.
        EXPECT_TRUE(d.found);
        EXPECT_EQ(d.status_text, "BCDx36HP detected at drive " + root + " DBase=" + c.status_tail);
        EXPECT_EQ(get_setting("firmware", "x", "general") != "none", c.settings);
    }
    const DbScannerDetection none = detect_database_scanner(
        {}, {tmp_path("nothing")}, list_settings().data_folder, settings_store());
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.status_text, kDbScannerNotFound);
    auto w = open();
    // With no roots at all, detection in the window ends in the same text, and Combo1 is left
    // without even its prompt entry.
    locator.roots = {};
    w->Command6_Click();
    EXPECT_EQ(w->Label3->text(), kDbScannerNotFound);
    EXPECT_EQ(w->Combo1->count(), 0);
}

TEST_F(DatabaseWindowTest, TheListShowsRowNumbersAndFrequenciesWhole) {
    auto w = open();
    // Shown before measuring, so that the column widths and size hints are those of a list laid
    // out on the screen.
    w->show();
    expect_numbers_and_frequencies_whole(w->ListView3);
}
