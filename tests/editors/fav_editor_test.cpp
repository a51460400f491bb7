/*
 * Edits one favorites-list entry in two ways and checks what reaches the data. The editor window
 * works on an entry of the list tables and on its node in the browser tree; the modal dialog works
 * on a row of a tree widget. In both, edits wait in the controls until Command1_Click writes them,
 * except that the window's quick key shows in the browser tree at once. The name-prefix and
 * card-path rules are tested apart from any window.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "editors/fav_entry_rules.h"
#include "editors/frm_edit_fav.h"
#include "editors/frm_mdi_favedit.h"
#include "editors_fixture.h"
#include "listfiles_ui/program_session.h"
#include "store/list_tables.h"
#include "vocabulary_ui/combo_selection.h"

namespace {

// Holds list 3 both as a table entry and as a browser node, since the editor changes the two at
// different moments.
class FavEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        *list_tables().edit_fav(3) = {.in_use = true,
                                      .file_name = "f_000003.hpd",
                                      .list_name = "Home",
                                      .path = "/lists/f_000003.hpd",
                                      .monitor = false,
                                      .location = true,
                                      .quick_key = "Off",
                                      .number_tag = "7",
                                      .startup_keys = StartupKeys::from_digits("0000000000"),
                                      .quick_keys = QuickKeyFlags::from_digits(QString(100, u'1')),
                                      .editor_mark = false};
        // The last part of the text, "QK:Off", is the piece a quick-key change rewrites.
        tv_browser().add(QString(), fav_key(3), "f_000003.hpd / Home / QK:Off");
    }
    NodeTree& tv_browser() { return shell().TreeView2; }
    FavListEntry entry(int list) { return list_tables().fav(list); }
    // Both list numbers are set before the boxes are filled, because a later store goes by the
    // shell's number as well as by what was shown.
    void show(int list) {
        list_settings().current_fav_list = list;
        shell().edit_fav_list = list;
        fav_editor().show_fav_list(list);
    }
};

// The whole entry is compared, editor_mark included: a store that wrote anything would turn that
// mark on, as the next test shows.
TEST_F(FavEditorTest, AListOnlyShownIsNotWritten) {
    const FavListEntry before = entry(3);
    show(3);
    EXPECT_EQ(fav_editor().cmb_qkey->currentText(), "Off");
    // Check1 follows location, which is true in the entry, and not monitor, which is false.
    EXPECT_TRUE(fav_editor().Check1->isChecked());
    fav_editor().Command1_Click();
    EXPECT_EQ(entry(3), before);
}

TEST_F(FavEditorTest, StoreWritesTheEditedFieldsAndLeavesTheMonitorAlone) {
    show(3);
    fav_editor().txt_sysname->setText("Away");
    fav_editor().Check1->setChecked(false);
    select_combo_text(fav_editor().cmb_qkey, "12");
    // Choosing the key updates the browser text before anything is stored. The name there is still
    // "Home", although the box already says "Away".
    EXPECT_EQ(get_record(fav_key(3), tv_browser()), "f_000003.hpd / Home / QK:12");
    fav_editor().Command1_Click();
    const FavListEntry e = entry(3);
    EXPECT_EQ(e.list_name, "Away");
    EXPECT_EQ(e.monitor, false);
    EXPECT_EQ(e.location, false);
    EXPECT_EQ(e.quick_key, "12");
    // The number tag has no edit in this test and has to come through the store unchanged.
    EXPECT_EQ(e.number_tag, "7");
    EXPECT_EQ(e.editor_mark, true);
}

// The boxes still hold list 3 when the shell's number moves to 0. Storing by the number alone
// would put "Leftover" into entry 0, so with the two out of step neither entry may change.
TEST_F(FavEditorTest, StoresOnlyIntoTheEntryItWasFilledFor) {
    show(3);
    fav_editor().txt_sysname->setText("Leftover");
    const FavListEntry list3 = entry(3), list0 = entry(0);
    shell().edit_fav_list = 0;  // as a browser rebuild leaves it
    fav_editor().Command1_Click();
    EXPECT_EQ(entry(0), list0);
    EXPECT_EQ(entry(3), list3);
}

// With copying on, an existing prefix is taken off first and the new one put in front: "[F12]
// North" with key 5 becomes "North", then "[F5] North". "None" stops after the first half. With
// copying off the name is returned as it was. "[F123]" has three digits, so it counts as part of
// the name and stays behind the new prefix.
TEST(FavEntryRules, QuickKeyPrefix) {
    const struct {
        const char* name;
        bool copy;
        const char* key;
        const char* expected;
    } cases[] = {
        {"[F12] North", true, "5", "[F5] North"},
        {"[F7] North", true, "None", "North"},
        {"[F12] North", true, "None", "North"},
        {"North", true, "5", "[F5] North"},
        {"[F123] North", true, "5", "[F5] [F123] North"},
        {"[F7] North", false, "5", "[F7] North"},
        // Only "[F", a key of one or two digits and "]" are a prefix; the blank after it goes
        // with it only when there is one.
        {"[F7]North", true, "None", "North"},
        {"[F12]North", true, "5", "[F5] North"},
        {"[S7] North", true, "None", "[S7] North"},
        {"[F] North", true, "None", "[F] North"},
        {"[FA] North", true, "None", "[FA] North"},
        {"[F7]", true, "None", ""},
        // A name that only begins with a bracket keeps it, whatever the letter.
        {"[FA] North", true, "5", "[F5] [FA] North"},
        {"[SW] Southwest Fire", true, "None", "[SW] Southwest Fire"},
        {"[F] North", true, "12", "[F12] [F] North"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(apply_qkey_prefix(c.name, c.copy, c.key), c.expected) << c.name;
}

// The list number is padded to six digits, 42 giving f_000042, and the path has no extension.
// While the folder does not exist the lower-case spelling is used; once it exists under another
// case, its own spelling is.
TEST(FavEntryRules, CardListFileIsInTheListFolderAsTheCardSpellsIt) {
    QTemporaryDir card;
    const QString scanner = card.filePath("BCDx36HP");
    EXPECT_EQ(card_list_file(scanner, 42), scanner + "/favorites_lists/f_000042");
    QDir().mkpath(scanner + "/FAVORITES_LISTS");
    EXPECT_EQ(card_list_file(scanner, 42), scanner + "/FAVORITES_LISTS/f_000042");
}

// Gives the dialog a single row of 13 columns. Column 1 is the name, 5 the quick key, 7 the
// startup keys as digits, 11 the file and 12 its index.
class FavEntryDialogTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        list.setColumnCount(13);
        auto* row = new QTreeWidgetItem(&list);
        // Some cells are not in the form the dialog writes: "off" in lower case, "101" with three
        // digits instead of ten, and an empty column 8. Applying brings them all into the exact
        // form.
        const QStringList cells{
            "1", "[F12] North", "f_000001.hpd", "On",       "off", "Off", "7", "101",
            "",  "1",           "f_000001",     "old file", "1"};
        for (int c = 0; c < cells.size(); ++c) row->setText(c, cells[c]);
    }
    QStringList row_texts() {
        QStringList t;
        for (int c = 0; c < 13; ++c) t << list.topLevelItem(0)->text(c);
        return t;
    }
    QTreeWidget list;
};

TEST_F(FavEntryDialogTest, ApplyWritesTheRowWithExactFlagStrings) {
    frm_edit_fav d;
    d.fill(&list, 1, "/card/BCDx36HP", true);
    // The row says "Off" for no quick key, while the combo box calls the same state "None".
    EXPECT_EQ(d.Combo3->currentText(), "None");
    // The digits "101" map to the boxes by position, so the first is checked and the second is
    // not.
    EXPECT_TRUE(d.start[0]->isChecked());
    EXPECT_FALSE(d.start[1]->isChecked());
    d.Check6->setChecked(true);
    select_combo_text(d.Combo3, "5");
    d.Command2_Click(0);
    d.Text3->setText("1500");
    d.Command1_Click(0);
    const QStringList r = row_texts();
    EXPECT_EQ(r[1], "[F5] North");
    EXPECT_EQ(r[3], "On");
    EXPECT_EQ(r[4], "Off");
    EXPECT_EQ(r[5], "5");
    // The row held 7 here; with 1500 typed in Text3 it ends as "Off".
    EXPECT_EQ(r[6], "Off");
    // "101" is filled up with zeros to ten digits, one for each startup key.
    EXPECT_EQ(r[7], "1010000000");
    EXPECT_EQ(r[8], QString(100, u'1'));
    EXPECT_EQ(r[11], "old file");  // the file index box was not enabled
    EXPECT_TRUE(d.applied());
}

// The index counts only when it is wholly digits and the row belongs to the scanner's list. "4x2"
// is refused outright instead of being read as 4, and a refused index leaves both the file and the
// index columns alone.
TEST_F(FavEntryDialogTest, FileIndexIsTakenOnlyAsANumberForTheScannerList) {
    const struct {
        bool scanner_list;
        const char* index;
        const char* new_file;
        const char* new_index;
    } cases[] = {
        {true, "42", "/card/BCDx36HP/favorites_lists/f_000042", "42"},
        {true, "4x2", "old file", "1"},
        {true, "", "old file", "1"},
        {false, "42", "old file", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The accepted case overwrites columns 11 and 12, so each round puts them back first.
        list.topLevelItem(0)->setText(11, "old file");
        list.topLevelItem(0)->setText(12, "1");
        frm_edit_fav d;
        d.fill(&list, 1, "/card/BCDx36HP", c.scanner_list);
        // The index box has to be enabled by this click before an index in it is taken.
        d.Label1_Click(4);
        d.Text2->setText(c.index);
        d.Command1_Click(0);
        EXPECT_EQ(list.topLevelItem(0)->text(11), c.new_file);
        EXPECT_EQ(list.topLevelItem(0)->text(12), c.new_index);
    }
}

TEST_F(FavEntryDialogTest, CancelWritesNothingAndReportsNoApply) {
    const QStringList before = row_texts();
    // edit_fav_entry() blocks in the dialog's own event loop, so the clicks are queued beforehand
    // and run once that loop starts. The dialog is local to that call, which is why it is looked
    // up as the active modal widget.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<frm_edit_fav*>(QApplication::activeModalWidget())) {
            d->Text1->setText("Changed");
            d->Command2_Click(0);
            // Argument 1 is Cancel, where 0 is Apply. Both a changed name and changed quick keys
            // are pending by then, and both have to be dropped.
            d->Command1_Click(1);
        }
    });
    EXPECT_FALSE(edit_fav_entry(&list, 1, "/card/BCDx36HP", true));
    EXPECT_EQ(row_texts(), before);
}

TEST_F(FavEntryDialogTest, NameIsCleanedAndCut) {
    frm_edit_fav d;
    d.fill(&list, 1, "/card/BCDx36HP", true);
    d.Text1->setText(QString("Tab\there") + QString(70, u'x'));
    d.Command1_Click(0);
    const QString name = list.topLevelItem(0)->text(1);
    // The result is 64 characters, 7 from "Tabhere" and 57 of the 70 x's. The removed tab does not
    // count towards the limit; had it counted, only 56 x's would be left.
    EXPECT_EQ(name, "Tabhere" + QString(57, u'x'));
}

}  // namespace
