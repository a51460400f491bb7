#pragma once
// The one in-memory tree behind every tree of the program: the object store, the channel
// index, the favorites browser, the sort tree and the import window's selection trees.
//
// Nodes are kept in store order (the order in which they were added); removing a node
// removes its descendants and closes the gap. Keys are unique within a tree and looked up
// through a hash. A node is added as the last child of its parent (or, when the parent keeps
// its children sorted, at its place in the sorted order), and the tree tells an observer of
// every change so that a view can follow it; while the tree is hidden, changes are collected
// and the observer sees one reset when it is shown again.

#include <QColor>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class NodeTree;

struct TreeNode {
    QString key;
    QString text;
    TreeNode* parent = nullptr;
    std::vector<TreeNode*> children;  // sibling order
    bool expanded = false;
    bool sorted = false;
    bool checked = false;
    bool bold = false;
    QColor fore;  // invalid = the view's default
    QColor back;
    int image = 0;
    int selected_image = 0;
    quint64 id = 0;  // never reused within a process: views address nodes by it

  private:
    friend class NodeTree;
    int pos_ = 0;  // index in store order, valid while the tree's positions are clean
    bool dead_ = false;
};

class NodeTreeObserver {
  public:
    virtual ~NodeTreeObserver() = default;
    virtual void before_insert(TreeNode* parent, int row) = 0;
    virtual void after_insert() = 0;
    virtual void before_remove(TreeNode* parent, int row) = 0;
    virtual void after_remove() = 0;
    virtual void node_changed(TreeNode* node) = 0;
    virtual void children_reordered(TreeNode* parent) = 0;
    virtual void reset() = 0;
    virtual void selection_changed(TreeNode* node) = 0;
    // The tree is being destroyed; it must not be reached any more.
    virtual void tree_destroyed() = 0;
};

class NodeTree {
  public:
    NodeTree();
    ~NodeTree();
    NodeTree(const NodeTree&) = delete;
    NodeTree& operator=(const NodeTree&) = delete;

    // Adds a node as the last child of the node keyed relative_key ("" = top level).
    // nullptr, adding nothing, when the key is present or the relative is absent.
    TreeNode* add(const QString& relative_key, const QString& key, const QString& text,
                  int image = 0, int selected_image = 0);
    TreeNode* add_under(TreeNode* parent, const QString& key, const QString& text, int image = 0,
                        int selected_image = 0);

    TreeNode* find(const QString& key) const;
    TreeNode* by_id(quint64 id) const;
    bool contains(const QString& key) const { return find(key) != nullptr; }

    int count() const { return static_cast<int>(order_.size()); }
    bool empty() const { return order_.empty(); }
    // Store order, counted from 1; nullptr outside 1..count.
    TreeNode* at(int position) const;
    int position(const TreeNode* node) const;

    const std::vector<TreeNode*>& roots() const { return roots_; }
    const std::vector<TreeNode*>& siblings_of(const TreeNode* node) const;
    int sibling_index(const TreeNode* node) const;
    TreeNode* next_sibling(const TreeNode* node) const;
    TreeNode* first_root() const { return roots_.empty() ? nullptr : roots_.front(); }
    // The top-level node above node (node itself when it is one).
    TreeNode* root_of(TreeNode* node) const;

    // Removes node and all its descendants.
    void remove(TreeNode* node);
    bool remove(const QString& key);
    void clear();
    // Makes room for nodes nodes, so that adding them grows nothing on the way.
    void reserve(int nodes);

    void set_text(TreeNode* node, const QString& text);
    void set_expanded(TreeNode* node, bool on);
    // Sorting orders the children as shown by their text (ignoring case, equal texts keep
    // their order); store order is not affected.
    void set_sorted(TreeNode* node, bool on);
    void set_checked(TreeNode* node, bool on);
    void set_colors(TreeNode* node, const QColor& fore, const QColor& back);
    void set_bold(TreeNode* node, bool on);
    // A fore colour that follows state kept outside the tree: the rule is asked whenever a
    // node is drawn, and a valid answer wins over the node's own fore colour, so no repaint of
    // the nodes can lose it. repaint tells the views that its answer for node may have changed.
    void set_fore_rule(std::function<QColor(const TreeNode&)> rule) {
        fore_rule_ = std::move(rule);
    }
    QColor fore_of(const TreeNode& node) const;
    void repaint(TreeNode* node);

    TreeNode* selected() const { return selected_; }
    void set_selected(TreeNode* node);

    // A hidden tree collects its changes; showing it again resets the observer once.
    bool visible() const { return visible_; }
    void set_visible(bool on);
    void refresh();

    void set_observer(NodeTreeObserver* observer) { observer_ = observer; }

    // Visits every node in store order.
    template <typename F>
    void for_each(F&& f) const {
        for (const auto& n : order_) f(n.get());
    }

  private:
    void clean_positions() const;
    void collect_subtree(TreeNode* node, std::vector<TreeNode*>& out) const;
    std::vector<TreeNode*>& child_list(TreeNode* parent);
    void notify_changed(TreeNode* node);

    std::vector<std::unique_ptr<TreeNode>> order_;
    std::vector<TreeNode*> roots_;
    QHash<QString, TreeNode*> by_key_;
    QHash<quint64, TreeNode*> by_id_;
    mutable bool positions_dirty_ = false;
    TreeNode* selected_ = nullptr;
    bool visible_ = true;
    bool pending_reset_ = false;
    NodeTreeObserver* observer_ = nullptr;
    std::function<QColor(const TreeNode&)> fore_rule_;
};
