// The web pages of the chosen item, the label shortcuts and "Reset All Filters".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "import_fixture.h"
#include "support/recording_desktop.h"

namespace {

// Logs in once per test, then works the window's buttons, labels and filters and compares the
// effects, with opened pages recorded as a list of addresses. Choices build on each other: a state
// has to be chosen before a county or an agency can be, and each choice settles before the next.
// Tests call some handlers directly and reach others through real mouse events, which also checks
// that the events are wired to them.
class PagesTest : public ImportTest {
  protected:
    // A failed login here ends the test before its body runs, so the tests can rely on a connected
    // window. The long first refresh keeps the keep-alive from starting a step in the middle of
    // one.
    void SetUp() override {
        ImportTest::SetUp();
        sessions->rr_import.timings.refresh_first = 600000;
        w = open();
        w->UNameTxt->setText(kImportUser);
        w->UPassTxt->setText(kImportPassword);
        w->LogInBtn_Click();
        ASSERT_TRUE(w->logged_in);
        settle();
    }
    // Sets the index, calls the handler that belongs to the box, then lets queued events run.
    // Without the settling, the next findText() could search a list that is not filled yet.
    void select(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        if (box == w->CboState) w->CboState_Click();
        if (box == w->CboCounty) w->CboCounty_Click();
        if (box == w->CboSystem) w->CboSystem_Click();
        settle();
    }
    // Keeps the order of opening, so a comparison also checks which control opened which page.
    QStringList opened() const {
        QStringList out;
        for (const QUrl& u : urls.opened) out << u.toString();
        return out;
    }
    RecordingUrlOpener urls;
    FrmImportRR* w = nullptr;
};

TEST_F(PagesTest, PagesOpenByTheChosenItemsIds) {
    // Nothing chosen: nothing opens.
    for (int i : {0, 1, 3, 6}) w->Command7_Click(i);
    // The label shortcuts need a chosen item just as the buttons do.
    w->Label1_DblClick(3);
    w->Label1_DblClick(6);
    EXPECT_TRUE(urls.opened.isEmpty());
    select(w->CboState, w->CboState->findText("NY / New York"));
    // The default view, Agencies: the state's agencies.
    select(w->CboSystem, w->CboSystem->findText("Parks"));
    // For the item in the system list, button 1 opens the updates, button 6 the database page and
    // label 6 the older page. Here that item is an agency, so its id goes out as aid=6.
    w->Command7_Click(1);
    w->Command7_Click(6);
    w->Label1_DblClick(6);
    select(w->CboCounty, w->CboCounty->findText("Bronx"));
    // Buttons 0 and 3 and label 3 do the same for the county, which goes out as ctid=101.
    w->Command7_Click(0);
    w->Command7_Click(3);
    w->Label1_DblClick(3);
    // The system list now holds systems instead of agencies. The same three controls therefore
    // send sid=40000, and the older page changes its name to TRSDB.
    w->TypeOpt[0]->setChecked(true);
    w->TypeOpt_Click(0);
    settle();
    select(w->CboSystem, 1);
    w->Command7_Click(1);
    w->Command7_Click(6);
    w->Label1_DblClick(6);
    // Button 2 opens no page here: the nine addresses below come from the nine actions before it.
    w->Command7_Click(2);
    EXPECT_EQ(opened(), QStringList({
                            "https://www.radioreference.com/db/aid/6/updates",
                            "https://www.radioreference.com/apps/db/?aid=6",
                            "http://www.radioreference.com/modules.php?name=RR&aid=6",
                            "https://www.radioreference.com/db/browse/ctid/101/updates",
                            "https://www.radioreference.com/apps/db/?ctid=101",
                            "http://www.radioreference.com/modules.php?name=RR&ctid=101",
                            "https://www.radioreference.com/db/sid/40000/updates",
                            "https://www.radioreference.com/apps/db/?sid=40000",
                            "http://www.radioreference.com/modules.php?name=TRSDB&sid=40000",
                        }));
    // The site follows its setting.
    save_setting("rr_site", "rr.example.test", "rr");
    urls.opened.clear();
    // The setting is read at the click, so the new host applies at once with no reopening. Path
    // and id stay as they were.
    w->Command7_Click(3);
    EXPECT_EQ(opened(), QStringList{"https://rr.example.test/apps/db/?ctid=101"});
}

TEST_F(PagesTest, LabelShortcutsAndTheFilterReset) {
    // No is tried on the first login label and Yes on the second; both labels ask the same
    // question about the same two boxes.
    prompts.answer(MsgAnswer::No);
    w->Label1_DblClick(1);
    EXPECT_EQ(w->UNameTxt->text(), kImportUser);
    prompts.answer(MsgAnswer::Yes);
    w->Label1_DblClick(2);
    EXPECT_TRUE(w->UNameTxt->text().isEmpty());
    EXPECT_TRUE(w->UPassTxt->text().isEmpty());
    EXPECT_EQ(prompts.messages(), QStringList({"Clear data?", "Clear data?"}));
    EXPECT_TRUE(w->Check10->isHidden());
    // The second argument is the mouse button: 1, the left, changes nothing, and 2, the right,
    // reveals the box.
    w->Label1_MouseDown(17, 1);
    EXPECT_TRUE(w->Check10->isHidden());
    w->Label1_MouseDown(17, 2);
    EXPECT_FALSE(w->Check10->isHidden());

    // Each filter group is first moved away from its reset state, so that the reset has something
    // to undo in all of them.
    w->Check12[2]->setChecked(false);
    w->Check11->setChecked(true);
    w->ser_check[35]->setChecked(true);
    w->Re_Click(0);
    for (QCheckBox* b : w->Check12) EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(w->Check11->isChecked());
    // The reset ticks 38 of the 40 service tags and clears 35 and 36. Tag 35 was ticked above,
    // which shows that the reset also takes ticks away.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(w->ser_check[i]->isChecked(), i != 35 && i != 36) << i;
}

TEST_F(PagesTest, MouseEventsOnTheLabelsReachTheirHandlers) {
    const char* const tips[] = {"Analog",
                                "Digital",
                                "Mixed",
                                "TDMA",
                                "full encrypted",
                                "Partially Encrypted",
                                "Service Tag Filter Status"};
    const char* const letters[] = {"A", "D", "M", "T", "FE", "PE", "ST"};
    // The position is what counts: handlers get the letter's index, so "ST" has to stay at 6.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w->Label13[i]->text(), letters[i]);
        EXPECT_EQ(w->Label13[i]->toolTip(), tips[i]);
    }
    EXPECT_EQ(w->Label1[1]->text(), "UserName:");
    EXPECT_EQ(w->Label1[2]->text(), "PassWord:");
    EXPECT_EQ(w->Label1[3]->text(), "County:");
    // The right button on any element reveals the debug box; the left one does not.
    QTest::mousePress(w->Label1[9], Qt::LeftButton);
    EXPECT_TRUE(w->Check10->isHidden());
    // The same label gets both buttons, so the button alone makes the difference.
    QTest::mousePress(w->Label1[9], Qt::RightButton);
    EXPECT_FALSE(w->Check10->isHidden());
    // A double click on the login labels asks before emptying the boxes.
    prompts.answer(MsgAnswer::No);
    QTest::mouseDClick(w->Label1[2], Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"Clear data?"});
    EXPECT_EQ(w->UPassTxt->text(), kImportPassword);
    // On the county label it opens the county's page.
    select(w->CboState, w->CboState->findText("NY / New York"));
    select(w->CboCounty, w->CboCounty->findText("Bronx"));
    QTest::mouseDClick(w->Label1[3], Qt::LeftButton);
    // The real double click opens the same address as a direct call of the label's handler with
    // index 3.
    EXPECT_EQ(opened(), QStringList{"http://www.radioreference.com/modules.php?name=RR&ctid=101"});
}

TEST_F(PagesTest, DoubleClickingTheRedServiceTagLetterSwitchesTheFilterOff) {
    // The letter's colour is kept in a property as a name such as "#ff0000", which is why the
    // expected colours are turned into names too.
    auto colour = [](QLabel* l) { return l->property("indicator").toString(); };
    const QString grey = QColor(128, 128, 128).name(), green = QColor(0, 255, 0).name(),
                  red = QColor(255, 0, 0).name();
    // Filter on with no tag ticked lets nothing through, and that is the state shown in red.
    for (QCheckBox* b : w->ser_check) b->setChecked(false);
    w->Check11->setChecked(true);
    ASSERT_EQ(colour(w->Label13[6]), red);
    // Another letter only checks again: the filter stays on and the letter red.
    QTest::mouseDClick(w->Label13[2], Qt::LeftButton);
    EXPECT_TRUE(w->Check11->isChecked());
    EXPECT_EQ(colour(w->Label13[6]), red);
    // On a red "ST" the double click unticks the filter, and the letter turns grey because no tag
    // filter is active.
    QTest::mouseDClick(w->Label13[6], Qt::LeftButton);
    EXPECT_FALSE(w->Check11->isChecked());
    EXPECT_EQ(colour(w->Label13[6]), grey);
    // Green (filter on, a tag checked): the double click keeps the filter.
    w->ser_check[2]->setChecked(true);
    w->Check11->setChecked(true);
    ASSERT_EQ(colour(w->Label13[6]), green);
    w->Label13_DblClick(6);
    EXPECT_TRUE(w->Check11->isChecked());
    EXPECT_EQ(colour(w->Label13[6]), green);
    // A click on the data-type box's background offers "NationWide".
    w->TypeOpt[3]->setEnabled(false);
    // Aimed at the bottom right corner to meet the box's own background; a click on an option
    // inside it would go to that option.
    QTest::mouseClick(w->Picture4, Qt::LeftButton, {}, w->Picture4->rect().bottomRight());
    EXPECT_TRUE(w->TypeOpt[3]->isEnabled());
}

}  // namespace
