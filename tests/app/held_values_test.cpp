// Values a list file holds come back byte for byte, whatever the user only looked at or
// checked: names with the code page's letters, audio options the reader keeps as they are,
// "Off" for no number tag, id fields longer than the editor lets a user type.

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "editors/frm_mdi_systemedit.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"

namespace {

using HeldValuesTest = AppTest;

TEST_F(HeldValuesTest, ClickingAndCheckingEveryDepartmentThenSavingGivesTheSameBytes) {
    const QString path = open_fixture_list(QStringLiteral("held_values.hpd"));
    const QByteArray original = read_bytes(path);
    ASSERT_TRUE(
        original.contains("\t\xC9quipe Montr\xE9"
                          "al\t"));
    const QStringList keys = browser_keys();
    int departments = 0;
    for (const QString& key : keys) {
        click(key);
        if (!key.startsWith(QStringLiteral("GRP-"))) continue;
        ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
        ++departments;
    }
    EXPECT_EQ(departments, 4);
    EXPECT_EQ(prompts.messages(), QStringList());

    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path), original));
}

TEST_F(HeldValuesTest, ALongIdFieldIsShownWholeAndWrittenBackAsStored) {
    const QString path = open_fixture_list(QStringLiteral("held_values.hpd"));
    const QByteArray original = read_bytes(path);
    click(QStringLiteral("SYS-002"));
    EXPECT_EQ(system_editor().txt_id->text(), "TrunkId=98765");
    click(QStringLiteral("SYS-001"));
    EXPECT_EQ(system_editor().txt_id->text(), "CountyId=1234");
    click(QStringLiteral("SYS-002"));
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path), original));

    // Typing is still held to six characters.
    system_editor().txt_id->clear();
    QTest::keyClicks(system_editor().txt_id, QStringLiteral("12345678"));
    EXPECT_EQ(system_editor().txt_id->text(), "123456");
}

}  // namespace
