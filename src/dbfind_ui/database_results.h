#pragma once
// The rows the database search found, as the find window's table shows them: one row a hit,
// each column sortable by its own value (a frequency or a talkgroup ID as a number), and a
// filter by state and by service type in front of it.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <vector>

#include "dbfind/database_search.h"

class DatabaseResultsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column : int {
        kSystem,
        kDepartment,
        kName,
        kValue,  // the channel's frequency or the talkgroup's ID
        kMode,
        kTone,
        kService,
        kState,
        kCounty,
        kColumns,
    };
    // The role that sorts a column by its value rather than its text.
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void set_hits(std::vector<DatabaseHit> hits);
    const std::vector<DatabaseHit>& hits() const { return hits_; }
    // The text a column shows for a hit.
    static QString cell_text(const DatabaseHit& hit, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<DatabaseHit> hits_;
};

// The hits of one state and one service type ("" each: every one).
class DatabaseResultsFilter : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void set_filter(const QString& state, const QString& service);

  protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

  private:
    QString state_;
    QString service_;
};
