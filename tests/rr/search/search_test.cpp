// The search on the stand-in: what each state is asked, the refusals, the rows with their
// counties, the subtone filter, and a state whose request fails among others.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTreeWidget>

#include "rr/search/search_text.h"
#include "search_fixture.h"
#include "vocabulary/service_types.h"

namespace {

class SearchRunTest : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        // The frequency column is written with the default locale's decimal sign, so a fixed
        // locale keeps "154.43" the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        // The default locale belongs to the whole process and would otherwise reach the tests that
        // run later.
        QLocale::setDefault(QLocale::system());
        SearchTest::TearDown();
    }
    // The window logged in with the frequency and the three state boxes chosen.
    frm_rr_search* ready(const QString& frequency, const QString& first,
                         const QString& second = QString(), const QString& third = QString()) {
        // The login comes first, so its requests are already behind the noted count when the
        // search starts.
        frm_rr_search* w = open_logged_in();
        w->Text1->setText(frequency);
        choose(w->CboState, first);
        choose(w->cbostate1, second);
        choose(w->cbostate2, third);
        return w;
    }
    static QStringList column(const frm_rr_search* w, int c) {
        QStringList out;
        for (int i = 0; i < w->ListView2->topLevelItemCount(); ++i)
            out << w->ListView2->topLevelItem(i)->text(c);
        return out;
    }
    static QStringList row(const frm_rr_search* w, int i) {
        QStringList out;
        // Reads as many cells as the list has columns, so the expected row must name the id
        // columns too.
        for (int c = 0; c < w->ListView2->columnCount(); ++c)
            out << w->ListView2->topLevelItem(i)->text(c);
        return out;
    }
    static HitXml hit(const QString& descr, const QString& ctid = QStringLiteral("100")) {
        // Everything but the description and the county keeps the defaults, so such hits differ
        // only where a test looks.
        HitXml h;
        h.descr = descr;
        h.ctid = ctid;
        return h;
    }
};

// Replies and requests use the state's number instead of this text: 36 for kNY, 34 for kNJ and 9
// for kCT.
const QString kNY = QStringLiteral("NY / New York");
const QString kNJ = QStringLiteral("NJ / New Jersey");
const QString kCT = QStringLiteral("CT / Connecticut");

// The typed text is padded to four digits before the point and at least four after it: "5" becomes
// "0005.0000" and "154.2" becomes "0154.2000". "146.5187" also gains a final 5 and becomes
// "0146.51875". States are asked in the order of the boxes, a repeated one only the first time,
// and the prompt entry counts as no state.
TEST_F(SearchRunTest, EveryStateIsAskedForThePreparedTextOnce) {
    const struct {
        const char* name;
        QString typed, second, third;
        QList<StateRequest> asked;
    } cases[] = {
        {"three states",
         "146.5187",
         kNJ,
         kCT,
         {{"36", "0146.51875", ""}, {"34", "0146.51875", ""}, {"9", "0146.51875", ""}}},
        {"second is the first",
         "154.2",
         kNY,
         kCT,
         {{"36", "0154.2000", ""}, {"9", "0154.2000", ""}}},
        {"second and third alike",
         "5",
         kNJ,
         kNJ,
         {{"36", "0005.0000", ""}, {"34", "0005.0000", ""}}},
        {"third is the first",
         "1296.5",
         kNJ,
         kNY,
         {{"36", "1296.5000", ""}, {"34", "1296.5000", ""}}},
        {"prompt entries", "154.43", ">> Select State <<", "", {{"36", "0154.4300", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frm_rr_search* w = ready(c.typed, kNY, c.second, c.third);
        w->Command2_Click();
        EXPECT_EQ(state_requests(), c.asked);
        // The window shows the prepared text, the same one that was sent.
        EXPECT_EQ(w->Text2->text(), c.asked.front().freq);
        // The wait cursor must be taken off again as often as it was set.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Without the unload the next round would work on a window that has already searched.
        unload_rr_search_window(sessions->rr_search);
        settle();
    }
}

TEST_F(SearchRunTest, RefusalsKeepOrEmptyTheList) {
    frm_rr_search* w = ready("154.43", kNY);
    stand.set_method_reply_for("searchStateFreq", "36", hits_envelope({hit("A"), hit("B")}));
    w->Command2_Click();
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 2);
    // The requests so far; the count must be the same after all the refusals, which shows that
    // each came before anything was sent.
    const int asked = int(state_requests().size());
    // None of these texts amounts to a frequency. This refusal comes before the list is emptied,
    // so the two earlier hits stay.
    for (const char* missing : {"", "0", "-", "."}) {
        w->Text1->setText(missing);
        prompts.clear();
        w->Command2_Click();
        EXPECT_EQ(prompts.messages(), QStringList{"Please enter a frequency"}) << missing;
        EXPECT_EQ(w->ListView2->topLevelItemCount(), 2) << missing;
    }
    w->Text1->setText("154.43");
    // A missing state is noticed only after the list was emptied, so here the old rows are gone.
    for (const QString& none : {QStringLiteral(">> Select State <<"), QString()}) {
        choose(w->CboState, none);
        prompts.clear();
        w->Command2_Click();
        EXPECT_EQ(prompts.messages(), QStringList{"Please select a State"});
        EXPECT_EQ(w->ListView2->topLevelItemCount(), 0);
        // Puts a row back, so that the next round again has something to empty.
        w->ListView2->addTopLevelItem(new QTreeWidgetItem(QStringList{"x"}));
    }
    EXPECT_EQ(state_requests().size(), asked);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SearchRunTest, RowsHoldEachHitsCellsWithOneCountyLookupPerCounty) {
    // Without this table the tag number 3 would have no text to compare with.
    fill_service_types();
    HitXml first;
    first.out = "154.2";
    // XML reads the line break as one LF.
    first.descr = "Fire, \"Main\"\r\nDispatch";
    first.mode = "2";
    first.tag = "3";
    first.sid = "4321";
    first.ctid = "100";
    HitXml second = hit("Second", "100");
    second.out = "460";
    second.mode = "8";
    second.tag = "";
    // County 0 means no county: the cell stays empty and nothing is looked up.
    HitXml third = hit("Third", "0");
    third.mode = "5";
    // A tag number that the table does not know leaves the cell empty, as does a hit without tags.
    third.tag = "999";
    HitXml fourth = hit("Fourth", "200");
    fourth.mode = "12";
    stand.set_method_reply_for("searchStateFreq", "36",
                               hits_envelope({first, second, third, fourth}));
    stand.set_method_reply_for("getCountyInfo", "100", county_envelope("100", "Albany"));
    stand.set_method_reply_for("getCountyInfo", "200", county_envelope("200", "Bronx"));
    HitXml other = hit("Other state", "100");
    stand.set_method_reply_for("searchStateFreq", "34", hits_envelope({other}));
    frm_rr_search* w = ready("154.2", kNY, kNJ);
    w->Command2_Click();
    // Four hits of the first state and one of the second. The assertion guards the row reads
    // below.
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 5);
    EXPECT_EQ(row(w, 0), QStringList({"154.2", "Fire, \"Main\" Dispatch", "FD Disp", "KAB123",
                                      "100.0 PL", "P25", "BM", service_types().value(3), "Albany",
                                      kNY, "111", "4321", "0", "100"}));
    EXPECT_EQ(column(w, rr_search_col::kFrequency),
              QStringList({"154.2", "460", "154.43", "154.43", "154.43"}));
    // Modes 2, 8 and 1 have a text; 5 and 12 do not and show as empty.
    EXPECT_EQ(column(w, rr_search_col::kMode), QStringList({"P25", "D-STAR", "", "", "FM"}));
    EXPECT_EQ(column(w, rr_search_col::kServiceTag),
              QStringList({service_types().value(3), "", "", service_types().value(3),
                           service_types().value(3)}));
    EXPECT_EQ(column(w, rr_search_col::kCounty),
              QStringList({"Albany", "Albany", "", "Bronx", "Albany"}));
    EXPECT_EQ(column(w, rr_search_col::kState), QStringList({kNY, kNY, kNY, kNY, kNJ}));
    // Five rows need two lookups: the hits of county 100 share one answer, even the one that came
    // with the second state.
    EXPECT_EQ(county_requests(), QStringList({"100", "200"}));
}

TEST_F(SearchRunTest, TheFrequencyColumnFollowsTheUsersDecimalSign) {
    // Replaces the locale from SetUp() before the window opens; TearDown() puts the system's back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    HitXml h;
    h.out = "851.0125";
    stand.set_method_reply_for("searchStateFreq", "36", hits_envelope({h}));
    frm_rr_search* w = ready("851.0125", kNY);
    w->Command2_Click();
    // Only the shown text takes the comma. The request below keeps the point, whatever the user's
    // locale is.
    EXPECT_EQ(column(w, rr_search_col::kFrequency), QStringList{"851,0125"});
    EXPECT_EQ(state_requests().front().freq, "0851.0125");
}

TEST_F(SearchRunTest, TheSubtoneFilterListsOnlyExactTones) {
    auto toned = [](const QString& descr, const QString& tone) {
        HitXml h;
        h.descr = descr;
        h.tone = tone;
        return h;
    };
    // The variants differ from "77.0 PL" only in letter case or by a second blank, and both must
    // be left out.
    stand.set_method_reply_for(
        "searchStateFreq", "36",
        hits_envelope({toned("exact", "77.0 PL"), toned("case", "77.0 pl"),
                       toned("blank", "77.0  PL"), toned("other", "100.0 PL"), toned("none", "")}));
    frm_rr_search* w = ready("154.43", kNY);
    w->Combo2->setCurrentIndex(w->Combo2->findText("77.0 PL"));
    w->Command2_Click();
    EXPECT_EQ(column(w, rr_search_col::kDescription), QStringList{"exact"});
    // Choosing "None" lists all five again, even the hit whose tone is empty.
    w->Combo2->setCurrentIndex(0);  // "None"
    w->Command2_Click();
    EXPECT_EQ(column(w, rr_search_col::kDescription).size(), 5);
    // The chosen tone is not sent to the service: the filter works on the reply, which is the same
    // for both searches.
    for (const StateRequest& r : state_requests()) EXPECT_EQ(r.tone, "");
}

TEST_F(SearchRunTest, AFailingStateListsNothingAndTheNextIsStillSearched) {
    const struct {
        const char* name;
        RrStandIn::Mode mode;
        bool message;  // the client shows a box
    } cases[] = {
        {"fault", RrStandIn::Mode::FaultOther, true},
        {"garbage", RrStandIn::Mode::Garbage, true},
        {"wrong element", RrStandIn::Mode::WrongElement, true},
        {"silent", RrStandIn::Mode::Silent, true},
    };
    // The silent case ends only by timeout, so half a second replaces the fixture's thirty.
    rr_session().client.call_timeout_ms = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own server, and its address is saved before ready() opens the window.
        // The fixture's stand receives nothing here, so state_requests() would stay empty.
        RrStandIn server;
        save_setting("rr_base_url", server.base_url(), "rr");
        server.set_method_reply_for("searchStateFreq", "36", hits_envelope({hit("first")}));
        server.set_method_mode_for("searchStateFreq", "34", c.mode);
        server.set_method_reply_for("searchStateFreq", "9", hits_envelope({hit("third")}));
        frm_rr_search* w = ready("154.43", kNY, kNJ, kCT);
        // The failing request's box comes before the third state is asked.
        w->Command2_Click();
        // The second state adds no row and does not stop the third, whose hit follows directly
        // after the first state's.
        EXPECT_EQ(column(w, rr_search_col::kDescription), QStringList({"first", "third"}));
        EXPECT_EQ(column(w, rr_search_col::kState), QStringList({kNY, kCT}));
        EXPECT_EQ(prompts.messages().size(), c.message ? 1 : 0)
            << prompts.messages().join('|').toStdString();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The window stays usable: a new search runs.
        prompts.clear();
        w->Command2_Click();
        // Two rows and not four: a new search replaces the old list. The failing state fails
        // again, which is why only the count is checked.
        EXPECT_EQ(w->ListView2->topLevelItemCount(), 2);
        // The window is unloaded before the server it talks to goes out of scope.
        unload_rr_search_window(sessions->rr_search);
        settle();
    }
}

TEST_F(SearchRunTest, AnEmptyReplyAddsNoRowsAndLeavesNoStaleHits) {
    stand.set_method_reply_for("searchStateFreq", "36", hits_envelope({hit("first")}));
    stand.set_method_reply_for("searchStateFreq", "34", hits_envelope({}));
    // The third state fails with an error page, so one search covers an empty reply and a failed
    // one.
    stand.set_method_mode_for("searchStateFreq", "9", RrStandIn::Mode::Html500);
    frm_rr_search* w = ready("154.43", kNY, kNJ, kCT);
    w->Command2_Click();
    // Neither the empty reply nor the failed one repeats the first state's hit.
    EXPECT_EQ(column(w, rr_search_col::kDescription), QStringList{"first"});
    // Only the failed request shows a message; a reply without hits is an ordinary result.
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(SearchRunTest, AFailedCountyLookupLeavesTheCellEmptyAndIsTriedAgain) {
    stand.set_method_reply_for("searchStateFreq", "36",
                               hits_envelope({hit("a", "300"), hit("b", "300"), hit("c", "301")}));
    // Both hits of county 300 will ask for it, since a failed lookup is not remembered.
    stand.set_method_mode_for("getCountyInfo", "300", RrStandIn::Mode::FaultOther);
    // A reply that names no county leaves no earlier county's name behind either.
    stand.set_method_reply_for("getCountyInfo", "301",
                               rr_envelope("getCountyInfo", "<return xsi:nil=\"true\"/>"));
    frm_rr_search* w = ready("154.43", kNY);
    // An earlier lookup's name is still in the client's record.
    rr_session().records.rr_county_summary.countyName = "Stale";
    w->Command2_Click();
    EXPECT_EQ(column(w, rr_search_col::kDescription), QStringList({"a", "b", "c"}));
    // Any "Stale" here would mean that the cell was filled from the client's record without a look
    // at whether the lookup succeeded.
    EXPECT_EQ(column(w, rr_search_col::kCounty), QStringList({"", "", ""}));
    // County 300 is asked once for each of its two hits, county 301 once.
    EXPECT_EQ(county_requests(), QStringList({"300", "300", "301"}));
}

TEST_F(SearchRunTest, ManyHitsOfTwoStatesEachGetTheirOwnRow) {
    QList<HitXml> many;
    // All 25 hits share county 100, and the three of the second state have none, so a single
    // lookup serves all 28 rows.
    for (int i = 0; i < 25; ++i) many << hit(QStringLiteral("ny %1").arg(i), "100");
    stand.set_method_reply_for("searchStateFreq", "36", hits_envelope(many));
    stand.set_method_reply_for(
        "searchStateFreq", "34",
        hits_envelope({hit("nj 0", "0"), hit("nj 1", "0"), hit("nj 2", "0")}));
    frm_rr_search* w = ready("154.43", kNY, kNJ);
    w->Command2_Click();
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 28);
    // Rows are appended in reply order: index 24 is the first state's last hit, and 25 to 27 are
    // the second state's.
    EXPECT_EQ(w->ListView2->topLevelItem(24)->text(1), "ny 24");
    EXPECT_EQ(w->ListView2->topLevelItem(27)->text(1), "nj 2");
    EXPECT_EQ(county_requests(), QStringList{"100"});
}

}  // namespace
