/*
 * Drives the converter window the way a user does, with typed keys, pasted text, buttons and
 * Enter, and checks the result boxes, the clipboard and the change marks on the list. Most of it
 * uses the fixture's own window, which is never shown. The last two tests instead open converters
 * by name through the tools menu's registration, and look at how many are visible and which
 * program owns them.
 */
#include "tools_ui/frm_calc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "listfiles_ui/program_session.h"
#include "shell/windows.h"
#include "support/test_env.h"
#include "tools_ui/install_tools.h"

namespace {

// The window is a member, so it is built before SetUp runs and needs a QApplication that already
// exists by then.
class CalcTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        // The clipboard is shared by the whole process, so a known text is put there to tell "not
        // copied" from "copied".
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    QString clip() const { return QGuiApplication::clipboard()->text(); }
    // The list whose current system a digit typed marks changed.
    ListSession calc_list;
    // Declared after the list because it is constructed from it; members are built in order and
    // destroyed in reverse.
    frm_calc w{calc_list};
};

}  // namespace

TEST_F(CalcTest, TypingConvertsEachRowAndTheBoxesLimitTheirLength) {
    // Eight digits are typed and the box takes seven, leaving 2559999, which is 270FFF in hex.
    QTest::keyClicks(w.Text1[0], QStringLiteral("25599999"));
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("2559999"));
    EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("270FFF"));
    w.Text1[0]->clear();
    EXPECT_EQ(w.Text1[1]->text(), QString());

    // The "z" keys are refused, so "ff1" remains: 15 x 256 + 15 x 16 + 1 = 4081.
    QTest::keyClicks(w.Text2[0], QStringLiteral("ffzz1"));
    EXPECT_EQ(w.Text2[0]->text(), QStringLiteral("ff1"));
    EXPECT_EQ(w.Text2[1]->text(), QStringLiteral("4081"));
    // A blank between digits cannot be read: the result stays.
    w.Text2[0]->setText(QStringLiteral("1 2"));
    EXPECT_EQ(w.Text2[1]->text(), QStringLiteral("4081"));
    w.Text2[0]->setText(QStringLiteral("SRCH"));
    EXPECT_EQ(w.Text2[1]->text(), QString());
    // Text typed into a result box is replaced by its row's conversion.
    w.Text2[0]->setText(QStringLiteral("10"));
    w.Text2[1]->setText(QStringLiteral("77"));
    EXPECT_EQ(w.Text2[1]->text(), QStringLiteral("16"));
}

TEST_F(CalcTest, PastedDecimalThatIsNoPlainRunOfDigitsLeavesTheResult) {
    w.Text1[0]->setText(QStringLiteral("255"));
    // setText does not pass through the key handling, so the minus sign arrives as it would from a
    // paste and the conversion itself has to turn it down.
    w.Text1[0]->setText(QStringLiteral("-12"));
    EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("FF"));
}

TEST_F(CalcTest, ConvertAndCopyLeavesTheClipboardAloneForAnEmptyInput) {
    w.Command1_Click();
    EXPECT_EQ(clip(), QStringLiteral("before"));
    w.Text1[0]->setText(QStringLiteral("255"));
    w.Command1_Click();
    EXPECT_EQ(clip(), QStringLiteral("FF"));
    w.Text2[0]->setText(QStringLiteral("0A"));
    QTest::keyClick(w.Text2[1], Qt::Key_Return);  // Enter in the result box works as in the input
    EXPECT_EQ(clip(), QStringLiteral("10"));
    w.Text2[0]->clear();
    // Index 1 is the hex row and 0 the decimal row. The hex result is empty now, so the clipboard
    // keeps "10".
    w.Command3_Click(1);
    EXPECT_EQ(clip(), QStringLiteral("10"));
    w.Command3_Click(0);
    EXPECT_EQ(clip(), QStringLiteral("FF"));
    w.copy_box(w.Text2[0]);  // empty
    EXPECT_EQ(clip(), QStringLiteral("FF"));
    w.copy_box(w.Text1[0]);
    EXPECT_EQ(clip(), QStringLiteral("255"));
}

TEST_F(CalcTest, OnlyPassedDecimalKeysMarkTheSelectedSystemChanged) {
    calc_list.settings.current_system = 3;
    // Hex keys, refused keys and Enter leave the marks alone.
    QTest::keyClicks(w.Text2[0], QStringLiteral("A1"));
    QTest::keyClicks(w.Text1[0], QStringLiteral("-x"));
    QTest::keyClick(w.Text1[0], Qt::Key_Return);
    EXPECT_EQ(calc_list.settings.unsaved_changes, 0);
    EXPECT_EQ(calc_list.settings.system_changed[3], 0);
    // Backspace counts as a passed key even though the decimal box is still empty at this point.
    QTest::keyClick(w.Text1[0], Qt::Key_Backspace);
    EXPECT_EQ(calc_list.settings.unsaved_changes, 1);
    EXPECT_EQ(calc_list.settings.system_changed[3], -1);
}

TEST_F(CalcTest, TheToolsMenuOpensOneConverter) {
    // Has to come before show_window, which finds a window by its registered name.
    install_tools({sessions->list, sessions->shell, sessions->grid_headers, sessions->settings,
                   sessions->tools, sessions->grid, editor_sessions(*sessions)});
    ASSERT_TRUE(show_window(QStringLiteral("frm_calc"), false));
    ASSERT_TRUE(show_window(QStringLiteral("frm_calc"), false));
    int open = 0;
    // The fixture's own converter is a top-level widget as well, so only visible ones are counted.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<frm_calc*>(top) && top->isVisible()) ++open;
    EXPECT_EQ(open, 1);
    unload_window(QStringLiteral("frm_calc"));
}

// The converter's slot is its program's: a fresh program opens a converter of its own, and its
// shutdown closes that one, not the earlier program's.
TEST_F(CalcTest, EachProgramKeepsItsOwnConverter) {
    install_tools({sessions->list, sessions->shell, sessions->grid_headers, sessions->settings,
                   sessions->tools, sessions->grid, editor_sessions(*sessions)});
    ASSERT_TRUE(show_window(QStringLiteral("frm_calc"), false));
    // A QPointer turns null when its window is destroyed, so the later checks can tell whether the
    // earlier converter survived.
    const QPointer<frm_calc> earlier_window = sessions->tools.calc;
    ASSERT_TRUE(earlier_window);
    EXPECT_TRUE(earlier_window->isVisible());

    // Moving the sessions out keeps the earlier program alive beside the new one and leaves
    // `sessions` empty until the fresh program is started.
    const std::unique_ptr<ProgramSessions> earlier = std::move(sessions);
    start_fresh_program();
    EXPECT_FALSE(sessions->tools.calc);
    // The registrations belong to a program's sessions, so the fresh one needs its own before it
    // can open the window by name.
    install_tools({sessions->list, sessions->shell, sessions->grid_headers, sessions->settings,
                   sessions->tools, sessions->grid, editor_sessions(*sessions)});
    ASSERT_TRUE(show_window(QStringLiteral("frm_calc"), false));
    ASSERT_TRUE(sessions->tools.calc);
    EXPECT_NE(sessions->tools.calc.data(), earlier_window.data());
    EXPECT_EQ(earlier->tools.calc.data(), earlier_window.data());

    // Goes to the current program's registry, so it empties the new slot and must not reach the
    // earlier window.
    unload_window(QStringLiteral("frm_calc"));
    EXPECT_FALSE(sessions->tools.calc);
    ASSERT_TRUE(earlier_window);
    EXPECT_TRUE(earlier_window->isVisible());
    // The unload above did not close this window, so the test deletes it itself, while its program
    // is still alive.
    delete earlier_window.data();
}
