/*
 * Serves the log table to Qt's views without a copy: data and headerData ask the table anew each
 * time, and the table's rows_changed becomes dataChanged.
 */
#include "vc/log_ui/log_grid_model.h"

#include "vc/log/log_table.h"

LogGridModel::LogGridModel(LogTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    // The signal counts rows from 1: table rows 1 to 3 become model rows 0 to 2.
    connect(&table_, &LogTable::rows_changed, this, [this](int first, int last) {
        Q_EMIT dataChanged(index(first - 1, 0), index(last - 1, LogTable::log_columns),
                           {Qt::DisplayRole});
    });
}

int LogGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LogTable::kLastRow;
}

int LogGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LogTable::log_columns + 1;
}

QVariant LogGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return table_.cell(table_row(index.row()), log_column_at_view(index.column()));
}

QVariant LogGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return table_.policy().headers.value(section);
}

void LogGridModel::reload() {
    // Nothing is cached here, so the empty reset is enough to make the views fetch everything
    // again.
    beginResetModel();
    endResetModel();
}
