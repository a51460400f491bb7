// The window's load, login, timers, key handling and close, and how it is opened by name or
// handed a frequency by another window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "platform/numbers.h"
#include "search_fixture.h"

namespace {

using WindowTest = SearchTest;

// With no saved choices the window shows the prompt entry in each state box and default widths in
// the list. It also has its search frame disabled and its login timer running, because the login
// has yet to happen.
TEST_F(WindowTest, FreshSettingsLoadTheListsAndDefaultWidths) {
    store_account();
    frm_rr_search* w = open();
    EXPECT_EQ(w->windowTitle(), "RadioReference USA Search build 005");
    EXPECT_EQ(w->size(), QSize(twips_to_pixels(14565), twips_to_pixels(6615)));
    for (QComboBox* box : {w->CboState, w->cbostate1, w->cbostate2}) {
        EXPECT_EQ(box->count(), 61);
        EXPECT_EQ(box->currentIndex(), 0);
        EXPECT_EQ(box->currentText(), ">> Select State <<");
        EXPECT_EQ(box->itemText(1), "AL / Alabama");
        // Frame1 is itself disabled at this point, so isEnabled() would be false for any child.
        // isEnabledTo() asks about the box apart from its frame.
        EXPECT_TRUE(box->isEnabledTo(w->Frame1));
    }
    // The list starts with "None", and index 0 is therefore the entry for no filter; -1 means that
    // nothing is chosen yet. The last eight entries, 155 to 162, have no code before " DPL".
    EXPECT_EQ(w->Combo2->count(), 163);
    EXPECT_EQ(w->Combo2->currentIndex(), -1);
    EXPECT_EQ(w->Combo2->itemText(0), "None");
    EXPECT_EQ(w->Combo2->itemText(1), "67.0 PL");
    EXPECT_EQ(w->Combo2->itemText(51), "023 DPL");
    for (int i = 155; i < 163; ++i) EXPECT_EQ(w->Combo2->itemText(i), " DPL") << i;
    ASSERT_EQ(w->ListView2->columnCount(), 14);
    EXPECT_EQ(w->ListView2->headerItem()->text(0), "Frequencies:");
    EXPECT_EQ(w->ListView2->headerItem()->text(13), "ctid:");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w->list_width_twips(i), 1500);
        EXPECT_EQ(w->ListView2->columnWidth(i), twips_to_pixels(1500));
    }
    // The last four columns hold the ids of a hit. They get width 0, which keeps them out of view
    // while their cells stay in the row, and they are not among the ten widths that are saved.
    for (int i = 10; i < 14; ++i) EXPECT_EQ(w->ListView2->columnWidth(i), 0);
    EXPECT_EQ(w->ListView1->columnCount(), 9);
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_EQ(w->lbl_status->text(), "---");
    // The login is started by this timer and not by the load itself, so the window can be seen
    // before it.
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_TRUE(w->Option2[1]->isChecked());
    // State search only: the other modes are out of sight and out of the tab order.
    for (int i : {0, 2}) {
        EXPECT_TRUE(w->Option2[i]->isHidden());
        EXPECT_EQ(w->Option2[i]->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_TRUE(w->Command3[3]->isHidden());
    EXPECT_TRUE(w->LogInBtn->isHidden());
    EXPECT_TRUE(prompts.messages().isEmpty());
    // A choice in the first state box becomes its tooltip.
    w->CboState->setCurrentIndex(3);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it to reach the handler.
    Q_EMIT w->CboState->activated(3);
    EXPECT_EQ(w->CboState->toolTip(), "AZ / Arizona");
}

// Text that is no number, or is worth less than one twip, gives the default of 1500, and anything
// above 10000 is cut to 10000. So "1e-9" reads as 1500 and "1e9" as 10000, while 800 and 801 are
// kept as they are.
TEST_F(WindowTest, SavedWidthsAreReadLeniently) {
    const struct {
        const char* saved;
        int twips;
    } cases[] = {{"abc", 1500},    {"0", 1500},  {"-5", 1500}, {"12000", 10000}, {"800", 800},
                 {"10000", 10000}, {"801", 801}, {"", 1500},   {"1e9", 10000},   {"1e-9", 1500}};
    int i = 1;
    for (const auto& c : cases) {
        if (i > 10) break;
        // The settings count from 1 and the columns from 0, so "listwidth1" belongs to column 0.
        save_setting("listwidth" + QString::number(i++), c.saved, "grid");
    }
    frm_rr_search* w = open();
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(w->list_width_twips(k), cases[k].twips) << cases[k].saved;
        EXPECT_EQ(w->ListView2->columnWidth(k), twips_to_pixels(cases[k].twips));
    }
    // Widths read are written back exactly, not through pixels.
    w->close();
    settle();
    // What is saved is the width in use, so a stored "abc" is replaced by "1500" and "12000" by
    // "10000".
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(get_setting("listwidth" + QString::number(k + 1), "x", "grid"),
                  QString::number(cases[k].twips));
}

// States are found again by their text. A text the list lacks, or an empty one, leaves index -1,
// which differs from a setting that was never written: that gives the prompt entry at index 0.
TEST_F(WindowTest, SavedStatesComeBackAndAStaleOneLeavesNoChoice) {
    save_rr_setting("rr_src_state_text", "NY / New York");
    save_rr_setting("rr_src_state1_text", "Atlantis");
    save_rr_setting("rr_src_state2_text", "");
    frm_rr_search* w = open();
    EXPECT_EQ(w->CboState->currentText(), "NY / New York");
    EXPECT_EQ(w->cbostate1->currentIndex(), -1);
    EXPECT_EQ(w->cbostate2->currentIndex(), -1);
}

TEST_F(WindowTest, ClosingSavesTheStatesOnlyWhenTheFirstBoxHoldsOne) {
    {
        frm_rr_search* w = open();
        choose(w->CboState, "NJ / New Jersey");
        choose(w->cbostate1, "NY / New York");
        choose(w->cbostate2, "");
        // A column resized on screen is known in pixels only, so its width is converted to twips
        // on saving. Column 2 is stored as "listwidth3".
        w->ListView2->setColumnWidth(2, 100);
        w->close();
        settle();
    }
    EXPECT_EQ(get_rr_setting("rr_src_state_text", "x"), "NJ / New Jersey");
    EXPECT_EQ(get_rr_setting("rr_src_state1_text", "x"), "NY / New York");
    EXPECT_EQ(get_rr_setting("rr_src_state2_text", "?x"), "");
    // The list position and the state's id are stored separately: New Jersey is entry 31 of the
    // box but has id 34 in the requests.
    EXPECT_EQ(get_rr_setting("rr_src_state_lindex", "x"), "31");
    EXPECT_EQ(get_rr_setting("rr_src_state_id", "x"), "34");
    EXPECT_EQ(get_setting("listwidth3", "x", "grid"), QString::number(pixels_to_twips(100)));
    // The first window must be gone, or the next open() would not show that the choices came back
    // from the settings.
    ASSERT_EQ(rr_search_window(sessions->rr_search), nullptr);
    {
        frm_rr_search* w = open();
        EXPECT_EQ(w->CboState->currentText(), "NJ / New Jersey");
        // The first box decides for all of them: Connecticut in the second box is not saved
        // either, and New York stays stored.
        choose(w->CboState, ">> Select State <<");
        choose(w->cbostate1, "CT / Connecticut");
        w->close();
        settle();
    }
    // The prompt entry writes none of the five values; the widths are written in any case.
    EXPECT_EQ(get_rr_setting("rr_src_state_text", "x"), "NJ / New Jersey");
    EXPECT_EQ(get_rr_setting("rr_src_state1_text", "x"), "NY / New York");
    EXPECT_EQ(get_rr_setting("rr_src_state_lindex", "x"), "31");
    EXPECT_EQ(get_setting("listwidth1", "x", "grid"), "1500");
}

TEST_F(WindowTest, TheLoginConnectsBeepsAndEnablesTheSearch) {
    frm_rr_search* w = open_logged_in();
    EXPECT_EQ(w->lbl_status->text(), "Connected. Your subscription expires on: 12/31/2030");
    EXPECT_TRUE(w->Frame1->isEnabled());
    EXPECT_FALSE(w->LogInBtn->isEnabled());
    // The login timer stops once the login is through, so no second login follows. Timer2 would
    // start the search for a frequency already entered.
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_FALSE(w->Timer2->isActive());  // no frequency entered
    EXPECT_EQ(prompts.beeps(), 0);        // cleared after the login's beep
    EXPECT_EQ(description_gets(), 1);
    // The wait cursor of the login must be taken back, since an override cursor applies to the
    // whole application until it is restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The account is the stored one, and the password shows nowhere.
    EXPECT_EQ(rr_session().client.rr_user, kSearchUser);
    // The search covers children at any depth, with the tooltip of each widget and the text of
    // each label and edit box.
    for (const QWidget* child : w->findChildren<QWidget*>()) {
        EXPECT_FALSE(child->toolTip().contains(kSearchPassword));
        if (auto* l = qobject_cast<const QLabel*>(child)) {
            EXPECT_FALSE(l->text().contains(kSearchPassword));
        }
        if (auto* e = qobject_cast<const QLineEdit*>(child)) {
            EXPECT_FALSE(e->text().contains(kSearchPassword));
        }
    }
    EXPECT_FALSE(read_bytes(tmp_path("settings/settings.ini")).contains(kSearchPassword.toUtf8()));
}

// Each case is one way for the login to fail. They all end alike: not logged in, the search frame
// disabled, no beep and no override cursor left, with only the messages, the status and the import
// window differing.
TEST_F(WindowTest, LoginMessages) {
    struct Case {
        const char* name;
        QString user, password;
        // The default applies only where a row leaves the member out. A row that writes {} gets
        // the enumerator of value zero instead, so rows meaning Ok need Ok to have that value.
        RrStandIn::Mode wsdl = RrStandIn::Mode::Ok;
        RrStandIn::Mode method = RrStandIn::Mode::Ok;
        QByteArray user_data;  // a getUserData envelope of its own
        QStringList messages;  // after the load's
        QString status;
        int import_shown = 0;
    };
    // The reply is well formed and names the user but has an empty expiry date, which the window
    // treats as no answer at all.
    const QByteArray no_date =
        rr_envelope("getUserData",
                    "<return><username>scanfan</username><subExpireDate></subExpireDate></return>");
    const Case cases[] = {
        {"no user name",
         "",
         "",
         {},
         {},
         {},
         {"Please open Radioreference Import window and enter your username and password.",
          "Please enter your RadioReference username in the RR import window."},
         "---",
         2},
        {"no password",
         kSearchUser,
         "",
         {},
         {},
         {},
         {"Please enter your RadioReference password."},
         "---",
         0},
        {"no description",
         kSearchUser,
         kSearchPassword,
         RrStandIn::Mode::Html500,
         {},
         {},
         {},
         "Error, can not load WSDL file. Check firewall settings.",
         0},
        {"refused account",
         kSearchUser,
         kSearchPassword,
         {},
         RrStandIn::Mode::FaultLogin,
         {},
         {"FaultCode:   SOAP-ENV:Client\r\nFaultString: Invalid Username or Password"},
         "Error, can't read user data from RR server.",
         0},
        {"no date",
         kSearchUser,
         kSearchPassword,
         {},
         {},
         no_date,
         {"No Response From Web Service."},
         "No connection",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RrStandIn server;
        // The address has to be stored before the window opens, because each case runs its own
        // server. A new server also carries no modes or replies over from the case before.
        save_setting("rr_base_url", server.base_url(), "rr");
        server.set_wsdl_mode(c.wsdl);
        server.set_method_mode(c.method);
        if (!c.user_data.isEmpty()) server.set_method_reply("getUserData", c.user_data);
        store_account(c.user, c.password);
        prompts.clear();
        import_shown = 0;
        frm_rr_search* w = open();
        // The login starts from the timer, so both are awaited: the timer stopped and the call
        // ended.
        settle_until([&] { return !w->Timer1->isActive() && !w->busy(); });
        settle();
        QStringList shown = prompts.messages();
        // Where the description fails, only as many of the last messages are compared as the case
        // lists. Its list is empty, so mid() starts at the end and gives an empty list, and the
        // status text carries the check.
        if (c.wsdl != RrStandIn::Mode::Ok) shown = shown.mid(shown.size() - c.messages.size());
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(w->lbl_status->text(), c.status);
        EXPECT_EQ(import_shown, c.import_shown);
        EXPECT_FALSE(w->logged_in());
        EXPECT_FALSE(w->Frame1->isEnabled());
        EXPECT_EQ(prompts.beeps(), 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The window is unloaded while its server still exists, and the next case then opens a new
        // window that logs in again.
        unload_rr_search_window(sessions->rr_search);
        settle();
    }
}

TEST_F(WindowTest, TheFrequencyBoxTakesDecimalTextAndEnterSearches) {
    frm_rr_search* w = open_logged_in();
    w->Text1->setFocus();
    // Digits, points and minus signs pass the key filter, a minus even in the middle. Letters, the
    // space, the comma and the slash are dropped.
    QTest::keyClicks(w->Text1, "1a4 6,/.5x2-0");
    EXPECT_EQ(w->Text1->text(), "146.52-0");
    w->Text1->setText("146.520");
    choose(w->CboState, "NY / New York");
    stand.set_method_reply_for("searchStateFreq", "36", hits_envelope({HitXml()}));
    // The results are checked straight after the key press with no settling, so the search has to
    // run to its end inside the key event. The box keeps the text as typed, while the request
    // carries the padded form.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(w->Text1->text(), "146.520");
    EXPECT_EQ(state_requests(), QList<StateRequest>({{"36", "0146.5200", ""}}));
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 1);
}

// Until the import window has set the client's work folder, the window takes the shell's;
// one the client has stays.
TEST_F(WindowTest, AClientWithoutAWorkFolderTakesTheShells) {
    sessions->rr.client.rr_work_folder.clear();
    sessions->shell.rr_work_folder = tmp_path("shell work");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sessions->rr.client.rr_work_folder, tmp_path("shell work"));
    // The folder is taken over when the window loads, so it must be unloaded for the second open()
    // to go through that step again.
    unload_rr_search_window(sessions->rr_search);
    settle();
    sessions->shell.rr_work_folder = tmp_path("other");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sessions->rr.client.rr_work_folder, tmp_path("shell work"));
}

TEST_F(WindowTest, TheMenuOpensTheWindowOnceAndShutdownUnloadsIt) {
    store_account();
    ASSERT_TRUE(show_window("frm_rr_search", false));
    frm_rr_search* first = rr_search_window(sessions->rr_search);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->Text1->setText("154.43");
    // Asking for the window again brings back the same object with its text intact.
    ASSERT_TRUE(show_window("frm_rr_search", false));
    EXPECT_EQ(rr_search_window(sessions->rr_search), first);
    EXPECT_EQ(first->Text1->text(), "154.43");
    // This stored text is no state, so finding Texas afterwards proves that the unloading wrote
    // it.
    save_rr_setting("rr_src_state_text", "x");
    choose(first->CboState, "TX / Texas");
    unload_all_windows();
    settle();
    EXPECT_EQ(rr_search_window(sessions->rr_search), nullptr);
    // Unloading ran the close: the state was saved.
    EXPECT_EQ(get_rr_setting("rr_src_state_text", "x"), "TX / Texas");
}

TEST_F(WindowTest, AFrequencyHandedInBeforeTheLoginIsSearchedOnceAfterIt) {
    store_account();
    save_rr_setting("rr_src_state_text", "NY / New York");
    stand.set_method_reply_for("searchStateFreq", "36", hits_envelope({HitXml()}));
    // The unit is cut off before the text reaches the box. Being handed in before the login, the
    // frequency has to wait there until the account is confirmed.
    ASSERT_TRUE(start_frequency_search(search_sessions(), "154.43MHz"));
    frm_rr_search* w = rr_search_window(sessions->rr_search);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text1->text(), "154.43");
    settle_until([&] { return w->ListView2->topLevelItemCount() > 0 && !w->busy(); });
    // The extra wait gives a mistaken second search time to reach the server; without it the
    // single request expected below would prove little.
    settle(100);
    EXPECT_TRUE(w->logged_in());
    EXPECT_EQ(state_requests(), QList<StateRequest>({{"36", "0154.4300", ""}}));
    // The search came after the login's getUserData.
    const QList<QByteArray> bodies = stand.method_requests();
    ASSERT_EQ(bodies.size(), 3);  // user data, state, county
    EXPECT_TRUE(bodies[0].contains("getUserData"));
    EXPECT_TRUE(bodies[1].contains("searchStateFreq"));

    // Once logged in, a frequency handed in is searched at once, with no new login.
    stand_requests_before = int(stand.method_requests().size());
    ASSERT_TRUE(start_frequency_search(search_sessions(), "460.025"));
    EXPECT_EQ(rr_search_window(sessions->rr_search), w);
    // Waiting for the window to be idle is not enough, as it may be idle before the search begins.
    // The request must have arrived first.
    settle_until([&] { return !state_requests().isEmpty() && !w->busy(); });
    EXPECT_EQ(state_requests(), QList<StateRequest>({{"36", "0460.0250", ""}}));
    // The description is fetched as part of a login, so a count still at one shows that there was
    // no other.
    EXPECT_EQ(description_gets(), 1);
}

TEST_F(WindowTest, AFrequencyHandedInDuringASearchIsSearchedAfterIt) {
    frm_rr_search* w = open_logged_in();
    w->Text1->setText("154.43");
    choose(w->CboState, "NY / New York");
    rr_session().client.call_timeout_ms = 300;
    // A server that never answers holds the first search open until the 300 ms timeout, which
    // leaves room for the second frequency to come in after 30 ms.
    stand.set_method_mode_for("searchStateFreq", "36", RrStandIn::Mode::Silent);
    // The timer can fire only because the search keeps handling events while it waits for its
    // reply.
    QTimer::singleShot(30, [this] { start_frequency_search(search_sessions(), "460.025"); });
    w->Command2_Click();
    // When the click returns, the frequency handed in has been kept but not yet sent.
    EXPECT_EQ(state_requests().size(), 1);
    // New York stays silent for the second request too, so that search also ends by timeout, and
    // the limit must leave time for it.
    settle_until([&] { return state_requests().size() == 2 && !w->busy(); }, 5000);
    EXPECT_EQ(state_requests(),
              QList<StateRequest>({{"36", "0154.4300", ""}, {"36", "0460.0250", ""}}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, AFrequencyIsHandedInOnlyWithAnAccountAndAPoint) {
    // Without an account the call is refused and no window is made, though the frequency itself is
    // good.
    EXPECT_FALSE(start_frequency_search(search_sessions(), "154.43"));
    EXPECT_EQ(rr_search_window(sessions->rr_search), nullptr);
    store_account();
    // A text without a decimal point, such as a column caption, is refused even with an account.
    EXPECT_FALSE(start_frequency_search(search_sessions(), "Frequency"));
    EXPECT_FALSE(start_frequency_search(search_sessions(), ""));
    EXPECT_EQ(rr_search_window(sessions->rr_search), nullptr);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The stored user name is in the client although none of these calls took a frequency.
    EXPECT_EQ(rr_session().client.rr_user_copy, kSearchUser);
}

TEST_F(WindowTest, AFailedLoginSearchesNothingHandedIn) {
    store_account();
    stand.set_method_mode(RrStandIn::Mode::FaultOther);
    // True means that the frequency was accepted, not that it was searched: the login fails only
    // later.
    ASSERT_TRUE(start_frequency_search(search_sessions(), "154.43"));
    frm_rr_search* w = rr_search_window(sessions->rr_search);
    settle_until([&] { return !w->Timer1->isActive() && !w->busy(); });
    settle(100);
    EXPECT_FALSE(w->logged_in());
    EXPECT_TRUE(state_requests().isEmpty());
    // An active Timer2 would still search for the waiting frequency, so it must not be running
    // after a failed login.
    EXPECT_FALSE(w->Timer2->isActive());
}

TEST_F(WindowTest, ClosingWhileASearchWaitsEndsItSafely) {
    frm_rr_search* w = open_logged_in();
    // The window is deleted during this test, and a QPointer turns null when that happens, where
    // the plain pointer would dangle.
    QPointer<frm_rr_search> alive(w);
    w->Text1->setText("154.43");
    choose(w->CboState, "NY / New York");
    choose(w->cbostate1, "NJ / New Jersey");
    rr_session().client.call_timeout_ms = 400;
    stand.set_method_mode_for("searchStateFreq", "36", RrStandIn::Mode::Silent);
    // Closed once the first state's request has arrived, however slow the machine is.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (state_requests().isEmpty()) return;
        // The timer is stopped before the unloading, so that a further tick cannot unload a second
        // time.
        closer.stop();
        unload_rr_search_window(sessions->rr_search);
    });
    closer.start(5);
    // The window is closed while this call is still running on it, so the object has to outlive
    // the call and can be deleted only afterwards.
    w->Command2_Click();
    // The second state was not asked for once the window was closed.
    EXPECT_EQ(state_requests().size(), 1);
    // Deferred deletions wait for an event loop to run them. Sending them here makes the deletion
    // happen before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(rr_search_window(sessions->rr_search), nullptr);
    // The wait cursor has to be restored even when the search ends because its window was closed.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
