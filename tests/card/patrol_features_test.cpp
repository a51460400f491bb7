// The card window's features behind hidden commands: the basic panel's save, the
// service-search upload and the profile rewriter, driven through their handlers.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "card/card_features.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "platform/text_file.h"

namespace {

const QString kNotDetected = "Error: Scanner not detected.";

// Builds an expected profile line: all_on("X", 2) is "X", tab, "On", tab, "On".
QString all_on(const QString& keyword, int items) {
    return keyword + QString("\tOn").repeated(items);
}

// Adds access to the card's index as it stands on disk, so the tests can compare it with what the
// window shows.
class PatrolFeaturesTest : public PatrolTest {
  protected:
    // The index's lines after the two header lines.
    QStringList index_lines() const {
        // An index that cannot be read gives an empty list, so a test then fails on its size check
        // instead of dereferencing nothing.
        const auto lines = read_text_lines(card_index_path(folder));
        return lines ? lines->mid(2) : QStringList();
    }
};

TEST_F(PatrolFeaturesTest, HiddenCommandsStayHidden) {
    card_with_lists();
    for (const auto& [menu, caption] : {std::pair{"mnu_scanner_misc", "Add Service Search"},
                                        std::pair{"mnu_scanner_misc", "Backup HP1 Data"},
                                        std::pair{"mnu_setup1", "System Selector"},
                                        std::pair{"mnu_ppop_tree", "Delete Multiple Systems"}}) {
        QAction* a = main->menu_action(menu, caption);
        // The actions must exist and be invisible. A caption that matches no menu entry would
        // otherwise pass for hidden.
        ASSERT_NE(a, nullptr) << caption;
        EXPECT_FALSE(a->isVisible()) << caption;
    }
    auto w = open(0);
    EXPECT_TRUE(w->Command5[0]->isHidden());
    EXPECT_FALSE(w->Picture2_6->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Command9->isHidden());
    EXPECT_FALSE(w->Picture2_5->isVisibleTo(w.get()));
    // This button is not hidden but shrunk to a single pixel, so its size is checked instead.
    EXPECT_EQ(w->Command15->size(), QSize(1, 1));
    // Behind "Switch Basic" the panel is there and "Switch Pro" brings the lists back.
    w->Command5_Click(0);
    EXPECT_TRUE(w->Picture2_6->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Picture2_4->isVisibleTo(w.get()));
    // Option 20 remembers the layout: "0" for the basic panel, "1" for the lists.
    EXPECT_EQ(list_settings().options[20], "0");
    w->Command5_Click(1);
    EXPECT_FALSE(w->Picture2_6->isVisibleTo(w.get()));
    EXPECT_EQ(list_settings().options[20], "1");
}

// --- the basic panel ---

TEST_F(PatrolFeaturesTest, NewListTakesTheFirstFreeNumberAndGoesLast) {
    card_with_lists();
    open_list("card/systems.hpd", "Systems");
    open_list("card/list_b.hpd", "Police");
    // Set beforehand to show that saving to the card leaves the mark for unsaved changes alone.
    list_settings().unsaved_changes = 1;
    auto w = open(0);
    ASSERT_GE(w->Combo7->count(), 2);
    EXPECT_EQ(w->Combo7->itemText(0).section(" / ", 0, 0), "Systems");
    w->Command5_Click(0);
    w->Text2->setText("Fire");
    // The entry is looked up by its text, since its index need not equal the key number.
    w->Combo3->setCurrentIndex(w->Combo3->findText("5"));
    w->Check6->setChecked(true);
    w->Check2->setChecked(false);
    w->Check5->setChecked(true);
    // "None" in this box reaches the index as "Off", in the field after the quick key.
    w->Text3->setText("None");
    // The card has lists 1, 2 and 4, so the first free number is 3. The new line still goes after
    // list 4, because position in the index does not follow the number.
    w->command13_Click();
    EXPECT_EQ(w->status_text(), "Save finished.");
    // A successful save disables its own button, so a second click cannot write the same list
    // again.
    EXPECT_FALSE(w->Command13->isEnabled());
    EXPECT_FALSE(w->Timer2->isActive());

    const QString list = lists(folder) + "/f_000003.hpd";
    const QByteArray bytes = read_bytes(list);
    EXPECT_TRUE(bytes.contains("\tCo. Fire\t") && bytes.contains("\tCity Police\t"));
    const QStringList lines = index_lines();
    ASSERT_EQ(lines.size(), 4);
    // The chosen key appears twice: as the "[F5]" in front of the name and as the "5" in the quick
    // key field.
    EXPECT_TRUE(lines[3].startsWith("F-List\t[F5]Fire\tf_000003.hpd\tOff\tOn\t5\tOff\t" +
                                    QString("On\t").repeated(10)))
        << lines[3].toStdString();
    const int row = find_listitem_index(w->ListView1, "a-000003");
    // find_listitem_index counts from 1, so 4 is the same row that topLevelItem reaches with 3.
    ASSERT_EQ(row, 4);
    EXPECT_EQ(w->ListView1->topLevelItem(3)->text(9), "saved");
    // The open list now remembers the file it was written to on the card.
    EXPECT_EQ(list_tables().fav(0).card_path, list);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    // Choosing an open list enables the save again.
    w->Combo7_Click();
    EXPECT_TRUE(w->Command13->isEnabled());
}

TEST_F(PatrolFeaturesTest, NewListWithoutQuickKeyGetsOff) {
    card_with_lists();
    open_list("card/systems.hpd", "Systems");
    auto w = open(0);
    w->Text2->setText("[F7]Fire");
    // The first entry stands for no quick key. The key field becomes "Off", while the "[F7]" typed
    // into the name stays as it is.
    w->Combo3->setCurrentIndex(0);
    w->Check6->setChecked(true);
    w->Text3->setText("12");
    w->command13_Click();
    EXPECT_TRUE(index_lines().last().startsWith("F-List\t[F7]Fire\tf_000003.hpd\t"));
    EXPECT_EQ(w->ListView1->topLevelItem(3)->text(5), "Off");
    EXPECT_EQ(w->ListView1->topLevelItem(3)->text(6), "12");

    // Typed over a name that has one, the chosen key takes its place; a name that only begins
    // with a bracket keeps it behind the key.
    w->Text2->setText("[F7]Fire");
    w->Combo3->setCurrentIndex(w->Combo3->findText("5"));
    // Number 3 was used by the first save and 4 was on the card from the start, so this list
    // becomes 5 and the next one 6. Each save with the new-list option adds a list, even under a
    // name used before.
    w->command13_Click();
    EXPECT_TRUE(index_lines().last().startsWith("F-List\t[F5]Fire\tf_000005.hpd\t"));
    w->Text2->setText("[FD] Fire");
    // The combo box still holds 5. "[FD]" is no quick key mark, so "[F5]" goes in front of it and
    // replaces nothing.
    w->command13_Click();
    EXPECT_TRUE(index_lines().last().startsWith("F-List\t[F5][FD] Fire\tf_000006.hpd\t"))
        << index_lines().last().toStdString();
}

TEST_F(PatrolFeaturesTest, OverwritingPutsTheChosenKeyInPlaceOfTheNamesOwn) {
    card_with_lists();
    open_list("card/systems.hpd", "Systems");
    auto w = open(0);
    // The name is changed in the row alone, not on the card. The overwritten list must take its
    // name from the row and swap the "[F7]" for the chosen key.
    w->ListView1->topLevelItem(1)->setText(1, "[F7]Fire");
    // This option switches from adding a list to overwriting the one picked in Combo8, where index
    // 1 is the second list, f_000002.hpd.
    w->Option2[1]->setChecked(true);
    w->Combo8->setCurrentIndex(1);
    w->Combo3->setCurrentIndex(w->Combo3->findText("5"));
    w->Check6->setChecked(true);
    const QByteArray old_list = read_bytes(lists(folder) + "/f_000002.hpd");

    prompts.answer(MsgAnswer::No);
    w->command13_Click();
    // Refusing the warning beeps once and leaves the list on the card byte for byte.
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(read_bytes(lists(folder) + "/f_000002.hpd"), old_list);

    prompts.answer(MsgAnswer::Yes);
    w->command13_Click();
    EXPECT_EQ(w->status_text(), "Save finished.");
    EXPECT_EQ(prompts.messages().last(),
              "Warning, data in existing Favorite List will be lost, Continue?");
    EXPECT_TRUE(read_bytes(lists(folder) + "/f_000002.hpd").contains("\tCo. Fire\t"));
    const QStringList lines = index_lines();
    // Overwriting reuses the list's own line, so the index keeps three lines and the list its
    // place and file name.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("F-List\t[F5]Fire\tf_000002.hpd\tOff\tOn\t5\t"))
        << lines[1].toStdString();
}

TEST_F(PatrolFeaturesTest, AFullCardLeavesTheIndexAndTheCardList) {
    card_with_lists();
    open_list("card/systems.hpd", "Systems");
    auto w = open(0);
    const QByteArray before = index_bytes();
    w->Text2->setText("Fire");
    {
        // The limit stops the list file after 200 bytes. The list is written before the index, so
        // at that point no index line names it.
        FileSizeLimit full(200);
        w->command13_Click();
    }
    EXPECT_EQ(index_bytes(), before);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 3);
    // The part already written must not stay behind, or the card would hold a truncated file that
    // no index line names.
    EXPECT_FALSE(QFile::exists(lists(folder) + "/f_000003.hpd"));
    EXPECT_TRUE(w->status_text().startsWith("Error: ")) << w->status_text().toStdString();
    // The list stopped growing part-way: one message names the list, its file and why, as the
    // system gives it, and says that the card was left as it was.
    const QString told = save_failure("Fire", lists(folder) + "/f_000003.hpd", "File too large");
    EXPECT_EQ(prompts.messages(), QStringList({told}));
    EXPECT_EQ(w->status_text(), "Error: " + told);
}

// "Save Favorite List" onto a card whose write protection is on, as a new list and over a
// list of the card: one message names the list and its file and says that nothing was written,
// and the card keeps its index and its lists.
TEST_F(PatrolFeaturesTest, AReadOnlyCardIsToldOnceWithTheListAndTheFile) {
    struct Case {
        const char* what;
        bool overwrite;
        QString name;
        QString file;
    };
    const Case cases[] = {
        {"a new list", false, "Fire", "f_000003.hpd"},
        {"over a list of the card", true, "Two", "f_000002.hpd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString root = tmp_path("volumes/card");
        // The callback works on a file system of its own and reports as bytes. They hold four
        // lines: the messages, the status, whether the card was kept, and the lists folder. The
        // expectations are checked afterwards, outside the callback.
        const std::optional<QByteArray> seen = run_on_small_file_system(root, 256, [&] {
            card_with_lists();
            open_list("card/systems.hpd", "Systems");
            auto w = open(0);
            // The index and the file names are noted before the switch to read-only, as the state
            // the card must still have afterwards.
            const QByteArray index = index_bytes();
            const QStringList files = QDir(lists(folder)).entryList(QDir::Files);
            w->Command5_Click(0);
            if (c.overwrite) {
                w->Option2[1]->setChecked(true);
                w->Combo8->setCurrentIndex(w->Combo8->findText("Two / FQK: 5"));
                prompts.answer(MsgAnswer::Yes);
            } else {
                w->Text2->setText("Fire");
            }
            // The card is filled and the window opened while writing is still possible; only the
            // save meets the protection. If the switch fails, this text is a single line, so the
            // size check below stops the test and prints it.
            if (!make_small_file_system_read_only(root)) return QByteArray("not made read-only");
            w->command13_Click();
            const bool kept =
                index_bytes() == index && QDir(lists(folder)).entryList(QDir::Files) == files;
            QStringList told = prompts.messages();
            if (c.overwrite && !told.isEmpty()) told.removeFirst();  // the warning asked first
            return (told.join('|') + '\n' + w->status_text() + '\n' +
                    (kept ? "card kept" : "card changed") + '\n' + lists(folder))
                .toUtf8();
        });
        // An empty result means that the file system could not be set up, which says nothing about
        // the window, so the test is skipped and not failed.
        if (!seen) GTEST_SKIP() << "no file system of its own can be mounted here";
        const QStringList parts = QString::fromUtf8(*seen).split('\n');
        ASSERT_EQ(parts.size(), 4) << seen->toStdString();
        const QString path = QDir::toNativeSeparators(parts[3] + "/" + c.file);
        // The reason is the system's: of the file to replace, or of the folder for a new one.
        const QString reason = c.overwrite ? "Existing file " + path + " is not writable"
                                           : QString("Read-only file system");
        const QString told = save_failure(c.name, path, reason);
        EXPECT_EQ(parts[0], told);
        EXPECT_EQ(parts[1], "Error: " + told);
        EXPECT_EQ(parts[2], "card kept");
    }
}

TEST_F(PatrolFeaturesTest, SaveRefusals) {
    // No card.
    {
        // The volume is there but holds no card, so the save stops at the detection although a
        // list is open and a name is typed.
        volumes.roots = {volume("empty")};
        open_list("card/systems.hpd", "Systems");
        auto w = open(0);
        w->Text2->setText("Fire");
        w->command13_Click();
        EXPECT_EQ(w->status_text(), kNotDetected);
    }
    card_with_lists();
    const QByteArray before = index_bytes();
    auto w = open(0);
    w->Text2->clear();
    w->command13_Click();
    EXPECT_EQ(prompts.messages().last(), "Please enter a name for the new Favorite List");
    w->Option2[1]->setChecked(true);
    // Index -1 leaves the combo box without a selection, so there is no list to overwrite.
    w->Combo8->setCurrentIndex(-1);
    w->command13_Click();
    EXPECT_EQ(prompts.messages().last(), "Please select a favorite file.");
    // Every number taken.
    w->Option2[0]->setChecked(true);
    w->Text2->setText("Fire");
    // Free numbers are looked up among the keys of the rows in ListView1, so filling the view is
    // enough and no files are needed. The index on disk stays untouched.
    for (int n = 1; n <= 999; ++n)
        add_listitem(w->ListView1, card_list_key(n), QStringList(CardColumn::kCount, "x"));
    w->command13_Click();
    EXPECT_EQ(w->status_text(), "No free favorites-list number on the card.");
    EXPECT_EQ(index_bytes(), before);
    // No open list.
    w->ListView2->clear();
    w->command13_Click();
    EXPECT_EQ(w->status_text(), "No systems to upload");
    EXPECT_EQ(index_bytes(), before);
}

TEST_F(PatrolFeaturesTest, NumberTagBox) {
    auto w = open(0, false);
    EXPECT_EQ(w->Text3->text(), "Off");
    const struct {
        const char* typed;
        // Numbers are held within 0 to 99, so "150" becomes 99 and "-5" becomes 0, and "7x" keeps
        // its leading digits. "Off", "None" and an empty box pass unchanged.
        const char* after;
    } cases[] = {{"150", "99"},  {"7x", "7"},      {"-5", "0"}, {"42", "42"},
                 {"Off", "Off"}, {"None", "None"}, {"", ""}};
    for (const auto& c : cases) {
        w->Text3->setText(c.typed);
        w->Text3_LostFocus();
        EXPECT_EQ(w->Text3->text(), c.after) << c.typed;
    }
    list_settings().unsaved_changes = 0;
    // The handler tells whether the key is let through. A refused key must not mark anything as
    // changed; digits and backspace (8) do, while Return (13) is refused.
    EXPECT_FALSE(w->Text3_KeyPress('a'));
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    EXPECT_TRUE(w->Text3_KeyPress('5'));
    EXPECT_TRUE(w->Text3_KeyPress(8));
    EXPECT_FALSE(w->Text3_KeyPress(13));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    w->Check5->setChecked(false);
    // setChecked only changes the state, and the handler sets the colour to match: red when off,
    // white when on.
    w->Check5_Click();
    EXPECT_TRUE(w->Check5->styleSheet().contains("red"));
    w->Check5->setChecked(true);
    w->Check5_Click();
    EXPECT_TRUE(w->Check5->styleSheet().contains("white"));
}

// --- service search ---

class ServiceSearchTest : public PatrolFeaturesTest {
  protected:
    void SetUp() override {
        PatrolFeaturesTest::SetUp();
        // The folder must be set and filled before the window opens, because a service's button is
        // enabled only when its list file is found. Only two services have one here.
        shell().service_search_folder = tmp_path("ServiceSearch");
        write_bytes(shell().service_search_folder + "/cb.hpd", fixture_bytes("card/list_a.hpd"));
        write_bytes(shell().service_search_folder + "/frs.hpd", fixture_bytes("card/list_b.hpd"));
    }
};

TEST_F(ServiceSearchTest, ServiceListsTakeTheFreeNumbers) {
    card_with_lists();
    auto w = open(4);
    EXPECT_EQ(w->windowTitle(), "Upload Service Search");
    EXPECT_TRUE(w->Picture2_5->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Picture2_5->isEnabled());
    EXPECT_TRUE(w->Command11[0]->isEnabled());
    EXPECT_TRUE(w->Command11[1]->isEnabled());
    EXPECT_FALSE(w->Command11[2]->isEnabled());  // no source
    EXPECT_FALSE(w->Command11[8]->isEnabled());  // "Public Safety"

    // The first click takes number 3, and the second must already see it as used; with 4 on the
    // card it goes to 5.
    w->Command11_Click(0);
    w->Command11_Click(1);
    EXPECT_FALSE(w->Command11[0]->isEnabled());
    EXPECT_FALSE(w->Command11[1]->isEnabled());
    // The service list is copied byte for byte and not rewritten from a parsed document.
    EXPECT_EQ(read_bytes(lists(folder) + "/f_000003.hpd"), fixture_bytes("card/list_a.hpd"));
    EXPECT_EQ(read_bytes(lists(folder) + "/f_000005.hpd"), fixture_bytes("card/list_b.hpd"));
    const QStringList lines = index_lines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[3].startsWith("F-List\tCB\tf_000003.hpd\tOff\tOn\tOff\tOff\t"))
        << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith("F-List\tFRS\tf_000005.hpd\t"));
    // Each upload writes the index itself, so nothing is left to save on closing.
    EXPECT_EQ(w->index_changed, 0);

    // "Public Safety" adds nothing.
    w->Command11_Click(8);
    EXPECT_EQ(index_lines().size(), 5);
}

TEST_F(ServiceSearchTest, NothingIsWrittenWithoutACardOrASource) {
    card_with_lists();
    const QByteArray before = index_bytes();
    {
        // Without detection the whole panel is disabled. Calling up_service directly shows that it
        // checks for a card on its own as well.
        auto w = open(4, false);
        EXPECT_FALSE(w->Picture2_5->isEnabled());
        w->up_service("CB", shell().service_search_folder + "/cb.hpd");
        EXPECT_EQ(w->status_text(), kNotDetected);
    }
    auto w = open(4);
    // No gmrs.hpd was put into the folder, so the source cannot be read. No row, index line or
    // file may result.
    w->up_service("GMRS", shell().service_search_folder + "/gmrs.hpd");
    EXPECT_TRUE(w->status_text().startsWith("Error: ")) << w->status_text().toStdString();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(index_bytes(), before);
    EXPECT_FALSE(QFile::exists(lists(folder) + "/f_000003.hpd"));
    {
        FileSizeLimit full(100);
        w->up_service("CB", shell().service_search_folder + "/cb.hpd");
    }
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(index_bytes(), before);
    // Here 256 rows are enough to run out of numbers, although 257 is free: up_service searches no
    // further than 256. The reason comes as a message and not in the status.
    for (int n = 1; n <= 256; ++n)
        add_listitem(w->ListView1, card_list_key(n), QStringList(CardColumn::kCount, "x"));
    w->up_service("CB", shell().service_search_folder + "/cb.hpd");
    EXPECT_EQ(prompts.messages().last(), "No free favorites-list number on the card.");
    EXPECT_EQ(index_bytes(), before);
}

// A list gone from the service-search folder after the window enabled its button: the click
// tells why nothing reached the card, and the card stays as it was.
TEST_F(ServiceSearchTest, AListGoneSinceTheWindowOpenedIsToldAndWritesNothing) {
    card_with_lists();
    const QByteArray before = index_bytes();
    auto w = open(4);
    ASSERT_TRUE(w->Command11[0]->isEnabled());
    // The file has to go after the window has opened; removed earlier, it would have left the
    // button disabled.
    ASSERT_TRUE(QFile::remove(shell().service_search_folder + "/cb.hpd"));
    w->Command11_Click(0);
    EXPECT_TRUE(w->status_text().startsWith("Error: ")) << w->status_text().toStdString();
    // The button goes off after the failed upload just as after a successful one.
    EXPECT_FALSE(w->Command11[0]->isEnabled());
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(index_bytes(), before);
    EXPECT_FALSE(QFile::exists(lists(folder) + "/f_000003.hpd"));
}

// --- the profile rewriter ---

TEST(ProfileLinesTest, EveryServiceTypeAndQuickKeyOn) {
    // Keywords are matched by how the line starts, with case: "QuickKeysExtra" becomes a full
    // QuickKeys line, while "quickkeys" is kept as it is. Empty lines are dropped and other lines
    // pass unchanged.
    const QStringList in = {"ServiceType\tOff\tOn\tOff", "Backlight\t10",       "",
                            "CustomServiceType\tOff",    "QuickKeysExtra\tOff", "quickkeys\tOff"};
    const QStringList out = {all_on("ServiceType", 37), "Backlight\t10",
                             all_on("CustomServiceType", 10), all_on("QuickKeys", 100),
                             "quickkeys\tOff"};
    EXPECT_EQ(profile_all_on_lines(in), out);
    // Rewriting a finished profile changes nothing, so running it twice does no harm.
    EXPECT_EQ(profile_all_on_lines(out), out);
    EXPECT_TRUE(profile_all_on_lines({}).isEmpty());
}

TEST_F(PatrolFeaturesTest, ProfileOfTheDetectedCard) {
    const QString root = card_with_lists();
    const QString profile = root + "/BCDx36HP/profile.cfg";
    QByteArray bytes = "ServiceType\tOff\r\n\r\nKeep\r\n";
    for (int i = 0; i < 250; ++i) bytes += "Line " + QByteArray::number(i) + "\r\n";
    write_bytes(profile, bytes);
    auto w = open(0);
    w->Command15_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"fix"}));
    const QStringList once = *read_text_lines(profile);
    // The 253 lines lose the empty one: ServiceType, Keep and 250 numbered lines make 252. Their
    // length also takes the file past the 100-byte limit used further down.
    ASSERT_EQ(once.size(), 252);
    EXPECT_EQ(once[0], all_on("ServiceType", 37));
    EXPECT_EQ(once[1], "Keep");
    EXPECT_EQ(once.last(), "Line 249");
    const QByteArray after_once = read_bytes(profile);
    // Command9 runs the same rewrite, and on a profile already done it must leave the bytes alone.
    w->Command9_Click();
    EXPECT_EQ(read_bytes(profile), after_once);

    // A full card keeps the file and says why.
    write_bytes(profile, bytes);
    {
        FileSizeLimit full(100);
        w->Command15_Click();
    }
    EXPECT_EQ(read_bytes(profile), bytes);
    EXPECT_TRUE(w->status_text().startsWith("Error: " + profile)) << w->status_text().toStdString();

    // An empty profile stays empty; a missing one is passed over in silence.
    write_bytes(profile, "");
    w->Command15_Click();
    EXPECT_EQ(read_bytes(profile), "");
    QFile::remove(profile);
    // Earlier messages are cleared so that the comparison sees this click alone. It still says
    // "fix" without a profile, while the status set to "x" shows that no error was reported.
    prompts.clear();
    w->set_status("x");
    w->Command15_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"fix"}));
    EXPECT_EQ(w->status_text(), "x");
    EXPECT_FALSE(QFile::exists(profile));
}

}  // namespace
