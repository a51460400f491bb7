// The filter controls: the service-tag check and its "ST" letter, the talkgroup-type letters,
// the All On / All Off / Apply Filter / Reset buttons and the start-up check.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "import_fixture.h"

namespace {

using FiltersTest = ImportTest;

// Works the filter controls in the open import window and checks the coloured letters, the status
// line, the prompts and the requests that follow. The letters go through three colours: green for
// on, grey for off, and red when a filter would let nothing through. colour() reads a letter from
// the label's "indicator" property; a label without it gives an empty string, which matches no
// colour name.
QString colour(const QLabel* l) {
    return l->property("indicator").toString();
}

TEST_F(FiltersTest, TheServiceTagLetterAndStatus) {
    FrmImportRR* w = open();
    // The filter must be on before the tags go off, since having no tags is an error only while
    // the filter is in use.
    w->Check11->setChecked(true);
    w->Command15_Click(2);  // All Off
    EXPECT_EQ(colour(w->Label13[6]), QColor(255, 0, 0).name());
    EXPECT_EQ(w->status(),
              "ERROR: All service tags are disabled! Click Service Tags tab to check "
              "your settings or disable the filter.");
    w->Command16_Click(1);
    EXPECT_EQ(prompts.messages(), QStringList{"Please select at least one service tag."});
    // With the filter off, the missing tags no longer matter: the letter turns grey and the error
    // leaves the status line.
    w->Check11->setChecked(false);
    EXPECT_EQ(colour(w->Label13[6]), QColor(128, 128, 128).name());
    EXPECT_TRUE(w->status().isEmpty());
    w->Command15_Click(1);  // All On
    for (int i = 0; i < 40; ++i) EXPECT_EQ(w->ser_check[i]->isChecked(), i != 35 && i != 36) << i;
    w->Check11->setChecked(true);
    EXPECT_EQ(colour(w->Label13[6]), QColor(0, 255, 0).name());
}

TEST_F(FiltersTest, TheTalkgroupLetters) {
    FrmImportRR* w = open();
    // Leaves kind 5 as the only one on, so its letter stays green while the others are grey.
    for (int i = 0; i < 5; ++i) w->Check12[i]->setChecked(false);
    EXPECT_EQ(colour(w->Label13[5]), QColor(0, 255, 0).name());
    EXPECT_EQ(colour(w->Label13[0]), QColor(128, 128, 128).name());
    w->Check12[5]->setChecked(false);
    // With the last kind off, all six letters turn red. Turning a single kind on again, below,
    // takes the others back to grey.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(colour(w->Label13[i]), QColor(255, 0, 0).name());
    w->Check12[2]->setChecked(true);
    EXPECT_EQ(colour(w->Label13[2]), QColor(0, 255, 0).name());
    EXPECT_EQ(colour(w->Label13[0]), QColor(128, 128, 128).name());
    // Index 0 turns on all the talkgroup kinds, while 1 and 2 in the test above act on the service
    // tags.
    w->Command15_Click(0);
    for (QCheckBox* b : w->Check12) EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(FiltersTest, AStoredFilterWithoutTagsAsksToReset) {
    save_rr_setting("servicefilter", "1");
    // No comes first because it keeps the filter on without tags, so the second opening can meet
    // the same warning.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        prompts.clear();
        // Set before open(), since the question is asked while the window opens.
        prompts.answer(answer);
        FrmImportRR* w = open();
        EXPECT_EQ(prompts.messages(),
                  QStringList{"Warning: Please check your Service Tag filter settings. Please "
                              "enable at least one service tag for import. Do you want to clear "
                              "all the filters?"});
        // No leaves the filter on and the tags off. Yes turns the filter off and the tags on.
        EXPECT_EQ(w->Check11->isChecked(), answer == MsgAnswer::No);
        EXPECT_EQ(w->ser_check[2]->isChecked(), answer == MsgAnswer::Yes);
        // Unloading makes the next round load a new window, which runs the start-up check again.
        unload_import_window(sessions->rr_import);
    }
}

TEST_F(FiltersTest, ResetListsTheSystemAgainButNotTheConventionalView) {
    sessions->rr_import.timings.refresh_first = 600000;
    FrmImportRR* w = open();
    w->UNameTxt->setText(kImportUser);
    w->UPassTxt->setText(kImportPassword);
    w->LogInBtn_Click();
    settle();
    w->CboState->setCurrentIndex(w->CboState->findText("NY / New York"));
    w->CboState_Click();
    w->CboSystem->setCurrentIndex(w->CboSystem->findText("Parks"));
    w->CboSystem_Click();
    settle();
    EXPECT_EQ(posts("getAgencyInfo"), 1);
    w->Check11->setChecked(true);
    w->Check12[0]->setChecked(false);
    w->Command1_Click(8);
    EXPECT_FALSE(w->Check11->isChecked());
    EXPECT_TRUE(w->Check12[0]->isChecked());
    // One request from choosing the agency and one from the reset, which lists it again.
    EXPECT_EQ(posts("getAgencyInfo"), 2);
    w->CboCounty->setCurrentIndex(w->CboCounty->findText("Albany"));
    w->CboCounty_Click();
    w->TypeOpt[1]->setChecked(true);
    w->TypeOpt_Click(1);
    settle();
    // Taken after the conventional view has been built, so that only requests made by the reset
    // could raise it.
    const int before = posts("getSubcatFreqs");
    w->Command1_Click(8);
    EXPECT_EQ(posts("getSubcatFreqs"), before);
    EXPECT_EQ(posts("getAgencyInfo"), 2);
}

}  // namespace
