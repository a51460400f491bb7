#pragma once
// A read-only table over one of the import window's data lists. The list is filled row by row
// while a view runs; the table follows with one reset once the running handler is done, not
// one per row.

#include <QAbstractTableModel>
#include <QTableView>
#include <span>

#include "rr/import/data_list.h"
#include "rr/import/import_columns.h"

class DataListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    DataListModel(DataList* list, std::span<const DataColumn> columns, QObject* parent = nullptr);
    // The list is about to go: the table shows nothing from now on.
    void detach();
    // Shows the list as it is now.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    void schedule();
    DataList* list_;
    std::span<const DataColumn> columns_;
    int shown_rows_ = 0;
    bool pending_ = false;
};

class DataListView : public QTableView {
    Q_OBJECT
  public:
    DataListView(DataList* list, std::span<const DataColumn> columns, QWidget* parent = nullptr);
    DataListModel* list_model() const { return model_; }
    // Column widths as fractions of a width in twips; a column of width 0 is hidden.
    void set_column_widths(int list_width_twips);

  private:
    DataListModel* model_;
    std::span<const DataColumn> columns_;
};

// The width in twips of a column that takes a fraction of its list's width; fixed widths
// below one twip give 0.
int column_width_twips(const DataColumn& column, int list_width_twips);
