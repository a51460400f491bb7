/*
 * Keeps a tree of keyed nodes and reports changes in it to one observer. order_ owns the nodes,
 * while the child lists, the roots and the two hashes hold plain pointers to them, so adding and
 * removing must update these together. Adding and removing are bracketed by a before and an after
 * call when the tree is visible and observed; otherwise they set pending_reset_, which set_visible
 * or refresh later turns into a single reset. Store positions are cached in the nodes and
 * renumbered only when needed.
 */
#include "platform/node_tree.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

namespace {

// Counts from 1, so the default id 0 of a TreeNode is not handed out. The counter is shared by the
// trees of the process and atomic, so two threads can't draw the same id.
quint64 next_node_id() {
    static std::atomic<quint64> next{1};
    return next++;
}

bool text_before(const TreeNode* a, const TreeNode* b) {
    return QString::compare(a->text, b->text, Qt::CaseInsensitive) < 0;
}

}  // namespace

NodeTree::NodeTree() = default;

NodeTree::~NodeTree() {
    // Runs before the members are destroyed, so the nodes still exist during this call.
    if (observer_) observer_->tree_destroyed();
}

std::vector<TreeNode*>& NodeTree::child_list(TreeNode* parent) {
    return parent ? parent->children : roots_;
}

const std::vector<TreeNode*>& NodeTree::siblings_of(const TreeNode* node) const {
    return node->parent ? node->parent->children : roots_;
}

// A linear search, so its cost grows with the number of siblings; -1 when the node is not in its
// parent's list.
int NodeTree::sibling_index(const TreeNode* node) const {
    const auto& sibs = siblings_of(node);
    auto it = std::find(sibs.begin(), sibs.end(), node);
    return it == sibs.end() ? -1 : static_cast<int>(it - sibs.begin());
}

TreeNode* NodeTree::next_sibling(const TreeNode* node) const {
    const auto& sibs = siblings_of(node);
    const int i = sibling_index(node);
    return (i >= 0 && i + 1 < static_cast<int>(sibs.size())) ? sibs[i + 1] : nullptr;
}

TreeNode* NodeTree::root_of(TreeNode* node) const {
    while (node && node->parent) node = node->parent;
    return node;
}

TreeNode* NodeTree::add(const QString& relative_key, const QString& key, const QString& text,
                        int image, int selected_image) {
    TreeNode* parent = nullptr;
    if (!relative_key.isEmpty()) {
        parent = find(relative_key);
        if (!parent) return nullptr;
    }
    return add_under(parent, key, text, image, selected_image);
}

TreeNode* NodeTree::add_under(TreeNode* parent, const QString& key, const QString& text, int image,
                              int selected_image) {
    // Checked before anything is built or announced, so a refused key leaves the tree as it was.
    if (by_key_.contains(key)) return nullptr;
    auto owned = std::make_unique<TreeNode>();
    TreeNode* n = owned.get();
    n->key = key;
    n->text = text;
    n->parent = parent;
    n->image = image;
    n->selected_image = selected_image;
    n->id = next_node_id();

    auto& list = child_list(parent);
    auto where = list.end();
    // upper_bound needs a list already in order, which set_sorted and set_text maintain. It places
    // a new node after equal texts: "BETA" added to "Alpha", "beta", "Gamma" gets row 2. Top-level
    // nodes have no parent to ask and are appended.
    if (parent && parent->sorted)
        where = std::upper_bound(list.begin(), list.end(), n, text_before);
    const int row = static_cast<int>(where - list.begin());

    const bool tell = visible_ && observer_;
    if (tell) observer_->before_insert(parent, row);
    // Right even while other positions are dirty, because the node goes to the end of the store.
    n->pos_ = static_cast<int>(order_.size());
    order_.push_back(std::move(owned));
    list.insert(list.begin() + row, n);
    by_key_.insert(key, n);
    by_id_.insert(n->id, n);
    if (tell)
        observer_->after_insert();
    else
        pending_reset_ = true;
    return n;
}

TreeNode* NodeTree::find(const QString& key) const {
    return by_key_.value(key, nullptr);
}

TreeNode* NodeTree::by_id(quint64 id) const {
    return by_id_.value(id, nullptr);
}

void NodeTree::clean_positions() const {
    if (!positions_dirty_) return;
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->pos_ = static_cast<int>(i);
    positions_dirty_ = false;
}

// Indexes order_ directly and so needs no clean positions; position 1 is order_[0].
TreeNode* NodeTree::at(int position) const {
    if (position < 1 || position > count()) return nullptr;
    return order_[position - 1].get();
}

// The inverse of at, with 0 standing for no node.
int NodeTree::position(const TreeNode* node) const {
    if (!node) return 0;
    clean_positions();
    return node->pos_ + 1;
}

void NodeTree::collect_subtree(TreeNode* node, std::vector<TreeNode*>& out) const {
    out.push_back(node);
    for (TreeNode* c : node->children) collect_subtree(c, out);
}

void NodeTree::remove(TreeNode* node) {
    if (!node || node->dead_) return;
    std::vector<TreeNode*> doomed;
    // Gathered while the child lists are intact; the nodes are freed only after they have left the
    // lists and hashes.
    collect_subtree(node, doomed);

    auto& list = child_list(node->parent);
    const int row = sibling_index(node);
    const bool tell = visible_ && observer_;
    // Only the top node's row is announced; its descendants go with it.
    if (tell) observer_->before_remove(node->parent, row);
    if (row >= 0) list.erase(list.begin() + row);
    for (TreeNode* d : doomed) {
        d->dead_ = true;
        by_key_.remove(d->key);
        by_id_.remove(d->id);
        if (d == selected_) selected_ = nullptr;
    }
    // The common case removes the last nodes of the store (a whole tree emptied from the
    // back, or the system added last): no shift of the others is needed then.
    const size_t n = doomed.size();
    bool at_end = order_.size() >= n;
    // The test below compares cached positions, which an earlier removal may have left stale.
    clean_positions();
    // With 10 nodes and 3 doomed, each doomed position must be at least 7. Positions are distinct,
    // so the doomed are then exactly the last three and can be cut off.
    for (TreeNode* d : doomed)
        if (static_cast<size_t>(d->pos_) < order_.size() - n) at_end = false;
    if (at_end) {
        order_.resize(order_.size() - n);
    } else {
        // Finds the doomed by the dead_ mark set above and keeps the order of the rest, whose
        // cached positions are now off.
        std::erase_if(order_, [](const std::unique_ptr<TreeNode>& p) { return p->dead_; });
        positions_dirty_ = true;
    }
    // The removed nodes are already freed here, so the observer must not touch them in
    // after_remove.
    if (tell)
        observer_->after_remove();
    else
        pending_reset_ = true;
}

bool NodeTree::remove(const QString& key) {
    TreeNode* n = find(key);
    if (!n) return false;
    remove(n);
    return true;
}

void NodeTree::clear() {
    // Dropped along with the lists and hashes, since freeing the nodes would leave these pointers
    // dangling.
    selected_ = nullptr;
    order_.clear();
    roots_.clear();
    by_key_.clear();
    by_id_.clear();
    positions_dirty_ = false;
    if (visible_ && observer_)
        observer_->reset();
    else
        pending_reset_ = true;
}

void NodeTree::reserve(int nodes) {
    order_.reserve(size_t(std::max(nodes, 0)));
    by_key_.reserve(nodes);
    by_id_.reserve(nodes);
}

void NodeTree::notify_changed(TreeNode* node) {
    if (visible_ && observer_) observer_->node_changed(node);
}

void NodeTree::set_text(TreeNode* node, const QString& text) {
    if (!node || node->text == text) return;
    node->text = text;
    TreeNode* parent = node->parent;
    if (parent && parent->sorted) {
        // The node's place among sorted siblings follows its text.
        auto& list = parent->children;
        std::stable_sort(list.begin(), list.end(), text_before);
        // children_reordered takes the place of node_changed here, so an observer must also pick
        // up the new text from it.
        if (visible_ && observer_)
            observer_->children_reordered(parent);
        else
            pending_reset_ = true;
        return;
    }
    notify_changed(node);
}

void NodeTree::set_expanded(TreeNode* node, bool on) {
    if (!node || node->expanded == on) return;
    node->expanded = on;
    notify_changed(node);
}

// Switching sorting off leaves the children in their present order; later additions go to the end.
void NodeTree::set_sorted(TreeNode* node, bool on) {
    if (!node || node->sorted == on) return;
    node->sorted = on;
    if (on && node->children.size() > 1) {
        std::stable_sort(node->children.begin(), node->children.end(), text_before);
        if (visible_ && observer_)
            observer_->children_reordered(node);
        else
            pending_reset_ = true;
    }
}

void NodeTree::set_checked(TreeNode* node, bool on) {
    if (!node || node->checked == on) return;
    node->checked = on;
    notify_changed(node);
}

void NodeTree::set_colors(TreeNode* node, const QColor& fore, const QColor& back) {
    if (!node) return;
    node->fore = fore;
    node->back = back;
    notify_changed(node);
}

QColor NodeTree::fore_of(const TreeNode& node) const {
    if (fore_rule_)
        if (const QColor ruled = fore_rule_(node); ruled.isValid()) return ruled;
    return node.fore;
}

void NodeTree::repaint(TreeNode* node) {
    if (node) notify_changed(node);
}

void NodeTree::set_bold(TreeNode* node, bool on) {
    if (!node || node->bold == on) return;
    node->bold = on;
    notify_changed(node);
}

void NodeTree::set_selected(TreeNode* node) {
    if (node && node->dead_) node = nullptr;
    selected_ = node;
    // Sent even while the tree is hidden, and also when the same node is selected again.
    if (observer_) observer_->selection_changed(node);
}

void NodeTree::set_visible(bool on) {
    visible_ = on;
    if (on && pending_reset_) {
        // Cleared before the call, so a refresh made from within reset doesn't start another one.
        pending_reset_ = false;
        if (observer_) observer_->reset();
    }
}

// A visible tree can have a reset pending too, when it was changed while no observer was set.
void NodeTree::refresh() {
    if (visible_ && pending_reset_) set_visible(true);
}
