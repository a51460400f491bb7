// The selection cascade against the stand-in: what each step asks the service, what it puts
// into the next list, and how a failed call ends the step.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "import_fixture.h"

namespace {

class CascadeTest : public ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        // Set before open(), so that the window starts with it. A first refresh this far off does
        // not add requests to those the tests count.
        sessions->rr_import.timings.refresh_first = 600000;
        w = open();
        w->UNameTxt->setText(kImportUser);
        w->UPassTxt->setText(kImportPassword);
        w->LogInBtn_Click();
        // A fatal failure here in SetUp() makes gtest skip the test body, so no test runs against
        // a window that is not logged in.
        ASSERT_TRUE(w->logged_in);
        settle();
    }
    // Picks the entry of a text as the user does.
    void pick(QComboBox* box, const QString& text) {
        // findText() matches the whole text with its case by default, so leading spaces count: "
        // >>> Select <<<" and ">>>  Select  <<<" are different entries. The assertion below leaves
        // only pick(), and the calling test goes on.
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        // The handler is called directly after the index is set, and only for the box that was
        // passed. It sees the new index because setCurrentIndex() has already run.
        if (box == w->CboState) w->CboState_Click();
        if (box == w->CboCounty) w->CboCounty_Click();
        if (box == w->CboSystem) w->CboSystem_Click();
        settle();
    }
    // setChecked() does not emit clicked(), so the handler is called by hand, after the button is
    // checked.
    void view(int index) {
        w->TypeOpt[index]->setChecked(true);
        w->TypeOpt_Click(index);
        settle();
    }
    QStringList entries(QComboBox* box) const {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    // last() needs a list that is not empty. The requests made during the login in SetUp() see to
    // that.
    QByteArray last_post() const { return stand.method_requests().last(); }
    // Searches from the newest request back, for steps that may post something else after the
    // method of interest. Without a match it returns an empty array, in which no id is found, so
    // the caller's expectation fails.
    QByteArray last_post_of(const char* method) const {
        const QList<QByteArray> all = stand.method_requests();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (it->contains(QByteArray(method) + "Request")) return *it;
        return QByteArray();
    }
    // Taken from open() in SetUp(); the fixture's TearDown() unloads the window, so no test
    // deletes it.
    FrmImportRR* w = nullptr;
};

TEST_F(CascadeTest, AStateChoosesItsDefaultView) {
    pick(w->CboState, "NY / New York");
    EXPECT_EQ(posts("getStateInfo"), 1);
    // The angle brackets tie the number to a whole element value: an id such as 136 would not
    // match.
    EXPECT_TRUE(last_post().contains(">36<"));
    EXPECT_EQ(entries(w->CboCounty), QStringList({">>>  Select  <<<", "Albany", "Bronx"}));
    EXPECT_EQ(w->state_item, 3);
    // No county is chosen yet, which is held as -1.
    EXPECT_EQ(w->county_item, -1);
    // Agencies, the default view, lists the state's agencies and asks for nothing more.
    EXPECT_TRUE(w->TypeOpt[2]->isChecked());
    EXPECT_EQ(w->view_type, 2);
    EXPECT_EQ(w->Agency, 1);
    EXPECT_EQ(entries(w->CboSystem), QStringList({"   >>> Select <<<", "Parks", "State Police"}));
    EXPECT_TRUE(w->TypeOpt[0]->isEnabled());
    // With only a state chosen, view 1 stays off; it turns on with a county that has something for
    // it, as the next test shows.
    EXPECT_FALSE(w->TypeOpt[1]->isEnabled());
    EXPECT_EQ(w->status(), "Done");
    // Eight requests came from the login in SetUp(), and the ninth is getStateInfo. A request made
    // by the default view would raise the sum.
    EXPECT_EQ(stand.method_requests().size(), 8 + 1);
    // An agency opens by its own id.
    pick(w->CboSystem, "State Police");
    EXPECT_EQ(posts("getAgencyInfo"), 1);
    EXPECT_TRUE(last_post_of("getAgencyInfo").contains(">5<"));
    // The box is sorted, so State Police stands in row 2 below Parks, while system_item gives its
    // place in the state's own list. Using the row as that place would open the wrong agency.
    EXPECT_EQ(w->system_item, 1);  // the first of the state's agencies
    EXPECT_TRUE(w->Command7[6]->isEnabled());
    // A Select entry asks for nothing.
    const auto before = stand.method_requests().size();
    // The system box goes first, while it still holds the state's agencies. The count taken above
    // covers both picks.
    pick(w->CboSystem, "   >>> Select <<<");
    pick(w->CboState, ">>>  Select State <<<");
    EXPECT_EQ(stand.method_requests().size(), before);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CascadeTest, ACountyFillsItsPositionAndEnablesItsViews) {
    pick(w->CboState, "NY / New York");
    pick(w->CboCounty, "Albany");
    EXPECT_EQ(posts("getCountyInfo"), 1);
    EXPECT_TRUE(last_post().contains(">100<"));
    EXPECT_EQ(w->county_item, 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w->TypeOpt[i]->isEnabled()) << i;
    // Unlike a state, this county checks no view by itself, so the system box is filled only after
    // view(0) below.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->TypeOpt[i]->isChecked()) << i;
    EXPECT_EQ(w->Label10[0]->text(), "42.6");
    EXPECT_EQ(w->Label10[1]->text(), "-73.9");
    EXPECT_EQ(w->Label10[2]->text(), "20");
    EXPECT_EQ(w->Label17->text(), "2024-01-15");
    EXPECT_TRUE(w->Command7[3]->isEnabled());
    EXPECT_EQ(w->status(), "Done");
    // A county's systems carry their flavor.
    view(0);
    // One Select entry and one system, so the system is at index 1.
    ASSERT_EQ(w->CboSystem->count(), 2);
    EXPECT_TRUE(w->CboSystem->itemText(1).startsWith("County Trunk / "));
    EXPECT_TRUE(w->CboSystem->itemText(1).contains(" /Updated: "));
    // The county's Select entry empties the position and leaves only Agencies.
    pick(w->CboCounty, ">>>  Select  <<<");
    EXPECT_TRUE(w->Label10[0]->text().isEmpty());
    EXPECT_FALSE(w->Command7[3]->isEnabled());
    EXPECT_FALSE(w->TypeOpt[0]->isEnabled());
    EXPECT_TRUE(w->TypeOpt[2]->isEnabled());
}

TEST_F(CascadeTest, ACountyWithoutRangeGetsTwentyFive) {
    // The reply has a range of 0 and no list of systems, agencies or subcategories. It must be in
    // place before the county is picked, since that pick sends the request.
    stand.set_method_reply(
        "getCountyInfo",
        rr_envelope("getCountyInfo",
                    "<return><ctid>100</ctid><countyName>Albany</countyName><lat>42.5</lat>"
                    "<lon>-73.25</lon><range>0</range></return>"));
    pick(w->CboState, "NY / New York");
    pick(w->CboCounty, "Albany");
    EXPECT_EQ(w->Label10[0]->text(), "42.5");
    // A range of 0 is shown as 25, while the latitude and longitude stay as sent.
    EXPECT_EQ(w->Label10[2]->text(), "25");
    // The state has agencies of its own, yet view 2 is off too, because this county's reply brings
    // none.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->TypeOpt[i]->isEnabled()) << i;
}

TEST_F(CascadeTest, AStatewideCountysAgenciesOpenTheirOwnAgencies) {
    // The state brings agencies 5 and 6 and one county named Statewide with id 102. The county's
    // reply below brings agencies 5 and 9, so that one agency is in both lists and each list has
    // one of its own.
    stand.set_method_reply(
        "getStateInfo",
        rr_envelope("getStateInfo",
                    "<return><stid>36</stid><stateName>New York</stateName>"
                    "<agencyList SOAP-ENC:arrayType=\"x[2]\"><item><aid>5</aid><aName>State "
                    "Police</aName></item><item><aid>6</aid><aName>Parks</aName></item>"
                    "</agencyList><countyList SOAP-ENC:arrayType=\"x[1]\"><item><ctid>102</ctid>"
                    "<countyName>Statewide</countyName></item></countyList></return>"));
    stand.set_method_reply(
        "getCountyInfo",
        rr_envelope("getCountyInfo",
                    "<return><ctid>102</ctid><countyName>Statewide</countyName>"
                    "<agencyList SOAP-ENC:arrayType=\"x[2]\"><item><aid>5</aid><aName>State "
                    "Police</aName></item><item><aid>9</aid><aName>County Fire</aName></item>"
                    "</agencyList></return>"));
    pick(w->CboState, "NY / New York");
    pick(w->CboCounty, "Statewide");
    EXPECT_TRUE(last_post().contains(">102<"));
    view(2);
    EXPECT_EQ(w->Agency, 1);
    // The two lists are joined and sorted by name. State Police, id 5, is in both but shows once,
    // which gives three agencies below the Select entry.
    EXPECT_EQ(entries(w->CboSystem),
              QStringList({"   >>> Select <<<", "County Fire", "Parks", "State Police"}));
    pick(w->CboSystem, "County Fire");
    // Id 9 comes only from the county's list and id 6, below, only from the state's. The two picks
    // together show that an entry keeps its own id, whichever list it came from.
    EXPECT_TRUE(last_post_of("getAgencyInfo").contains(">9<"));
    pick(w->CboSystem, "Parks");
    EXPECT_TRUE(last_post_of("getAgencyInfo").contains(">6<"));
}

TEST_F(CascadeTest, ASystemIdAbove32767IsKept) {
    pick(w->CboState, "NY / New York");
    view(0);
    // The slash in " /Updated: " has no space after it, so it does not count as " / ". A flavor,
    // as in a county's systems, would add a second separator.
    ASSERT_EQ(w->CboSystem->count(), 2);
    // A state's systems go from the type straight to the date.
    EXPECT_EQ(w->CboSystem->itemText(1).count(" / "), 1);
    pick(w->CboSystem, w->CboSystem->itemText(1));
    // 32767 is the largest signed 16-bit value. Kept in such a type, 40000 would turn into 40000 -
    // 65536 = -25536, and the wrong id would go out with the requests below.
    EXPECT_EQ(w->selected_sid, 40000);
    EXPECT_EQ(w->import_rr_system_id(), 40000);
    // Choosing a system posts each of these three methods exactly once.
    for (const char* m : {"getTrsSites", "getTrsDetails", "getTrsTalkgroupCats"}) {
        EXPECT_EQ(posts(m), 1) << m;
    }
    EXPECT_TRUE(last_post().contains(">40000<"));
    EXPECT_EQ(w->status(), "Done");
}

// Each step against each way the service can fail: one message, the step ends at once with
// the status saying so, what it had emptied stays empty, Import is off.
TEST_F(CascadeTest, AFailedCallEndsItsStep) {
    const RrStandIn::Mode modes[] = {RrStandIn::Mode::Html500, RrStandIn::Mode::Garbage,
                                     RrStandIn::Mode::FaultOther, RrStandIn::Mode::Silent};
    // Bounds the wait for the Silent mode, where no reply ends the call.
    rr_session().client.call_timeout_ms = 1000;
    for (const RrStandIn::Mode mode : modes) {
        SCOPED_TRACE(int(mode));
        // The state step.
        stand.set_method_mode(RrStandIn::Mode::Ok);
        // Each step first gets a good state again, so that there are filled lists for the failure
        // to empty. The prompts are cleared only after that, so the single message counted belongs
        // to the failed call.
        pick(w->CboState, "NY / New York");
        stand.set_method_mode(mode);
        prompts.clear();
        pick(w->CboState, "NJ / New Jersey");
        EXPECT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(w->status(), "Error, no data from the web service.");
        // The box is wholly empty: not even a Select entry is left to pick.
        EXPECT_EQ(w->CboCounty->count(), 0);
        EXPECT_EQ(w->CboSystem->count(), 0);
        EXPECT_FALSE(w->Command2->isEnabled());
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->TypeOpt[i]->isChecked());
        // The county step.
        stand.set_method_mode(RrStandIn::Mode::Ok);
        pick(w->CboState, "NY / New York");
        stand.set_method_mode(mode);
        prompts.clear();
        const auto before = stand.method_requests().size();
        pick(w->CboCounty, "Albany");
        // Exactly one request: the failed call is neither repeated nor followed by another.
        EXPECT_EQ(stand.method_requests().size(), before + 1);
        EXPECT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(w->status(), "Error, no data from the web service.");
        EXPECT_TRUE(w->Label10[0]->text().isEmpty());
        EXPECT_FALSE(w->CboSystem->isEnabled());
        EXPECT_FALSE(w->Command2->isEnabled());
        // The system step stops at its first failed call.
        stand.set_method_mode(RrStandIn::Mode::Ok);
        // The failed county step left the system box disabled, so the state is picked again under
        // Ok, and view(0) lists its systems before the mode changes.
        pick(w->CboState, "NY / New York");
        view(0);
        stand.set_method_mode(mode);
        prompts.clear();
        pick(w->CboSystem, w->CboSystem->itemText(1));
        EXPECT_EQ(prompts.messages().size(), 1);
        // posts() counts over the whole test, so the 0 holds for this mode and for the ones before
        // it: in no round did the system step get as far as getTrsDetails.
        EXPECT_EQ(posts("getTrsDetails"), 0);
        EXPECT_EQ(w->status(), "Error, no data from the web service.");
        EXPECT_FALSE(w->Command2->isEnabled());
        // The failure must not leave the window locked: another country can still be chosen.
        EXPECT_TRUE(w->cmb_country->isEnabled());
    }
}

}  // namespace
