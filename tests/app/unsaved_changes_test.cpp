// Whatever the user edits marks the store unsaved, so that closing the program asks first;
// looking at the list marks nothing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "app_fixture.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "listfiles/file_menu.h"

namespace {

using UnsavedChangesTest = AppTest;

const QString kNotSaved = QStringLiteral("Changes are not saved yet.");

// Chooses another entry of a list box as a user does: the box changes, then reports the
// user's choice.
void choose_other_entry(QComboBox* box) {
    ASSERT_GT(box->count(), 1);
    const int index = box->currentIndex() == 1 ? 2 : 1;
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

TEST_F(UnsavedChangesTest, BrowsingAListMarksNothingAndClosesWithoutAQuestion) {
    open_fixture_list();
    EXPECT_EQ(program().unsaved_changes, 0);
    QStringList keys;
    shell().TreeView2.for_each([&keys](TreeNode* n) { keys << n->key; });
    for (const QString& key : keys) click(key);
    click("FAV-001");
    EXPECT_EQ(program().unsaved_changes, 0);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

struct EditPath {
    const char* name;
    const char* node;  // clicked before the edit
    std::function<void(AppTest&)> edit;
};

void PrintTo(const EditPath& p, std::ostream* os) {
    *os << p.name;
}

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
         view->grid().set_cursor(7, 1);
         QTest::keyClick(view, Qt::Key_8);
         auto* box = view->viewport()->findChild<QLineEdit*>();
         ASSERT_NE(box, nullptr);
         QTest::keyClicks(box, "51.5");
         QTest::keyClick(box, Qt::Key_Return);
         EXPECT_EQ(view->grid().TextMatrix(7, 1), "851.500000");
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
    ASSERT_EQ(program().unsaved_changes, 0);
    GetParam().edit(*this);
    EXPECT_EQ(program().unsaved_changes, 1);

    prompts.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.messages(), QStringList{kNotSaved});
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EditPathTest, ::testing::ValuesIn(kEditPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsavedChangesTest, AnswerOkClosesAnywayAndCancelKeepsTheEdits) {
    const QString path = open_fixture_list();
    click("GRP-999-001-000");
    type_in_cell(conv_view(), 1, 2, "Kept");
    prompts.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(conv().TextMatrix(1, 2), "Kept");
    ASSERT_TRUE(file_save_list());
    EXPECT_TRUE(read_bytes(path).contains("\tKept\t"));

    EXPECT_EQ(program().unsaved_changes, 0);
    prompts.clear();
    type_in_cell(conv_view(), 2, 2, "Lost");
    prompts.answer(MsgAnswer::Ok);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.messages(), QStringList{kNotSaved});
    EXPECT_FALSE(read_bytes(path).contains("Lost"));
}

TEST_F(UnsavedChangesTest, AfterASaveTheProgramClosesWithoutAsking) {
    open_fixture_list();
    click("SYS-001");
    QTest::keyClicks(system_editor().txt_sysname, "X");
    click("SIT-002-001");
    site_editor().chk_lo->click();
    ASSERT_EQ(program().unsaved_changes, 1);
    ASSERT_TRUE(file_save_all());
    EXPECT_EQ(program().unsaved_changes, 0);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
