// The data lists, the small texts of the import, and the selection trees' check marks with
// their counter.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "import_fixture.h"
#include "platform_ui/node_tree_model.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_text.h"
#include "shell/windows.h"

namespace {

TEST(DataListTest, RowsKeepTheirKeysThroughASort) {
    DataList l;
    EXPECT_EQ(l.add("k1", "b"), 0);
    EXPECT_EQ(l.add("k2", "a"), 1);
    // A key already in use is refused with -1 and takes up no row, which is why the next add
    // returns 2. Empty keys are exempt and may repeat.
    EXPECT_EQ(l.add("k1", "dup"), -1);
    EXPECT_EQ(l.add("", "no key"), 2);
    EXPECT_EQ(l.add("", "no key either"), 3);
    l.set(0, lv1::kGroup, "G2");
    l.set(1, lv1::kGroup, "G1");
    // Rows count from 0 and columns from 1. With four rows, row 7 does not exist, and neither does
    // column 0; both calls must leave the list as it was, so column 1 still reads "b" below.
    l.set(7, 2, "out of range");
    l.set(0, 0, "no column 0");
    EXPECT_EQ(l.text(0, lv1::kGroup), "G2");
    EXPECT_EQ(l.text(0, lv1::kDate), "");
    EXPECT_EQ(l.text(0, 1), "b");
    // The tick is set before the sort to show that it moves with its row: k2 goes from index 1 to
    // index 2 and is still checked there.
    l.set_checked(l.row_of("k2"), true);
    l.sort(lv1::kGroup, true);
    // Rows without the column sort first, in their order; keys follow their rows.
    EXPECT_EQ(l.row(0).columns.value(0), "no key");
    EXPECT_EQ(l.row(1).columns.value(0), "no key either");
    EXPECT_EQ(l.row_of("k2"), 2);
    EXPECT_TRUE(l.row(2).checked);
    EXPECT_EQ(l.row_of("k1"), 3);
    l.uncheck_all();
    EXPECT_FALSE(l.row(2).checked);
    l.clear();
    EXPECT_EQ(l.count(), 0);
    EXPECT_EQ(l.row_of("k1"), -1);
}

TEST(ImportTextTest, FleetMapCodesAndPadding) {
    const struct {
        const char* code;
        const char* size;
    } codes[] = {{"2", "0"},  {"A", "1"},  {"B", "2"}, {"K", "11"}, {"M", "12"},
                 {"O", "13"}, {"Q", "14"}, {"L", ""},  {"N", ""},   {"P", ""},
                 {"0", ""},   {"", ""},    {"a", ""},  {"AA", ""},  {"R", ""}};
    // The result comes back twice, as return value and in out. Starting from "stale" shows that an
    // unknown code overwrites out with an empty text. Codes are case-sensitive single characters,
    // and L, N and P have no size, so K, M, O and Q give 11 to 14.
    for (const auto& c : codes) {
        QString out = "stale";
        EXPECT_EQ(lookup_fm(c.code, out), c.size) << c.code;
        EXPECT_EQ(out, c.size) << c.code;
    }
    EXPECT_EQ(pad_right("ab", 4), "ab  ");
    EXPECT_EQ(pad_left("ab", 4), "  ab");
    EXPECT_EQ(pad_right("abcd", 4), "abcd");
    EXPECT_EQ(pad_left("abcde", 4), "abcde");
    // A width at or below the text's length, even a negative one, returns the text whole; padding
    // does not cut.
    EXPECT_EQ(pad_right("ab", -1), "ab");
}

class TreesTest : public ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        w = open();
    }
    // A user's click on a node's check box.
    void click(NodeTreeView* view, TreeNode* n, bool on) {
        // The tick goes through the model's setData with the check role, the way a Qt view passes
        // on a click, so the window's reaction runs too. Setting checked on the node directly
        // would bypass it.
        NodeTreeModel* m = view->node_model();
        m->setData(m->index_of(n), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    FrmImportRR* w = nullptr;
};

TEST_F(TreesTest, ACheckSpreadsDownAndTheCounterFollows) {
    w->view_type = 1;
    NodeTree& t = w->TV1;
    t.add("", "c1", "Cat");
    t.add("c1", "c1s1", "Sub");
    t.add("c1s1", "cvfr-c1s1d1", "1");
    t.add("c1s1", "cvfr-c1s1d2", "2");
    t.add("", "c2", "Cat 2");
    t.add("c2", "c2s1", "Sub");
    t.add("c2s1", "cvfr-c2s1d1", "3");
    click(w->TV1_view, t.find("c1"), true);
    for (const char* k : {"c1", "c1s1", "cvfr-c1s1d1", "cvfr-c1s1d2"})
        EXPECT_TRUE(t.find(k)->checked) << k;
    EXPECT_FALSE(t.find("cvfr-c2s1d1")->checked);
    EXPECT_TRUE(w->Timer4->isActive());
    // Calling the handler directly gives the count without waiting for the timer. Of the three
    // frequency nodes two are ticked; c1 and c1s1 are ticked as well but do not count.
    w->Timer4_Timer();
    EXPECT_EQ(w->Label3->text(), "2 / 3");
    // No update from children to parents.
    click(w->TV1_view, t.find("cvfr-c1s1d2"), false);
    EXPECT_TRUE(t.find("c1s1")->checked);
    EXPECT_TRUE(t.find("c1")->checked);
    // This time the timer has to fire by itself, so the event loop runs for a while before the
    // label is read.
    settle(50);
    EXPECT_EQ(w->Label3->text(), "1 / 3");
    click(w->TV1_view, t.find("c1s1"), false);
    EXPECT_FALSE(t.find("cvfr-c1s1d1")->checked);
    EXPECT_TRUE(t.find("c1")->checked);
    // A new selection empties everything at once.
    w->ListView3.add("cvfr-c1s1d1", "154.00000");
    // The label is checked with no wait after this call, so the reset must write "0 / 0" itself
    // and not leave it to the timer.
    w->reset_selection();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(w->ListView3.count(), 0);
    EXPECT_EQ(w->Label3->text(), "0 / 0");
}

TEST_F(TreesTest, InTheTrunkedViewOnlyTheTalkgroupsCount) {
    w->view_type = 0;
    w->TV1.add("", "cc1", "System");
    w->TV1.add("cc1", "cc1s1", "Site");
    w->TV1.add("cc1s1", "cc1s1d1", "851.0125");
    w->tv2.add("", "c2", "Talkgroups");
    w->tv2.add("c2", "c2s1", "Dispatch");
    w->tv2.add("c2s1", "tgr-c2s1d0", "100");
    w->tv2.add("c2s1", "tgr-c2s1d1", "101");
    click(w->TV1_view, w->TV1.find("cc1"), true);
    EXPECT_TRUE(w->TV1.find("cc1s1d1")->checked);
    // This must be checked before the click in tv2, which starts the timer. In view 0 a tick in
    // TV1 spreads down but cannot change the count, so no recount is due.
    EXPECT_FALSE(w->Timer4->isActive());
    click(w->tv2_view, w->tv2.find("c2s1"), true);
    EXPECT_TRUE(w->tv2.find("tgr-c2s1d1")->checked);
    EXPECT_TRUE(w->Timer4->isActive());
    settle(50);
    EXPECT_EQ(w->Label3->text(), "2 / 2");
}

TEST_F(TreesTest, TheRecentUpdatesSortOnTheHiddenColumn) {
    for (const auto& [key, sort] :
         {std::pair{"k1", "20240110"}, {"k2", "20240301"}, {"k3", ""}, {"k4", "20231201"}}) {
        const int r = w->ListView6.add(key, key);
        w->ListView6.set(r, lv6::kSort, sort);
    }
    // Starting in ascending order makes the first header click turn to descending: k2, k1, k4, k3,
    // with the empty date last. The second click gives k3, k4, k1, k2, so row 1 is k4 in the click
    // below.
    w->ListView6.sort(lv6::kSort, true);
    w->ListView6_ColumnClick(lv6::kLastUpdated);
    EXPECT_EQ(w->ListView6.row(0).key, "k2");
    EXPECT_EQ(w->ListView6.row(3).key, "k3");
    w->ListView6_ColumnClick(lv6::kDescription);  // any other header changes nothing
    EXPECT_EQ(w->ListView6.row(0).key, "k2");
    w->ListView6_ColumnClick(lv6::kLastUpdated);
    EXPECT_EQ(w->ListView6.row(0).key, "k3");
    w->ListView6_Click(1);
    EXPECT_EQ(w->windowTitle(), "k4");
    // An index of -1 means no row was hit, and the title keeps the last key.
    w->ListView6_Click(-1);
    EXPECT_EQ(w->windowTitle(), "k4");
}

TEST_F(TreesTest, ImportCallsTheBuildersOnceAndTheHooksReachTheWindow) {
    int imports = 0;
    sessions->rr_import.hooks.Command2_Click = [&](ImportSelection&) { ++imports; };
    w->Command2->click();
    EXPECT_EQ(imports, 1);
    rr_session().client.hooks.set_update_caption(2, "Last Update: Jan/15/2024");
    EXPECT_EQ(w->Label18[2]->text(), "Last Update: Jan/15/2024");
    w->Label24[3]->setText("x");
    rr_session().client.hooks.clear_fleet_map_captions();
    EXPECT_TRUE(w->Label24[3]->text().isEmpty());
    w->UNameTxt->setText("a");
    rr_session().client.hooks.login_refused();
    EXPECT_TRUE(w->UNameTxt->text().isEmpty());
    // Closed, the hooks find no window and do nothing.
    unload_import_window(sessions->rr_import);
    EXPECT_EQ(import_window(sessions->rr_import), nullptr);
    rr_session().client.hooks.login_refused();
    rr_session().client.hooks.set_update_caption(0, "x");
    // Reopened by name, as the Tools menu does.
    EXPECT_TRUE(show_window("FrmImportRR", false));
    EXPECT_NE(import_window(sessions->rr_import), nullptr);
}

TEST_F(TreesTest, TheServiceTagIndicatorBlinksOnlyWhenRed) {
    QLabel* st = w->Label13[6];
    w->show();
    w->Timer7_Timer();
    // isHidden() tells whether the label itself was hidden, whatever its parents do, so it follows
    // the blinking alone. With no red indicator set, the timer leaves the label showing.
    EXPECT_FALSE(st->isHidden());
    // The indicator is kept as a colour name in a dynamic property. Once it is red, each timer
    // call flips the label: hidden after the first, back after the second.
    st->setProperty("indicator", QColor(255, 0, 0).name());
    w->Timer7_Timer();
    EXPECT_TRUE(st->isHidden());
    EXPECT_EQ(st->toolTip(), "ERROR: all service tags disabled!");
    w->Timer7_Timer();
    EXPECT_FALSE(st->isHidden());
}

}  // namespace
