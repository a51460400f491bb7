// The account row on its own: what it shows of the account, what it says when the user acts,
// and the question before it forgets the account.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/prompter.h"
#include "rr/import_ui/import_login_strip.h"
#include "support/test_env.h"

namespace {

using LoginStripTest = ZormTest;

// Drives the account row without a window around it: the tests fill the boxes, press buttons and
// send mouse events, while signal spies count what the row emits. The first test separates changes
// made by the program, which stay silent, from those made by the user. The second covers the
// hidden debug box and the yes/no question. The answer to a question has to be queued before the
// event that raises it.
TEST_F(LoginStripTest, ShowsTheAccountAndSaysOnlyWhatTheUserDoes) {
    ImportLoginStrip strip(2);
    QSignalSpy connects(&strip, &ImportLoginStrip::connect_clicked);
    QSignalSpy debug(&strip, &ImportLoginStrip::debug_switched);
    strip.set_account(QStringLiteral("scanner fan"), QStringLiteral("secret"));
    EXPECT_EQ(strip.user(), "scanner fan");
    EXPECT_EQ(strip.password(), "secret");
    // The name's length in its tooltip shows a stray space.
    EXPECT_EQ(strip.user_box()->toolTip(), "scanner fan (11 characters)");
    strip.user_box()->setText(QStringLiteral("ab "));
    // The blank counts, so "ab " has 3 characters. The tooltip then shows two blanks before the
    // bracket, one from the name and one from the format.
    EXPECT_EQ(strip.user_box()->toolTip(), "ab  (3 characters)");
    EXPECT_EQ(strip.password_box()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(strip.user_caption()->text(), "UserName:");
    EXPECT_EQ(strip.password_caption()->text(), "PassWord:");
    EXPECT_EQ(strip.connect_button()->text(), "Connect");

    strip.connect_button()->click();
    EXPECT_EQ(connects.size(), 1);
    // A saved debug mode ticks the box without the reaction of a click.
    strip.set_debug_quietly(true);
    EXPECT_TRUE(strip.debug_on());
    EXPECT_TRUE(debug.isEmpty());
    // This relies on the quiet tick above: unticking a box that is already clear changes nothing
    // and emits no signal.
    strip.debug_box()->setChecked(false);
    ASSERT_EQ(debug.size(), 1);
    EXPECT_FALSE(debug.at(0).at(0).toBool());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(LoginStripTest, TheCaptionsRevealDebugAndOfferToForgetTheAccount) {
    ImportLoginStrip strip(2);
    strip.show();
    QSignalSpy cleared(&strip, &ImportLoginStrip::account_cleared);
    strip.set_account(QStringLiteral("user"), QStringLiteral("pass"));
    EXPECT_TRUE(strip.debug_box()->isHidden());
    QTest::mousePress(strip.user_caption(), Qt::LeftButton);
    EXPECT_TRUE(strip.debug_box()->isHidden());
    QTest::mousePress(strip.password_caption(), Qt::RightButton);
    EXPECT_FALSE(strip.debug_box()->isHidden());

    const struct {
        MsgAnswer answer;
        bool forgotten;
    } cases[] = {{MsgAnswer::No, false}, {MsgAnswer::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forgotten);
        // Refilled in each round, so that boxes emptied by one answer cannot decide the result of
        // another.
        strip.set_account(QStringLiteral("user"), QStringLiteral("pass"));
        prompts.clear();
        cleared.clear();
        // Queued first because the question is asked, and its answer used, while the double click
        // is still being handled.
        prompts.answer(c.answer);
        QTest::mouseDClick(strip.user_caption(), Qt::LeftButton);
        EXPECT_EQ(prompts.messages(), QStringList{"Clear data?"});
        EXPECT_EQ(strip.user().isEmpty(), c.forgotten);
        EXPECT_EQ(strip.password().isEmpty(), c.forgotten);
        // The signal follows the answer, not the double click: No leaves it at 0 and Yes emits it
        // once.
        EXPECT_EQ(cleared.size(), c.forgotten ? 1 : 0);
    }
}

}  // namespace
