#include <gtest/gtest.h>

#include <QBrush>
#include <QImage>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <vector>

#include "platform_ui/node_tree_model.h"

namespace {

class NodeTreeViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree.add(QString(), "A", "Alpha");
        tree.add("A", "A1", "Alpha one");
        tree.add(QString(), "B", "Bravo");
        tree.set_expanded(tree.find("A"), true);
        view.sync_expanded();
        view.show();
    }
    QModelIndex index_of(const char* key) { return view.node_model()->index_of(tree.find(key)); }
    QColor drawn(const char* key) {
        const QVariant fore = view.model()->data(index_of(key), Qt::ForegroundRole);
        return fore.isValid() ? fore.value<QBrush>().color() : QColor();
    }

    NodeTree tree;
    NodeTreeView view{&tree};
};

// A tree whose nodes each show something takes a node reached by the keyboard as clicked;
// any other tree only moves its cursor.
TEST_F(NodeTreeViewTest, TheArrowKeysClickTheNodeTheyReachOnlyWhereAskedTo) {
    for (const bool keyboard_clicks : {false, true}) {
        SCOPED_TRACE(keyboard_clicks);
        view.set_keyboard_clicks(keyboard_clicks);
        view.setCurrentIndex(index_of("A"));
        tree.set_selected(tree.find("A"));
        view.setFocus();
        std::vector<TreeNode*> clicked;
        const auto connection = QObject::connect(&view, &NodeTreeView::node_clicked,
                                                 [&clicked](TreeNode* n) { clicked.push_back(n); });
        QTest::keyClick(&view, Qt::Key_Down);
        ASSERT_EQ(view.node_model()->node_at(view.currentIndex()), tree.find("A1"));
        if (keyboard_clicks) {
            EXPECT_EQ(clicked, std::vector<TreeNode*>{tree.find("A1")});
            EXPECT_EQ(tree.selected(), tree.find("A1"));
        } else {
            EXPECT_TRUE(clicked.empty());
            EXPECT_EQ(tree.selected(), tree.find("A"));
        }
        // A key that moves nothing clicks nothing.
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        const size_t at_end = clicked.size();
        QTest::keyClick(&view, Qt::Key_Down);
        EXPECT_EQ(clicked.size(), at_end);
        QObject::disconnect(connection);
    }
}

// The fore colour drawn is the rule's where it answers, the node's own elsewhere, and follows
// the rule's state without a paint of the node.
TEST_F(NodeTreeViewTest, AForeRuleWinsOverTheNodesOwnColourAsItIsDrawn) {
    tree.set_colors(tree.find("A"), Qt::black, Qt::white);
    tree.set_colors(tree.find("B"), Qt::black, Qt::white);
    EXPECT_EQ(drawn("A"), QColor(Qt::black));
    bool marked = false;
    tree.set_fore_rule([&marked](const TreeNode& n) {
        return marked && n.key == u"B" ? QColor(Qt::red) : QColor();
    });
    EXPECT_EQ(drawn("B"), QColor(Qt::black));
    marked = true;
    EXPECT_EQ(drawn("B"), QColor(Qt::red));
    EXPECT_EQ(drawn("A"), QColor(Qt::black));
    EXPECT_FALSE(drawn("A1").isValid());
    // A repaint of the node's own colours keeps what the rule says.
    tree.set_colors(tree.find("B"), Qt::white, Qt::blue);
    EXPECT_EQ(drawn("B"), QColor(Qt::red));
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    tree.repaint(tree.find("B"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), index_of("B"));
    marked = false;
    EXPECT_EQ(drawn("B"), QColor(Qt::white));
}

// A node's own colour shows while it is selected too, on the selection's highlight.
TEST_F(NodeTreeViewTest, ASelectedNodeIsDrawnInItsOwnForeColour) {
    const auto red_pixels = [this](const char* key) {
        const QImage image = view.viewport()->grab().toImage();
        const QRect row = view.visualRect(index_of(key)) & image.rect();
        int count = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++count;
            }
        return count;
    };
    tree.set_text(tree.find("B"), "BRAVO BRAVO BRAVO");
    tree.set_colors(tree.find("B"), Qt::red, QColor());
    EXPECT_GT(red_pixels("B"), 0) << "not selected";
    view.setCurrentIndex(index_of("B"));
    tree.set_selected(tree.find("B"));
    ASSERT_TRUE(view.selectionModel()->isSelected(index_of("B")));
    EXPECT_GT(red_pixels("B"), 0) << "selected";
    EXPECT_EQ(red_pixels("A"), 0);
}

}  // namespace
