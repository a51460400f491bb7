// The main road as a user walks it: open a list, click through the browser, edit in the
// editors, save. Every edit must reach the store or its channel file under the object it was
// made on, whatever is clicked next.

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "core/csv_fields.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/mdi_child.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/store_calls.h"
#include "store/list_tables.h"

namespace {

using MainRoadTest = AppTest;

void expect_empty(const FlexGrid& g) {
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c)
            EXPECT_EQ(g.TextMatrix(r, c), "") << "row " << r << ", column " << c;
}

TEST_F(MainRoadTest, ADepartmentEditReachesItsFileWhenTheNextDepartmentIsClicked) {
    open_fixture_list();
    click("GRP-999-001-000");
    ASSERT_EQ(conv().TextMatrix(2, kTagField), "Fire Tac");
    type_in_cell(conv_view(), 2, kTagField, "Fire Talk");
    EXPECT_EQ(conv().TextMatrix(2, kTagField), "Fire Talk");
    EXPECT_EQ(csv_field(channel_lines(1, 0).value(1), kTagField), "Fire Tac");

    click("GRP-999-001-001");
    EXPECT_EQ(csv_field(channel_lines(1, 0).value(1), kTagField), "Fire Talk");
    EXPECT_EQ(conv().TextMatrix(1, kTagField), "DMR CC");
    // The other lines of the file are as they were.
    EXPECT_EQ(csv_field(channel_lines(1, 0).value(0), kTagField), "Fire Disp");
    EXPECT_EQ(csv_field(channel_lines(1, 0).value(2), kTagField), "Ham Rpt");

    click("GRP-999-001-000");
    EXPECT_EQ(conv().TextMatrix(2, kTagField), "Fire Talk");
}

TEST_F(MainRoadTest, ClickingAnotherSystemStoresTheEditorsUnderTheSystemTheyHeld) {
    open_fixture_list();
    const QString b_system = record("SYS-002");
    const QString b_police = record("GRP-999-002-000");
    const QByteArray b_police_file = read_bytes(group_file_path(2, 0, list_settings().temp_folder));
    const QString a_name = csv_field(record("SYS-001"), kNameField);
    const QString a2_name = csv_field(record("GRP-999-001-001"), kNameField);

    click("SYS-001");
    QTest::keyClicks(system_editor().txt_sysname, " East");
    click("GRP-999-001-001");
    QTest::keyClicks(dept_editor().grp_text_box, " South");
    type_in_cell(conv_view(), 1, kTagField, "DMR Talk");
    // Nothing of the department is stored yet, and the system's name is still in its editor.
    EXPECT_EQ(csv_field(record("SYS-001"), kNameField), a_name);

    click("SYS-002");
    EXPECT_EQ(csv_field(record("SYS-001"), kNameField), a_name + " East");
    EXPECT_EQ(csv_field(record("GRP-999-001-001"), kNameField), a2_name + " South");
    EXPECT_EQ(csv_field(channel_lines(1, 1).value(0), kTagField), "DMR Talk");
    // System B got none of it.
    EXPECT_EQ(record("SYS-002"), b_system);
    EXPECT_EQ(record("GRP-999-002-000"), b_police);
    EXPECT_EQ(read_bytes(group_file_path(2, 0, list_settings().temp_folder)), b_police_file);

    // B is what the editors show now.
    EXPECT_EQ(shell().edit_system, 2);
    EXPECT_TRUE(form_visible(&system_editor()));
    EXPECT_EQ(system_editor().txt_sysname->text(), csv_field(b_system, kNameField));
    click("GRP-999-002-001");
    EXPECT_EQ(trunk().TextMatrix(1, kTagField), "FD Disp");
    EXPECT_EQ(dept_editor().grp_text_box->text(), csv_field(record("GRP-999-002-001"), kNameField));
}

TEST_F(MainRoadTest, ASiteEditLeftForADepartmentIsInTheSavedFile) {
    const QString path = open_fixture_list();
    const QByteArray original = read_bytes(path);
    click("SIT-002-001");
    ASSERT_EQ(site_editor().txt_sysname->text(), "North Tower");
    QTest::keyClicks(site_editor().txt_sysname, " B");
    click("GRP-999-002-000");
    EXPECT_TRUE(form_visible(&dept_editor()));

    ASSERT_TRUE(file_save_list(document()));
    QByteArray expected = original;
    expected.replace("\tNorth Tower\t", "\tNorth Tower B\t");
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));

    // The edit was stored under its own site only.
    EXPECT_EQ(csv_field(record("SIT-002-001"), kNameField), "North Tower B");
    EXPECT_EQ(csv_field(record("SIT-002-002"), kNameField), "South Tower");
}

TEST_F(MainRoadTest, ReselectingTheSameListKeepsItsUnsavedEdits) {
    open_fixture_list();
    const QString name = list_tables().fav(1).list_name;
    click("FAV-001");
    ASSERT_EQ(fav_editor().txt_sysname->text(), name);
    QTest::keyClicks(fav_editor().txt_sysname, " 2");

    click("FAV-001");
    EXPECT_EQ(list_tables().fav(1).list_name, name + " 2");
    EXPECT_EQ(fav_editor().txt_sysname->text(), name + " 2");

    // Going elsewhere and back keeps it too.
    click("SYS-001");
    click("FAV-001");
    EXPECT_EQ(fav_editor().txt_sysname->text(), name + " 2");
}

// --- the department grids never carry rows into a system they do not belong to ---

TEST_F(MainRoadTest, TheCommitWritesTheGridOnlyForTheSystemTheEditorsHold) {
    open_fixture_list();
    const QByteArray b_police_file = read_bytes(group_file_path(2, 0, list_settings().temp_folder));
    click("GRP-999-001-000");
    type_in_cell(conv_view(), 1, kTagField, "Edited");

    // Another window moved the selection to system B without showing it: the rows in the
    // grid are still A's and must not be written as B's department.
    Selection& l = shell().labels;
    l.Label20 = "2";
    l.Label21 = "0";
    Command12_Click();
    EXPECT_EQ(read_bytes(group_file_path(2, 0, list_settings().temp_folder)), b_police_file);
    EXPECT_EQ(csv_field(channel_lines(1, 0).value(0), kTagField), "Fire Disp");

    l.Label20 = "1";
    Command12_Click();
    EXPECT_EQ(csv_field(channel_lines(1, 0).value(0), kTagField), "Edited");
    EXPECT_EQ(read_bytes(group_file_path(2, 0, list_settings().temp_folder)), b_police_file);
}

TEST_F(MainRoadTest, ClosingASystemEmptiesTheGridsSoNoLaterCommitWritesThem) {
    open_fixture_list();
    click("GRP-999-001-000");
    type_in_cell(conv_view(), 1, kTagField, "Edited");
    click("GRP-999-002-000");
    ASSERT_EQ(trunk().TextMatrix(1, kTagField), "PD Main");
    prompts.answer(MsgAnswer::Yes);
    file_close_system(document());
    EXPECT_EQ(prompts.pending(), 0u);
    ASSERT_FALSE(store().tv_data.contains("SYS-002"));
    expect_empty(conv());
    expect_empty(trunk());

    // The list node selects the closed system's number again; the commit that follows must
    // not bring its talkgroups back into a department file.
    click("FAV-001");
    Command12_Click();
    EXPECT_FALSE(
        read_bytes(group_file_path(2, 0, list_settings().temp_folder)).contains("PD Main"));

    const QStringList a1 = channel_lines(1, 0);
    ASSERT_GE(a1.size(), 6);
    EXPECT_EQ(csv_field(a1[0], kTagField), "Edited");
    EXPECT_EQ(csv_field(a1[1], kTagField), "Fire Tac");
    click("GRP-999-001-000");
    EXPECT_EQ(conv().TextMatrix(1, kTagField), "Edited");
}

TEST_F(MainRoadTest, ClosingAllEmptiesTheGridsBeforeTheNextListTakesTheSameNumbers) {
    open_fixture_list();
    click("GRP-999-001-000");
    type_in_cell(conv_view(), 3, kTagField, "Dropped");
    prompts.answer(MsgAnswer::Yes);  // discard the edit
    file_close_all(document());
    EXPECT_EQ(prompts.pending(), 0u);
    ASSERT_TRUE(store().tv_data.empty());
    expect_empty(conv());
    expect_empty(trunk());

    // A list of one conventional system with one channel: it becomes system 1 again.
    const QString other = tmp_path("lists/other.hpd");
    const QByteArray other_bytes =
        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
        "Conventional\t\t\tOther\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
        "C-Group\t\t\tOnly\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n"
        "C-Freq\t\t\tLone\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";
    write_bytes(other, other_bytes);
    prompts.answer_file(other);
    file_open_list(document());
    ASSERT_TRUE(store().tv_data.contains("GRP-999-001-000"));
    Command12_Click();
    EXPECT_EQ(channel_lines(1, 0).size(), 1);
    click("GRP-999-001-000");
    EXPECT_EQ(conv().TextMatrix(1, kTagField), "Lone");
    EXPECT_EQ(conv().TextMatrix(2, kTagField), "");

    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(other), other_bytes));
}

}  // namespace
