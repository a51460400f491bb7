/*
 * Puts a DataList on screen as a read-only table whose row count is a snapshot. The model hooks
 * the list's change callback, folds a burst of changes into one queued reset and takes the new
 * count only there, so Qt never sees the count move outside a reset. The view turns fractional
 * column widths into pixels. The model holds a plain pointer, so a list that dies before its table
 * has to be detached first.
 */
#include "rr/import_ui/data_list_view.h"

#include <QHeaderView>

#include "platform/numbers.h"

DataListModel::DataListModel(DataList* list, std::span<const DataColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), list_(list), columns_(columns) {
    if (!list_) return;
    shown_rows_ = list_->count();
    list_->set_on_change([this] { schedule(); });
}

// The callback is unhooked before the pointer is dropped. A refresh still queued at this point
// finds no list and shows zero rows.
void DataListModel::detach() {
    beginResetModel();
    if (list_) list_->set_on_change(nullptr);
    list_ = nullptr;
    shown_rows_ = 0;
    endResetModel();
}

// The first change posts the refresh and pending_ swallows the rest: 500 rows added in one handler
// give one reset.
void DataListModel::schedule() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &DataListModel::refresh, Qt::QueuedConnection);
}

void DataListModel::refresh() {
    pending_ = false;
    beginResetModel();
    shown_rows_ = list_ ? list_->count() : 0;
    endResetModel();
}

int DataListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_rows_;
}

int DataListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DataListModel::data(const QModelIndex& index, int role) const {
    // Between a change and the reset that follows it the list may have fewer rows.
    if (!list_ || !index.isValid() || index.row() >= list_->count()) return {};
    // The list's text columns count from 1, the model's from 0.
    if (role == Qt::DisplayRole) return list_->text(index.row(), index.column() + 1);
    if (role == Qt::CheckStateRole && index.column() == 0)
        return list_->row(index.row()).checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

QVariant DataListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || size_t(section) >= columns_.size()) return {};
    return QString::fromLatin1(columns_[size_t(section)].header);
}

Qt::ItemFlags DataListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// The cast cuts the fraction off: 0.25 of 11195 twips gives 2798.
int column_width_twips(const DataColumn& column, int list_width_twips) {
    return int(column.width * list_width_twips);
}

DataListView::DataListView(DataList* list, std::span<const DataColumn> columns, QWidget* parent)
    : QTableView(parent), model_(new DataListModel(list, columns, this)), columns_(columns) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(false);
}

void DataListView::set_column_widths(int list_width_twips) {
    for (int c = 0; c < int(columns_.size()); ++c) {
        const int twips = column_width_twips(columns_[size_t(c)], list_width_twips);
        // Hiding is decided in pixels, so a column with a few twips but no whole pixel is hidden
        // too.
        setColumnHidden(c, twips_to_pixels(twips) <= 0);
        if (twips > 0) setColumnWidth(c, twips_to_pixels(twips));
    }
}
