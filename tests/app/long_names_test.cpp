// Names and tags longer than the editors' boxes take, or than the width tags are justified in,
// as real databases hold them: showing, aligning and saving them loses no character.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "app_fixture.h"
#include "core/csv_fields.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "listfiles/file_menu.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "tools_ui/frm_groupies.h"
#include "tools_ui/frm_justify.h"

namespace {

// The long texts of long_names.hpd and of its settings file.
const QString kSystemName =
    QStringLiteral("Northern Counties Regional Fire Rescue and Emergency Medical Service 1");
// This name is 70 characters long, so it passes both the 64 an editor box takes and the 30 a tag
// is justified in. Its first 64 characters end with "the River", which is what the file holds
// after a save.
const QString kDepartmentName =
    QStringLiteral("Mutual Aid Dispatch for the Lower Valley Townships and the River Ports");
// At 60 characters this one still fits a box but leaves room for only four more, so a test can
// type into it and see where the typing stops.
const QString kSecondDepartmentName =
    QStringLiteral("Volunteer Ambulance Corps of the Eastern Lakeshore Districts");
const QString kSiteName =
    QStringLiteral("Harbour Point Water Tower Site Serving all the Southern Shore Villages");
const QString kListName =
    QStringLiteral("Statewide Interoperability Channels for Mutual Aid and Disaster Relief");

// Shared by all the tests below; each test opens its own copy of the list, so it can save over it
// and compare bytes.
class LongNamesTest : public AppTest {
  protected:
    QString open_long_names() {
        // The settings file has to lie beside the list before the list is opened, because the long
        // list name comes from there and not from the .hpd file.
        copy_fixture(QStringLiteral("listfiles/long_names.hpi"), tmp_path("lists"));
        return open_fixture_list(QStringLiteral("long_names.hpd"));
    }
};

TEST_F(LongNamesTest, ShowingEveryNodeAndSavingKeepsEveryName) {
    const QString path = open_long_names();
    const QByteArray original = read_bytes(path);
    // Each click shows one node and leaves the one before it, so every editor both takes in and
    // gives back its long name. The click after the loop does the same for the last node.
    for (const QString& key : browser_keys()) click(key);
    click(QStringLiteral("SYS-001"));
    ASSERT_TRUE(file_save_list(document()));
    // The writer puts at most 64 characters of a department name into the file, whoever
    // showed it; every other name goes back whole.
    QByteArray expected = original;
    // The expected file is the original with this one cut, 70 characters to 64. Any other changed
    // byte fails the comparison.
    expected.replace(kDepartmentName.toLatin1(), kDepartmentName.left(64).toLatin1());
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
    // The list name is the fourth line of the settings file. Splitting at the line feed leaves one
    // line-end character on it, which chopped(1) takes off. The name must come back with all 70
    // characters, as the 64-character cut is not made here.
    EXPECT_EQ(read_bytes(hpi_path(path)).split('\n').value(3).chopped(1), kListName.toLatin1());
}

// Department Setup hands every name of its page to the department editor: a name read
// longer than the tag width goes back whole, and typing into a name stays within the width.
TEST_F(LongNamesTest, DepartmentSetupKeepsALongNameTheUserLeftAlone) {
    const QString path = open_long_names();
    const QByteArray original = read_bytes(path);
    click(QStringLiteral("GRP-999-001-000"));
    QAction* item =
        window->menu_action(QStringLiteral("mnu_setup1"), QStringLiteral("Department Setup"));
    ASSERT_NE(item, nullptr);
    const QString typed = QStringLiteral(" and the Islands");
    // 60 characters and the 16 typed would make 76; the limit keeps 64, so only " and" of the
    // typed text arrives.
    const QString edited = (kSecondDepartmentName + typed).left(64);
    const bool played =
        play_modal<frm_groupies>([item] { item->trigger(); }, [](frm_groupies&) { return true; },
                                 [&](frm_groupies& w) {
                                     EXPECT_EQ(w.Text1[0]->text(), kDepartmentName);
                                     QLineEdit* box = w.Text1[1];
                                     ASSERT_EQ(box->text(), kSecondDepartmentName);
                                     box->setFocus();
                                     // Moves the cursor behind the last character without
                                     // selecting anything, so that the typing adds to the name and
                                     // does not replace it.
                                     box->end(false);
                                     QTest::keyClicks(box, typed);
                                     EXPECT_EQ(box->text(), edited);
                                     w.Command11->click();  // Apply
                                     // Apply passes on the untouched name too. Reading the box
                                     // again shows that it was not cut to 64 on the way.
                                     EXPECT_EQ(w.Text1[0]->text(), kDepartmentName);
                                     w.Command10->click();  // Close
                                 });
    ASSERT_TRUE(played) << "Department Setup did not open";
    // Checked in the store before saving, because the writer shortens this name in the file and a
    // cut made by the dialog could not be told apart there.
    EXPECT_EQ(csv_field(record(QStringLiteral("GRP-999-001-000")), kNameField), kDepartmentName);
    click(QStringLiteral("GRP-999-001-000"));
    EXPECT_EQ(dept_editor().grp_text_box->text(), kDepartmentName);

    ASSERT_TRUE(file_save_list(document()));
    // The writer's own limit of a department name in the file stays.
    QByteArray expected = original;
    expected.replace(kDepartmentName.toLatin1(), kDepartmentName.left(64).toLatin1());
    expected.replace(kSecondDepartmentName.toLatin1(), edited.toLatin1());
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
}

struct NameBox {
    const char* name;
    const char* node;  // the browser node whose editor holds the box
    // Called by the test only after the node is clicked. The table is built before any window
    // exists, so it can hold a way to find the box but not the box itself.
    std::function<QLineEdit*()> box;
    QString text;  // the name the list holds
};

// GoogleTest finds this by the type of its argument and prints the short name in failure messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const NameBox& b, std::ostream* os) {
    *os << b.name;
}

// The texts are copied from the constants at the top of this file, which must stay above this
// table: static objects of one file are initialised in the order they are written.
const NameBox kNameBoxes[] = {
    {"SystemName", "SYS-001", [] { return system_editor().txt_sysname; }, kSystemName},
    {"SiteName", "SIT-002-001", [] { return site_editor().txt_sysname; }, kSiteName},
    {"DepartmentName", "GRP-999-001-000", [] { return dept_editor().grp_text_box; },
     kDepartmentName},
    {"ListName", "FAV-001", [] { return fav_editor().txt_sysname; }, kListName},
};

class LongNameBoxTest : public LongNamesTest, public ::testing::WithParamInterface<NameBox> {};

TEST_P(LongNameBoxTest, ShowsTheNameWholeAndTypingStaysWithinTheLimit) {
    const NameBox& b = GetParam();
    const QString path = open_long_names();
    click(QString::fromLatin1(b.node));
    QLineEdit* box = b.box();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), b.text);

    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("X"));
    EXPECT_EQ(box->text(), b.text) << "typing made the name longer";
    // What the user deletes of the name gives no room to type past the limit, and the cursor
    // stays where the user works.
    box->setCursorPosition(10);
    // With the cursor at 10, Backspace removes the character at index 9. The 70-character name
    // drops to 69, still over 64, so the X typed next must be refused.
    QTest::keyClick(box, Qt::Key_Backspace);
    const QString shortened = b.text.left(9) + b.text.mid(10);
    EXPECT_EQ(box->text(), shortened);
    EXPECT_EQ(box->cursorPosition(), 9);
    QTest::keyClicks(box, QStringLiteral("X"));
    EXPECT_EQ(box->text(), shortened);

    // Once the box is empty the limit applies from the start: the same 70 characters, typed again,
    // stop at 64.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, b.text);
    EXPECT_EQ(box->text(), b.text.left(64));
}

INSTANTIATE_TEST_SUITE_P(EveryNameBox, LongNameBoxTest, ::testing::ValuesIn(kNameBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// Centre (1) or right (2), as the editors' buttons, the menu and the tool count them.
struct Alignment {
    // Also the index of the button in Picture14 and of the choice in Option1, so the numbers must
    // keep to the order of those arrays.
    int mode;
    const char* caption;  // of the Alpha Tag menu
};

void PrintTo(const Alignment& a, std::ostream* os) {
    *os << a.caption;
}

const Alignment kAlignments[] = {{1, "Center"}, {2, "Right"}};

// The text as it stands justified in the 30 characters tags are justified in.
QString justified(const QString& text, int mode) {
    // "Fire Tac" has 8 characters and leaves 22 free: 11 blanks go in front when centred, 22 when
    // right-aligned. "Medic 1" leaves 23, and the halving rounds down to 11. No blanks are added
    // behind the text. Callers pass only texts of at most 30 characters.
    const qsizetype free = 30 - text.size();
    return QString(mode == 1 ? free / 2 : free, u' ') + text;
}

struct JustifyWay {
    const char* name;
    // Takes the running test as an argument, since these functions stand outside the fixture and
    // need its click and window.
    std::function<void(AppTest&, const Alignment&)> justify;
    // Any text of the list that is missing here must be saved unchanged, whether it is too long or
    // the way does not touch it.
    QStringList fitting;  // the texts within its reach short enough to be justified
};

void PrintTo(const JustifyWay& w, std::ostream* os) {
    *os << w.name;
}

const JustifyWay kJustifyWays[] = {
    {"AlphaTagMenu",
     [](AppTest& t, const Alignment& a) {
         t.click(QStringLiteral("GRP-999-001-000"));
         QAction* item = t.window->menu_action(QStringLiteral("mnu_justify_group"),
                                               QString::fromLatin1(a.caption));
         ASSERT_NE(item, nullptr);
         item->trigger();
     },
     {"Fire Tac", "Medic 1"}},
    {"EditorButtons",
     [](AppTest& t, const Alignment& a) {
         // An ASSERT that fails in here leaves only this helper; the presses after it still run,
         // and the test body notices the failure later.
         const auto press = [&t, &a](const char* node, QToolButton* (*button)(int)) {
             t.click(QString::fromLatin1(node));
             QToolButton* b = button(a.mode);
             ASSERT_TRUE(b->isVisible()) << node;
             b->click();
         };
         const auto system = [](int m) { return system_editor().Picture14[m]; };
         const auto site = [](int m) { return site_editor().Picture14[m]; };
         const auto department = [](int m) { return dept_editor().Picture14[m]; };
         // The presses visit systems, departments and a site, among them the nodes with the
         // 70-character names. Only "Public Works" is expected to change.
         press("SYS-001", system);
         press("GRP-999-001-000", department);
         press("GRP-999-001-001", department);
         press("SYS-002", system);
         press("SIT-002-001", site);
         press("GRP-999-002-000", department);
     },
     {"Public Works"}},
    {"AlphaTagTool",
     [](AppTest& t, const Alignment& a) {
         QAction* item =
             t.window->menu_action(QStringLiteral("mnu_justify"), QStringLiteral("Advanced >"));
         ASSERT_NE(item, nullptr);
         const bool played =
             play_modal<frm_justify>([item] { item->trigger(); }, [](frm_justify&) { return true; },
                                     [&a](frm_justify& w) {
                                         // With every target ticked the tool reaches the texts of
                                         // both other ways and "PW Main" as well, hence the
                                         // longest list of fitting texts.
                                         for (QCheckBox* target : w.Check2)
                                             target->setChecked(true);
                                         w.Option1[a.mode]->setChecked(true);
                                         w.Command1->click();
                                     });
         ASSERT_TRUE(played) << "the alpha-tag tool did not open";
     },
     {"Fire Tac", "Medic 1", "Public Works", "PW Main"}},
};

class JustifyTest : public LongNamesTest,
                    public ::testing::WithParamInterface<std::tuple<JustifyWay, Alignment>> {};

TEST_P(JustifyTest, OnlyTextsThatFitAreJustifiedAndLongerOnesAreSavedWhole) {
    const auto& [way, alignment] = GetParam();
    const QString path = open_long_names();
    const QByteArray original = read_bytes(path);
    way.justify(*this, alignment);
    // A fatal failure inside the way returns from its function only. Without this check the test
    // would go on to save and report a misleading difference in the file.
    if (HasFatalFailure()) return;
    // Leaves the node the way ended on, so that the save also covers what an editor hands back
    // when it is left.
    click(QStringLiteral("SYS-001"));
    ASSERT_TRUE(file_save_list(document()));

    QByteArray expected = original;
    expected.replace(kDepartmentName.toLatin1(), kDepartmentName.left(64).toLatin1());
    // The tabs on both sides limit the replacement to whole fields, so a longer text that merely
    // contains "Fire Tac" stays as it is in the expected file.
    for (const QString& text : way.fitting)
        expected.replace('\t' + text.toLatin1() + '\t',
                         '\t' + justified(text, alignment.mode).toLatin1() + '\t');
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
}

// Three ways times two alignments give six tests. The order of the two lists must match the tuple
// that JustifyTest takes.
INSTANTIATE_TEST_SUITE_P(EveryWay, JustifyTest,
                         ::testing::Combine(::testing::ValuesIn(kJustifyWays),
                                            ::testing::ValuesIn(kAlignments)),
                         [](const auto& info) {
                             // Gives names such as AlphaTagMenuCenter. GoogleTest wants them
                             // unique and without blanks or punctuation, which binds both the way
                             // names and the captions.
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).caption;
                         });

}  // namespace
