/*
 * Follows band plan rows from the site editor into the plan window and back. The window finds its
 * target through gps_target_form in the editor state, so a test sets that before building the
 * window, which reads the rows as it is built. Command3 loads the rebanded preset into the
 * window's rows, and Command1, the OK button, writes the rows to the target. A target that is not
 * the site editor gives empty rows and receives nothing.
 */
#include "tools_ui/frm_motplan.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_siteedit.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"

class BandPlanWindowTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
        load_grid_headers(grid_headers());
        install_editors(editor_sessions(*sessions));
    }
    void TearDown() override {
        // The target may be a widget local to the test, already destroyed by now, so the pointer
        // must not outlive the test.
        editor_state().gps_target_form = nullptr;
        ZormTest::TearDown();
    }
};

TEST_F(BandPlanWindowTest, RowsComeFromTheSiteEditorAndRebandedOkReturnsThePreset) {
    frm_mdi_siteedit& site = site_editor();
    site.Text1[0]->setText("851.0250");
    site.Text2[0]->setText("854.0000");
    site.Combo1[0]->setCurrentIndex(site.Combo1[0]->findText("12.5"));
    site.Text3[0]->setText("440");
    // Rows 1 to 5 get a lower limit of 0, so row 0 is the one row with a real band.
    for (int i = 1; i < 6; ++i) site.Text1[i]->setText("0");
    editor_state().gps_target_form = &site;
    frm_motplan w(sessions->list.settings, sessions->editors.state);
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("851.0250"));
    EXPECT_EQ(w.Combo1[0]->currentText(), QStringLiteral("12.5"));
    EXPECT_EQ(w.Combo1[0]->count(), 33);
    EXPECT_EQ(w.Combo1[0]->itemText(0), QStringLiteral("2.5"));  // though the site cannot store it
    EXPECT_EQ(w.Combo1[0]->itemText(8), QStringLiteral("25.0"));
    EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Text3[2]->text(), QString());
    w.Command3_Click();
    w.Command1_Click();
    // Nothing was typed in the window, so the site's move from a 12.5 to a 25.0 step comes from
    // the preset.
    EXPECT_FALSE(site.Text1[0]->text().isEmpty());
    EXPECT_EQ(site.Text3[0]->text(), QStringLiteral("440"));
    EXPECT_EQ(site.Combo1[0]->currentText(), QStringLiteral("25.0"));
    EXPECT_EQ(site.Combo1[1]->currentText(), QStringLiteral("25.0"));
    EXPECT_EQ(site.Text3[1]->text(), QStringLiteral("0"));
    // Row 3 held 0 before OK and is empty now: rows the preset does not use are cleared on the
    // site, not left as they were.
    EXPECT_EQ(site.Text1[3]->text(), QString());
    EXPECT_EQ(site.Text3[3]->text(), QString());
}

TEST_F(BandPlanWindowTest, AStepOfTwoAndAHalfComputesTheUpperButTheSiteKeepsItsStep) {
    frm_mdi_siteedit& site = site_editor();
    site.Text1[0]->setText("136.0000");
    // With the upper limit empty, OK has to work it out from the lower limit and the step.
    site.Text2[0]->clear();
    site.Combo1[0]->setCurrentIndex(site.Combo1[0]->findText("12.5"));
    site.Text3[0]->setText("0");
    for (int i = 1; i < 6; ++i) site.Text1[i]->clear();
    editor_state().gps_target_form = &site;
    frm_motplan w(sessions->list.settings, sessions->editors.state);
    w.Combo1[0]->setCurrentIndex(w.Combo1[0]->findText("2.5"));
    ASSERT_EQ(w.Combo1[0]->currentText(), QStringLiteral("2.5"));
    w.Command1_Click();
    EXPECT_EQ(site.Text2[0]->text(), QStringLiteral("137.8975"));  // 136 + 2.5 x 759 / 1000
    // The site's list has no 2.5 to select, so its earlier choice stays, although the upper limit
    // was computed with 2.5.
    EXPECT_EQ(site.Combo1[0]->currentText(), QStringLiteral("12.5"));
}

TEST_F(BandPlanWindowTest, AnotherTargetGivesEmptyRowsAndNothingWritten) {
    // Declared before the window so that it outlives it, since the editor state points to it.
    QWidget other;
    editor_state().gps_target_form = &other;
    frm_motplan w(sessions->list.settings, sessions->editors.state);
    EXPECT_EQ(w.Text1[0]->text(), QString());
    w.Command3_Click();
    w.Command1_Click();  // nowhere to write, no crash
}
