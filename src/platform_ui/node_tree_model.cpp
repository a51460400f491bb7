/*
 * Adapts a NodeTree to Qt's item-model interface and keeps a view in step with it in both
 * directions. The model holds no copy of the nodes and asks the tree on each call. Changes in the
 * tree arrive through the observer hooks, which turn them into Qt's row, data, layout and reset
 * notifications. What the user expands, collapses or clicks goes from the view straight to the
 * tree, while check boxes go through setData.
 */
#include "platform_ui/node_tree_model.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

NodeTreeModel::NodeTreeModel(NodeTree* tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree) {
    tree_->set_observer(this);
}

NodeTreeModel::~NodeTreeModel() {
    if (tree_) tree_->set_observer(nullptr);
}

// Clears the pointer inside the reset, so views that ask again when it ends find no rows instead
// of reaching into the dead tree.
void NodeTreeModel::tree_destroyed() {
    beginResetModel();
    tree_ = nullptr;
    endResetModel();
}

TreeNode* NodeTreeModel::node_at(const QModelIndex& index) const {
    if (!index.isValid() || !tree_) return nullptr;
    return tree_->by_id(index.internalId());
}

// A null node gives the invalid index, which Qt reads as the invisible root; the insert and remove
// hooks pass it on as such when their parent is null.
QModelIndex NodeTreeModel::index_of(TreeNode* node) const {
    if (!node || !tree_) return {};
    const int row = tree_->sibling_index(node);
    if (row < 0) return {};
    return createIndex(row, 0, node->id);
}

const std::vector<TreeNode*>* NodeTreeModel::children_of(const QModelIndex& parent) const {
    if (!tree_) return nullptr;
    if (!parent.isValid()) return &tree_->roots();
    TreeNode* p = node_at(parent);
    return p ? &p->children : nullptr;
}

QModelIndex NodeTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const auto* kids = children_of(parent);
    if (!kids || column != 0 || row < 0 || row >= static_cast<int>(kids->size())) return {};
    return createIndex(row, 0, (*kids)[row]->id);
}

QModelIndex NodeTreeModel::parent(const QModelIndex& child) const {
    TreeNode* n = node_at(child);
    if (!n || !n->parent) return {};
    return index_of(n->parent);
}

int NodeTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    const auto* kids = children_of(parent);
    return kids ? static_cast<int>(kids->size()) : 0;
}

int NodeTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant NodeTreeModel::data(const QModelIndex& index, int role) const {
    TreeNode* n = node_at(index);
    if (!n) return {};
    switch (role) {
        case Qt::DisplayRole:
            return n->text;
        case Qt::ToolTipRole:
            return n->key;
        case Qt::ForegroundRole: {
            const QColor fore = tree_->fore_of(*n);
            return fore.isValid() ? QVariant(QBrush(fore)) : QVariant();
        }
        case Qt::BackgroundRole:
            return n->back.isValid() ? QVariant(QBrush(n->back)) : QVariant();
        case Qt::FontRole:
            if (n->bold) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::CheckStateRole:
            // Without a value the view draws no box at all; Unchecked would draw an empty one.
            if (!checkable_) return {};
            return n->checked ? Qt::Checked : Qt::Unchecked;
        default:
            return {};
    }
}

// Accepts only check-state edits. Partially checked (1) is stored as unchecked, since only Checked
// (2) compares equal. The signal goes out here and not in node_changed, which keeps changes made
// in code silent.
bool NodeTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    TreeNode* n = node_at(index);
    if (!n || !tree_ || role != Qt::CheckStateRole || !checkable_) return false;
    tree_->set_checked(n, value.toInt() == Qt::Checked);
    Q_EMIT node_check_changed(n);
    return true;
}

Qt::ItemFlags NodeTreeModel::flags(const QModelIndex& index) const {
    if (!node_at(index)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (checkable_) f |= Qt::ItemIsUserCheckable;
    return f;
}

// Qt needs this call before the child list changes and endInsertRows after it; row is where the
// new node will stand.
void NodeTreeModel::before_insert(TreeNode* parent, int row) {
    beginInsertRows(index_of(parent), row, row);
}

void NodeTreeModel::after_insert() {
    endInsertRows();
}

void NodeTreeModel::before_remove(TreeNode* parent, int row) {
    beginRemoveRows(index_of(parent), row, row);
}

void NodeTreeModel::after_remove() {
    endRemoveRows();
}

void NodeTreeModel::node_changed(TreeNode* node) {
    const QModelIndex i = index_of(node);
    if (i.isValid()) Q_EMIT dataChanged(i, i);
}

void NodeTreeModel::children_reordered(TreeNode*) {
    Q_EMIT layoutAboutToBeChanged();
    // Indexes hold ids, so the persistent ones only need their rows refreshed.
    const auto persistent = persistentIndexList();
    // Entry k of fresh replaces entry k of persistent, so a node without an index still adds an
    // invalid one. A selected node moved from row 0 to row 2 thus stays selected.
    QModelIndexList fresh;
    for (const QModelIndex& p : persistent) fresh << index_of(node_at(p));
    changePersistentIndexList(persistent, fresh);
    Q_EMIT layoutChanged();
}

void NodeTreeModel::reset() {
    beginResetModel();
    endResetModel();
}

void NodeTreeModel::selection_changed(TreeNode* node) {
    Q_EMIT tree_selection_changed(index_of(node));
}

namespace {

// A node's own fore colour (the browser's mark of a changed system) shows on the selection's
// highlight too: the style would draw every selected text in the highlight's text colour.
class OwnForeDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant fore = index.data(Qt::ForegroundRole);
        // A node for which data() gives no colour keeps the style's highlight colour.
        if (fore.canConvert<QBrush>())
            option->palette.setBrush(QPalette::HighlightedText, fore.value<QBrush>());
    }
};

}  // namespace

NodeTreeView::NodeTreeView(NodeTree* tree, QWidget* parent)
    : QTreeView(parent), model_(new NodeTreeModel(tree, this)) {
    // Must precede the modelReset connection below: Qt runs slots in connection order, so the
    // view's own reset has dropped the expanded items before sync_subtree restores them.
    setModel(model_);
    setItemDelegate(new OwnForeDelegate(this));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        if (TreeNode* n = model_->node_at(i)) model_->tree()->set_expanded(n, true);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (TreeNode* n = model_->node_at(i)) model_->tree()->set_expanded(n, false);
    });
    connect(this, &QTreeView::clicked, this, &NodeTreeView::click);
    connect(model_, &NodeTreeModel::tree_selection_changed, this, [this](const QModelIndex& i) {
        if (i.isValid())
            setCurrentIndex(i);
        else
            clearSelection();
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { sync_subtree({}, true); });
    // setExpanded does nothing when the item is already in that state, which ends any echo of the
    // two handlers above.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& i) {
        if (TreeNode* n = model_->node_at(i)) setExpanded(i, n->expanded);
    });
}

// Selects first, so that a receiver of node_clicked runs after the tree has been told of the new
// selection.
void NodeTreeView::click(const QModelIndex& index) {
    TreeNode* n = model_->node_at(index);
    if (!n) return;
    model_->tree()->set_selected(n);
    Q_EMIT node_clicked(n);
}

void NodeTreeView::keyPressEvent(QKeyEvent* event) {
    // Persistent, so it follows its node if handling the key changes the rows; Down on the last
    // row leaves both indexes equal and counts as no click.
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (keyboard_clicks_ && after.isValid() && after != before) click(after);
}

void NodeTreeView::sync_expanded() {
    sync_subtree({}, false);
}

// Walks depth first and goes below collapsed nodes too, so an expanded flag deep down already
// holds when its ancestor is opened. Nodes without children are skipped.
void NodeTreeView::sync_subtree(const QModelIndex& parent, bool all_collapsed) {
    const int rows = model_->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = model_->index(r, 0, parent);
        TreeNode* n = model_->node_at(i);
        if (!n || n->children.empty()) continue;
        if (n->expanded || !all_collapsed) setExpanded(i, n->expanded);
        sync_subtree(i, all_collapsed);
    }
}
