/*
 * Shows a site in the editor, changes its boxes and grid, and compares the records that go back to
 * the store. One site spreads over three kinds of records: the site itself, its band plan, and a
 * child node for each frequency row. The editor has two store operations, and several tests run
 * both in a loop because they must give the same records. The later tests cover deleting the site,
 * opening the map and pasting a position.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/csv_fields.h"
#include "editors/editor_state.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors_fixture.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform_ui/flex_grid_view.h"
#include "vocabulary_ui/combo_selection.h"

namespace {

// Counted from 0, the name is field 4 and the range field 8, which later tests read by number.
// Most values differ from those the defaults give, so a value lost on the way shows up.
const QString kSite =
    "SIF,Site,SiteId=7,TrunkId=9,Hill,on,40.123456,-74.500000,25,AM,Custom/Rebanded,Wide,"
    "Circle,On,300,Manual,12,4,2F7,Invert";
// After "MCP,type" come six rows of four values, 24 in all. The third value of each row is the
// step, with 12.5 in the second row and 7.5 in the third.
const QString kPlan =
    "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,12.5,0,0,0,7.5,0,0,0,25.0,0,0,0,"
    "25.0,0,0,0,25.0,0";

// Starts each test with system 1 and its site 1 selected, the site and the band plan being
// separate children of the system.
class SiteEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        tv().add(QString(), sys_key(1), "SIN,Motorola");
        tv().add(sys_key(1), site_key(1, 1), kSite);
        tv().add(sys_key(1), band_plan_key(1, 1), kPlan);
        select(1, 1);
    }
    frm_mdi_siteedit& ed() { return site_editor(); }
};

TEST_F(SiteEditorTest, LoadDefaultsThenStoreWritesTheDefaultSiteAndBandPlan) {
    ed().show_site(1, 1);  // leaves other steps in rows 1 and 2
    ed().cmd_default_Click();
    ed().cmd_opslaan_Click();
    // The defaults empty the name and the location but leave both ids as they were.
    EXPECT_EQ(record(site_key(1, 1)),
              "SIF,Site,SiteId=7,TrunkId=9,,Off,,,0,AUTO,Standard,Wide(standard),Circle,0,400,"
              "Auto,8,None,,Global");
    EXPECT_EQ(record(band_plan_key(1, 1)),
              "MCP,type,851.025,854.000,25.0,440,851.0125,868.9875,25.0,0,,,25.0,,,,25.0,,,,25.0,"
              ",,,25.0,,");
    // The button is shown only for a rebanded site, and the defaults put the site back to
    // "Standard".
    EXPECT_TRUE(ed().Command4[1]->isHidden());
}

// Values come back exactly as stored, down to the lower-case "on", although the editor shows it as
// a check box.
TEST_F(SiteEditorTest, ShowAndStoreKeepEveryStoredValue) {
    for (const bool by_selection : {false, true}) {
        SCOPED_TRACE(by_selection);
        ed().show_site(1, 1);
        EXPECT_TRUE(ed().chk_lo->isChecked());
        EXPECT_TRUE(ed().chk_att->isChecked());
        EXPECT_EQ(ed().cmb_mode->currentText(), "AM");
        EXPECT_FALSE(ed().Command4[1]->isHidden());  // "Custom/Rebanded"
        if (by_selection)
            ed().cmd_nu_opslaan_Click();
        else
            ed().cmd_opslaan_Click();
        EXPECT_EQ(record(site_key(1, 1)), kSite);
        // The store puts a comma after every value, the last included. The second round loads a
        // record that already ends in one, and must not add another.
        EXPECT_EQ(record(band_plan_key(1, 1)), kPlan + ',');
    }
}

// Here only the first band-plan row has values and the other 20 are empty. They must stay empty
// and not turn into 0, since an empty value and a zero are different records.
TEST_F(SiteEditorTest, EmptyIdsAndEmptyBandPlanRowsStayEmpty) {
    const QString site =
        "SIF,Site,,,Bare,Off,1.0,2.0,3,AUTO,Standard,Wide,Circle,0,400,Auto,8,None,,Global";
    const QString plan = "MCP,type,851.0250,854.0000,25.0,440" + QString(20, u',');
    tv().find(site_key(1, 1))->text = site;
    tv().find(band_plan_key(1, 1))->text = plan;
    ed().show_site(1, 1);
    ed().cmd_opslaan_Click();
    EXPECT_EQ(record(site_key(1, 1)), site);
    EXPECT_EQ(record(band_plan_key(1, 1)), plan + ',');
}

// A site without a band-plan record (a standard site read from a list, a pasted one) shows
// six empty rows, whatever the site shown before had, and is given a record only when a row is
// filled in.
TEST_F(SiteEditorTest, ASiteWithoutABandPlanShowsEmptyRowsAndGetsNoneUntilOneIsFilled) {
    for (const bool by_selection : {false, true}) {
        SCOPED_TRACE(by_selection);
        const auto store = [&] {
            if (by_selection)
                ed().cmd_nu_opslaan_Click();
            else
                ed().cmd_opslaan_Click();
        };
        // The round before ended by removing the plan, so it is put back to fill the rows once
        // more.
        if (!tv().contains(band_plan_key(1, 1))) tv().add(sys_key(1), band_plan_key(1, 1), kPlan);
        ed().show_site(1, 1);  // leaves the rows full
        // The plan goes only after the site was shown, so the boxes are still full when the site
        // is shown again and the editor has to empty them itself.
        remove_node(tv(), band_plan_key(1, 1));
        ed().show_site(1, 1);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ed().Text1[i]->text() + ed().Text2[i]->text() + ed().Text3[i]->text(), "");
            EXPECT_EQ(ed().Combo1[i]->currentIndex(), -1);
        }
        // Stored twice, because a first store that left an empty record behind would give the
        // second one something to update.
        store();
        store();
        EXPECT_FALSE(tv().contains(band_plan_key(1, 1)));

        ed().Text1[2]->setText("136.0");
        store();
        // Row 2 starts at field 2 + 2 * 4 = 10, which is where 136.0 stands. The 16 commas after
        // it are the 15 remaining values and the closing comma.
        EXPECT_EQ(record(band_plan_key(1, 1)), "MCP,type,,,,,,,,,136.0" + QString(16, u','));
        remove_node(tv(), band_plan_key(1, 1));
    }
}

// The zero is written back into the box too, so the screen and the record agree after either
// store.
TEST_F(SiteEditorTest, EmptyRangeIsStoredAsZeroByBothStoreOperations) {
    for (const bool by_selection : {false, true}) {
        SCOPED_TRACE(by_selection);
        ed().show_site(1, 1);
        ed().cmb_range->clear();
        if (by_selection)
            ed().cmd_nu_opslaan_Click();
        else
            ed().cmd_opslaan_Click();
        EXPECT_EQ(csv_field(record(site_key(1, 1)), 8), "0");
        EXPECT_EQ(ed().cmb_range->text(), "0");
    }
}

// The grid row becomes the last part of the key, so rows 2 and 5 are stored as 002 and 005 and the
// gap between them survives. Frequencies are written with four digits before the point and six
// after it.
TEST_F(SiteEditorTest, SiteFrequenciesKeepTheirRows) {
    ed().show_site(1, 1);
    FlexGrid& g = ed().grid();
    g.setTextMatrix(2, 1, "851.0125");
    g.setTextMatrix(2, 2, "3");
    g.setTextMatrix(5, 1, "852.5");
    g.setTextMatrix(5, 3, "1");
    g.setTextMatrix(7, 2, "9");  // no frequency: not a site frequency
    ed().cmd_opslaan_Click();
    const TreeNode* site = tv().find(site_key(1, 1));
    ASSERT_EQ(site->children.size(), 2u);
    EXPECT_EQ(record("TFQ-001-001-002"), "TFQ,0851.012500,3,,");
    EXPECT_EQ(record("TFQ-001-001-005"), "TFQ,0852.500000,,1,");

    // Reading the site again refills the grid from the store, which also clears the tag left in
    // row 7.
    ed().vul_tfreq(1, 1);
    EXPECT_EQ(g.TextMatrix(2, 1), "0851.012500");
    EXPECT_EQ(g.TextMatrix(2, 2), "3");
    EXPECT_EQ(g.TextMatrix(5, 1), "0852.500000");
    EXPECT_EQ(g.TextMatrix(5, 3), "1");
    EXPECT_EQ(g.TextMatrix(7, 2), "");
}

TEST_F(SiteEditorTest, ATypedFrequencyIsNormalisedInTheGrid) {
    ed().show_site(1, 1);
    FlexGrid& g = ed().grid();
    g.set_cursor(3, 1);
    // Set to zero here so that the 1 at the end comes from the typed cell alone.
    list_settings().unsaved_changes = 0;
    // The first key opens the cell's edit box and is its first character; the rest is typed into
    // the box, giving 851.0125. The box can be looked up only after this key.
    QTest::keyClick(ed().convgrid[0], Qt::Key_8, Qt::NoModifier);
    auto* box = ed().convgrid[0]->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "51.0125");
    QTest::keyClick(box, Qt::Key_Return);
    // In the site layout, as the site's frequencies read from its list show.
    EXPECT_EQ(g.TextMatrix(3, 1), "0851.012500");
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

// Key 300 lies past the standard grid, so the grid grows to hold it. Key 000 would be the header
// row, so that frequency moves to the next free row, 301, and is stored under that number.
TEST_F(SiteEditorTest, FrequenciesWhoseKeysNameNoGridRowAreLoadedAndStoredAgain) {
    tv().add(site_key(1, 1), "TFQ-001-001-300", "TFQ,0853.000000,4,,");
    tv().add(site_key(1, 1), "TFQ-001-001-000", "TFQ,0854.000000,5,,");
    ed().show_site(1, 1);
    FlexGrid& g = ed().grid();
    // The header and rows up to 301 make 302.
    ASSERT_GE(g.Rows(), 302);
    EXPECT_EQ(g.TextMatrix(300, 1), "0853.000000");
    EXPECT_EQ(g.TextMatrix(301, 1), "0854.000000");
    ed().cmd_opslaan_Click();
    EXPECT_EQ(record("TFQ-001-001-300"), "TFQ,0853.000000,4,,");
    EXPECT_EQ(record("TFQ-001-001-301"), "TFQ,0854.000000,5,,");
    // The next site starts from the standard grid again.
    ed().vul_tfreq(1, 2);
    EXPECT_EQ(g.Rows(), list_settings().max_site_freqs + 1);
}

TEST_F(SiteEditorTest, DeleteSiteLeavesNoBandPlanAndNothingStoresIntoTheSiteAgain) {
    ed().show_site(1, 1);
    // Answering No keeps the site, yet the new name is in the record afterwards: the editor stores
    // its boxes before it asks.
    prompts.answer(MsgAnswer::No);
    ed().txt_sysname->setText("Renamed");
    ed().Command4_Click(3);
    EXPECT_EQ(csv_field(record(site_key(1, 1)), 4), "Renamed");

    prompts.answer(MsgAnswer::Yes);
    ed().Command4_Click(3);
    EXPECT_EQ(prompts.messages().last(),
              "This will delete the current site, data will be lost! Continue?");
    EXPECT_FALSE(tv().contains(site_key(1, 1)));
    EXPECT_FALSE(tv().contains(band_plan_key(1, 1)));

    shell().edit_site = 1;  // even a store addressed to the deleted site adds nothing
    // Both stores and the paste are tried, because the boxes still hold the deleted site's values
    // and any of them could bring its records back.
    ed().cmd_opslaan_Click();
    ed().cmd_nu_opslaan_Click();
    ed().Command4_Click(6);
    EXPECT_FALSE(tv().contains(site_key(1, 1)));
    EXPECT_FALSE(tv().contains(band_plan_key(1, 1)));
    EXPECT_EQ(list_settings().current_site, 0);
}

TEST_F(SiteEditorTest, MapAndPasteUseTheLocationBoxes) {
    ed().show_site(1, 1);
    ed().Command4_Click(7);
    ed().lat_text->clear();
    ed().long_text->clear();
    ed().Command4_Click(7);
    ed().lat_text->setText("40;12");
    ed().Command4_Click(7);
    // Three clicks open two addresses. Empty boxes still open the map, with nothing on either side
    // of the comma; "40;12" is no number and gives a beep instead.
    ASSERT_EQ(urls.opened.size(), 2);
    EXPECT_EQ(urls.opened[0].toString(),
              "https://maps.google.com/maps?ie=UTF8&om=1&ll=40.123456,-74.500000"
              "&spn=0.024282,0.040255");
    EXPECT_EQ(urls.opened[1].toString(),
              "https://maps.google.com/maps?ie=UTF8&om=1&ll=,&spn=0.024282,0.040255");
    EXPECT_EQ(prompts.beeps(), 1);

    editor_state().gps_clip_lat = "41.5";
    ed().Command4_Click(6);
    // Only a latitude was on the clipboard, so the longitude box stays empty.
    EXPECT_EQ(ed().lat_text->text(), "41.5");
    EXPECT_EQ(ed().long_text->text(), "");
    EXPECT_EQ(editor_state().gps_target_form, &ed());

    // A packed position is pasted in decimal degrees; what is no position is not pasted.
    editor_state().gps_clip_lat = "40123456N";
    editor_state().gps_clip_long = "074 W";
    ed().Command4_Click(6);
    // 40123456N reads as 40 degrees, 12 minutes and 34.56 seconds: 40 + 12/60 + 34.56/3600 =
    // 40.2096. The longitude is judged separately, so its refusal does not hold back the latitude.
    EXPECT_EQ(ed().lat_text->text(), "40.209600");
    EXPECT_EQ(ed().long_text->text(), "");
    EXPECT_EQ(prompts.messages().last(),
              "\"074 W\" is not a longitude: a longitude is a decimal number from -180 to 180.");
}

}  // namespace
