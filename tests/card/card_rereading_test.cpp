// Another program, or the scanner itself, writes the card while a card window is open: every
// write of both card windows reads the card's index and list folder again first, so a list the
// card gained stays, no number a file on the card holds is taken, and a list changed there is
// replaced only on the user's yes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "card/card_reading.h"
#include "card/card_write_lock.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "support/node_changes.h"

namespace {

class CardRereadingTest : public PatrolTest {
  protected:
    void SetUp() override {
        PatrolTest::SetUp();
        shell().service_search_folder = tmp_path("ServiceSearch");
        write_bytes(shell().service_search_folder + "/cb.hpd", fixture_bytes("card/list_a.hpd"));
    }
    void TearDown() override {
        list_settings().x36_edition = true;
        PatrolTest::TearDown();
    }

    // A card of its own for each case.
    void fresh_card(bool other_edition) {
        store().hooks.init_all();
        prompts.clear();
        w1.reset();
        w2.reset();
        QDir(tmp_path("volumes")).removeRecursively();
        list_settings().x36_edition = !other_edition;
        other_edition ? hp_card_with_lists() : card_with_lists();
    }

    // The card's index as "name=file", sorted: the other edition's window writes it in name
    // order.
    QStringList index_entries(bool other_edition) const {
        QStringList out;
        if (other_edition)
            for (const HpCardListRow& r : read_hp_card_index(hp_folder).rows)
                out << r.column(HpCardColumn::kName) + "=" + r.column(HpCardColumn::kFile);
        else
            for (const CardListRow& r : read_card_index(folder).rows)
                out << r.column(CardColumn::kName) + "=" + r.column(CardColumn::kFile);
        out.sort();
        return out;
    }
    // Opens the edition's card window in a mode.
    void open_window(bool other_edition, int mode) {
        if (other_edition)
            w2 = open2(mode);
        else
            w1 = open(mode);
    }
    QString list_folder(bool other_edition) const {
        return lists(other_edition ? hp_folder : folder);
    }
    // Appends a list line to the card's index, as another program adds a list.
    void append_index_line(const QString& index, const QByteArray& line) {
        write_bytes(index, read_bytes(index) + line + "\r\n");
    }
    // The question before a list another program wrote since the reading is replaced, naming
    // the list as the card's index does.
    static QString written_question(const QString& list_name,
                                    const QString& writer = QStringLiteral("Another program")) {
        return writer + " wrote a list named \"" + list_name +
               "\" on this card since it was read here. Replace it?";
    }

    // The card windows' writes over an existing list "Two" of the card: each edition's.
    struct ListWritePath {
        const char* what;
        bool other_edition;
        bool warns;  // the basic panels warn that the list's data will be lost, first
        QString file;
        std::function<void()> write;
    };
    std::vector<ListWritePath> list_write_paths() {
        return {
            {"Write All onto the list of its name", false, false, "f_000002.hpd",
             [this] { w1->command10_Click(4); }},
            {"Save Favorite List over a list", false, true, "f_000002.hpd",
             [this] {
                 w1->Command5_Click(0);
                 w1->Option2[1]->setChecked(true);
                 w1->Combo8->setCurrentIndex(w1->Combo8->findText("Two / FQK: 5"));
                 w1->command13_Click();
             }},
            {"the other edition's save over a list", true, true, "favorites_000002.hpd",
             [this] {
                 w2->Option1[1]->setChecked(true);
                 w2->Combo1->setCurrentIndex(w2->Combo1->findText("Two"));
                 w2->Command1_Click();
             }},
        };
    }

    std::unique_ptr<frm_patrol> w1;
    std::unique_ptr<frm_patrol2> w2;
};

const QByteArray kGained = "gained";

// The columns of the index's row of that list number; none when it has no such row.
template <class Index>
QStringList row_columns(const Index& index, int number) {
    for (const auto& row : index.rows)
        if (row.key == card_list_key(number)) return row.columns;
    return {};
}

// Each write path of both windows, while the card gained list 3 since the window read it: the
// write takes number 5, the gained list keeps its file and its index line, and the index keeps
// every line it had.
TEST_F(CardRereadingTest, EveryWriteKeepsWhatTheCardGainedSinceItWasRead) {
    const auto gain_list_three = [this] {
        write_bytes(lists(folder) + "/f_000003.hpd", kGained);
        append_index_line(card_index_path(folder),
                          "F-List\tThree\tf_000003.hpd\tOff\tOn\tOff\tOff");
    };
    const auto gain_other_list_three = [this] {
        write_bytes(lists(hp_folder) + "/favorites_000003.hpd", kGained);
        append_index_line(hp_index_path(hp_folder), "F-List\tThree\tfavorites_000003.hpd\tOff\tOn");
    };
    // The orphan search exists to give such a list a row; a loose file beside it sorts first.
    const auto gain_orphan_three = [this] {
        write_bytes(lists(hp_folder) + "/favorites_000003.hpd", kGained);
        put_list(hp_folder, "Airband.hpd");
    };
    struct Case {
        const char* what;
        bool other_edition;
        int mode;
        std::function<void()> gain;
        std::function<void()> write;
        QString gained_entry;
        QString written_entry;
    };
    const Case cases[] = {
        {"Write All", false, 0, gain_list_three, [this] { w1->command10_Click(4); },
         "Three=f_000003.hpd", "Alpha=f_000005.hpd"},
        {"Write Selected", false, 0, gain_list_three,
         [this] {
             w1->ListView2->topLevelItem(0)->setCheckState(0, Qt::Checked);
             w1->command10_Click(5);
         },
         "Three=f_000003.hpd", "Alpha=f_000005.hpd"},
        {"Save Favorite List as a new list", false, 0, gain_list_three,
         [this] {
             w1->Command5_Click(0);
             w1->Text2->setText("Fire");
             w1->command13_Click();
             EXPECT_EQ(w1->status_text(), "Save finished.");
         },
         "Three=f_000003.hpd", "Fire=f_000005.hpd"},
        {"the service-search upload", false, 4, gain_list_three, [this] { w1->Command11_Click(0); },
         "Three=f_000003.hpd", "CB=f_000005.hpd"},
        {"the other edition's new list", true, 0, gain_other_list_three,
         [this] {
             w2->Text1->setText("Fire");
             w2->Command1_Click();
         },
         "Three=favorites_000003.hpd", "Fire=favorites_000005.hpd"},
        {"the other edition's service-search upload", true, 4, gain_other_list_three,
         [this] { w2->Command11_Click(0); }, "Three=favorites_000003.hpd",
         "CB=favorites_000005.hpd"},
        {"the other edition's orphan search, then Save", true, 2, gain_orphan_three,
         [this] {
             w2->Command6_Click(3);
             prompts.answer(MsgAnswer::Yes);
             w2->Command6_Click(1);
         },
         "Orphan 000003=favorites_000003.hpd", "Airband.hpd=favorites_000005.hpd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_card(c.other_edition);
        const QStringList had = index_entries(c.other_edition);
        open_list("card/list_a.hpd", "Alpha");
        open_window(c.other_edition, c.mode);
        c.gain();

        c.write();

        const QString gained_file = c.gained_entry.section('=', 1);
        EXPECT_EQ(read_bytes(list_folder(c.other_edition) + "/" + gained_file), kGained);
        QStringList want = had;
        want << c.gained_entry << c.written_entry;
        want.sort();
        EXPECT_EQ(index_entries(c.other_edition), want);
        EXPECT_TRUE(QFileInfo::exists(list_folder(c.other_edition) + "/" +
                                      c.written_entry.section('=', 1)));
        for (const QString& m : prompts.messages())
            EXPECT_FALSE(m.contains("was changed on disk") || m.contains("Another program wrote"))
                << m.toStdString();
    }
}

// A list the window would replace was rewritten on the card since the window read it: the
// question says another program wrote the list of that name, and No keeps the card's list.
TEST_F(CardRereadingTest, AListChangedOnTheCardIsReplacedOnlyOnYes) {
    const std::vector<ListWritePath> cases = list_write_paths();
    // The list on the card is rewritten by another program, or by this program's own File ▸
    // Save, which writes under the card's lock as that save does; the question names which.
    for (const ListWritePath& c : cases) {
        for (const bool file_menu : {false, true}) {
            for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
                SCOPED_TRACE(std::string(c.what) + (file_menu ? ", after File > Save" : "") +
                             (answer == MsgAnswer::Yes ? ", yes" : ", no"));
                fresh_card(c.other_edition);
                open_list("card/list_b.hpd", "Two");
                open_window(c.other_edition, 0);
                const QString path = list_folder(c.other_edition) + "/" + c.file;
                const QByteArray theirs =
                    file_menu ? "saved from the File menu" : "rewritten by the scanner";
                if (file_menu) {
                    bool held = false;
                    const SaveLock save = card_save_lock(
                        held, card_sessions_of(*sessions).card.file_menu_saves, path, {});
                    ASSERT_TRUE(save.held && save.busy.isEmpty());
                    write_bytes(path, theirs);
                } else {
                    write_bytes(path, theirs);
                }
                if (c.warns) prompts.answer(MsgAnswer::Yes);
                prompts.answer(answer);

                c.write();

                const QString writer = file_menu ? QStringLiteral("This program's File ▸ Save")
                                                 : QStringLiteral("Another program");
                EXPECT_EQ(prompts.messages().count(written_question("Two", writer)), 1)
                    << prompts.messages().join("|").toStdString();
                if (answer == MsgAnswer::No)
                    EXPECT_EQ(read_bytes(path), theirs);
                else
                    EXPECT_TRUE(read_bytes(path).contains("City Police"));
            }
        }
    }
}

// A list of the card that is a link to a file off the card: each write over it asks, whatever
// the reading saw; No leaves the link, Yes puts the card's own file in its place; the file
// behind the link is never written.
TEST_F(CardRereadingTest, AListThatIsALinkIsReplacedOnlyOnYesAndNeverWrittenThrough) {
    for (const ListWritePath& c : list_write_paths()) {
        for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            const bool yes = answer == MsgAnswer::Yes;
            SCOPED_TRACE(std::string(c.what) + (yes ? ", yes" : ", no"));
            fresh_card(c.other_edition);
            const QString path = list_folder(c.other_edition) + "/" + c.file;
            const QString outside = tmp_path(yes ? "elsewhere/yes.hpd" : "elsewhere/no.hpd");
            write_bytes(outside, read_bytes(path));
            const QByteArray behind = read_bytes(outside);
            ASSERT_TRUE(QFile::remove(path) && QFile::link(outside, path));
            open_list("card/list_b.hpd", "Two");
            open_window(c.other_edition, 0);
            if (c.warns) prompts.answer(MsgAnswer::Yes);
            prompts.answer(answer);

            c.write();

            const QString question = "The file \"" + path + "\" is a link to \"" + outside +
                                     "\", not a file of the card.\rReplace the link with the "
                                     "file? \"" +
                                     outside + "\" stays as it is.";
            EXPECT_EQ(prompts.messages().count(question), 1)
                << prompts.messages().join("|").toStdString();
            EXPECT_EQ(read_bytes(outside), behind);
            EXPECT_EQ(QFileInfo(path).isSymLink(), !yes);
            if (yes) {
                EXPECT_TRUE(read_bytes(path).contains("City Police"));
            }
        }
    }
}

// A card list whose file node alone changed since the window read it (its rights set again, a
// hard link made to it, its access time set) holds what the window saw: it is replaced without
// the question. The same length and time with other bytes still asks.
TEST_F(CardRereadingTest, AChangeOfTheListFileNodeAloneAsksNothing) {
    for (const bool other_edition : {false, true}) {
        for (const FileNodeChange& c : file_node_changes()) {
            SCOPED_TRACE(std::string(c.what) + (other_edition ? ", the other edition" : ""));
            fresh_card(other_edition);
            open_list("card/list_b.hpd", "Two");
            open_window(other_edition, 0);
            const QString path = list_folder(other_edition) + "/" +
                                 (other_edition ? "favorites_000002.hpd" : "f_000002.hpd");
            // Apart in time from the reading, so that the node's change time surely moves.
            ::usleep(20000);
            c.make(path);
            if (other_edition) prompts.answer(MsgAnswer::Yes);  // the data of the list goes
            if (c.bytes_changed) prompts.answer(MsgAnswer::Yes);
            if (other_edition) {
                w2->Option1[1]->setChecked(true);
                w2->Combo1->setCurrentIndex(w2->Combo1->findText("Two"));
                w2->Command1_Click();
            } else {
                w1->command10_Click(4);
            }
            EXPECT_EQ(prompts.messages().count(written_question("Two")), c.bytes_changed ? 1 : 0)
                << prompts.messages().join("|").toStdString();
            EXPECT_TRUE(read_bytes(path).contains("City Police"));
            prompts.clear();
        }
    }
}

// The window's reading of the index is the base of its changes: a list the user took out of
// the card list stays out, and so does one another program took out of the index since; the
// file of a list taken out of the index is still the card's, and no new list takes its number.
TEST_F(CardRereadingTest, ListsTakenOutOnEitherSideStayOut) {
    card_with_lists();
    open_list("card/list_a.hpd", "Alpha");
    w1 = open(0);
    w1->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    prompts.answer(MsgAnswer::Yes);
    w1->Command6_Click(2);  // "One" out of the card list; its file stays on the card
    write_index({"F-List\tOne\tf_000001.hpd\tOff\tOn\tOff\tOff\t",
                 "F-List\tTwo\tf_000002.hpd\tOn\tOn\t5\t12\t"});
    const QByteArray one = read_bytes(lists(folder) + "/f_000001.hpd");

    w1->command10_Click(4);

    EXPECT_EQ(index_entries(false), QStringList({"Alpha=f_000003.hpd", "Two=f_000002.hpd"}));
    EXPECT_EQ(read_bytes(lists(folder) + "/f_000001.hpd"), one);
}

// Another program changes list 2's line of the index while the window is open. Every write of
// the index merges it column by column against what the window read: a column the window did
// not change takes the card's value without a word, and a column both changed is asked about.
TEST_F(CardRereadingTest, TheCardsOwnEditsOfARowStay) {
    struct Write {
        const char* what;
        bool other_edition;
        bool asks_first;  // "Ok to overwrite" the index, answered yes
        std::function<void()> run;
    };
    const Write writes[] = {
        {"Write All", false, false, [this] { w1->command10_Click(4); }},
        {"the config save", false, true, [this] { w1->Command6_Click(1); }},
        {"the other edition's config save", true, true, [this] { w2->Command6_Click(1); }},
    };
    struct Side {
        const char* what;
        bool window_renames;  // the window renames the list to "Mine" as well
        MsgAnswer answer;
        QString name_after;
    };
    const Side sides[] = {
        {"only the card changed", false, MsgAnswer::Yes, "Zwei"},
        {"both renamed, yes", true, MsgAnswer::Yes, "Mine"},
        {"both renamed, no", true, MsgAnswer::No, "Zwei"},
    };
    for (const Write& write : writes) {
        for (const Side& side : sides) {
            SCOPED_TRACE(std::string(write.what) + ", " + side.what);
            const bool other = write.other_edition;
            fresh_card(other);
            open_list("card/list_a.hpd", "Alpha");
            open_window(other, other ? 2 : 0);
            QTreeWidget* list = other ? w2->ListView1 : w1->ListView1;
            const int at = find_listitem_index(list, card_list_key(2));
            ASSERT_GT(at, 0);
            if (side.window_renames) list->topLevelItem(at - 1)->setText(1, "Mine");
            // The scanner renames list 2, and turns its monitor off, or on the other edition
            // its location control; on the one edition it gives the list another quick key.
            if (other)
                write_bytes(hp_index_path(hp_folder),
                            "TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
                            "F-List\tZwei\tfavorites_000002.hpd\tOff\tOff\r\n"
                            "F-List\tOne\tfavorites_000001.hpd\tOff\tOn\r\n"
                            "F-List\tFour\tfavorites_000004.hpd\tOff\tOff\r\n");
            else
                write_index({"F-List\tOne\tf_000001.hpd\tOff\tOn\tOff\tOff\t",
                             "F-List\tZwei\tf_000002.hpd\tOn\tOff\t7\t12\t",
                             "F-List\tFour\tf_000004.hpd\tOff\tOff\tOff\tOff\t"});
            if (write.asks_first) prompts.answer(MsgAnswer::Yes);
            if (side.window_renames) prompts.answer(side.answer);

            write.run();

            const QString index = other ? hp_index_path(hp_folder) : card_index_path(folder);
            const QString question = "The line of the list \"Mine\" in \"" +
                                     QDir::toNativeSeparators(index) +
                                     "\" was changed on disk since it was read here (name)."
                                     "\rOverwrite it?";
            EXPECT_EQ(prompts.messages().count(question), side.window_renames ? 1 : 0)
                << prompts.messages().join("|").toStdString();
            const QStringList two = other ? row_columns(read_hp_card_index(hp_folder), 2)
                                          : row_columns(read_card_index(folder), 2);
            ASSERT_FALSE(two.isEmpty());
            if (other) {
                EXPECT_EQ(two[HpCardColumn::kName], side.name_after);
                EXPECT_EQ(two[HpCardColumn::kLocation], "Off");
            } else {
                EXPECT_EQ(two[CardColumn::kName], side.name_after);
                EXPECT_EQ(two[CardColumn::kMonitor], "Off");
                EXPECT_EQ(two[CardColumn::kQuickKey], "7");
                EXPECT_EQ(two[CardColumn::kNumberTag], "12");
            }
        }
    }
}

// Write All of two lists: the first onto a list the scanner rewrote, which asks; while the
// question is open another program adds list 3, file and line. The second list, a new one,
// takes its number against the card as it is after the answer: 5, not the gained 3, whose file
// stays and is not asked about.
TEST_F(CardRereadingTest, EachWriteTakesItsNumberAgainstTheCardAsItIsThen) {
    fresh_card(false);
    open_list("card/list_b.hpd", "Two");
    open_list("card/list_a.hpd", "Alpha");
    w1 = open(0);
    const QString two = lists(folder) + "/f_000002.hpd";
    write_bytes(two, "rewritten by the scanner");
    bool gained = false;
    prompts.while_open = [&](const QString& text) {
        if (gained || !text.contains("Another program wrote")) return;
        gained = true;
        write_bytes(lists(folder) + "/f_000003.hpd", kGained);
        append_index_line(card_index_path(folder),
                          "F-List\tThree\tf_000003.hpd\tOff\tOn\tOff\tOff");
    };
    prompts.answer(MsgAnswer::Yes);

    w1->command10_Click(4);

    EXPECT_TRUE(gained);
    EXPECT_EQ(prompts.messages(), QStringList({written_question("Two")}));
    EXPECT_EQ(read_bytes(lists(folder) + "/f_000003.hpd"), kGained);
    EXPECT_TRUE(read_bytes(two).contains("City Police"));
    EXPECT_EQ(index_entries(false),
              QStringList({"Alpha=f_000005.hpd", "Four=f_000004.hpd", "One=f_000001.hpd",
                           "Three=f_000003.hpd", "Two=f_000002.hpd"}));
}

// Another program wrote the index with a line for list 9 before it wrote the list's file: every
// write of the index keeps the line as read, and no new list takes number 9.
TEST_F(CardRereadingTest, AnIndexLineWhoseFileIsNotThereYetIsKept) {
    const QByteArray nine = "F-List\tNine\tf_000009.hpd\tOff\tOn\tOff\tOff";
    const QByteArray other_nine = "F-List\tNine\tfavorites_000009.hpd\tOff\tOn";
    struct Case {
        const char* what;
        bool other_edition;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"Write All", false, [this] { w1->command10_Click(4); }},
        {"the config save", false,
         [this] {
             prompts.answer(MsgAnswer::Yes);
             w1->Command6_Click(1);
         }},
        {"the other edition's new list", true,
         [this] {
             w2->Text1->setText("Fire");
             w2->Command1_Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_card(c.other_edition);
        open_list("card/list_a.hpd", "Alpha");
        open_window(c.other_edition, 0);
        const QString index = c.other_edition ? hp_index_path(hp_folder) : card_index_path(folder);
        append_index_line(index, c.other_edition ? other_nine : nine);

        c.write();

        const QByteArray written = read_bytes(index);
        EXPECT_TRUE(written.contains((c.other_edition ? other_nine : nine) + "\r\n"))
            << written.toStdString();
        EXPECT_FALSE(QFileInfo::exists(list_folder(c.other_edition) + "/f_000009.hpd"));
        EXPECT_FALSE(QFileInfo::exists(list_folder(c.other_edition) + "/favorites_000009.hpd"));
    }
}

// A killed write left a list file no line of the index names: the next reading of the card
// says how many on the status line and offers to add them to the index or remove them.
TEST_F(CardRereadingTest, AListFileNoLineNamesIsOfferedAtTheNextReading) {
    struct Edition {
        bool other;
        QString orphan;  // as the card's file system spells it
        QString index;
        QStringList had;
    };
    const Edition editions[] = {
        {false,
         "F_000005.HPD",
         "f_list.cfg",
         {"Four=f_000004.hpd", "One=f_000001.hpd", "Two=f_000002.hpd"}},
        {true,
         "favorites_000005.hpd",
         "favorites_lists.config",
         {"Four=favorites_000004.hpd", "One=favorites_000001.hpd", "Two=favorites_000002.hpd"}},
    };
    struct Case {
        const char* what;
        MsgAnswer answer;
        bool file_after;
        QString status_end;
    };
    const Case cases[] = {
        {"added", MsgAnswer::Yes, true, " They were added to the index."},
        {"removed", MsgAnswer::No, false, " They were removed."},
        {"left", MsgAnswer::Cancel, true, "."},
    };
    for (const Edition& e : editions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(e.other ? "other edition, " : "") + c.what);
            fresh_card(e.other);
            const QString card_folder = e.other ? hp_folder : folder;
            put_list(card_folder, e.orphan);
            // Not a list file's name: no list of the card's own programs.
            put_list(card_folder, "notes.hpd");
            prompts.answer(c.answer);
            const auto status = [&] { return e.other ? w2->status_text() : w1->status_text(); };

            open_window(e.other, 0);

            ASSERT_EQ(prompts.messages().size(), 1);
            EXPECT_EQ(prompts.messages()[0],
                      "These list files on the card are named by no line of " + e.index +
                          ", so the scanner does not show them: " + e.orphan +
                          ".\rYes adds them to the index, No removes them from the card, Cancel "
                          "leaves them as they are.");
            const QString found =
                " 1 list file is named by no line of " + e.index + ": " + e.orphan + ".";
            EXPECT_TRUE(status().contains(found)) << status().toStdString();
            EXPECT_TRUE(status().endsWith(c.status_end)) << status().toStdString();
            EXPECT_EQ(QFileInfo::exists(lists(card_folder) + "/" + e.orphan), c.file_after);
            EXPECT_TRUE(QFileInfo::exists(lists(card_folder) + "/notes.hpd"));
            QStringList want = e.had;
            if (c.answer == MsgAnswer::Yes) want << "Orphan 000005=" + e.orphan;
            want.sort();
            EXPECT_EQ(index_entries(e.other), want);
            EXPECT_EQ(names(e.other ? w2->ListView1 : w1->ListView1).contains("Orphan 000005"),
                      c.answer == MsgAnswer::Yes);
            // Read again, the card has nothing more to offer unless the file was left.
            prompts.clear();
            w1.reset();
            w2.reset();
            open_window(e.other, 0);
            EXPECT_EQ(prompts.messages().size(), c.answer == MsgAnswer::Cancel ? 1 : 0);
        }
    }
}

TEST(CardColumnMergeTest, AColumnTakesTheSideThatChangedIt) {
    const QList<MergedColumn> columns = {{1, "name"}, {3, "monitor"}};
    struct Case {
        const char* what;
        QStringList shown;
        QStringList now;
        QList<int> taken;
        QList<int> conflicts;
    };
    const QStringList read = {"", "Two", "f.hpd", "On"};
    const Case cases[] = {
        {"nothing changed", read, read, {}, {}},
        {"the card renamed it", read, {"", "Zwei", "f.hpd", "On"}, {1}, {}},
        {"the window renamed it", {"", "Mine", "f.hpd", "On"}, read, {}, {}},
        {"each changed its own column",
         {"", "Mine", "f.hpd", "On"},
         {"", "Two", "f.hpd", "Off"},
         {3},
         {}},
        {"both renamed it alike", {"", "Zwei", "f.hpd", "On"}, {"", "Zwei", "f.hpd", "On"}, {}, {}},
        {"both renamed it", {"", "Mine", "f.hpd", "On"}, {"", "Zwei", "f.hpd", "Off"}, {3}, {1}},
        {"a column not merged", read, {"", "Two", "g.hpd", "On"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CardColumnMerge m = merge_card_columns(read, c.shown, c.now, columns);
        EXPECT_EQ(m.taken, c.taken);
        EXPECT_EQ(m.conflicts, c.conflicts);
    }
}

TEST(CardRowMergeTest, ChangesOnBothSidesMeet) {
    CardReading read;
    read.keys = {"a", "b", "c"};
    struct Case {
        const char* what;
        QStringList shown;
        QStringList now;
        bool index_read;
        QStringList dropped;
        QList<qsizetype> added;
    };
    const Case cases[] = {
        {"nothing changed", {"a", "b", "c"}, {"a", "b", "c"}, true, {}, {}},
        {"the user took b out and added x", {"a", "c", "x"}, {"a", "b", "c"}, true, {}, {}},
        {"the card lost c and gained d", {"a", "b", "c"}, {"d", "a", "b"}, true, {"c"}, {0}},
        {"the card's index cannot be read", {"a", "b", "c"}, {}, false, {}, {}},
        {"both added the same row", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CardRowMerge m = merge_card_rows(read, c.shown, c.now, c.index_read);
        EXPECT_EQ(m.dropped, c.dropped);
        EXPECT_EQ(m.added, c.added);
    }
}

}  // namespace
