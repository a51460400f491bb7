// The selection trees and lists without a window: a tick reaches what lies under it in the
// tree that holds it, and the counter counts what the view's tree offers.

#include "rr/import/import_view_data.h"

#include <gtest/gtest.h>

#include "rr/import/import_text.h"

namespace {

// Two small trees stand ready, one for each kind of view: TV1 holds a category over two
// frequencies, tv2 a group over two talkgroups. The node pointers lead into the trees inside
// lists, so they are good only while the fixture lives and the nodes stay in place.
struct ListsFixture {
    ImportLists lists;
    TreeNode *category = nullptr, *freq_a = nullptr, *freq_b = nullptr;
    TreeNode *group = nullptr, *tg_a = nullptr, *tg_b = nullptr;

    ListsFixture() {
        NodeTree& tv1 = lists.TV1;
        category = tv1.add_under(nullptr, QStringLiteral("cat-1"), QStringLiteral("Fire"));
        freq_a = tv1.add_under(category, kConvFreqPrefix + "1", QStringLiteral("154.2"));
        freq_b = tv1.add_under(category, kConvFreqPrefix + "2", QStringLiteral("154.4"));
        NodeTree& tv2 = lists.tv2;
        group = tv2.add_under(nullptr, QStringLiteral("grp-1"), QStringLiteral("Police"));
        tg_a = tv2.add_under(group, kTalkgroupPrefix + "1", QStringLiteral("Dispatch"));
        tg_b = tv2.add_under(group, kTalkgroupPrefix + "2", QStringLiteral("Tac"));
    }
};

TEST(ImportListsTest, ATickReachesEverythingUnderItInItsOwnTree) {
    ListsFixture f;
    f.lists.check_subtree(f.group, true, true);
    EXPECT_TRUE(f.group->checked);
    EXPECT_TRUE(f.tg_a->checked);
    EXPECT_TRUE(f.tg_b->checked);
    // The other tree is not touched.
    EXPECT_FALSE(f.category->checked);
    EXPECT_FALSE(f.freq_a->checked);
    // This tick gives the next call something to clear; without it the check on freq_b would pass
    // on a node that was never ticked.
    f.lists.check_subtree(f.freq_b, true, true);
    f.lists.check_subtree(f.category, false, true);
    EXPECT_FALSE(f.freq_b->checked);
    EXPECT_TRUE(f.tg_a->checked);
    f.lists.check_subtree(nullptr, true, true);  // nothing to tick
}

TEST(ImportListsTest, TheCounterCountsTalkgroupsInTheTrunkedViewElseFrequencies) {
    ListsFixture f;
    f.lists.check_subtree(f.group, true, true);
    f.lists.check_subtree(f.freq_a, true, true);
    struct Case {
        int view;
        int checked, total;
    };
    // The group's tick reached both talkgroups, so view 0 gives 2 of 2. Views 1 to 3 read TV1,
    // where freq_a alone is ticked: 1 of 2.
    for (const Case c : {Case{0, 2, 2}, Case{1, 1, 2}, Case{2, 1, 2}, Case{3, 1, 2}}) {
        const ImportLists::Ticked t = f.lists.ticked(c.view);
        EXPECT_EQ(t.checked, c.checked) << c.view;
        EXPECT_EQ(t.total, c.total) << c.view;
    }
    // Groups, categories and entries of the other kind are not counted.
    TreeNode* stray = f.lists.tv2.add_under(f.group, kConvFreqPrefix + "9", QStringLiteral("x"));
    // The stray has a frequency key but sits in tv2, so neither count takes it in. With tg_b
    // unticked, view 0 gives 1 of 2 and not 2 of 3, and view 1 still totals the two frequencies of
    // TV1.
    f.lists.check_subtree(stray, true, true);
    f.lists.check_subtree(f.tg_b, false, true);
    EXPECT_EQ(f.lists.ticked(0).checked, 1);
    EXPECT_EQ(f.lists.ticked(0).total, 2);
    EXPECT_EQ(f.lists.ticked(1).total, 2);
}

TEST(ImportListsTest, EmptyingTheListsKeepsTheBandPlanAndTheTrees) {
    ListsFixture f;
    for (DataList* l : {&f.lists.ListView1, &f.lists.ListView3, &f.lists.ListView7, &f.lists.LV1})
        l->add(QString(), QStringLiteral("row"));
    f.lists.List2 << QStringLiteral("site");
    f.lists.empty_lists();
    EXPECT_EQ(f.lists.ListView1.count() + f.lists.ListView3.count() + f.lists.ListView7.count(), 0);
    EXPECT_TRUE(f.lists.List2.isEmpty());
    EXPECT_EQ(f.lists.LV1.count(), 1);
    // The key is read through the node, so this has to come before empty_selection() takes the
    // nodes away; the later lookups build their keys from the prefixes.
    EXPECT_NE(f.lists.TV1.find(f.freq_a->key), nullptr);
    f.lists.empty_selection();
    EXPECT_EQ(f.lists.TV1.find(kConvFreqPrefix + "1"), nullptr);
    EXPECT_EQ(f.lists.tv2.find(kTalkgroupPrefix + "1"), nullptr);
    EXPECT_EQ(f.lists.LV1.count(), 1);
}

}  // namespace
