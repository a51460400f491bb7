/*
 * Checks the one window that either justifies or converts alpha tags, as justify_mode in the shell
 * session decides. The mode is set before the window is built, the pass then runs over the kinds
 * of record that are ticked, and the new text goes straight into the tree records of the list
 * session. The tests read the names back from those records and not from the window.
 */
#include "tools_ui/frm_justify.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/test_env.h"

class JustifyWindowTest : public ZormTest {};

TEST_F(JustifyWindowTest, TheModeChoosesCaptionFrameAndPass) {
    use_session_folder();
    store().tv_data.add(QString(), sys_key(1), QStringLiteral("SIN,Conventional,,,abc,0"));
    // Reads the record anew at each call; the name is field 4, counting from 0.
    const auto name = [] { return csv_field(store().tv_data.find(sys_key(1))->text, 4); };
    {
        shell().justify_mode = 0;
        frm_justify w(sessions->shell, sessions->list);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Justify Alpha Tags:"));
        EXPECT_FALSE(w.Frame2->isHidden());
        EXPECT_TRUE(w.Frame4->isHidden());
        w.Check2[0]->setChecked(true);
        w.Option1[2]->setChecked(true);
        w.Command3_Click();
        // Padding on the left brings the 3 letters to 27 + 3 = 30 characters.
        EXPECT_EQ(name(), QString(27, u' ') + "abc");
        w.Command2_Click();  // Cancel keeps what Apply wrote
        EXPECT_EQ(name(), QString(27, u' ') + "abc");
    }
    {
        shell().justify_mode = 1;
        frm_justify w(sessions->shell, sessions->list);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Convert Alpha Tags:"));
        EXPECT_TRUE(w.Option2[1]->isChecked());
        w.Check2[0]->setChecked(true);
        w.Command1_Click();
        // Converting changes the letters alone: the 27 spaces left by the first window are still
        // there.
        EXPECT_EQ(name(), QString(27, u' ') + "ABC");
    }
}

// The window takes its mode and its names from the sessions it is given, not from the ones the
// program holds.
TEST_F(JustifyWindowTest, TheGivenSessionsChooseTheModeAndTheNames) {
    use_session_folder();
    const QString text = QStringLiteral("SIN,Conventional,,,abc,0");
    store().tv_data.add(QString(), sys_key(1), text);
    // The program's mode is 0 and the given one 1, so the caption tells which of them was read.
    shell().justify_mode = 0;
    ShellState given_shell;
    given_shell.justify_mode = 1;
    ListSession given_list;
    given_list.settings = list_settings();
    given_list.store.tv_data.add(QString(), sys_key(1), text);

    frm_justify w(given_shell, given_list);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Convert Alpha Tags:"));
    EXPECT_TRUE(w.Frame2->isHidden());
    w.Check2[0]->setChecked(true);
    w.Command3_Click();
    EXPECT_EQ(csv_field(given_list.store.tv_data.find(sys_key(1))->text, 4), QStringLiteral("ABC"));
    // The same record exists in both stores, so a pass over the wrong one would show here.
    EXPECT_EQ(store().tv_data.find(sys_key(1))->text, text);
}
