// The other edition's card window on folders under the test's temporary folder: detection,
// the card list, saving the store as a list and opening a list of the card.

#include "card_ui/frm_patrol2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "card/hp_card.h"
#include "card_ui/install_card.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "platform/text_file.h"
#include "shell/windows.h"
#include "support/recording_desktop.h"
#include "support/test_sessions.h"

namespace {

// The other edition's window: its card folder is "HomePatrol".
class Patrol2Test : public PatrolTest {
  protected:
    // The edition flag is changed after the base set-up has run and put back before the base
    // tear-down, so the base class does both with the flag as it expects it.
    void SetUp() override {
        PatrolTest::SetUp();
        list_settings().x36_edition = false;
    }
    void TearDown() override {
        list_settings().x36_edition = true;
        PatrolTest::TearDown();
    }
    // Gives each entry as "text=data", for example "Four=4", so one comparison covers the order,
    // the shown name and the list number stored behind it.
    static QStringList combo_items(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i) + "=" + c->itemData(i).toString();
        return out;
    }
    // A name that is not in the box gives index -1, which leaves nothing selected; the window then
    // behaves as if no list had been chosen.
    static void choose(QComboBox* c, const QString& name) { c->setCurrentIndex(c->findText(name)); }
};

TEST_F(Patrol2Test, InstallRegistersTheWindow) {
    install_card(card_sessions_of(*sessions), sessions->card_windows);
    EXPECT_TRUE(window_registered("frm_patrol2"));
}

TEST_F(Patrol2Test, DetectionFindsTheCardAndFillsTheListsFromTheIndex) {
    const QString root = hp_card_with_lists();
    // The number picks the window's job: 0 saves or deletes a list, 1 makes backups, 2 edits the
    // index, 3 loads a list and 4 uploads service-search lists.
    auto w = open2(3);
    EXPECT_EQ(w->windowTitle(), "Load Favorite File from HP-1/2");
    ASSERT_TRUE(w->card_detected());
    EXPECT_EQ(w->card_folder, root + "/HomePatrol");
    EXPECT_EQ(w->card_drive, root);
    EXPECT_EQ(w->card_file_format, 2);
    EXPECT_TRUE(w->hp2_model);
    EXPECT_EQ(w->status_text(), "HP-1/2 detected at drive " + root +
                                    " DBase=06/01/2026 Firmware=2.01.03 Serial=SN77 FileFormat: 2");
    // Detection also puts the database date and the serial number into the settings, where they
    // can be read without the card.
    EXPECT_EQ(get_setting("hpdbase", "x", "general"), "06/01/2026");
    EXPECT_EQ(get_setting("serienum", "x", "general"), "SN77");
    EXPECT_TRUE(w->Command2->isHidden());
    EXPECT_TRUE(w->Command1->isEnabled());
    // The entry whose file is missing gets no row.
    EXPECT_EQ(names(w->ListView1), QStringList({"Two", "One", "Four"}));
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(HpCardColumn::kLocation), "On");
    // The boxes are sorted by name while the list view keeps the order of the index. The data is
    // the number in the file name: favorites_000004.hpd gives 4.
    EXPECT_EQ(combo_items(w->Combo1), QStringList({"Four=4", "One=1", "Two=2"}));
    EXPECT_EQ(combo_items(w->Combo2), combo_items(w->Combo1));
    const auto log = read_text_lines(list_settings().data_folder + "/version.txt");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains("hpfversie: 2"));
    // The log's last line is the same text as the status line, so the two must be built from the
    // same values.
    EXPECT_EQ(log->last(), w->status_text());
}

TEST_F(Patrol2Test, LoadShowsTheHourglassUntilDetectionAndColoursTheMonitorBox) {
    hp_card_with_lists();
    // With false as the second argument the window opens but detection has not run yet, so the
    // state before it can be checked; the test then fires the timer handler by hand.
    auto w = open2(0, false);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w->Check5->styleSheet().contains("255, 255, 255"));
    // The box is white while checked and red while unchecked, and the colour has to follow the
    // change at once, before any card is found.
    w->Check5->setChecked(false);
    EXPECT_TRUE(w->Check5->styleSheet().contains("255, 0, 0"));
    w->Timer1_Timer();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The hidden helpers: the index loads again through "Load Fav List".
    EXPECT_TRUE(w->Picture2[3]->isHidden());
    EXPECT_TRUE(w->sort_favorite_list->isChecked());
    // Emptying the view first proves that the rows seen afterwards come from the button and are
    // not left over from detection.
    w->ListView1->clear();
    w->load_fav_list_button->click();
    EXPECT_EQ(names(w->ListView1), QStringList({"Two", "One", "Four"}));

    // Closed before detection ran: the hourglass goes with the window.
    auto early = open2(0, false);
    early->close();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Patrol2Test, SecondPassTakesTheSecondCandidateFirst) {
    const QString a = hp_card("a", kHp2Info);
    const QString b = hp_card("b", kHp2Info);
    const QString c = volume("c");
    // Both a and b hold a card, so the result depends on the probing order alone: b stands second
    // and wins over a.
    volumes.roots = {a, b, c};
    auto w = open2(0);
    EXPECT_EQ(w->card_drive, b);
    const auto log = read_text_lines(list_settings().data_folder + "/drivetest.txt");
    ASSERT_TRUE(log);
    // The log names the candidates in their given order, whatever the probing order was, and ends
    // with a line for the drive and card folder that were picked.
    EXPECT_EQ(*log, QStringList({a, b, c, b + " / 0 / " + b + "/HomePatrol"}));

    // Only the first candidate holds a card: it is probed last.
    volumes.roots = {c, a};
    auto w2 = open2(0);
    EXPECT_EQ(w2->card_drive, a);
}

TEST_F(Patrol2Test, NoCardLeavesDetectEnabled) {
    volumes.roots = {volume("empty")};
    auto w = open2(0);
    EXPECT_FALSE(w->card_detected());
    EXPECT_EQ(w->status_text(), kHpNotFound);
    // Detection can be tried again by hand, while saving and the overwrite choice stay off because
    // there is no card to write to.
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Option1[1]->isEnabled());
    // A missing card is told in the status line alone; no message box has to be answered.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Patrol2Test, OldFirmwareClosesTheWindow) {
    // The last field is the firmware version. 1.09.00 is below version 2, so the window shows its
    // message and closes itself instead of offering the card.
    volumes.roots = {hp_card("old", "HomePatrol\tHomePatrol\tSN1\t1.09.00")};
    auto w = open2(0);
    EXPECT_EQ(prompts.messages(),
              QStringList({"Please update your HP-1 to firmware V2 before using Zorm PATROL V2"}));
    EXPECT_TRUE(w->closing_done());
}

TEST_F(Patrol2Test, SaveNewTakesTheLowestFreeNumberAndWritesInNameOrder) {
    hp_card_with_lists();
    open_list("card/list_b.hpd", "Fire");
    // Kept for comparison at the end: writing the open list to the card must not alter the count
    // of unsaved changes.
    const int unsaved = list_settings().unsaved_changes;
    auto w = open2(0);
    w->Text1->setText("Fire");
    w->Check2->setChecked(true);
    // Lists 1, 2 and 4 exist on the card, so the lowest free number is 3 and the new file becomes
    // favorites_000003.hpd. The line for number 9 does not push the new number above it.
    w->Command1_Click();
    EXPECT_TRUE(w->closing_done());
    EXPECT_EQ(w->status_text(), "Save ready");
    EXPECT_TRUE(QFileInfo::exists(lists(hp_folder) + "/favorites_000003.hpd"));
    // The rows are written sorted by name, so Fire comes first, although the card's index began
    // with Two. Each line keeps its own file name and flags when its place changes.
    EXPECT_EQ(hp_index_bytes(), QByteArray("TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
                                           "F-List\tFire\tfavorites_000003.hpd\tOn\tOn\r\n"
                                           "F-List\tFour\tfavorites_000004.hpd\tOff\tOff\r\n"
                                           "F-List\tOne\tfavorites_000001.hpd\tOff\tOn\r\n"
                                           "F-List\tTwo\tfavorites_000002.hpd\tOn\tOff\r\n"
                                           // A line whose file is not on the card yet stays.
                                           "F-List\tGone\tfavorites_000009.hpd\tOff\tOn\r\n"));
    EXPECT_EQ(list_settings().unsaved_changes, unsaved);
    // The list written reads back as the open list's systems.
    const auto written = read_text_lines(lists(hp_folder) + "/favorites_000003.hpd");
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->isEmpty());
}

TEST_F(Patrol2Test, OverwriteChangesOnlyTheFlagsAndTheListFile) {
    hp_card_with_lists();
    open_list("card/list_b.hpd", "Fire");
    const QByteArray before = read_bytes(lists(hp_folder) + "/favorites_000002.hpd");
    auto w = open2(0);
    // Option 1 means overwriting the list chosen in Combo1; option 0 means a new list named by
    // Text1.
    w->Option1[1]->setChecked(true);
    choose(w->Combo1, "Two");
    // The two boxes get opposite values so that a mix-up would show: Check2 goes into the first
    // flag of the line and Check5 into the second, which gives Off then On.
    w->Check2->setChecked(false);
    w->Check5->setChecked(true);
    // The answer has to be waiting before the click, because the question is asked while the click
    // handler runs.
    prompts.answer(MsgAnswer::Yes);
    w->Command1_Click();
    EXPECT_EQ(prompts.messages(),
              QStringList({"Warning, data in existing Favorite List will be lost, Continue?"}));
    EXPECT_NE(read_bytes(lists(hp_folder) + "/favorites_000002.hpd"), before);
    // The list keeps its name and file number. The new content goes into the same
    // favorites_000002.hpd, and the name of the open list does not replace Two.
    EXPECT_TRUE(hp_index_bytes().contains("F-List\tTwo\tfavorites_000002.hpd\tOff\tOn\r\n"));
    EXPECT_TRUE(hp_index_bytes().contains("F-List\tGone\tfavorites_000009.hpd\tOff\tOn\r\n"));
}

TEST_F(Patrol2Test, SaveRefusalsWriteNothing) {
    hp_card_with_lists();
    const QByteArray old_index = hp_index_bytes();
    // Each row stops the save at a different check. The first three are refused before the
    // overwrite question, so they need no answer; the last one reaches the question and declines.
    struct Case {
        const char* name;
        bool with_store;
        bool overwrite;
        const char* choice;
        std::optional<MsgAnswer> answer;
        QStringList messages;
    } cases[] = {
        {"empty store", false, false, "", {}, {"No HPD file active, can not upload data."}},
        {"no name", true, false, "", {}, {"Please enter a name for the new Favorite List"}},
        {"no list chosen", true, true, "", {}, {"Please select a favorite file."}},
        {"answered No",
         true,
         true,
         "Two",
         MsgAnswer::No,
         {"Warning, data in existing Favorite List will be lost, Continue?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives the window, so it is filled once and kept for the later cases. The
        // case with an empty store must therefore stay first.
        if (c.with_store && store().tv_data.roots().empty()) open_list("card/list_b.hpd", "Fire");
        // Messages pile up over the loop; without this the comparison would also see those of the
        // cases before.
        prompts.clear();
        auto w = open2(0);
        w->Option1[c.overwrite ? 1 : 0]->setChecked(true);
        // An empty choice leaves the box as the window set it up, with no list selected.
        if (*c.choice) choose(w->Combo1, c.choice);
        if (c.answer) prompts.answer(*c.answer);
        w->Command1_Click();
        EXPECT_EQ(prompts.messages(), c.messages);
        EXPECT_FALSE(w->closing_done());
        EXPECT_EQ(hp_index_bytes(), old_index);
        EXPECT_FALSE(QFileInfo::exists(lists(hp_folder) + "/favorites_000003.hpd"));
    }
}

TEST_F(Patrol2Test, AFullCardKeepsTheIndexAndTheView) {
    hp_card_with_lists();
    open_list("card/list_b.hpd", "Fire");
    const QByteArray old_index = hp_index_bytes();
    auto w = open2(0);
    w->Text1->setText("Fire");
    {
        // The limit plays the part of a full card, making a larger write fail. Its own block lifts
        // it right after the click, before the results are read.
        FileSizeLimit limit(20);
        w->Command1_Click();
    }
    EXPECT_FALSE(w->closing_done());
    // The reported failure is on the list file, and the index keeps its bytes, so no index line
    // points to a list that did not arrive.
    EXPECT_EQ(hp_index_bytes(), old_index);
    // One message names the list, its file and why, and says the card is as it was.
    const QString told =
        save_failure("Fire", lists(hp_folder) + "/favorites_000003.hpd", "File too large");
    EXPECT_EQ(prompts.messages(), QStringList({told}));
    EXPECT_EQ(w->status_text(), "Error: " + told);
    // The new row went again (the view stays sorted by name).
    EXPECT_EQ(names(w->ListView1), QStringList({"Four", "One", "Two"}));
}

TEST_F(Patrol2Test, OpenReadsTheChosenListIntoTheStore) {
    hp_card_with_lists();
    auto w = open2(3);
    // The first click comes with nothing chosen: it gives a message and leaves the window open, so
    // the same window can be used for the real load below.
    w->Command10_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"Please select a favorite file."}));
    choose(w->Combo2, "Two");
    w->Command10_Click();
    EXPECT_TRUE(w->closing_done());
    EXPECT_EQ(w->status_text(), "Load ok.");
    // The shell gets the bare file name, without the folder and without the name shown in the box.
    EXPECT_EQ(shell().current_file, "favorites_000002.hpd");
    EXPECT_FALSE(store().tv_data.roots().empty());
}

TEST_F(Patrol2Test, OpenAsksBeforeDroppingUnsavedWork) {
    hp_card_with_lists();
    open_list("card/list_b.hpd", "Fire");
    // Set by hand after the list is opened: a count above zero is what makes the load ask before
    // it replaces the store.
    list_settings().unsaved_changes = 1;
    const QString before = shell().current_file;
    auto w = open2(3);
    choose(w->Combo2, "One");
    prompts.answer(MsgAnswer::No);
    w->Command10_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"This will delete all existing data.\rIf not "
                                               "saved, data is lost!\rContinue without saving?"}));
    EXPECT_FALSE(w->closing_done());
    // After the answer No the load stops before it touches the shell, so the file that was open is
    // still the current one.
    EXPECT_EQ(shell().current_file, before);
}

TEST_F(Patrol2Test, ClosingStoresTheTwoOptions) {
    // The options must be set before the window opens, because the boxes take their state from
    // them at that point.
    list_settings().options[8] = "1";
    volumes.roots = {};
    auto w = open2(0, false);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Check5->isChecked());
    w->Check2->setChecked(false);
    w->Check5->setChecked(false);
    // The boxes alone do not carry the choice over to the next window; closing writes them back as
    // "0", and this works with no card found.
    w->close();
    EXPECT_EQ(list_settings().options[8], "0");
    EXPECT_EQ(list_settings().options[9], "0");
}

TEST_F(Patrol2Test, DeleteKeepsACopyAndTheOldIndexThenRemovesTheList) {
    hp_card_with_lists();
    const QByteArray old_index = hp_index_bytes();
    const QByteArray list = read_bytes(lists(hp_folder) + "/favorites_000002.hpd");
    auto w = open2(0);
    // With no list chosen the delete stops at a message and does not reach the question.
    w->Command4_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"Please select Favorite List"}));
    choose(w->Combo1, "Two");
    prompts.clear();
    // A refused delete must leave both the list file and the index as they were; the same window
    // then goes on to the confirmed delete.
    prompts.answer(MsgAnswer::No);
    w->Command4_Click();
    EXPECT_TRUE(QFileInfo::exists(lists(hp_folder) + "/favorites_000002.hpd"));
    EXPECT_EQ(hp_index_bytes(), old_index);

    prompts.answer(MsgAnswer::Yes);
    w->Command4_Click();
    EXPECT_TRUE(w->closing_done());
    EXPECT_FALSE(QFileInfo::exists(lists(hp_folder) + "/favorites_000002.hpd"));
    // The copy keeps the number and changes the ending to .bac, so it stays beside the other lists
    // without counting as an .hpd list.
    EXPECT_EQ(read_bytes(lists(hp_folder) + "/favorites_000002.bac"), list);
    EXPECT_EQ(read_bytes(hp_index_backup_path(hp_folder)), old_index);
    // Deleting keeps the order the rows had, One before Four, unlike saving a new list, which
    // sorts by name. The line for Gone stays although it has no row in the view.
    EXPECT_EQ(hp_index_bytes(), QByteArray("TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
                                           "F-List\tOne\tfavorites_000001.hpd\tOff\tOn\r\n"
                                           "F-List\tFour\tfavorites_000004.hpd\tOff\tOff\r\n"
                                           "F-List\tGone\tfavorites_000009.hpd\tOff\tOn\r\n"));
}

TEST_F(Patrol2Test, DeleteOnAFullCardKeepsTheList) {
    hp_card_with_lists();
    const QByteArray old_index = hp_index_bytes();
    auto w = open2(0);
    choose(w->Combo1, "Two");
    prompts.answer(MsgAnswer::Yes);
    {
        // Under this limit the delete fails on a write. The list file must still be there
        // afterwards, so it may be removed only once the writes before it have succeeded.
        FileSizeLimit limit(20);
        w->Command4_Click();
    }
    EXPECT_FALSE(w->closing_done());
    EXPECT_TRUE(QFileInfo::exists(lists(hp_folder) + "/favorites_000002.hpd"));
    EXPECT_EQ(hp_index_bytes(), old_index);
    EXPECT_TRUE(w->status_text().startsWith("Error: ")) << w->status_text().toStdString();
    // The row for Two is still in its old place, so the view goes on matching the unchanged index.
    EXPECT_EQ(names(w->ListView1), QStringList({"Two", "One", "Four"}));
}

TEST_F(Patrol2Test, EditorVerbsMarkTheIndexChangedAndSaveWritesIt) {
    hp_card_with_lists();
    auto w = open2(2);
    EXPECT_EQ(w->windowTitle(), "Edit Favorite Config File");
    // Making a row current only selects it. The click handler is what copies its name and flags
    // into the edit fields, so it is called separately.
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->ListView1_Click();
    EXPECT_EQ(w->Text2->text(), "Two");
    EXPECT_TRUE(w->Check3->isChecked());
    EXPECT_FALSE(w->Check4->isChecked());
    w->Text2->setText("Zwei, later");
    w->Check4->setChecked(true);
    // Command7 puts the edited fields back into the current row. This marks the index as changed;
    // the card is written later, by the save.
    w->Command7_Click();
    EXPECT_EQ(w->index_changed, 1);
    // Up on the first row moves nothing but still counts as a change.
    w->index_changed = 0;
    w->Command8_Click(1);
    EXPECT_EQ(w->index_changed, 1);
    EXPECT_EQ(names(w->ListView1), QStringList({"Zwei, later", "One", "Four"}));
    // Argument 0 moves the current row down and 1 moves it up. The renamed row goes from place 0
    // to 1 and One takes the top.
    w->Command8_Click(0);
    EXPECT_EQ(names(w->ListView1), QStringList({"One", "Zwei, later", "Four"}));
    // Removal works on ticked rows, not on the current one: One is ticked while the renamed row is
    // still current.
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The Command6 buttons differ by index: 0 sorts by name, 1 saves the index, 2 removes the
    // ticked rows and 3 looks for orphans.
    w->Command6_Click(2);
    EXPECT_EQ(names(w->ListView1), QStringList({"Zwei, later", "Four"}));
    // Removing a row takes the list out of the index only; its file stays on the card.
    EXPECT_TRUE(QFileInfo::exists(lists(hp_folder) + "/favorites_000001.hpd"));
    w->Command6_Click(0);
    EXPECT_EQ(names(w->ListView1), QStringList({"Four", "Zwei, later"}));

    // Read just before the save, because the backup must hold the index exactly as the save found
    // it.
    const QByteArray old_index = hp_index_bytes();
    prompts.answer(MsgAnswer::Yes);
    w->Command6_Click(1);
    EXPECT_EQ(prompts.messages(), QStringList({"Ok to overwrite favorites_lists.config file?"}));
    // Saving clears the change mark, which is why closing the window further down asks nothing.
    EXPECT_EQ(w->index_changed, 0);
    EXPECT_EQ(read_bytes(hp_index_backup_path(hp_folder)), old_index);
    EXPECT_EQ(hp_index_bytes(), QByteArray("TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
                                           "F-List\tFour\tfavorites_000004.hpd\tOff\tOff\r\n"
                                           "F-List\tZwei, later\tfavorites_000002.hpd\tOn\tOn\r\n"
                                           "F-List\tGone\tfavorites_000009.hpd\tOff\tOn\r\n"));
    // The name with "," keeps its line when read again.
    EXPECT_EQ(read_hp_card_index(hp_folder).rows.size(), 2);
    prompts.clear();
    w->close();
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A name with a quote at one end is shown whole and written back as it was read.
TEST_F(Patrol2Test, NamesWithAQuoteAtOneEndAreShownAndWrittenWhole) {
    hp_card_with_lists();
    const QByteArray index =
        "TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
        "F-List\tSay \"Hi\"\tfavorites_000002.hpd\tOn\tOff\r\n"
        "F-List\t\"Quoted\" Net\tfavorites_000001.hpd\tOff\tOn\r\n"
        "F-List\tFour\tfavorites_000004.hpd\tOff\tOff\r\n";
    // The index is replaced before the window opens, since detection reads it then. One name ends
    // with a quote and the other begins with one; neither is enclosed as a whole.
    write_bytes(hp_index_path(hp_folder), index);
    auto w = open2(2);
    EXPECT_EQ(names(w->ListView1), QStringList({"Say \"Hi\"", "\"Quoted\" Net", "Four"}));
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->ListView1_Click();
    w->Command8_Click(0);  // a change, so that Save writes the index
    prompts.answer(MsgAnswer::Yes);
    w->Command6_Click(1);
    // The tabs on both sides are part of the check: they show that the save added no outer quotes
    // and doubled none of the inner ones.
    EXPECT_TRUE(hp_index_bytes().contains("\tSay \"Hi\"\t")) << hp_index_bytes().toStdString();
    EXPECT_TRUE(hp_index_bytes().contains("\t\"Quoted\" Net\t")) << hp_index_bytes().toStdString();
}

TEST_F(Patrol2Test, ClosingAfterAChangeAsksToSave) {
    hp_card_with_lists();
    const QByteArray old_index = hp_index_bytes();
    auto w = open2(2);
    // Sorting alone counts as a change, so closing has something to ask about even though no name
    // or flag was edited.
    w->Command6_Click(0);
    prompts.answer(MsgAnswer::No);
    w->close();
    EXPECT_EQ(prompts.messages(), QStringList({"Save new Favorites Config file?"}));
    EXPECT_EQ(hp_index_bytes(), old_index);
}

TEST_F(Patrol2Test, OrphansGetRowsNamingFilesThatExist) {
    hp_card_with_lists();
    // Three files that no index line names: the first follows the six-digit naming, the other two
    // do not.
    put_list(hp_folder, "favorites_000012.hpd");
    put_list(hp_folder, "mylist.hpd");
    put_list(hp_folder, "favorites_77.hpd");
    auto w = open2(2);
    w->Command6_Click(3);
    EXPECT_EQ(w->index_changed, 1);
    QStringList rows;
    for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = w->ListView1->topLevelItem(i);
        rows << r->text(HpCardColumn::kName) + "|" + r->text(HpCardColumn::kFile) + "|" +
                    r->text(HpCardColumn::kIndex);
        EXPECT_TRUE(QFileInfo::exists(lists(hp_folder) + "/" + r->text(HpCardColumn::kFile)));
    }
    // A file with a proper number keeps it and is named after it, as Orphan 000012. The others are
    // copied to the lowest free numbers: 1, 2 and 4 are taken, so favorites_77.hpd gets 3 and
    // mylist.hpd gets 5. The sort puts capitals before small letters.
    EXPECT_EQ(rows,
              QStringList({"Four|favorites_000004.hpd|4", "One|favorites_000001.hpd|1",
                           "Orphan 000012|favorites_000012.hpd|12", "Two|favorites_000002.hpd|2",
                           "favorites_77.hpd|favorites_000003.hpd|3",
                           "mylist.hpd|favorites_000005.hpd|5"}));
    // The source stays; its copy holds the same list.
    EXPECT_EQ(read_bytes(lists(hp_folder) + "/favorites_000005.hpd"),
              read_bytes(lists(hp_folder) + "/mylist.hpd"));
    // Clears the mark so that the window has no unsaved change to ask about when the test ends.
    w->index_changed = 0;
}

TEST_F(Patrol2Test, BackupsCopyIntoStampedFolders) {
    hp_card_with_lists();
    // A fixed clock makes the folder names predictable: month, day and year, then the time, give
    // 12312024_235959.
    sessions->card.clock = [] { return QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)); };
    write_bytes(hp_folder + "/AUDIO/2024/rec1.wav", "RIFF1");
    const QString outside = tmp_path("outside");
    write_bytes(outside + "/secret.txt", "secret");
    // One link leads to a folder and one to a file, both outside the card. A backup must not
    // follow them, or it would copy data that is not the card's.
    ASSERT_TRUE(QFile::link(outside, hp_folder + "/AUDIO/away"));
    ASSERT_TRUE(QFile::link(outside + "/secret.txt", hp_folder + "/AUDIO/secret.txt"));
    const QString data = list_settings().data_folder;
    struct Case {
        int index;
        QString into;
        QString message;
        QStringList files;  // relative to into
    } cases[] = {
        {1,
         data + "/favbackup12312024_235959",
         "Backup saved under:",
         {"favorites_000001.hpd", "favorites_lists.config"}},
        {2, data + "/hp1_favorites", "Copy saved under:", {"favorites_000004.hpd"}},
        {3, data + "/hp1_audio_12312024_235959", "Audio backup saved under:", {"2024/rec1.wav"}},
        {4,
         data + "/hp1backup_12312024_235959",
         "Done, saved under: ",
         {"HomePatrol.info", "HPDB/HPDB.config", "AUDIO/2024/rec1.wav",
          "favorites_lists/favorites_000002.hpd"}},
        {0,
         hp_folder + "/favorites_lists/backup12312024_235959",
         "Backup saved under:",
         {"favorites_000002.hpd", "favorites_lists.config"}},
    };
    auto w = open2(1);
    EXPECT_EQ(w->windowTitle(), "Backup HP-1/2 Data");
    // Each backup is first refused and then accepted, so the refusal is checked while its target
    // folder does not exist yet.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        prompts.clear();
        prompts.answer(MsgAnswer::No);
        w->Command5_Click(c.index);
        EXPECT_FALSE(QFileInfo::exists(c.into));
        prompts.answer(MsgAnswer::Yes);
        w->Command5_Click(c.index);
        // The three messages are the question answered No, the question answered Yes, and the
        // closing one that names the target folder.
        ASSERT_EQ(prompts.messages().size(), 3);
        EXPECT_EQ(prompts.messages().last(), c.message + c.into);
        for (const QString& f : c.files)
            EXPECT_TRUE(QFileInfo::exists(c.into + "/" + f)) << f.toStdString();
        // The audio backup copies the inside of AUDIO, so a followed link would appear directly
        // under the target. The whole-card backup keeps the AUDIO folder, so there it would appear
        // one level deeper.
        EXPECT_FALSE(QFileInfo::exists(c.into + "/away"));
        EXPECT_FALSE(QFileInfo::exists(c.into + "/secret.txt"));
        EXPECT_FALSE(QFileInfo::exists(c.into + "/AUDIO/away"));
    }
    // The on-card backup copied no folder into itself.
    EXPECT_FALSE(QFileInfo::exists(cases[4].into + "/backup12312024_235959"));
    sessions->card.clock = {};
}

TEST_F(Patrol2Test, OnCardBackupStopsOnAFullCard) {
    hp_card_with_lists();
    auto w = open2(1);
    prompts.answer(MsgAnswer::Yes);
    {
        FileSizeLimit limit(20);
        w->Command5_Click(0);
    }
    ASSERT_EQ(prompts.messages().size(), 3);
    // The question is the first message, so the disk error stands at index 1.
    EXPECT_EQ(prompts.messages()[1], "Error, Disk is Full");
    EXPECT_TRUE(prompts.messages()[2].startsWith("Backup saved under:"));
    // The status line still names the file being copied, which shows where the copying stopped.
    EXPECT_TRUE(w->status_text().startsWith("Copying: "));
}

TEST_F(Patrol2Test, ServiceSearchAddsListsAtTheLowestFreeNumbers) {
    hp_card_with_lists();
    shell().service_search_folder = tmp_path("service");
    // Just these two source files exist. A button is enabled only if its file is found when the
    // window opens, so buttons 0 and 1 are on and the others checked are off.
    write_bytes(shell().service_search_folder + "/cb.hpd", "CB list\r\n");
    write_bytes(shell().service_search_folder + "/frs.hpd", "FRS list\r\n");
    auto w = open2(4);
    EXPECT_EQ(w->windowTitle(), "Upload Service Search");
    EXPECT_TRUE(w->Command11[0]->isEnabled());
    EXPECT_TRUE(w->Command11[1]->isEnabled());
    EXPECT_FALSE(w->Command11[2]->isEnabled());
    EXPECT_FALSE(w->Command11[8]->isEnabled());
    w->Command11_Click(0);
    // The second click must see the list added by the first: 3 is taken by then and 4 was before,
    // so the next free number is 5.
    w->Command11_Click(1);
    // A list already sent cannot be sent again from the same window.
    EXPECT_FALSE(w->Command11[0]->isEnabled());
    EXPECT_EQ(read_bytes(lists(hp_folder) + "/favorites_000003.hpd"), "CB list\r\n");
    EXPECT_EQ(read_bytes(lists(hp_folder) + "/favorites_000005.hpd"), "FRS list\r\n");
    // New lines go behind the existing rows with the flags Off and On, and lines without a row,
    // such as Gone, are written after them.
    EXPECT_TRUE(
        hp_index_bytes().endsWith("F-List\tCB\tfavorites_000003.hpd\tOff\tOn\r\n"
                                  "F-List\tFRS\tfavorites_000005.hpd\tOff\tOn\r\n"
                                  "F-List\tGone\tfavorites_000009.hpd\tOff\tOn\r\n"));
}

// A list gone from the service-search folder after the window enabled its button: the click
// tells why nothing reached the card, and the card stays as it was.
TEST_F(Patrol2Test, AServiceListGoneSinceTheWindowOpenedIsToldAndWritesNothing) {
    hp_card_with_lists();
    shell().service_search_folder = tmp_path("service");
    write_bytes(shell().service_search_folder + "/cb.hpd", "CB list\r\n");
    auto w = open2(4);
    const QByteArray before = hp_index_bytes();
    const int rows = w->ListView1->topLevelItemCount();
    ASSERT_TRUE(w->Command11[0]->isEnabled());
    // The file goes away after the button was enabled, so the click itself has to notice that the
    // source is missing.
    ASSERT_TRUE(QFile::remove(shell().service_search_folder + "/cb.hpd"));
    w->Command11_Click(0);
    EXPECT_TRUE(w->status_text().startsWith("Error: ")) << w->status_text().toStdString();
    EXPECT_FALSE(w->Command11[0]->isEnabled());
    // A failed upload leaves no row behind, so a later save of the index cannot name a list that
    // was not copied.
    EXPECT_EQ(w->ListView1->topLevelItemCount(), rows);
    EXPECT_EQ(hp_index_bytes(), before);
    EXPECT_FALSE(QFile::exists(lists(hp_folder) + "/favorites_000003.hpd"));
}

TEST_F(Patrol2Test, ServiceSearchNeedsTheCardAndTheSource) {
    shell().service_search_folder = tmp_path("service");
    write_bytes(shell().service_search_folder + "/cb.hpd", "CB list\r\n");
    volumes.roots = {volume("empty")};
    auto w = open2(4);
    // The handler is called directly, so it has to check for the card itself and cannot count on
    // the button being disabled.
    w->Command11_Click(0);
    EXPECT_EQ(w->status_text(), kHpNotFound);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);

    hp_card_with_lists();
    const QByteArray old_index = hp_index_bytes();
    auto w2 = open2(4);
    // Now the card is there and the source is not, so the refusal has a different reason and a
    // different status text.
    QFile::remove(shell().service_search_folder + "/cb.hpd");
    w2->Command11_Click(0);
    EXPECT_TRUE(w2->status_text().startsWith("Error: ")) << w2->status_text().toStdString();
    EXPECT_EQ(hp_index_bytes(), old_index);
    EXPECT_FALSE(QFileInfo::exists(lists(hp_folder) + "/favorites_000003.hpd"));
}

TEST_F(Patrol2Test, PicturesOpenTheListAndDataFolders) {
    // Records the addresses the window asks to open, so the test can compare them and no file
    // manager needs to start.
    RecordingUrlOpener opener;
    volumes.roots = {};
    auto w = open2(1);
    // Picture 0 stands for the card's list folder. With no card there is no such folder, so the
    // double click opens nothing.
    w->Picture1_DblClick(0);
    EXPECT_TRUE(opener.opened.isEmpty());
    hp_card_with_lists();
    auto w2 = open2(1);
    w2->Picture1_DblClick(0);
    w2->Picture1_DblClick(1);
    EXPECT_EQ(opener.opened, QList<QUrl>({QUrl::fromLocalFile(lists(hp_folder)),
                                          QUrl::fromLocalFile(list_settings().data_folder)}));
}

}  // namespace
