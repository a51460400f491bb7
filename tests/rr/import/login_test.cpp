// Connecting the import window: the automatic connection and its one retry, the account
// messages, a refused account, and the keep-alive that never shows a box.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "import_fixture.h"

namespace {

using LoginTest = ImportTest;

TEST_F(LoginTest, AStoredAccountConnectsByItselfAndReadsTheCountry) {
    store_account();
    // Ten minutes in milliseconds keeps the first keep-alive tick out of this test. A tick would
    // request getCountryInfo again and spoil the count of one below.
    sessions->rr_import.timings.refresh_first = 600000;
    show_import_window(import_sessions_of(*sessions), false);
    FrmImportRR* w = import_window(sessions->rr_import);
    // Checked before events run, while the automatic connection is still pending.
    ASSERT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(w->Timer2->interval(), sessions->rr_import.timings.auto_connect);
    // Both conditions are needed: the text alone could match before the step has finished.
    settle_until([&] { return w->status() == "Please select State." && !w->busy(); });
    settle();  // the queued re-enabling after the step
    EXPECT_TRUE(w->logged_in);
    // One description serves the whole connect, however many calls follow it.
    EXPECT_EQ(description_gets(), 1);
    EXPECT_EQ(w->Label2[12]->text(), "12/31/2030");
    for (const char* m : {"getUserData", "getTrsFlavor", "getTrsType", "getTrsVoice", "getMode",
                          "getTag", "getMetroArea", "getCountryInfo"})
        EXPECT_EQ(posts(m), 1) << m;
    EXPECT_EQ(w->status(), "Please select State.");
    EXPECT_EQ(w->CboState->itemText(0), ">>>  Select State <<<");
    EXPECT_EQ(w->CboState->findText("NY / New York"), 3);
    EXPECT_TRUE(w->TypeOpt[3]->isEnabled());
    EXPECT_TRUE(w->Timer6->isActive());
    EXPECT_FALSE(w->Timer5->isActive());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(LoginTest, AFailingServerIsTriedTwiceThenLeftAlone) {
    store_account();
    // Set before the window opens, because a stored account starts connecting with no further
    // action by the test.
    stand.set_wsdl_mode(RrStandIn::Mode::Html500);
    FrmImportRR* w = open();
    // Waiting for the second request alone would be too early, as the step that sent it may still
    // be running.
    settle_until([&] { return description_gets() >= 2 && !w->busy(); });
    // Well past another retry interval: no third attempt.
    settle(10 * sessions->rr_import.timings.retry);
    // Two is the automatic attempt plus its single retry.
    EXPECT_EQ(description_gets(), 2);
    EXPECT_FALSE(w->logged_in);
    EXPECT_EQ(w->status(), "INIT not ok, check firewall settings.");
    // Each failed attempt shows its own message, so two attempts give two.
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_FALSE(w->Timer5->isActive());
    EXPECT_FALSE(w->Timer6->isActive());
}

TEST_F(LoginTest, ARefusedAccountEmptiesBothBoxes) {
    FrmImportRR* w = open();
    w->UNameTxt->setText(kImportUser);
    w->UPassTxt->setText("wrong");
    stand.set_method_mode(RrStandIn::Mode::FaultLogin);
    // The handler comes back only when the connect has ended, so the result can be read on the
    // next line without settling.
    w->LogInBtn_Click();
    EXPECT_FALSE(w->logged_in);
    EXPECT_TRUE(w->UNameTxt->text().isEmpty());
    EXPECT_TRUE(w->UPassTxt->text().isEmpty());
    // With an empty name the tooltip is the bare count, without name or brackets.
    EXPECT_EQ(w->UNameTxt->toolTip(), "0 characters");
    EXPECT_EQ(w->status(), "INIT not ok, can't read user data.");
    EXPECT_EQ(prompts.messages(),
              QStringList{"FaultCode:   SOAP-ENV:Client\r\nFaultString: Invalid Username or "
                          "Password"});
    // The refusal itself changes no setting or secret.
    EXPECT_TRUE(get_rr_setting("user", QString()).isEmpty());
    // The keep-alive must not run for a refused account, or it would go on calling the service
    // without a login.
    EXPECT_FALSE(w->Timer6->isActive());
}

TEST_F(LoginTest, TheWindowConnectsInTheSessionsItIsGivenAndLeavesTheHeldOnesAlone) {
    // A second program's sessions, which nothing holds: the window and its install are given
    // them.
    ProgramSessions second;
    // The edition name becomes the last part of the client's work folder, which is checked below.
    second.list.settings.edition_name = QStringLiteral("Second");
    use_import_stand_in(second, stand, tmp_path("second"));
    second.rr_import.timings.refresh_first = 600000;
    // The install comes before the window is shown, so that the second client is set up by the
    // time the window uses it.
    install_rr_import(import_sessions_of(second));
    show_import_window(import_sessions_of(second), false);
    settle();
    FrmImportRR* w = import_window(second.rr_import);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(import_window(sessions->rr_import), nullptr);
    EXPECT_EQ(second.rr.client.rr_work_folder, tmp_path("second") + "/merrowsoap/Second");
    EXPECT_EQ(second.rr.client.rr_base_url, stand.base_url());
    // An empty folder in the held client shows that the install wrote only to the sessions it was
    // given.
    EXPECT_TRUE(sessions->rr.client.rr_work_folder.isEmpty());

    w->UNameTxt->setText(kImportUser);
    w->UPassTxt->setText(kImportPassword);
    w->LogInBtn_Click();
    EXPECT_TRUE(w->logged_in);
    EXPECT_EQ(second.rr.records.rr_subscription_expiry, "12/31/2030");
    // The expiry date came with the user data, so this shows that the reply was stored in the
    // second sessions alone.
    EXPECT_TRUE(sessions->rr.records.rr_subscription_expiry.isEmpty());
    // The keep-alive starts at the given sessions' interval, not the held ones'.
    EXPECT_EQ(w->Timer6->interval(), 600000);

    // A refusal in the second client reaches the window through the second client's hooks.
    w->UPassTxt->setText("wrong");
    stand.set_method_mode(RrStandIn::Mode::FaultLogin);
    w->LogInBtn_Click();
    EXPECT_FALSE(w->logged_in);
    EXPECT_TRUE(w->UNameTxt->text().isEmpty());
    EXPECT_TRUE(w->UPassTxt->text().isEmpty());
    // The sessions are local to this test, so the window that works on them is unloaded while they
    // still exist.
    unload_import_window(second.rr_import);
    EXPECT_EQ(import_window(second.rr_import), nullptr);
}

TEST_F(LoginTest, AnEmptyNameOrPasswordIsAskedFor) {
    FrmImportRR* w = open();
    w->LogInBtn_Click();
    w->UNameTxt->setText(kImportUser);
    // Each click asks for one thing. With both boxes empty the first click asks for the name; now
    // that the name is there, this one gets as far as the password.
    w->LogInBtn_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"Please enter your radioreference.com username.",
                                               "Please enter your radioreference.com password."}));
    // Both boxes are checked before anything is sent, so the service sees no request.
    EXPECT_EQ(description_gets(), 0);
}

TEST_F(LoginTest, AFailedLookupAfterTheAccountEndsTheConnect) {
    FrmImportRR* w = open();
    w->UNameTxt->setText(kImportUser);
    w->UPassTxt->setText(kImportPassword);
    // The account itself is accepted here; only a later lookup gets a reply that cannot be parsed.
    stand.set_method_reply("getMode", "garbage");
    w->LogInBtn_Click();
    EXPECT_FALSE(w->logged_in);
    EXPECT_EQ(w->status(), "Error, no data from the web service.");
    EXPECT_EQ(prompts.messages(), QStringList{"Error, the web service's reply could not be read."});
    // getTag and getCountryInfo come after getMode in the connect, so zero requests for both show
    // that the sequence stopped at the failure.
    EXPECT_EQ(posts("getTag"), 0);
    EXPECT_EQ(posts("getCountryInfo"), 0);
    EXPECT_FALSE(w->Timer6->isActive());
    // Controls get their state back through a queued event, so they can be judged only after
    // settling.
    settle();
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_TRUE(w->LogInBtn->isEnabled());
}

TEST_F(LoginTest, AFailingKeepAliveShowsNoBoxAndLeavesTheWindowUsable) {
    FrmImportRR* w = open();
    w->UNameTxt->setText(kImportUser);
    w->UPassTxt->setText(kImportPassword);
    w->LogInBtn_Click();
    ASSERT_TRUE(w->logged_in);
    settle();
    stand.set_method_mode(RrStandIn::Mode::Html500);
    prompts.clear();
    // The tick is called directly, so the test does not depend on when the timer would fire.
    w->Timer6_Timer();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(w->status(), "Error, the web service answered HTTP 500.");
    // The first tick moves the timer from its first interval to the regular one, and does so even
    // when the refresh fails.
    EXPECT_EQ(w->Timer6->interval(), sessions->rr_import.timings.refresh);
    // No further tick may start a refresh while the controls are looked at.
    w->Timer6->stop();
    settle();
    EXPECT_FALSE(w->busy());
    EXPECT_TRUE(w->cmb_country->isEnabled());
    EXPECT_TRUE(w->CboState->isEnabled());
    // A waiting text skips the tick.
    const int before = posts("getCountryInfo");
    // A status starting with "Wait" marks a step as under way. The tick sees it and sends nothing,
    // so the count taken above stays the same.
    w->set_status("Wait retrieving data from database..");
    w->Timer6_Timer();
    EXPECT_EQ(posts("getCountryInfo"), before);
}

TEST_F(LoginTest, AWaitingStatusIsWhiteOnRedAndDisablesTheViews) {
    FrmImportRR* w = open();
    w->set_status("Wait connecting.");
    EXPECT_TRUE(w->status_busy());
    EXPECT_EQ(w->lbl_status->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(w->lbl_status->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_FALSE(w->Shape1->isHidden());
    EXPECT_FALSE(w->Picture4->isEnabled());
    // Any text without the waiting wording has to undo all of it: the colours, the marker and the
    // disabled views.
    w->set_status("Subscription expires on: 12/31/2030");
    EXPECT_FALSE(w->status_busy());
    EXPECT_EQ(w->lbl_status->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_TRUE(w->Shape1->isHidden());
    EXPECT_TRUE(w->Picture4->isEnabled());
}

}  // namespace
