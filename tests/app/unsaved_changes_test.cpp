// Whatever the user edits marks the store unsaved, so that closing the program asks first;
// looking at the list marks nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <vector>

#include "app_fixture.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "editors/quick_save.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"

namespace {

using UnsavedChangesTest = AppTest;

// Tests compare the recorded messages with a list of exactly this one entry, so a different
// wording or a second question fails them as well.
const QString kNotSaved = QStringLiteral("Changes are not saved yet.");

// Chooses another entry of a list box as a user does: the box changes, then reports the
// user's choice.
void choose_other_entry(QComboBox* box) {
    // A failed ASSERT leaves only this helper; the test that called it runs on and then fails on
    // its own checks.
    ASSERT_GT(box->count(), 1);
    // The pick has to differ from the current entry, or nothing would change: a box on 1 goes to
    // 2, a box on any other entry goes to 1.
    const int index = box->currentIndex() == 1 ? 2 : 1;
    box->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand. It comes second because a handler may read the box's current entry.
    Q_EMIT box->activated(index);
}

TEST_F(UnsavedChangesTest, BrowsingAListMarksNothingAndClosesWithoutAQuestion) {
    open_fixture_list();
    // Opening the list must itself leave the flag at 0, otherwise the check after the clicks would
    // prove nothing about browsing.
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    // The keys are gathered first and clicked afterwards, so no click handler runs while the tree
    // is still being walked.
    QStringList keys;
    shell().TreeView2.for_each([&keys](TreeNode* n) { keys << n->key; });
    for (const QString& key : keys) click(key);
    click("FAV-001");
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    // QWidget::close() returns true only if the window accepted the close; with no message
    // recorded, it did so unasked.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// One way to edit the store: clicking the node brings up the editor that the edit function then
// works on.
struct EditPath {
    const char* name;
    const char* node;  // clicked before the edit
    // The fixture is passed in because grid edits need its helpers, such as type_in_cell; the
    // other edits reach their editor through free functions and ignore it.
    std::function<void(AppTest&)> edit;
};

// GoogleTest finds this overload through the namespace of EditPath and prints the name for a
// failing case; without it the report would show the raw bytes of the struct.
void PrintTo(const EditPath& p, std::ostream* os) {
    *os << p.name;
}

// Each name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores. The lambdas look their editor up when they run, not while this table is being built
// at program start.
const EditPath kEditPaths[] = {
    {"ChannelTyped", "GRP-999-001-000",
     [](AppTest& t) { t.type_in_cell(t.conv_view(), 1, 2, "X"); }},
    {"TalkgroupTyped", "GRP-999-002-000",
     [](AppTest& t) { t.type_in_cell(t.trunk_view(), 1, 2, "X"); }},
    {"DepartmentNameTyped", "GRP-999-001-000",
     [](AppTest&) { QTest::keyClicks(dept_editor().grp_text_box, "X"); }},
    {"DepartmentAvoidClicked", "GRP-999-001-000",
     [](AppTest&) { dept_editor().chk_grp_lo_box->click(); }},
    {"DepartmentLatitudeTyped", "GRP-999-001-000",
     [](AppTest&) { QTest::keyClicks(dept_editor().txt_lat_box, "1"); }},
    {"DepartmentQuickKeyChosen", "GRP-999-001-000",
     [](AppTest&) { choose_other_entry(dept_editor().qk_combo_box); }},
    {"ChannelRowAdded", "GRP-999-001-000", [](AppTest&) { dept_editor().SonicClick1->click(); }},
    {"DepartmentAdded", "GRP-999-001-000", [](AppTest&) { dept_editor().SonicClick2->click(); }},
    {"SystemNameTyped", "SYS-001",
     [](AppTest&) { QTest::keyClicks(system_editor().txt_sysname, "X"); }},
    {"SystemAvoidClicked", "SYS-001", [](AppTest&) { system_editor().chk_lo->click(); }},
    {"SystemQuickKeyChosen", "SYS-001",
     [](AppTest&) { choose_other_entry(system_editor().cmb_qkey); }},
    {"SystemNumberTagTyped", "SYS-001",
     [](AppTest&) { QTest::keyClicks(system_editor().txt_numtag, "7"); }},
    {"SystemDefaultsLoaded", "SYS-001", [](AppTest&) { system_editor().cmd_default->click(); }},
    {"SystemNameAligned", "SYS-001", [](AppTest&) { system_editor().Picture14[2]->click(); }},
    {"SiteNameTyped", "SIT-002-001",
     [](AppTest&) { QTest::keyClicks(site_editor().txt_sysname, "X"); }},
    {"SiteAvoidClicked", "SIT-002-001", [](AppTest&) { site_editor().chk_lo->click(); }},
    {"SiteLatitudeTyped", "SIT-002-001",
     [](AppTest&) { QTest::keyClicks(site_editor().lat_text, "1"); }},
    {"SiteModulationChosen", "SIT-002-001",
     [](AppTest&) { choose_other_entry(site_editor().cmb_mode); }},
    {"SiteDefaultsLoaded", "SIT-002-001", [](AppTest&) { site_editor().cmd_default->click(); }},
    {"SiteNameAligned", "SIT-002-001", [](AppTest&) { site_editor().Picture14[2]->click(); }},
    {"SiteFrequencyTyped", "SIT-002-001",
     [](AppTest&) {
         FlexGridView* view = site_editor().convgrid[0];
         // The cursor is placed first because the key that follows goes to the grid's current
         // cell.
         view->grid().set_cursor(7, 1);
         // This key goes to the grid itself, which answers by opening a text box over the cell;
         // the box can only be looked up afterwards. The 8 is kept as the first character of the
         // entry.
         QTest::keyClick(view, Qt::Key_8);
         auto* box = view->viewport()->findChild<QLineEdit*>();
         ASSERT_NE(box, nullptr);
         QTest::keyClicks(box, "51.5");
         // Return commits the entry; the cell is read only after that.
         QTest::keyClick(box, Qt::Key_Return);
         // The 8 that opened the box and the 51.5 typed into it make 851.5, which the grid shows
         // with four digits before the point and six after it: 0851.500000.
         EXPECT_EQ(view->grid().TextMatrix(7, 1), "0851.500000");
     }},
    {"UnitIdTyped", "UID-002",
     [](AppTest& t) {
         t.type_in_cell(uid_editor().convgrid[0], 1, 2, "X", uid_editor().txt_conv);
     }},
    {"ListNameTyped", "FAV-001", [](AppTest&) { QTest::keyClicks(fav_editor().txt_sysname, "X"); }},
    {"ListNumberTagTyped", "FAV-001",
     [](AppTest&) { QTest::keyClicks(fav_editor().txt_numtag, "5"); }},
};

class EditPathTest : public AppTest, public ::testing::WithParamInterface<EditPath> {};

TEST_P(EditPathTest, MarksTheStoreUnsavedAndClosingAsksFirst) {
    open_fixture_list();
    click(GetParam().node);
    // The click that opens the editor must not mark anything, so that the 1 found below can only
    // come from the edit.
    ASSERT_EQ(list_settings().unsaved_changes, 0);
    GetParam().edit(*this);
    EXPECT_EQ(list_settings().unsaved_changes, 1);

    // The answer is set up before close(), because the question is put while close() is still
    // running.
    prompts.answer(MsgAnswer::Cancel);
    // Cancel makes the window refuse the close event, which close() reports as false.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.messages(), QStringList{kNotSaved});
}

// The name function replaces the running number in the test name, giving for example
// EveryEditor/EditPathTest.MarksTheStoreUnsavedAndClosingAsksFirst/ChannelTyped.
INSTANTIATE_TEST_SUITE_P(EveryEditor, EditPathTest, ::testing::ValuesIn(kEditPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys that move, select or copy in a text box without changing its text.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;  // what a real display sends with it (Ctrl+C: its control code)
};

struct UnchangingKeys {
    const char* name;
    // Sent in this order to the same box. Home before Backspace, or End before Delete, puts the
    // caret where the second key has nothing to remove.
    std::vector<KeyPress> presses;
};

void PrintTo(const UnchangingKeys& k, std::ostream* os) {
    *os << k.name;
}

const UnchangingKeys kUnchangingKeys[] = {
    {"End", {{Qt::Key_End, Qt::NoModifier, {}}}},
    {"Left", {{Qt::Key_Left, Qt::NoModifier, {}}}},
    {"ShiftHome", {{Qt::Key_Home, Qt::ShiftModifier, {}}}},
    {"CtrlC", {{Qt::Key_C, Qt::ControlModifier, QString(QChar(3))}}},
    {"BackspaceAtTheStart",
     {{Qt::Key_Home, Qt::NoModifier, {}}, {Qt::Key_Backspace, Qt::NoModifier, {}}}},
    {"DeleteAtTheEnd", {{Qt::Key_End, Qt::NoModifier, {}}, {Qt::Key_Delete, Qt::NoModifier, {}}}},
};

struct TextBox {
    const char* name;
    const char* node;  // clicked before the keys
    // A function rather than a pointer, so that the box is fetched after the node has been clicked
    // and not when the table is built.
    std::function<QLineEdit*()> box;
};

void PrintTo(const TextBox& b, std::ostream* os) {
    *os << b.name;
}

const TextBox kTextBoxes[] = {
    {"SystemName", "SYS-001", [] { return system_editor().txt_sysname; }},
    {"SystemId", "SYS-002", [] { return system_editor().txt_id; }},
    {"SystemNumberTag", "SYS-001", [] { return system_editor().txt_numtag; }},
    {"SiteName", "SIT-002-001", [] { return site_editor().txt_sysname; }},
    {"DepartmentName", "GRP-999-001-000", [] { return dept_editor().grp_text_box; }},
};

// Each case pairs one text box with one key sequence; 5 boxes and 6 sequences give 30 cases.
class UnchangingKeysTest
    : public AppTest,
      public ::testing::WithParamInterface<std::tuple<TextBox, UnchangingKeys>> {};

TEST_P(UnchangingKeysTest, MarkNothingAndClosingAsksNothing) {
    const auto& [field, keys] = GetParam();
    open_fixture_list();
    click(QString::fromLatin1(field.node));
    // The click chooses the current system; its number is kept as the index into system_changed
    // for the check after the keys.
    const int system = list_settings().current_system;
    ASSERT_GT(system, 0);
    QLineEdit* box = field.box();
    ASSERT_TRUE(box->isVisible());
    box->setFocus(Qt::MouseFocusReason);
    // With the caret after the first character, Left has a character to cross and Shift+Home has
    // one to select.
    box->setCursorPosition(1);
    const QString before = box->text();
    for (const KeyPress& k : keys.presses) {
        // sendKeyEvent takes the text to send along with the key, so Ctrl+C arrives with its
        // control code. A handler that took any key with text for an edit would be caught here.
        QTest::sendKeyEvent(QTest::Press, box, k.key, k.text, k.modifiers);
        QTest::sendKeyEvent(QTest::Release, box, k.key, k.text, k.modifiers);
    }
    // If a key did alter the text, the case would not test what it claims, so it stops before
    // looking at the flags.
    ASSERT_EQ(box->text(), before);
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    // The mark of the single system is checked besides the flag of the whole store; an edited
    // system carries -1 here, an unedited one 0.
    EXPECT_EQ(list_settings().system_changed[system], 0);

    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.messages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryNameAndNumberBox, UnchangingKeysTest,
                         ::testing::Combine(::testing::ValuesIn(kTextBoxes),
                                            ::testing::ValuesIn(kUnchangingKeys)),
                         [](const auto& info) {
                             // Box name first, then key name, for example SystemNameCtrlC; the
                             // pair is unique because both parts are unique in their tables.
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

TEST_F(UnsavedChangesTest, AnswerOkClosesAnywayAndCancelKeepsTheEdits) {
    const QString path = open_fixture_list();
    click("GRP-999-001-000");
    type_in_cell(conv_view(), 1, 2, "Kept");
    prompts.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(window->close());
    // Cancel must leave the edit in the grid, and the save that follows must then write it to the
    // file.
    EXPECT_EQ(conv().TextMatrix(1, 2), "Kept");
    ASSERT_TRUE(file_save_list(document()));
    // The tabs on both sides make this match a whole field, not a part of a longer one.
    EXPECT_TRUE(read_bytes(path).contains("\tKept\t"));

    EXPECT_EQ(list_settings().unsaved_changes, 0);
    // Forgets the first question, so that the list compared below holds only the one asked by the
    // second close.
    prompts.clear();
    type_in_cell(conv_view(), 2, 2, "Lost");
    prompts.answer(MsgAnswer::Ok);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.messages(), QStringList{kNotSaved});
    // Ok closes without saving: the file on disk must not have received the second edit.
    EXPECT_FALSE(read_bytes(path).contains("Lost"));
}

TEST_F(UnsavedChangesTest, AfterASaveTheProgramClosesWithoutAsking) {
    open_fixture_list();
    click("SYS-001");
    QTest::keyClicks(system_editor().txt_sysname, "X");
    click("SIT-002-001");
    site_editor().chk_lo->click();
    // Two edits in two editors still give 1: the value is a flag, not a count.
    ASSERT_EQ(list_settings().unsaved_changes, 1);
    ASSERT_TRUE(file_save_all(document()));
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A save that wrote an edited system takes its red mark off in the browser at once, by each of
// the File menu's saves; a system the save did not write keeps its mark.
TEST_F(UnsavedChangesTest, ASavedSystemLosesItsMarkInTheBrowserAtOnce) {
    const struct {
        const char* name;
        // Says whether the save went through. quick_save gives no result to pass on, so its
        // wrapper returns true and the mark checks below decide.
        std::function<bool()> save;
    } saves[] = {
        {"Save", [] { return file_save_list(document()); }},
        {"Save All", [] { return file_save_all(document()); }},
        {"Save As",
         [this] {
             // The file name has to be waiting before the save asks for it.
             prompts.answer_file(tmp_path("lists/saved as.hpd"));
             return file_save_list_as(document());
         }},
        {"Quick Save All Systems",
         [] {
             quick_save();
             return true;
         }},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        open_fixture_list();
        click("SYS-001");
        QTest::keyClicks(system_editor().txt_sysname, "X");
        const int system = list_settings().current_system;
        // Typing the name must have marked the system first, or the 0 after the save would show
        // nothing.
        ASSERT_EQ(list_settings().system_changed[system], -1);
        ASSERT_TRUE(s.save());
        EXPECT_EQ(list_settings().system_changed[system], 0);
        ASSERT_NE(shell().TreeView2.find(QStringLiteral("SYS-001")), nullptr);
        // No click or rebuild comes between the save and this look, so the save itself must have
        // taken the red off.
        EXPECT_NE(drawn_fore(QStringLiteral("SYS-001")), QColor(Qt::red));
        prompts.clear();
        // Closes the list so that the next kind of save starts from a newly opened one with no
        // edits.
        file_close_all(document());
    }
}

// The red mark of a changed system follows its unsaved state: red from the edit on, whatever
// the user clicks, sorts, collapses or rebuilds in the browser, until the list is saved; a
// system not edited is never red.
TEST_F(UnsavedChangesTest, TheRedMarkStaysFromTheEditUntilTheListIsSaved) {
    const QColor red(Qt::red);
    // Triggers the real menu action, so the command takes the same path as a user's choice.
    const auto run = [this](const char* menu, const char* caption) {
        QAction* a = window->menu_action(QString::fromLatin1(menu), QString::fromLatin1(caption));
        ASSERT_NE(a, nullptr) << menu << " / " << caption;
        a->trigger();
    };
    const auto button = [this](const char* caption) {
        auto* b = window->findChild<QPushButton*>(QStringLiteral("Command6_") + caption);
        ASSERT_NE(b, nullptr) << caption;
        b->click();
    };
    open_fixture_list();
    click_row("GRP-999-001-000");
    click_row("SYS-002");
    EXPECT_NE(drawn_fore("SYS-001"), red) << "browsing marked the system";

    click_row("GRP-999-001-000");
    // The edit is made in a department, yet the mark is expected on the system above it, SYS-001.
    type_in_cell(conv_view(), 2, kTagField, "Fire Talk");
    EXPECT_EQ(drawn_fore("SYS-001"), red) << "just after the edit";

    const struct {
        const char* name;
        std::function<void()> act;
    } meanwhile[] = {
        {"a click on another system", [&] { click_row("SYS-002"); }},
        {"a click on a site", [&] { click_row("SIT-002-001"); }},
        {"a click on the changed system", [&] { click_row("SYS-001"); }},
        {"a click on the list", [&] { click_row("FAV-001"); }},
        {"the keys down the browser", [&] { arrow_to("GRP-999-001-000"); }},
        {"Collapse all", [&] { button("-"); }},
        {"Expand all", [&] { button("+"); }},
        {"the browser rebuilt", [&] { button("<>"); }},
        {"Sort By Name", [&] { run("mnu_tree_sort", "Sort By Name"); }},
        {"No Sort", [&] { run("mnu_tree_sort", "No Sort"); }},
        {"a click after the rebuilds", [&] { click_row("GRP-999-002-000"); }},
    };
    for (const auto& m : meanwhile) {
        m.act();
        EXPECT_EQ(drawn_fore("SYS-001"), red) << "after " << m.name;
        EXPECT_NE(drawn_fore("SYS-002"), red) << "after " << m.name;
    }

    run("mnu_file", "Save HPD File");
    EXPECT_NE(drawn_fore("SYS-001"), red) << "after the save";
    click_row("SYS-002");
    // Rebuilding after the save shows that the browser does not bring the red back from an
    // outdated state.
    button("<>");
    EXPECT_NE(drawn_fore("SYS-001"), red) << "after a click and a rebuild past the save";
}

}  // namespace
