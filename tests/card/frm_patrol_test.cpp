/*
 * Drives the card window by calling its handlers directly and reading back its widgets, the card's
 * files and the settings. Card state comes from the fixture: volumes.roots lists the volumes
 * probed, sessions->card.chosen_root holds a folder picked earlier, and prompts supplies answers
 * and records questions. A window from open(mode) has already run its detection, while open(mode,
 * false) leaves it waiting on Timer1. Volumes, settings and open lists must therefore be in place
 * before open(), and an answer must be queued before the handler that asks for it.
 */
#include "card_ui/frm_patrol.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "card/scanner_detection.h"
#include "card_ui/install_card.h"
#include "core_ui/list_view_helpers.h"
#include "editors/frm_edit_fav.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "support/recording_desktop.h"
#include "support/test_sessions.h"

namespace {

TEST_F(PatrolTest, InstallRegistersTheWindow) {
    install_card(card_sessions_of(*sessions), sessions->card_windows);
    EXPECT_TRUE(window_registered("frm_patrol"));
}

// Opened without detection, the window keeps Command2 disabled and the folder button hidden; both
// change only once the timer handler has run and found no card.
TEST_F(PatrolTest, NoCardShowsTheDriveBoxesAndTheButtons) {
    volumes.roots = {volume("a")};
    auto w = open(0, false);
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_TRUE(w->choose_folder_button->isHidden());
    EXPECT_TRUE(w->Timer1->isActive());
    // Calling the handler directly runs the detection at once, with no event loop. It also stops
    // the timer, so the probe is not repeated.
    w->Timer1_Timer();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->status_text(), kScannerNotFound);
    EXPECT_EQ(w->Label3->toolTip(), kScannerNotFound);
    EXPECT_FALSE(w->scanner_detected());
    // One volume: its box names it; no second place, no second box.
    EXPECT_FALSE(w->Check10[1]->isHidden());
    EXPECT_EQ(w->Check10[1]->toolTip(), "include " + volume("a"));
    EXPECT_TRUE(w->Check10[2]->isHidden());
    EXPECT_TRUE(w->Check10[0]->isHidden());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_FALSE(w->choose_folder_button->isHidden());
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
}

// The not-found text and the boxes say what a Linux desktop has: no drive letters and no
// administrator rights, but volumes, the card folder chosen, and the mount's own rights.
TEST_F(PatrolTest, NoCardNamesThePlacesProbedAndTheCardFolderChosen) {
    EXPECT_FALSE(kScannerNotFound.contains("admin rights"));
    EXPECT_TRUE(kScannerNotFound.contains("No administrator rights are needed"));
    EXPECT_TRUE(kScannerNotFound.contains("60-zorm536-scanners.rules"));
    // The folder exists but is empty, so it counts as a place probed that holds no card. That is
    // what adds the second sentence to the status in the cases below.
    const QString chosen = tmp_path("chosen");
    QDir().mkpath(chosen);
    const struct {
        const char* name;
        QStringList volumes;
        QString chosen;
        QStringList boxes;  // the tooltips of boxes 1 and 2, "" for a hidden box
        QString status;
    } cases[] = {
        {"two volumes",
         {"a", "b"},
         {},
         {"include " + volume("a"), "include " + volume("b")},
         kScannerNotFound},
        {"the chosen folder alone",
         {},
         chosen,
         {"include the card folder chosen, " + chosen, ""},
         kScannerNotFound + " The card folder chosen, " + chosen +
             ", holds no BCDx36HP or UBCDx36 folder with a readable scanner.inf."},
        {"a volume, then the chosen folder",
         {"a"},
         chosen,
         {"include " + volume("a"), "include the card folder chosen, " + chosen},
         kScannerNotFound + " The card folder chosen, " + chosen +
             ", holds no BCDx36HP or UBCDx36 folder with a readable scanner.inf."},
        {"nothing at all", {}, {}, {"", ""}, kScannerNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        volumes.roots.clear();
        for (const QString& v : c.volumes) volumes.roots << volume(v);
        // Setting the session's choice directly gives the detection a chosen folder without a
        // folder prompt, and an empty string clears what the case before left.
        sessions->card.chosen_root = c.chosen;
        auto w = open(0, false);
        w->Timer1_Timer();
        EXPECT_EQ(w->status_text(), c.status);
        for (int i = 1; i <= 2; ++i) {
            // Boxes 1 and 2 are filled in order, volumes first and the chosen folder after them.
            // With volume "a" and a chosen folder, box 1 names the volume and box 2 the folder;
            // with the folder alone, it moves up to box 1 and box 2 stays hidden.
            const QString expected = c.boxes[i - 1];
            EXPECT_EQ(w->Check10[size_t(i)]->isHidden(), expected.isEmpty()) << i;
            if (!expected.isEmpty()) {
                EXPECT_EQ(w->Check10[size_t(i)]->toolTip(), expected) << i;
            }
            EXPECT_FALSE(w->Check10[size_t(i)]->text().contains("drive")) << i;
        }
    }
}

// A box shown names the places of the last detection: choosing another card folder, one that
// holds a card, renames the box that named the folder chosen before.
TEST_F(PatrolTest, ThePlaceBoxesNameTheCardFolderChosenLast) {
    const QString empty = tmp_path("empty");
    QDir().mkpath(empty);
    const QString other = other_card();
    volumes.roots = {volume("a")};
    auto w = open(0, false);
    // The answer has to be queued first, because choose_card_folder asks for the folder and runs
    // the detection again before it returns.
    prompts.answer_folder(empty);
    w->choose_card_folder();
    ASSERT_FALSE(w->scanner_detected());
    EXPECT_EQ(w->Check10[2]->toolTip(), "include the card folder chosen, " + empty);

    prompts.answer_folder(other);
    // The second choice succeeds where the first failed. Box 2 must follow the new folder even
    // though a card is now found, and box 1 keeps the volume because volumes.roots did not change.
    w->choose_card_folder();
    ASSERT_TRUE(w->scanner_detected());
    EXPECT_FALSE(w->Check10[2]->isHidden());
    EXPECT_EQ(w->Check10[2]->toolTip(), "include the card folder chosen, " + other);
    EXPECT_EQ(w->Check10[1]->toolTip(), "include " + volume("a"));
}

// The fixture's card holds lists 1, 2 and 4. The gap at 3 lets the checks tell a row's position
// from its list number.
TEST_F(PatrolTest, DetectionFillsTheCardListAndTheSelector) {
    const QString root = card_with_lists();
    auto w = open(0);
    EXPECT_TRUE(w->scanner_detected());
    EXPECT_TRUE(shell().sds_detected == false);
    EXPECT_EQ(w->card_folder, folder);
    EXPECT_TRUE(w->status_text().startsWith(" BCDx36HP/3600/SDS detected at drive " + root));
    EXPECT_EQ(names(w->ListView1), QStringList({"One", "Two", "Four"}));
    ASSERT_EQ(w->Combo2->count(), 3);
    // A list with a quick key shows it after its name in the selector; "One" has none and shows
    // the bare name.
    EXPECT_EQ(w->Combo2->itemText(1), "Two / FQK: 5");
    EXPECT_EQ(w->Combo2->itemText(0), "One");
    // The item data is the list number, not the row: the third entry, at index 2, carries 4.
    EXPECT_EQ(w->Combo2->itemData(2).toInt(), 4);
}

TEST_F(PatrolTest, PassedOverIndexLinesAreNamedInTheStatus) {
    card_with_lists();
    // The file is removed while its index line stays, so the index names a list that is not on the
    // card. The detection still succeeds, drops that row and names the file with its reason at the
    // end of the status.
    QFile::remove(lists(folder) + "/f_000004.hpd");
    auto w = open(0);
    EXPECT_EQ(names(w->ListView1), QStringList({"One", "Two"}));
    EXPECT_TRUE(w->status_text().endsWith(" Passed over in f_list.cfg: f_000004.hpd (missing)."))
        << w->status_text().toStdString();
}

TEST_F(PatrolTest, ChosenFolderIsProbedAndWins) {
    card_with_lists();
    const QString other = other_card();
    auto w = open(0);
    // Either the BCDx36HP folder itself or the folder above it may be picked. Both end with the
    // parent in chosen_root and the inner folder in card_folder, and both win over the card that
    // is also found on a volume.
    for (const QString& chosen : {other + "/BCDx36HP", other}) {
        SCOPED_TRACE(chosen.toStdString());
        prompts.answer_folder(chosen);
        w->choose_card_folder();
        EXPECT_EQ(sessions->card.chosen_root, other);
        EXPECT_EQ(w->card_folder, other + "/BCDx36HP");
        EXPECT_EQ(names(w->ListView1), QStringList({"Seven"}));
    }
    // An empty answer picks no folder, and the card in use stays.
    prompts.answer_folder("");
    w->choose_card_folder();
    EXPECT_EQ(w->card_folder, other + "/BCDx36HP");
}

// The folder chosen is the card of the next sessions too, until another is chosen.
TEST_F(PatrolTest, TheChosenFolderIsTheCardAtTheNextStart) {
    card_with_lists();
    const QString other = other_card();
    {
        auto w = open(0);
        prompts.answer_folder(other + "/BCDx36HP");
        w->choose_card_folder();
        ASSERT_EQ(w->card_folder, other + "/BCDx36HP");
    }
    // What the session kept goes with it; the settings file stays.
    sessions->card.chosen_root.clear();
    auto w = open(0);
    EXPECT_EQ(w->card_folder, other + "/BCDx36HP");
    EXPECT_EQ(names(w->ListView1), QStringList({"Seven"}));
}

// Reading and writing alike: a card found does not take away the way to another one.
TEST_F(PatrolTest, ChooseCardFolderStaysAfterACardIsFound) {
    card_with_lists();
    const QString other = other_card();
    for (int mode : {3, 0}) {
        SCOPED_TRACE(mode);
        // This clears the session's choice only. The first pass also saves its choice to the
        // settings, so the second may open on the other card; for that reason the check below asks
        // only that some card is detected.
        sessions->card.chosen_root.clear();
        auto w = open(mode);
        ASSERT_TRUE(w->scanner_detected());
        EXPECT_FALSE(w->choose_folder_button->isHidden());
        prompts.answer_folder(other);
        w->choose_folder_button->click();
        EXPECT_EQ(w->card_folder, other + "/BCDx36HP");
        EXPECT_FALSE(w->choose_folder_button->isHidden());
    }
}

TEST_F(PatrolTest, DrivetestOpensTheLog) {
    // The recorder has to exist before the click, since it takes the URL that would otherwise go
    // to the desktop.
    RecordingUrlOpener opener;
    // With no volumes there is no card, yet the log is still written to the data folder and opened
    // from there.
    volumes.roots = {};
    auto w = open(0);
    w->Command14_Click();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0],
              QUrl::fromLocalFile(list_settings().data_folder + "/drivetest.txt"));
    EXPECT_TRUE(QFile::exists(list_settings().data_folder + "/drivetest.txt"));
}

TEST_F(PatrolTest, LayoutFollowsTheMode) {
    for (int mode : {0, 3}) {
        SCOPED_TRACE(mode);
        auto w = open(mode, false);
        // Mode 3 loads from the scanner and mode 0 uploads to it. The expectations below either
        // flip with this flag or hold for both modes.
        const bool reading = mode == 3;
        EXPECT_TRUE(w->Picture2_5->isHidden());
        EXPECT_EQ(w->windowTitle(), reading ? "Load Favorite File from Scanner"
                                            : "Upload Data To BCDx36HP/UBCD3600XLT");
        EXPECT_EQ(w->Picture2_7->isHidden(), reading);
        EXPECT_EQ(w->Check9->isHidden(), !reading);
        EXPECT_EQ(w->Command10[2]->isHidden(), !reading);
        EXPECT_EQ(w->Command10[3]->isHidden(), !reading);
        EXPECT_TRUE(w->Picture2_6->isHidden());
        // The window may not be on screen here. isVisibleTo asks whether the widget would show if
        // the window did, so a hidden parent panel counts too, which isHidden alone would miss.
        EXPECT_TRUE(w->Command6[4]->isVisibleTo(w.get()));
        EXPECT_TRUE(w->Label3->isVisibleTo(w.get()));
        EXPECT_EQ(list_settings().options[20], "1");
        EXPECT_EQ(w->ListView1->columnCount(), 13);
        EXPECT_EQ(w->ListView2->columnCount(), 12);
    }
}

// Command8_Click takes 1 for up, 0 for down and 2 for edit.
TEST_F(PatrolTest, UpOnTheFirstAndDownOnTheLastMoveNothing) {
    card_with_lists();
    auto w = open(0);
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->Command8_Click(1);
    EXPECT_EQ(names(w->ListView1), QStringList({"One", "Two", "Four"}));
    // The flag goes up even though the order stayed the same. It is cleared on the next line so
    // that the second press has to raise it by itself.
    EXPECT_EQ(w->index_changed, 1);
    w->index_changed = 0;
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(2));
    w->Command8_Click(0);
    EXPECT_EQ(names(w->ListView1), QStringList({"One", "Two", "Four"}));
    EXPECT_EQ(w->index_changed, 1);
}

// The key must travel with the row, because it carries the list number that ties the row to its
// file on the card.
TEST_F(PatrolTest, AMovedRowKeepsItsKeyAndArrivesUnchecked) {
    card_with_lists();
    auto w = open(0);
    QTreeWidgetItem* two = w->ListView1->topLevelItem(1);
    two->setCheckState(0, Qt::Checked);
    w->ListView1->setCurrentItem(two);
    w->Command8_Click(1);
    EXPECT_EQ(names(w->ListView1), QStringList({"Two", "One", "Four"}));
    EXPECT_EQ(listitem_key(w->ListView1->topLevelItem(0)), "a-000002");
    EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
    // The current item is the same pointer as before, so the move takes the item out and puts it
    // back rather than building a new one. Code holding a pointer to the row can go on using it.
    EXPECT_EQ(w->ListView1->currentItem(), two);
    // The row went up to the top, so two presses of down take it from index 0 through 1 to 2.
    w->Command8_Click(0);
    w->Command8_Click(0);
    EXPECT_EQ(names(w->ListView1), QStringList({"One", "Four", "Two"}));
}

TEST_F(PatrolTest, SaveKeepsTheOldIndexAsBackup) {
    card_with_lists();
    const QByteArray old_index = index_bytes();
    // An older backup is already there, so the save must replace it. The check further down finds
    // the bytes of the index as it was before this save, not these.
    write_bytes(card_index_backup_path(folder), "older backup");
    auto w = open(0);
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(2));
    w->Command8_Click(1);
    // Refusing leaves the index as it was and the change pending, so the same button asks the same
    // question again on the second click.
    prompts.answer(MsgAnswer::No);
    w->Command6_Click(1);
    EXPECT_EQ(index_bytes(), old_index);
    prompts.answer(MsgAnswer::Yes);
    w->Command6_Click(1);
    EXPECT_EQ(prompts.messages(), QStringList({"Ok to overwrite config file in scanner?",
                                               "Ok to overwrite config file in scanner?"}));
    EXPECT_EQ(read_bytes(card_index_backup_path(folder)), old_index);
    const CardIndex now = read_card_index(folder);
    ASSERT_EQ(now.rows.size(), 3);
    // Row 2, "Four", went up one place before the save, so the index now reads One, Four, Two.
    EXPECT_EQ(now.rows[1].column(CardColumn::kName), "Four");
    EXPECT_EQ(w->index_changed, 0);
}

// The backup is written before the index is touched. When the backup fails, the error names the
// backup's path and the old index is still complete.
TEST_F(PatrolTest, SaveOnAFullCardKeepsTheIndexAndSaysWhy) {
    card_with_lists();
    const QByteArray old_index = index_bytes();
    auto w = open(0);
    // Switching all rows on is a change worth saving, which raises index_changed without any
    // reordering.
    w->Command12_Click(0);
    prompts.answer(MsgAnswer::Yes);
    {
        // File writes past 200 bytes fail while this object lives. The braces end the limit before
        // the checks.
        FileSizeLimit limit(200);
        w->Command6_Click(1);
    }
    EXPECT_EQ(index_bytes(), old_index);
    EXPECT_TRUE(w->status_text().startsWith("Error: " + card_index_backup_path(folder) +
                                            " was not written: "))
        << w->status_text().toStdString();
    // The flag stays up after the failed save, so the changes still count as unsaved.
    EXPECT_EQ(w->index_changed, 1);
}

TEST_F(PatrolTest, EditRewritesTheIndexOnlyAfterApply) {
    card_with_lists();
    const QByteArray old_index = index_bytes();
    auto w = open(0);
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
    // The edit dialog is modal and its handler returns only when it closes. The zero timer, queued
    // beforehand, fires inside the dialog's own event loop, fills in the name and presses Apply
    // (0) or Cancel (1).
    auto answer = [](bool apply) {
        QTimer::singleShot(0, [apply] {
            // The cast gives null when some other window, or none, is active, and then the timer
            // does nothing.
            if (auto* d = qobject_cast<frm_edit_fav*>(QApplication::activeModalWidget())) {
                d->Text1->setText("Renamed");
                d->Command1_Click(apply ? 0 : 1);
            }
        });
    };
    answer(false);
    w->Command8_Click(2);
    EXPECT_EQ(index_bytes(), old_index);
    answer(true);
    // A double click on the current row opens the same editor as Command8_Click(2).
    w->ListView1_DblClick();
    EXPECT_EQ(read_card_index(folder).rows[1].column(CardColumn::kName), "Renamed");
    // Applying an edit rewrites the index at once, without the question or the backup that the
    // save button brings.
    EXPECT_FALSE(QFile::exists(card_index_backup_path(folder)));
}

// Answering No drops the changes but still closes the window.
TEST_F(PatrolTest, AllOnThenClosingAsksToSave) {
    card_with_lists();
    auto w = open(0);
    w->Command12_Click(0);
    EXPECT_EQ(w->ListView1->topLevelItem(2)->text(3), "On");
    EXPECT_EQ(w->index_changed, 1);
    prompts.answer(MsgAnswer::No);
    w->Command6_Click(4);
    EXPECT_TRUE(w->closing_done());
    EXPECT_EQ(prompts.messages(), QStringList({"Save new Favorites Config file?"}));
}

// Without a card, button 4 reports the missing scanner instead of closing.
TEST_F(PatrolTest, ClosingWithoutDetectionOnlySetsTheStatus) {
    volumes.roots = {};
    auto w = open(0);
    w->Command6_Click(4);
    EXPECT_FALSE(w->closing_done());
    EXPECT_EQ(w->status_text(), "Error: Scanner not detected.");
    // Save, delete and select all stop before they ask anything, so no answer is queued for them.
    for (int i : {1, 2, 3}) w->Command6_Click(i);
    EXPECT_TRUE(prompts.messages().isEmpty());
    w->close();  // the close box
    EXPECT_TRUE(w->closing_done());
}

TEST_F(PatrolTest, DeleteSelectedAndSelectAll) {
    card_with_lists();
    auto w = open(0);
    // Deletion goes by the check box, not by the current row.
    w->ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    prompts.answer(MsgAnswer::No);
    w->Command6_Click(2);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 3);
    prompts.answer(MsgAnswer::Yes);
    w->Command6_Click(2);
    EXPECT_EQ(names(w->ListView1), QStringList({"One", "Four"}));
    EXPECT_EQ(w->index_changed, 1);
    // Only the row goes. The list's file stays on the card.
    EXPECT_TRUE(QFile::exists(lists(folder) + "/f_000002.hpd"));
    w->Command6_Click(3);
    EXPECT_EQ(count_checked_listitems(w->ListView1), 2);
}

TEST_F(PatrolTest, SystemsOfNoListAreOfferedAsUnsavedSystems) {
    // The file is read straight into the document without being opened as a list, so its systems
    // belong to none. They show up as list 0, with the key "x0".
    const QString path = copy_fixture("card/list_a.hpd", tmp_path("pc"));
    ASSERT_TRUE(read_hpd_file(document(), path, store().tv_data, 0, 0).ok());
    create_browser_tree();
    // ListView2 is filled from the open lists as the window opens, so no card has to be detected.
    auto w = open(0, false);
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 1);
    QTreeWidgetItem* row = w->ListView2->topLevelItem(0);
    EXPECT_EQ(listitem_key(row), "x0");
    EXPECT_EQ(row->text(0), "0");
    EXPECT_EQ(row->text(1), "Unsaved Systems");
    EXPECT_EQ(row->text(2), "");
    EXPECT_EQ(row->text(8), QString(100, '1'));
    w->close();
    // Closing the window must not release list 0, since the systems are still in the document.
    EXPECT_TRUE(list_tables().fav(0).in_use);
}

TEST_F(PatrolTest, UpdateAppliesTheBoxesShownForTheRow) {
    const int n = open_list("card/list_a.hpd", "Mine");
    // Both flags are set before the window opens, because the row takes its values from the list
    // tables at that time.
    list_tables().edit_fav(n)->monitor = true;
    list_tables().edit_fav(n)->location = true;
    auto w = open(0, false);
    QTreeWidgetItem* row = w->ListView2->topLevelItem(0);
    w->ListView2->setCurrentItem(row);
    w->ListView2_Click();
    // Clicking a row loads its values into the boxes and puts the row's key, "x" and the list
    // number, into the window title.
    EXPECT_EQ(w->windowTitle(), "x" + QString::number(n));
    EXPECT_TRUE(w->Check4->isChecked());
    EXPECT_TRUE(w->Check3->isChecked());
    EXPECT_FALSE(w->Check4->isHidden());
    // Only one of the two boxes is cleared, which shows which column each one feeds: Check4 goes
    // to column 3 and Check3 to column 4.
    w->Check3->setChecked(false);
    w->Command7_Click();
    EXPECT_EQ(row->text(3), "On");
    EXPECT_EQ(row->text(4), "Off");
    EXPECT_EQ(w->index_changed, 1);
}

TEST_F(PatrolTest, ClosingStoresTheOptionsAndSettings) {
    // A reference to the live options, so the comparison after close() sees what the window
    // stored.
    QStringList& o = list_settings().options;
    o[8] = "1";
    o[9] = "0";
    o[10] = "0";
    o[11] = "12";
    o[12] = "0";
    o[13] = "1";
    // The stored numbers are not Qt's own: "1" means checked and "2" partially checked, where
    // Qt::Checked is 2 and Qt::PartiallyChecked is 1. A value such as "x" reads as unchecked.
    save_setting("startup3", "1", "startup");
    save_setting("startup4", "2", "startup");
    save_setting("startup5", "x", "startup");
    // The three drive settings belong to boxes 0 to 2 in order, so this one clears box 1. Box 2
    // has no setting yet and starts checked.
    save_setting("include_drive_d", "0", "scanner");
    volumes.roots = {};
    auto w = open(0, false);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Check5->isChecked());
    EXPECT_FALSE(w->Check8->isChecked());
    EXPECT_TRUE(w->Check9->isChecked());
    EXPECT_EQ(w->Combo3->currentIndex(), 12);
    EXPECT_EQ(w->start[3]->checkState(), Qt::Checked);
    EXPECT_EQ(w->start[4]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(w->start[5]->checkState(), Qt::Unchecked);
    EXPECT_FALSE(w->Check10[1]->isChecked());
    EXPECT_TRUE(w->Check10[2]->isChecked());
    w->Check7->setChecked(true);
    w->start[0]->setCheckState(Qt::Checked);
    w->Combo3->setCurrentIndex(3);
    w->close();
    // Slots 8 to 13 went in as 1, 0, 0, 12, 0, 1. Slots 9 and 10 are now "1" and slot 11 follows
    // the combo box from 12 to 3, while the others keep their values.
    EXPECT_EQ(o.mid(8, 6), QStringList({"1", "1", "1", "3", "0", "1"}));
    const QStringList startup = {"1", "0", "0", "1", "2", "0", "0", "0", "0", "0"};
    // All ten settings are written on closing, including those never set before, and the "x" of
    // startup5 becomes "0". The default "?x" would show up for a setting that was not written.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(get_setting("startup" + QString::number(k), "?x", "startup"), startup[k]) << k;
    EXPECT_EQ(get_setting("include_drive_c", "?x", "scanner"), "0");
    EXPECT_EQ(get_setting("include_drive_d", "?x", "scanner"), "0");
    EXPECT_EQ(get_setting("include_drive_e", "?x", "scanner"), "1");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Combo3 holds fewer than 501 entries, so the stored "500" falls back to the first one.
TEST_F(PatrolTest, AnOptionPastTheQuickKeyListLeavesNone) {
    list_settings().options[11] = "500";
    auto w = open(0, false);
    EXPECT_EQ(w->Combo3->currentIndex(), 0);
    EXPECT_EQ(w->Combo3->currentText(), "None");
}

}  // namespace
