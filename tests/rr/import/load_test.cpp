// Opening and closing the import window: first-start defaults, the placement rules, the
// saved values' round trip and the password kept out of the settings file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "import_fixture.h"

namespace {

using LoadTest = ImportTest;

TEST_F(LoadTest, FirstStartDefaults) {
    FrmImportRR* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->IsLoading);
    EXPECT_TRUE(w->IsLoaded);
    for (QCheckBox* b : w->ser_check) EXPECT_FALSE(b->isChecked());
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w->Check12[i]->isChecked());
        EXPECT_EQ(w->Label13[i]->property("indicator").toString(), QColor(0, 255, 0).name());
    }
    for (QCheckBox* b : {w->Check3, w->Check5, w->Check6, w->Check9, w->Check20})
        EXPECT_TRUE(b->isChecked()) << b->text().toStdString();
    for (QCheckBox* b : {w->Check2, w->Check7, w->Check11, w->Check15, w->Check19})
        EXPECT_FALSE(b->isChecked());
    for (int i : {0, 1, 5, 6, 7, 8, 9}) EXPECT_TRUE(w->check8[i]->isChecked()) << i;
    for (int i : {2, 3, 4}) EXPECT_FALSE(w->check8[i]->isChecked()) << i;
    EXPECT_EQ(w->cmb_country->currentText(), "USA");
    EXPECT_EQ(w->cmb_country->count(), 16);
    EXPECT_EQ(w->Combo2[0]->currentText(), " Leave Untagged");
    EXPECT_EQ(w->Combo2[1]->currentText(), " Leave Untagged");
    EXPECT_EQ(w->Combo2[0]->count(), 30);
    EXPECT_EQ(w->Combo4[0]->count(), 9);
    EXPECT_EQ(w->Combo5[0]->count(), 4);
    EXPECT_TRUE(w->UNameTxt->text().isEmpty());
    EXPECT_EQ(w->UPassTxt->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(w->Timer2->isActive());
    EXPECT_TRUE(w->placement_twips() == QRect(100, 100, 11600, 8000));
    // Pages: the raw data lists and the scan lists hidden.
    for (int p : {3, 4, 5, 6}) EXPECT_FALSE(w->SSTab1->isTabVisible(p)) << p;
    for (int p : {0, 1, 2, 7, 8, 9, 10}) EXPECT_TRUE(w->SSTab1->isTabVisible(p)) << p;
    EXPECT_EQ(rr_client().rr_base_url, stand.base_url());
    EXPECT_TRUE(rr_client().rr_work_folder.endsWith("merrowsoap/" + program().edition_name));
    EXPECT_TRUE(QDir(rr_client().rr_work_folder).exists());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
