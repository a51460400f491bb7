#pragma once
// Shows a NodeTree in Qt's item views. Indexes carry node ids, never pointers, so a view
// that still holds an index of a removed node only ever sees an empty cell.

#include <QAbstractItemModel>
#include <QTreeView>

#include "platform/node_tree.h"

class QKeyEvent;

class NodeTreeModel : public QAbstractItemModel, private NodeTreeObserver {
    Q_OBJECT
  public:
    explicit NodeTreeModel(NodeTree* tree, QObject* parent = nullptr);
    ~NodeTreeModel() override;

    NodeTree* tree() const { return tree_; }
    // Check boxes are shown only on trees that use them.
    void set_checkable(bool on) { checkable_ = on; }

    TreeNode* node_at(const QModelIndex& index) const;
    QModelIndex index_of(TreeNode* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  Q_SIGNALS:
    void tree_selection_changed(const QModelIndex& index);
    // The user changed a node's check box (changes made in code do not signal).
    void node_check_changed(TreeNode* node);

  private:
    void before_insert(TreeNode* parent, int row) override;
    void after_insert() override;
    void before_remove(TreeNode* parent, int row) override;
    void after_remove() override;
    void node_changed(TreeNode* node) override;
    void children_reordered(TreeNode* parent) override;
    void reset() override;
    void selection_changed(TreeNode* node) override;
    void tree_destroyed() override;

    const std::vector<TreeNode*>* children_of(const QModelIndex& parent) const;

    NodeTree* tree_;  // nullptr once the tree is gone
    bool checkable_ = false;
};

// A tree view over a NodeTree that keeps the nodes' expanded flags and the tree's selected
// node in step with what the user does.
class NodeTreeView : public QTreeView {
    Q_OBJECT
  public:
    explicit NodeTreeView(NodeTree* tree, QWidget* parent = nullptr);
    NodeTreeModel* node_model() const { return model_; }
    // Expands and collapses the view's items as the nodes' flags say.
    void sync_expanded();
    // A node the user moves to with the keyboard counts as clicked (node_clicked), as in a
    // tree whose nodes each show something.
    void set_keyboard_clicks(bool on) { keyboard_clicks_ = on; }

  Q_SIGNALS:
    // A node was clicked by the user.
    void node_clicked(TreeNode* node);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void click(const QModelIndex& index);
    bool keyboard_clicks_ = false;
    // all_collapsed: the view shows every item collapsed (after a reset), so only the
    // expanded nodes need telling.
    void sync_subtree(const QModelIndex& parent, bool all_collapsed);
    NodeTreeModel* model_;
};
