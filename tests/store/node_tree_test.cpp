/*
 * Exercises a tree of keyed text nodes: its order rules, the record helpers that edit one
 * comma-separated field in place, and the item model that shows it. A node is reached by its key
 * and carries its text, parent, children and the expanded, checked and sorted flags. Two orders
 * run side by side: for_each, at and position follow the order of adding over the whole tree,
 * while a node's children may be sorted. The model follows the tree through its change notices, so
 * it is built on the tree before the changes it must see.
 */
#include "platform/node_tree.h"

#include <gtest/gtest.h>

#include "core/text_shaping.h"
#include "listfiles_ui/program_session.h"
#include "platform_ui/node_tree_model.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "support/test_env.h"

namespace {

QStringList store_order(const NodeTree& t) {
    QStringList keys;
    t.for_each([&](TreeNode* n) { keys << n->key; });
    return keys;
}

// The order under one parent, which can differ from store_order once that parent is sorted. The
// key must exist, since the result of find is used unchecked.
QStringList child_keys(const NodeTree& t, const QString& key) {
    QStringList out;
    for (const TreeNode* c : t.find(key)->children) out << c->key;
    return out;
}

}  // namespace

class NodeTreeTest : public ZormTest {};

TEST_F(NodeTreeTest, StoreOrderUniqueKeysAndSubtreeRemoval) {
    NodeTree t;
    ASSERT_TRUE(t.add("", "SYS-001", "a"));
    ASSERT_TRUE(t.add("SYS-001", "SIT-001-001", "s1"));
    ASSERT_TRUE(t.add("", "SYS-002", "b"));
    ASSERT_TRUE(t.add("SIT-001-001", "TFQ-001-001-001", "f"));
    ASSERT_TRUE(t.add("SYS-002", "GRP-999-002-000", "g"));
    EXPECT_EQ(t.add("", "SYS-001", "dup"), nullptr);           // keys are unique
    EXPECT_EQ(t.add("SYS-009", "SIT-009-001", "x"), nullptr);  // absent relative
    EXPECT_EQ(get_record("SYS-001", t), QStringLiteral("a"));

    // Nodes stand in the order they were added, not parent by parent: SYS-002 comes before the
    // frequency added later under the first system's site. Positions count from 1, so SYS-002 is
    // at 3.
    EXPECT_EQ(store_order(t), (QStringList{"SYS-001", "SIT-001-001", "SYS-002", "TFQ-001-001-001",
                                           "GRP-999-002-000"}));
    EXPECT_EQ(t.position(t.find("SYS-002")), 3);

    remove_node(t, "SYS-001");  // takes the site and its frequency with it
    EXPECT_EQ(store_order(t), (QStringList{"SYS-002", "GRP-999-002-000"}));
    // Positions close up after a removal: three of the five nodes went, so the group moves from 5
    // to 2.
    EXPECT_EQ(t.position(t.find("GRP-999-002-000")), 2);
    EXPECT_EQ(t.at(1)->key, QStringLiteral("SYS-002"));
    EXPECT_FALSE(t.contains("TFQ-001-001-001"));
    // The removed keys are free again.
    EXPECT_TRUE(t.add("", "SYS-001", "again"));
    EXPECT_EQ(t.at(3)->key, QStringLiteral("SYS-001"));
}

TEST_F(NodeTreeTest, PrimitiveEdgeCases) {
    NodeTree t;
    t.add("", "SYS-005", "SIN,Motorola,0");
    t.add("", "AB", "short key");
    t.add("", "EMPTY", "");
    t.add("", "ONE", "single");

    struct Case {
        const char* key;
        int field;
        const char* value;
        const char* want;
    } cases[] = {
        {"SYS-005", 1, "  LTR ", "SIN,LTR,0"},
        {"SYS-005", 5, "x", "SIN,LTR,0"},
        {"SYS-005", 2, "a,b;c", "SIN,LTR,a\tb;c"},  // one value: its comma is held as TAB
        {"EMPTY", 0, "x", ""},
        {"ONE", 0, "  y  ", "y"},
        {"MISSING", 0, "x", ""},
    };
    // The rows build on each other, as the tree is not reset: the second and third expect the LTR
    // the first wrote. Fields count from 0 and values are trimmed. A field past the end is not
    // created, so field 5 of a three-field record changes nothing, and an empty record has not
    // even a field 0.
    for (const auto& c : cases) {
        set_record_field(t, c.key, c.value, c.field);
        EXPECT_EQ(get_record(c.key, t), QString::fromLatin1(c.want)) << c.key << " " << c.field;
    }

    put_record("SYS-005", "SIN,Conventional", t);
    EXPECT_EQ(get_record("SYS-005", t), QStringLiteral("SIN,Conventional"));
    put_record("TRN-005", "TRN,1", t);  // an absent trunk record goes under its system
    ASSERT_TRUE(t.contains("TRN-005"));
    EXPECT_EQ(t.find("TRN-005")->parent->key, QStringLiteral("SYS-005"));
    put_record("SIT-005-001", "SIF", t);  // other absent keys add nothing
    put_record("TRN-006", "TRN", t);      // nor a trunk record without its system
    EXPECT_FALSE(t.contains("SIT-005-001"));
    EXPECT_FALSE(t.contains("TRN-006"));

    // Neither call removes anything: AB stays although a node has exactly that key, and an empty
    // key is accepted quietly.
    remove_node(t, "AB");
    remove_node(t, "");
    EXPECT_TRUE(t.contains("AB"));
    EXPECT_EQ(child_count(t, "AB"), 0);
    EXPECT_EQ(child_count(t, "SYS-005"), 1);
    EXPECT_EQ(child_count(t, "NOPE"), 0);
}

TEST_F(NodeTreeTest, JustifyAndCaseOneField) {
    NodeTree t;
    t.add("", "SYS-001", "SIN,x,,,  metro north  ,0");
    // Case mode 2 capitalizes each word and keeps the spaces around the text; mode 1, used below,
    // makes it all capitals.
    case_record_field(t, "SYS-001", 4, 2);
    EXPECT_EQ(get_record("SYS-001", t), QStringLiteral("SIN,x,,,  Metro North  ,0"));
    justify_record_field(t, "SYS-001", 4, 0, justify_field_width(list_settings()));
    EXPECT_EQ(get_record("SYS-001", t), QStringLiteral("SIN,x,,,Metro North,0"));
    case_record_field(t, "SYS-001", 4, 1);
    // Justify mode 2 pads on the left up to the field width: 19 spaces and the 11 characters of
    // METRO NORTH make 30. Mode 0 above only strips the spaces.
    justify_record_field(t, "SYS-001", 4, 2, justify_field_width(list_settings()));
    EXPECT_EQ(get_record("SYS-001", t),
              QStringLiteral("SIN,x,,,") + QString(19, ' ') + "METRO NORTH,0");
    justify_record_field(t, "SYS-001", 4, 7,
                         justify_field_width(list_settings()));  // other modes change nothing
    case_record_field(t, "SYS-001", 4, 5);
    EXPECT_EQ(get_record("SYS-001", t),
              QStringLiteral("SIN,x,,,") + QString(19, ' ') + "METRO NORTH,0");
}

TEST_F(NodeTreeTest, ClearChildrenLeavesAFreshNodeLastUnderItsParent) {
    NodeTree t;
    t.add("", "SYS-001", "sys");
    t.add("SYS-001", "SIT-001-001", "site");
    for (int i = 1; i <= 3; ++i)
        t.add("SIT-001-001", QStringLiteral("TFQ-001-001-00%1").arg(i), "f");
    t.add("SYS-001", "GRP-999-001-000", "grp");
    t.set_expanded(t.find("SIT-001-001"), true);

    clear_node_children("SIT-001-001", t);
    TreeNode* site = t.find("SIT-001-001");
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(site->children.empty());
    EXPECT_EQ(site->text, QStringLiteral("site"));
    EXPECT_FALSE(site->expanded);
    // Clearing puts a new node in the old one's place, with the same key and text but collapsed
    // and last among its siblings. A TreeNode pointer taken before the call must therefore be
    // looked up again.
    EXPECT_EQ(child_keys(t, "SYS-001"), (QStringList{"GRP-999-001-000", "SIT-001-001"}));
    EXPECT_EQ(t.position(site), t.count());
    EXPECT_TRUE(t.visible());
}

TEST_F(NodeTreeTest, SortedChildrenFollowTheirTextButStoreOrderStays) {
    NodeTree t;
    t.add("", "FAV-001", "list");
    t.add("FAV-001", "SYS-003", "charlie");
    t.add("FAV-001", "SYS-001", "Alpha");
    t.add("", "FAV-002", "empty list");
    sort_fav_nodes(t);
    EXPECT_TRUE(t.find("FAV-001")->sorted);
    EXPECT_FALSE(t.find("FAV-002")->sorted);  // no children
    // The sorted flag keeps working after the sort: bravo is added last but lands between Alpha
    // and charlie. In store order it still comes at the end.
    t.add("FAV-001", "SYS-002", "bravo");
    EXPECT_EQ(child_keys(t, "FAV-001"), (QStringList{"SYS-001", "SYS-002", "SYS-003"}));
    EXPECT_EQ(store_order(t), (QStringList{"FAV-001", "SYS-003", "SYS-001", "FAV-002", "SYS-002"}));
}

TEST_F(NodeTreeTest, ExpandedStateSurvivesARebuildOnceAndChecksReachHiddenNodes) {
    auto build = [](NodeTree& t) {
        t.add("", "FAV-001", "l");
        t.add("FAV-001", "SYS-001", "s");
        t.add("SYS-001", "GRP-999-001-000", "g");
        t.add("", "FAV-002", "m");
        t.add("FAV-002", "SYS-002", "t");
    };
    NodeTree t;
    std::optional<QStringList> saved;
    build(t);
    t.set_expanded(t.find("FAV-001"), true);
    t.set_expanded(t.find("SYS-001"), true);
    save_expanded_nodes(t, saved);
    clear_tree(t);
    save_expanded_nodes(t, saved);  // an empty tree keeps the saved list
    build(t);
    // Expanded after the save, so its key is not in the saved list; restoring has to collapse it
    // again and not merely open the saved nodes.
    t.set_expanded(t.find("FAV-002"), true);
    restore_expanded_nodes(t, saved);
    EXPECT_TRUE(t.find("FAV-001")->expanded);
    EXPECT_TRUE(t.find("SYS-001")->expanded);
    EXPECT_FALSE(t.find("FAV-002")->expanded);
    restore_expanded_nodes(t, saved);  // the keys were used up
    t.for_each([](TreeNode* n) { EXPECT_FALSE(n->expanded) << n->key.toStdString(); });

    check_all_nodes(t, true);
    check_all_nodes(t, false);
    t.for_each([](TreeNode* n) { EXPECT_FALSE(n->checked); });
    check_all_nodes(t, true);
    // This group lies under two nodes that the second restore left collapsed, so checking must
    // walk the whole tree and not just the rows in view.
    EXPECT_TRUE(t.find("GRP-999-001-000")->checked);
}

TEST_F(NodeTreeTest, ModelFollowsChangesAndResetsOnceForAHiddenRebuild) {
    NodeTree t;
    NodeTreeModel model(&t);
    int resets = 0, inserts = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++inserts; });

    t.add("", "FAV-001", "list");
    t.add("FAV-001", "SYS-001", "sys");
    EXPECT_EQ(inserts, 2);
    EXPECT_EQ(model.rowCount(), 1);
    const QModelIndex fav = model.index(0, 0);
    EXPECT_EQ(model.rowCount(fav), 1);
    EXPECT_EQ(model.data(model.index(0, 0, fav)).toString(), QStringLiteral("sys"));
    EXPECT_EQ(model.parent(model.index(0, 0, fav)), fav);

    // While the tree is hidden the model sends no signal for an added row; showing it again sends
    // one reset for all of them. The loop adds SYS-002 to SYS-199, 198 nodes, which with SYS-001
    // makes 199 rows.
    t.set_visible(false);
    for (int i = 2; i < 200; ++i)
        t.add("FAV-001", QStringLiteral("SYS-%1").arg(i, 3, 10, QChar('0')), "x");
    EXPECT_EQ(resets, 0);
    t.set_visible(true);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(inserts, 2);
    // The parent index is fetched afresh, because a model reset invalidates indexes taken before
    // it, such as fav.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 199);

    // An index of a removed node reads as nothing.
    const QModelIndex stale = model.index(0, 0, model.index(0, 0));
    t.remove("SYS-001");
    EXPECT_FALSE(model.data(stale).isValid());
}

// Numbers read from keys: plain digits as they stand, anything else as a number text is read.
TEST(NodeKeyNumbers, DigitsAndOtherTexts) {
    // The start counts from 1: in GRP-999-012-345 the ninth character begins 012. A text that is
    // not all digits gives its leading number, so 1x2 reads as 1, and no text at all gives 0. A
    // piece shorter than the asked length is read as far as it goes.
    const std::tuple<const char*, int, int, int> cases[] = {
        {"GRP-999-012-345", 9, 3, 12}, {"GRP-999-012-345", 13, 3, 345},
        {"SYS-000", 5, 3, 0},          {"SYS- 12", 5, 3, 12},
        {"SYS-1x2", 5, 3, 1},          {"SYS-", 5, 3, 0},
        {"SYS-12", 5, 3, 12},          {"SYS--12", 5, 3, -12},
    };
    for (const auto& [key, first, length, number] : cases)
        EXPECT_EQ(key_number(QString::fromLatin1(key), first, length), number) << key;
}
