// The conventional and agency views: node texts and keys, colours by age, the filters with
// their counters, and the data-list rows by column number.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "import_fixture.h"
#include "rr/client/client_helpers.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"
#include "vocabulary/service_types.h"

namespace {

// Three subcategories under one category: 201 is to have no frequencies, 202 has no position and
// 203 has both a position and a comma in its name. The tests rely on these differences for the
// node counts and the GPS column.
const QByteArray kCounty =
    "<return><ctid>100</ctid><countyName>Albany</countyName><lat>42.6</lat><lon>-73.9</lon>"
    "<range>20</range><cats SOAP-ENC:arrayType=\"x[1]\"><item><cid>11</cid><cName>Police, "
    "County</cName><subcats SOAP-ENC:arrayType=\"x[3]\"><item><scid>201</scid><scName>Empty"
    "</scName></item><item><scid>202</scid><scName>One</scName></item><item><scid>203</scid>"
    "<scName>Twelve, All</scName><lat>42.5</lat><lon>-73.25</lon><range>3</range></item>"
    "</subcats></item></cats></return>";

// SetUp ends with the county Albany chosen but no view shown, so a test can still replace the
// getSubcatFreqs reply before the first request for it.
class ViewsTest : public ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        sessions->rr_import.timings.refresh_first = 600000;
        stand.set_method_reply("getCountyInfo", rr_envelope("getCountyInfo", kCounty));
        w = open();
        w->UNameTxt->setText(kImportUser);
        w->UPassTxt->setText(kImportPassword);
        w->LogInBtn_Click();
        ASSERT_TRUE(w->logged_in);
        settle();
        select(w->CboState, "NY / New York");
        select(w->CboCounty, "Albany");
    }
    // Sets the box and then calls its handler directly, even when the text was already chosen. The
    // tests use that to list the same county or agency a second time.
    void select(QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text));
        if (box == w->CboState) w->CboState_Click();
        if (box == w->CboCounty) w->CboCounty_Click();
        if (box == w->CboSystem) w->CboSystem_Click();
        settle();
    }
    void conventional() {
        w->TypeOpt[1]->setChecked(true);
        w->TypeOpt_Click(1);
        settle();
    }
    QString text(const char* key) const {
        const TreeNode* n = w->TV1.find(key);
        return n ? n->text : QStringLiteral("<none>");
    }
    FrmImportRR* w = nullptr;
};

TEST_F(ViewsTest, TheConventionalViewBuildsItsTreeAndRows) {
    conventional();
    EXPECT_EQ(w->status(), "Done.");
    EXPECT_TRUE(w->conv_freqs_loaded);
    // One request for each subcategory, the empty one included.
    EXPECT_EQ(posts("getSubcatFreqs"), 3);
    EXPECT_EQ(text("c1"), "Police, County");
    // A subcategory without frequencies keeps its node but gets no count after its name. One
    // frequency reads "1 Frequency", more read "Frequencies".
    EXPECT_EQ(text("c1s1"), "Empty");
    EXPECT_TRUE(w->TV1.find("c1s1")->children.empty());
    EXPECT_EQ(text("c1s2"), "One / 1 Frequency");
    EXPECT_EQ(text("c1s3"), "Twelve, All / 12 Frequencies");
    const QString date = rr_view_date(QDate(2024, 3, 1));
    // Frequencies are numbered from 1 within their subcategory, unlike talkgroup keys, which start
    // at 0.
    EXPECT_EQ(text("cvfr-c1s3d1"), "  154.43000  FM    100.0 PL    [" + center_tag16("PD,1") +
                                       "]   Dispatch 'North',line  / Law Dispatch /Upd: " + date);
    EXPECT_EQ(text("cvfr-c1s3d9"),
              "  464.00000  FM    Colorcode:3  [" + center_tag16("CC") +
                  "]   Colour  / Law Dispatch /Upd: " + rr_view_date(QDate(2024, 2, 15)));
    EXPECT_TRUE(text("cvfr-c1s3d10").contains("  D023    ["));
    EXPECT_TRUE(text("cvfr-c1s3d3").endsWith(" / Encrypted"));
    EXPECT_TRUE(text("cvfr-c1s3d4").contains("  FM    "));  // mode "X": the first mode
    // A date that cannot be read is shown as it came.
    EXPECT_TRUE(text("cvfr-c1s3d7").endsWith("/Upd: bad"));
    // Colours by age, then encryption and telemetry.
    const struct {
        const char* key;
        QColor back;
    } colours[] = {
        {"cvfr-c1s3d1", QColor(255, 128, 128)},
        {"cvfr-c1s3d2", QColor(128, 255, 255)},
        {"cvfr-c1s3d3", QColor(128, 255, 255)},
        {"cvfr-c1s3d4", QColor(255, 255, 128)},
        {"cvfr-c1s3d5", QColor(128, 255, 128)},
        {"cvfr-c1s3d6", QColor()},
        {"cvfr-c1s3d7", QColor()},
        {"cvfr-c1s3d11", QColor(128, 255, 255)},
        {"cvfr-c1s3d12", QColor(255, 255, 128)},
        {"cvfr-c1s2d1", QColor(255, 255, 128)},
    };
    for (const auto& c : colours) EXPECT_EQ(w->TV1.find(c.key)->back, c.back) << c.key;
    // Rows: every frequency in ListView3, mode 6 in ListView7, recent ones in ListView6.
    EXPECT_EQ(w->ListView3.count(), 13);
    const int r = w->ListView3.row_of("cvfr-c1s3d1");
    // Stops the test if the row is missing, as the reads below need a valid row number.
    ASSERT_GE(r, 0);
    EXPECT_EQ(w->ListView3.text(r, lv3::kFrequency), "154.43000");
    EXPECT_EQ(w->ListView3.text(r, lv3::kDescription), "Dispatch 'North',line");
    EXPECT_EQ(w->ListView3.text(r, lv3::kDisplay), "PD,1");
    EXPECT_EQ(w->ListView3.text(r, lv3::kSubtone), "100.0 PL");
    // Subcategory and category share this column, joined by "#/#". Both names can contain a comma,
    // so a comma could not part them again.
    EXPECT_EQ(w->ListView3.text(r, lv3::kSubcatCat), "Twelve, All#/#Police, County");
    EXPECT_EQ(w->ListView3.text(r, lv3::kTag), "2");
    EXPECT_EQ(w->ListView3.text(r, lv3::kSubcategory), "Twelve, All");
    // The mode's number, where the node's text says FM.
    EXPECT_EQ(w->ListView3.text(r, lv3::kMode), "1");
    EXPECT_EQ(w->ListView3.text(r, lv3::kGps), "42.5,-73.25,3");
    EXPECT_EQ(w->ListView3.text(r, lv3::kService), "2/Law Dispatch");
    // The service's full time comes first, then the date as the view shows it.
    EXPECT_EQ(w->ListView3.text(r, lv3::kUpd), "2024-03-01 10:00:00 / " + date);
    EXPECT_EQ(w->ListView3.text(r, lv3::kEnc), "0");
    // A subcategory without a position gives zeros and not an empty text.
    EXPECT_EQ(w->ListView3.text(w->ListView3.row_of("cvfr-c1s2d1"), lv3::kGps), "0,0,0");
    EXPECT_EQ(w->ListView3.text(w->ListView3.row_of("cvfr-c1s3d4"), lv3::kService),
              "210/" + service_types().value(210));
    ASSERT_EQ(w->ListView7.count(), 1);
    EXPECT_EQ(w->ListView7.row(0).key, "cvfr-c1s3d8");
    EXPECT_EQ(w->ListView7.text(0, lv7::kCategory), "Police, County");
    // Ages up to 90 days with a readable date, newest last.
    QStringList recent;
    for (int i = 0; i < w->ListView6.count(); ++i) recent << w->ListView6.row(i).key;
    // The 13 frequencies less d6 and d7. The entry from subcategory 202 is among them, so the list
    // spans subcategories.
    EXPECT_EQ(recent.size(), 11);
    EXPECT_FALSE(recent.contains("cvfr-c1s3d6"));
    EXPECT_FALSE(recent.contains("cvfr-c1s3d7"));
    EXPECT_EQ(recent.first(), "cvfr-c1s3d5");
    EXPECT_EQ(recent.last(), "cvfr-c1s3d1");
    // Year, month and day in this order make text order the same as date order, which puts
    // 2024-03-01 last.
    EXPECT_EQ(w->ListView6.text(recent.size() - 1, lv6::kSort), "20240301");
    // Counters per service tag; an id without a box counts nowhere.
    EXPECT_EQ(w->svc_count[2]->text(), "5");
    EXPECT_EQ(w->svc_count[3]->text(), "2");
    EXPECT_EQ(w->svc_count[7]->text(), "3");
    EXPECT_EQ(w->svc_count[0]->text(), "0");
    // The total of shown frequencies is brought up to date by pending events, so it is read after
    // they have run.
    settle(50);
    EXPECT_EQ(w->Label3->text(), "0 / 13");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ViewsTest, FiltersHideNodesButKeepRowsAndTheViewIsNotFetchedTwice) {
    conventional();
    // The encrypted and telemetry boxes hide one entry each when set, while the service filter
    // keeps only tags whose box is checked. With all three set, 5 remain, the same as with the
    // service filter alone.
    const struct {
        bool service_filter;
        bool encrypted;
        bool telemetry;
        int shown;
    } cases[] = {
        {false, false, false, 13}, {false, true, false, 12},
        {false, false, true, 12},  // "05" is no telemetry text
        {true, false, false, 5},   // only tag 2
        {true, true, true, 5},
    };
    for (const auto& c : cases) {
        w->Check11->setChecked(c.service_filter);
        // Clears every service box and then checks tag 2, so no case depends on the boxes' earlier
        // state.
        for (QCheckBox* b : w->ser_check) b->setChecked(false);
        w->ser_check[2]->setChecked(true);
        w->Check15->setChecked(c.encrypted);
        w->Check16->setChecked(c.telemetry);
        // Builds the view again from the frequencies already loaded. After five such calls the
        // request count must still be 3.
        w->ShowConv();
        settle(50);
        EXPECT_EQ(w->Label3->text(), "0 / " + QString::number(c.shown));
        // Rows and service counters are filled before filtering takes effect, so they stay the
        // same in every case.
        EXPECT_EQ(w->ListView3.count(), 13);
        EXPECT_EQ(w->svc_count[2]->text(), "5");
    }
    EXPECT_EQ(posts("getSubcatFreqs"), 3);
    // A new county fetches again.
    select(w->CboCounty, "Albany");
    conventional();
    // Choosing a county drops what was loaded, even if it is the same one: 3 more requests make 6.
    EXPECT_EQ(posts("getSubcatFreqs"), 6);
}

TEST_F(ViewsTest, AFailedSubcategoryEndsTheView) {
    stand.set_method_reply("getSubcatFreqs", "garbage");
    conventional();
    // The first of three subcategories fails and the other two are not asked for. The loaded flag
    // stays false, so the part that was fetched does not pass for a complete view.
    EXPECT_EQ(posts("getSubcatFreqs"), 1);
    EXPECT_FALSE(w->conv_freqs_loaded);
    EXPECT_EQ(w->status(), "Error, no data from the web service.");
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(w->ListView3.count(), 0);
    settle();
    EXPECT_FALSE(w->Command2->isEnabled());
}

TEST_F(ViewsTest, AnAgencyListsItsFrequenciesWithPlainNumbers) {
    stand.set_method_reply(
        "getAgencyInfo",
        rr_envelope("getAgencyInfo",
                    "<return><aid>5</aid><agencyName>State Police</agencyName><cats "
                    "SOAP-ENC:arrayType=\"x[1]\"><item><cid>1</cid><cName>Troop A</cName><subcats "
                    "SOAP-ENC:arrayType=\"x[1]\"><item><scid>202</scid><scName>Ops</scName></item>"
                    "</subcats></item></cats></return>"));
    // Undoes the county that SetUp chose before the agency is picked.
    select(w->CboCounty, ">>>  Select  <<<");
    w->TypeOpt[2]->setChecked(true);
    w->TypeOpt_Click(2);
    select(w->CboSystem, "State Police");
    EXPECT_EQ(posts("getSubcatFreqs"), 1);
    // The node pads the frequency to five decimals, while the row below holds the plain number
    // 151.25.
    EXPECT_EQ(text("cvfr-c1s1d1").left(11), "  151.25000");
    ASSERT_EQ(w->ListView6.count(), 1);
    EXPECT_EQ(w->ListView6.text(0, lv6::kFrequency), "151.25");
    EXPECT_EQ(w->ListView6.text(0, lv6::kServiceTag), "Fire Dispatch");
    EXPECT_EQ(w->ListView6.text(0, lv6::kSort), "20240220");
    EXPECT_EQ(w->status(), "Done");
    // Listing it again fetches again.
    select(w->CboSystem, "State Police");
    // Unlike the conventional view, which reuses what it loaded, an agency is requested anew at
    // each listing.
    EXPECT_EQ(posts("getSubcatFreqs"), 2);
}

}  // namespace
