#pragma once
// The log grid's rows as a view model over the log table: row 0 of the table is the header,
// table rows 1 to 1000 are the model's rows 0 to 999 and columns 0 to log_columns its
// columns. A logged hit tells the rows it changed, so the view redraws only those.

#include <QAbstractTableModel>

class LogTable;

class LogGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit LogGridModel(LogTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole table changed behind the model (a grid file read).
    void reload();
    // The table row of a model row (1 to 1000).
    static int table_row(int model_row) { return model_row + 1; }

  private:
    LogTable& table_;
};
