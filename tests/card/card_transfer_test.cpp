/*
 * Presses the buttons of the card window against a card folder on disk and then checks the list
 * files, the index, the open lists and the messages. A window test lays out the card, fills the
 * store and opens the window with open(0) to write or open(3) to read. The number given to
 * command10_Click picks the action: 4 writes all lists and 5 the checked ones, 2 reads all and 3
 * the checked ones, 0 opens one list in place of everything open. Answers to questions have to be
 * queued before the click that asks them.
 */
#include "card/card_transfer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>

#include "core_ui/list_view_helpers.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "shell/main_sink.h"
#include "shell/store_calls.h"
#include "store/limits.h"
#include "store/list_tables.h"
#include "store/node_keys.h"

namespace {

// Adds short ways to look at the card by file name. They build on folder, so the card has to be
// laid out before they are called.
class TransferTest : public PatrolTest {
  protected:
    QString card_file(const QString& name) { return lists(folder) + "/" + name; }
    QString card_text(const QString& name) {
        return QString::fromLatin1(read_bytes(card_file(name)));
    }
    // Gives the index as "name=file" in the order of its rows, read back with read_card_index, so
    // a comparison also checks the order and that the index can be read.
    QStringList index_names() {
        QStringList out;
        for (const CardListRow& r : read_card_index(folder).rows)
            out << r.column(CardColumn::kName) + "=" + r.column(CardColumn::kFile);
        return out;
    }
};

TEST_F(TransferTest, NewListsTakeTheFreeNumbers) {
    card_with_lists();
    open_list("card/list_a.hpd", "Alpha");
    open_list("card/list_b.hpd", "Bravo");
    list_settings().options[12] = "0";
    list_settings().unsaved_changes = 1;
    auto w = open(0);
    w->command10_Click(4);
    EXPECT_TRUE(w->closing_done());
    // The card holds 1, 2 and 4. Alpha gets the gap at 3 and Bravo the next number after 4, which
    // is 5; new rows go to the end of the index and are not sorted in by number.
    EXPECT_EQ(index_names(),
              QStringList({"One=f_000001.hpd", "Two=f_000002.hpd", "Four=f_000004.hpd",
                           "Alpha=f_000003.hpd", "Bravo=f_000005.hpd"}));
    EXPECT_TRUE(card_text("f_000003.hpd").contains("County Fire"));
    EXPECT_FALSE(card_text("f_000003.hpd").contains("City Police"));
    EXPECT_TRUE(card_text("f_000005.hpd").contains("City Police"));
    // Writing to the card does not count as saving the work, so the mark set above has to survive
    // it.
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    // Entry 1 is Alpha, the first list opened; after the write it points to its file on the card.
    EXPECT_EQ(list_tables().fav(1).card_path, card_file("f_000003.hpd"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(TransferTest, OverwriteByExactNameOnly) {
    card_with_lists();
    const QByteArray four = read_bytes(card_file("f_000004.hpd"));
    open_list("card/list_b.hpd", "One");
    open_list("card/list_b.hpd", "four");
    auto w = open(0);
    // Overwriting by name depends on this box, so the test means nothing unless it is on.
    ASSERT_TRUE(w->Check8->isChecked());
    w->command10_Click(4);
    // "One" meets a card list of exactly that name and takes over its file. "four" differs from
    // "Four" in one letter's case, so it counts as new and gets the free number 3.
    EXPECT_EQ(index_names(), QStringList({"One=f_000001.hpd", "Two=f_000002.hpd",
                                          "Four=f_000004.hpd", "four=f_000003.hpd"}));
    EXPECT_TRUE(card_text("f_000001.hpd").contains("City Police"));
    EXPECT_EQ(read_bytes(card_file("f_000004.hpd")), four);
}

TEST_F(TransferTest, SameNamedCardListsAllTakeTheSettingsTheLastItsFile) {
    card_with_lists();
    const int n = open_list("card/list_b.hpd", "One");
    list_tables().edit_fav(n)->quick_key = "7";
    auto w = open(0);
    // Renames the row of "Four" in the window only, so that the first and the third row are both
    // called "One" when the write looks for the name.
    w->ListView1->topLevelItem(2)->setText(1, "One");
    w->command10_Click(4);
    const CardIndex index = read_card_index(folder);
    ASSERT_EQ(index.rows.size(), 3);
    // Both rows of that name take the quick key, but the contents go into one file, that of the
    // last match: f_000004.hpd changes and f_000001.hpd stays as it was.
    EXPECT_EQ(index.rows[0].column(CardColumn::kQuickKey), "7");
    EXPECT_EQ(index.rows[2].column(CardColumn::kQuickKey), "7");
    EXPECT_TRUE(card_text("f_000004.hpd").contains("City Police"));
    EXPECT_FALSE(card_text("f_000001.hpd").contains("City Police"));
}

TEST_F(TransferTest, NamesLoseHpdAndFallBack) {
    card_with_lists();
    open_list("card/list_a.hpd", "Police.hpd");
    const int unnamed = open_list("card/list_b.hpd", "");
    // The file name is the next choice when a list has no name, so it has to be empty too before
    // "New System" is used.
    list_tables().edit_fav(unnamed)->file_name = "";
    auto w = open(0);
    w->command10_Click(4);
    EXPECT_EQ(index_names().mid(3),
              QStringList({"Police=f_000003.hpd", "New System=f_000005.hpd"}));
}

// Only a final ".hpd", in any letter case, is the file's extension; the dots before it are the
// name's.
TEST(UploadListNameTest, ANameLosesOnlyAFinalHpd) {
    // The name comes first, then the file name, then "New System". The ending is cut from either
    // one, so "Police v2.Hpd" gives "Police v2", while "a.hpd.b" keeps its inner ".hpd".
    const struct {
        const char* name;
        const char* file;
        const char* written;
    } cases[] = {
        {"County v1.2.hpd", "", "County v1.2"}, {"County v1.2.HPD", "", "County v1.2"},
        {"County v1.2", "", "County v1.2"},     {"a.hpd.b", "", "a.hpd.b"},
        {"", "Police v2.Hpd", "Police v2"},     {"", "", "New System"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upload_list_name(c.name, c.file), QString::fromLatin1(c.written)) << c.name;
}

TEST_F(TransferTest, UnsavedSystemsRowWritesOnlySystemsOfNoList) {
    card_with_lists();
    open_list("card/list_a.hpd", "Listed");
    // Reads the systems straight into the store without opening a list, so City Police belongs to
    // no list, while County Fire belongs to "Listed".
    ASSERT_TRUE(read_hpd_file(document(), copy_fixture("card/list_b.hpd", tmp_path("loose")),
                              store().tv_data, 0, 0)
                    .ok());
    create_browser_tree();
    auto w = open(0);
    // The first row stands for the systems of no list. Only this row gets checked, so button 5
    // must leave "Listed" out of the file.
    ASSERT_EQ(listitem_key(w->ListView2->topLevelItem(0)), "x0");
    w->ListView2->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->command10_Click(5);
    EXPECT_EQ(index_names().mid(3), QStringList({"Unsaved Systems=f_000003.hpd"}));
    EXPECT_TRUE(card_text("f_000003.hpd").contains("City Police"));
    EXPECT_FALSE(card_text("f_000003.hpd").contains("County Fire"));
}

TEST_F(TransferTest, AFullCardKeepsTheOldIndexAndAddsNoRow) {
    card_with_lists();
    const QByteArray old_index = index_bytes();
    open_list("card/list_a.hpd", "Alpha");
    auto w = open(0);
    {
        // The limit holds only inside this block, so that it ends before the checks and whatever
        // they write.
        FileSizeLimit limit(100);
        w->command10_Click(4);
    }
    // A failed list leaves no trace: the index is the same to the byte, the file begun for number
    // 3 is gone, and the window shows its three old rows.
    EXPECT_EQ(index_bytes(), old_index);
    EXPECT_FALSE(QFile::exists(card_file("f_000003.hpd")));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 3);
    EXPECT_FALSE(w->closing_done());
    const QString failure =
        "The list \"Alpha\" was not written to the card as f_000003.hpd: File too large";
    EXPECT_EQ(w->status_text(), "Error: " + failure);
    EXPECT_EQ(prompts.messages(), QStringList{failure});
    // The window stays open and the button can be pressed again, so the user can make room and
    // retry.
    EXPECT_TRUE(w->Command10[4]->isEnabled());
}

TEST_F(TransferTest, AFolderWithoutWritePermissionKeepsEverything) {
    if (geteuid() == 0)
        GTEST_SKIP() << "modes do not bind the superuser; the full card covers this";
    card_with_lists();
    const QByteArray old_index = index_bytes();
    open_list("card/list_a.hpd", "Alpha");
    auto w = open(0);
    QFile::setPermissions(lists(folder), QFile::ReadOwner | QFile::ExeOwner);
    w->command10_Click(4);
    // The permissions come back before the checks, so that a failing check cannot leave behind a
    // folder that cannot be cleaned up.
    QFile::setPermissions(lists(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(index_bytes(), old_index);
    EXPECT_FALSE(w->closing_done());
    EXPECT_TRUE(w->status_text().startsWith(
        "Error: The list \"Alpha\" was not written to the card as f_000003.hpd: "));
}

// A Write All that fails on the card names each list that did not reach it, with its file, in
// one box and in the status line. A number whose file could not be written goes to no other
// list, so the file named is not another list's; and a card that takes no list is not given
// the index either, which would only fail again for the same reason.
TEST_F(TransferTest, AFailingWriteAllNamesEachListAndItsFileOnce) {
    struct Case {
        const char* what;
        bool read_only;
        bool with_small_list;
        QString reason;
        QString index_after;
        QString files_after;
    };
    // On the full card Alpha fails at number 3, and that number is not handed on, so Bravo is
    // written as 5 and enters the index. On the read-only card nothing can be written, and the old
    // index stays.
    const Case cases[] = {
        {"a full card", false, true, "No space left on device",
         "One=f_000001.hpd,Two=f_000002.hpd,Four=f_000004.hpd,Bravo=f_000005.hpd",
         "f_000001.hpd,f_000002.hpd,f_000004.hpd,f_000005.hpd,f_list.cfg"},
        {"a read-only card", true, false, "Read-only file system",
         "One=f_000001.hpd,Two=f_000002.hpd,Four=f_000004.hpd",
         "f_000001.hpd,f_000002.hpd,f_000004.hpd,f_list.cfg"},
    };
    // A list far larger than the card's free space.
    QByteArray big =
        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
        "Conventional\t\t\tBig\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
        "C-Group\t\t\tDept\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n";
    // Each line is about 75 bytes long, so 3000 of them make more than 200,000 bytes.
    for (int i = 0; i < 3000; ++i)
        big += "C-Freq\t\t\tChannel " + QByteArray::number(i) +
               "\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";
    write_bytes(tmp_path("pc/big.hpd"), big);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString root = tmp_path("volumes/card");
        // The callback puts what it saw into one text, and the checks are made on that text out
        // here. No value means that such a file system could not be set up, and the test is
        // skipped.
        const std::optional<QByteArray> seen = run_on_small_file_system(root, 128, [&] {
            // The card is laid out inside the callback, so that its files lie on the small file
            // system.
            card_with_lists();
            list_tables().edit_fav(laad_file(document(), tmp_path("pc/big.hpd")))->list_name =
                "Alpha";
            if (c.with_small_list) open_list("card/list_b.hpd", "Bravo");
            auto w = open(0);
            // The card turns read-only only after its lists are in place and the window is open,
            // as neither the layout nor its index could be written afterwards.
            if (c.read_only && !make_small_file_system_read_only(root))
                return QByteArray("not made read-only");
            w->command10_Click(4);
            return (prompts.messages().join('|') + '\n' + w->status_text() + '\n' +
                    index_names().join(',') + '\n' +
                    QDir(lists(folder)).entryList(QDir::Files).join(','))
                .toUtf8();
        });
        if (!seen) GTEST_SKIP() << "no file system of its own can be mounted here";
        const QString failure =
            "The list \"Alpha\" was not written to the card as f_000003.hpd: " + c.reason;
        // The messages are joined with "|", so a second box about the same failure would make this
        // comparison fail as well.
        EXPECT_EQ(QString::fromUtf8(*seen), failure + '\n' + "Error: " + failure + '\n' +
                                                c.index_after + '\n' + c.files_after);
    }
}

// The lists reach the card but their index does not: the lists this write added go again, so
// that the card holds no file its index does not name, and a message box says so.
TEST_F(TransferTest, AnIndexThatCannotBeWrittenTakesTheNewListsOffTheCard) {
    struct Case {
        const char* what;
        std::function<void()> card;
        long long file_limit;  // 0: none
        QStringList files;     // the list folder's entries afterwards
        QString index_reason;
        QString removed;
        int rows;  // of the card list afterwards
        // What no index is (a folder in its place) is asked about before it is replaced.
        bool asked = false;
    };
    // On the card without lists both open lists are new, take 1 and 2, and both go again. On the
    // other card "One" replaces f_000001.hpd, which stays, so Bravo's f_000003.hpd is the only
    // file to be taken back.
    const Case cases[] = {
        {"an index that is a folder",
         [this] {
             volumes.roots = {card("empty", kInfo536)};
             folder = volumes.roots[0] + "/BCDx36HP";
             QDir().mkpath(card_index_path(folder));
         },
         0,
         {"f_list.cfg"},
         "Filename refers to a directory",
         "f_000001.hpd, f_000002.hpd",
         0,
         true},
        // The list files are smaller than the limit, the index with its new rows larger; "One"
        // replaces the file of its name, which the old index names.
        {"a card that fills before the index",
         [this] { card_with_lists(); },
         1000,
         {"f_000001.hpd", "f_000002.hpd", "f_000004.hpd", "f_list.cfg"},
         "File too large",
         "f_000003.hpd",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so the lists opened by the case before have to go; otherwise
        // they would be written to this card too.
        store().hooks.init_all();
        prompts.clear();
        c.card();
        const QByteArray old_index = index_bytes();
        const int alpha = open_list("card/list_a.hpd", "One");
        const int bravo = open_list("card/list_b.hpd", "Bravo");
        auto w = open(0);
        {
            // The optional sets a limit only for the case that has one and lifts it at the end of
            // the block.
            std::optional<FileSizeLimit> full;
            if (c.file_limit > 0) full.emplace(c.file_limit);
            w->command10_Click(4);
        }
        EXPECT_EQ(QDir(lists(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), c.files);
        EXPECT_EQ(index_bytes(), old_index);
        EXPECT_EQ(w->ListView1->topLevelItemCount(), c.rows);
        EXPECT_FALSE(w->closing_done());
        QStringList told{
            "Error: " + card_index_path(folder) + " was not written: " + c.index_reason +
            "\rThe new list files were removed from the card again: " + c.removed + "."};
        // The question about the folder comes before the attempt to write, so it stands before the
        // error.
        if (c.asked)
            told.prepend(card_index_path(folder) +
                         " is not a file.\rReplace it with the index this window shows?");
        EXPECT_EQ(prompts.messages(), told);
        // Bravo's file is new in both cases and gets removed, so its entry may not go on pointing
        // to it.
        EXPECT_EQ(list_tables().fav(bravo).card_path, "");
        // Only on the card without lists was the file of "One" new as well. On the other card it
        // replaced a file that is still there.
        if (c.rows == 0) {
            EXPECT_EQ(list_tables().fav(alpha).card_path, "");
        }
    }
}

TEST_F(TransferTest, NoFreeNumberWritesNothingForThatList) {
    card_with_lists();
    open_list("card/list_a.hpd", "Alpha");
    list_settings().options[12] = "0";
    auto w = open(0);
    // Rows with the keys 1 to 999 use up the numbers. Lists 1, 2 and 4 have their rows already,
    // and the count of 999 below shows that they were not doubled and that Alpha got no row.
    for (int n = 1; n <= 999; ++n) add_listitem(w->ListView1, card_list_key(n), {"", "L", "f.hpd"});
    w->command10_Click(4);
    EXPECT_TRUE(w->status_text().contains("Alpha: No free favorites-list number on the card."));
    EXPECT_FALSE(w->closing_done());
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 999);
}

TEST_F(TransferTest, WriteRefusalsAndTheDetectedCondition) {
    volumes.roots = {};
    auto w = open(0);
    w->command10_Click(4);
    EXPECT_EQ(w->status_text(), "Error: Scanner not detected.");
    card_with_lists();
    // The window looks for the card again on its timer, so a card put in after opening is found
    // without a new window.
    w->Timer1_Timer();
    w->command10_Click(5);
    // This is the only box so far: the missing scanner was reported in the status line alone.
    EXPECT_EQ(prompts.messages(), QStringList({"Error, no files selected for upload."}));
    EXPECT_FALSE(w->closing_done());
    w->command10_Click(4);  // an empty upload list still rewrites the index and closes
    EXPECT_TRUE(w->closing_done());
    EXPECT_EQ(index_names().size(), 3);
}

TEST_F(TransferTest, ReadAllFillsTheEntries) {
    card_with_lists();
    auto w = open(3);
    w->command10_Click(2);
    EXPECT_TRUE(w->closing_done());
    EXPECT_EQ(system_names(), QStringList({"County Fire", "City Police", "County Fire"}));
    const ListTables& t = list_tables();
    const FavListEntry two{.in_use = true,
                           .list_name = "Two",
                           .monitor = true,
                           .location = true,
                           .quick_key = "5",
                           .number_tag = "12",
                           .startup_keys = StartupKeys::from_digits("0000000000"),
                           .quick_keys = QuickKeyFlags::from_digits(QString(100, '1')),
                           .editor_mark = false,
                           .card_path = card_file("f_000002.hpd")};
    // Compares the whole entry of "Two" through its bytes, so a setting that was lost or misread
    // shows even where no check names it.
    EXPECT_EQ(hpi_bytes(t.fav(2)), hpi_bytes(two));
    EXPECT_EQ(t.fav(3).monitor, false);  // "Four" has its monitor off
    EXPECT_EQ(t.fav(1).location, false);
    EXPECT_NE(shell().TreeView2.find("FAV-002"), nullptr);
}

TEST_F(TransferTest, ReadSelectedAndOpenAsNew) {
    card_with_lists();
    open_list("card/list_a.hpd", "Mine");
    auto w = open(3);
    w->ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    w->command10_Click(3);
    // Reading the checked list adds to what is open: County Fire of "Mine" stays, and City Police
    // of "Two" joins it.
    EXPECT_EQ(system_names(), QStringList({"County Fire", "City Police"}));

    w = open(3);
    w->Combo2->setCurrentIndex(-1);
    w->command10_Click(0);
    EXPECT_EQ(prompts.messages(), QStringList({"Please select a favorite file."}));
    list_settings().unsaved_changes = 1;
    // Index 2 is the third list of the card, "Four". With unsaved work in the store the click has
    // to ask before it empties anything.
    w->Combo2->setCurrentIndex(2);
    prompts.answer(MsgAnswer::No);
    w->command10_Click(0);
    EXPECT_FALSE(w->closing_done());
    // After the No, both systems are still there and the window stays open for another try.
    EXPECT_EQ(system_names().size(), 2);
    prompts.answer(MsgAnswer::Yes);
    w->command10_Click(0);
    EXPECT_EQ(prompts.shown.back().title, "Warning");
    EXPECT_EQ(prompts.messages().last(),
              "This will delete all existing data.\rIf not saved, data is lost!\rContinue "
              "without saving?");
    EXPECT_TRUE(w->closing_done());
    EXPECT_EQ(system_names(), QStringList({"County Fire"}));
    // The store was emptied first, so the list opened as new gets entry 1.
    EXPECT_EQ(list_tables().fav(1).list_name, "Four");
}

// Read All of two lists, the first over the scanner's limits (a system of 401 departments):
// the second list, read whole, does not leave texts that say everything was loaded.
TEST_F(TransferTest, ReadingSeveralListsSaysWhenAnEarlierOneWasIncomplete) {
    const QString root = card("card", kInfo536);
    folder = root + "/BCDx36HP";
    QByteArray big =
        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
        "Conventional\t\t\tBig\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n";
    // The groups run from 0 to kLastGroup + 1, one more than the scanner takes, so exactly one
    // record is left out.
    for (int g = 0; g <= limits::kLastGroup + 1; ++g)
        big += "C-Group\t\t\tDept\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n";
    write_bytes(lists(folder) + "/f_000001.hpd", big);
    put_list(folder, "f_000002.hpd");
    write_index({"F-List\tBig\tf_000001.hpd\tOff\tOn\tOff\tOff\t",
                 "F-List\tWhole\tf_000002.hpd\tOff\tOn\tOff\tOff\t"});
    volumes.roots = {root};
    // Connects the main window to the session, so that its label and status panel receive the
    // texts checked at the end.
    install_main_sink(shell_sessions(*sessions));
    auto w = open(3);
    w->command10_Click(2);
    EXPECT_TRUE(w->closing_done());
    EXPECT_EQ(system_names(), QStringList({"Big", "County Fire"}));
    EXPECT_EQ(list_tables().load_gap(1).records, 1);
    // The text is about the first list, although the second was read after it without a gap.
    EXPECT_EQ(main->lbl_sys->text(), "Load incomplete: 1 records not loaded.");
    EXPECT_EQ(main->status_panel(1), "Load incomplete: 1 records not loaded.");
}

TEST_F(TransferTest, ClearingTheBrowserAsksBeforeLosingUnsavedWork) {
    card_with_lists();
    open_list("card/list_b.hpd", "Mine");
    list_settings().options[13] = "1";
    list_settings().unsaved_changes = 1;
    auto w = open(3);
    // The option set above turns this box on, and with it a read empties the store before it adds
    // the lists.
    ASSERT_TRUE(w->Check9->isChecked());
    prompts.answer(MsgAnswer::No);
    w->command10_Click(2);
    EXPECT_FALSE(w->closing_done());
    EXPECT_EQ(system_names(), QStringList({"City Police"}));
    prompts.answer(MsgAnswer::Yes);
    w->command10_Click(3);  // nothing checked: an empty store
    EXPECT_TRUE(w->closing_done());
    EXPECT_TRUE(system_names().isEmpty());
}

TEST_F(TransferTest, AListThatCannotBeReadFreesItsEntry) {
    card_with_lists();
    auto w = open(3);
    // The file goes after the window has listed it, so its row is still there and the read meets a
    // missing file.
    QFile::remove(card_file("f_000002.hpd"));
    w->command10_Click(2);
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.messages().last(),
              "These lists could not be read from the card: f_000002.hpd");
    EXPECT_EQ(system_names().size(), 2);
    // The failed list gives its entry back, so "Four" takes number 2 and number 3 stays unused.
    EXPECT_EQ(list_tables().fav(2).list_name, "Four");
    EXPECT_FALSE(list_tables().list_in_use(3));
}

TEST_F(TransferTest, AListReadIncompleteLeavesTheCardAsItWas) {
    card_with_lists();
    const QByteArray two = read_bytes(card_file("f_000002.hpd"));
    const QByteArray old_index = index_bytes();
    // One free system number: list "One" takes it, "Two" and "Four" find none.
    for (int s = 1; s < list_settings().max_systems; ++s)
        store().tv_data.add(
            QString(), sys_key(s),
            QStringLiteral("SIN,Conventional,,,Held%1,0,,,,,,,,Off,,,,,,,,,,000").arg(s), 1, 1);
    auto w = open(3);
    w->command10_Click(2);
    ASSERT_TRUE(w->closing_done());
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().last().contains(
        " could not be loaded from " + card_file("f_000004.hpd") + ": no free system number"))
        << prompts.messages().last().toStdString();
    const ListTables& t = list_tables();
    // The single free system number went to "One", which is whole. "Two" and "Four" keep their
    // entries, each with one system noted as missing.
    EXPECT_FALSE(t.load_gap(1).any());
    EXPECT_EQ(t.load_gap(2).systems, 1);
    EXPECT_EQ(t.load_gap(3).systems, 1);

    // Both lists show which lists are not whole, and why.
    const QString why =
        "\"Two\" was read incomplete: 1 system was not loaded; writing it "
        "would remove it from the card.";
    w = open(0);
    QTreeWidgetItem* upload = nullptr;
    // Finds the row of the open list "Two" by its entry number in the first column.
    for (int i = 0; i < w->ListView2->topLevelItemCount(); ++i)
        if (w->ListView2->topLevelItem(i)->text(0) == "2") upload = w->ListView2->topLevelItem(i);
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(upload->toolTip(1), why);
    EXPECT_EQ(upload->foreground(1).color(), QColor(Qt::red));
    QTreeWidgetItem* card_two = w->ListView1->topLevelItem(1);
    EXPECT_EQ(card_two->text(CardColumn::kName), "Two");
    EXPECT_EQ(card_two->toolTip(1), why);
    EXPECT_TRUE(w->ListView1->topLevelItem(0)->toolTip(1).isEmpty());

    // Overwriting "Two" would leave its file with the header lines only: nothing is written.
    ASSERT_TRUE(w->Check8->isChecked());
    // Remembers how many boxes the reading showed, so that the comparison below sees only those of
    // the write.
    const int shown = prompts.messages().size();
    w->command10_Click(4);
    // One box names both incomplete lists, each on a line of its own, and "One" is not written
    // either, although it was read whole.
    EXPECT_EQ(prompts.messages().mid(shown),
              QStringList({why + "\r\"Four\" was read incomplete: 1 system was not loaded; "
                                 "writing it would remove it from the card."}));
    EXPECT_FALSE(w->closing_done());
    EXPECT_EQ(read_bytes(card_file("f_000002.hpd")), two);
    EXPECT_EQ(index_bytes(), old_index);
    EXPECT_FALSE(QFile::exists(card_file("f_000003.hpd")));
    EXPECT_TRUE(w->Command10[4]->isEnabled());
}

TEST_F(TransferTest, WrittenListsComeBackAsTheSame) {
    card_with_lists();
    open_list("card/list_a.hpd", "Alpha");
    open_list("card/list_b.hpd", "Bravo");
    auto w = open(0);
    w->command10_Click(4);
    // Empties the store, so that what the next window reads can come only from the card.
    store().hooks.init_all();
    w = open(3);
    w->Check9->setChecked(true);
    w->command10_Click(2);
    // The lists come back in index order, One, Two, Four, Alpha and Bravo, so Bravo ends up as
    // entry 5.
    EXPECT_EQ(system_names(), QStringList({"County Fire", "City Police", "County Fire",
                                           "County Fire", "City Police"}));
    EXPECT_EQ(list_tables().fav(5).list_name, "Bravo");
}

}  // namespace
