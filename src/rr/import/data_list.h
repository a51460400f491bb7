#pragma once
// A table of text rows behind the import window's selection trees: rows keep their order of
// addition (until sorted), each has a key shared with its tree node, a check flag and text
// columns. Columns are counted from 1, the row's own text, as the column constants count them.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct DataRow {
    QString key;
    bool checked = false;
    QStringList columns;  // columns[0] is column 1
};

class DataList {
  public:
    // Adds a row with its text (column 1); its index, or -1 when a non-empty key is already
    // taken (nothing added).
    int add(const QString& key, const QString& text);
    // Writes a column of a row; rows and columns out of range are passed over.
    void set(int row, int column, const QString& text);
    // The text of a column; "" outside the row's columns.
    QString text(int row, int column) const;
    // The row with that key, or -1.
    int row_of(const QString& key) const;
    int count() const { return int(rows_.size()); }
    const DataRow& row(int index) const { return rows_.at(size_t(index)); }
    void set_checked(int row, bool on);
    void uncheck_all();
    void clear();
    // A stable sort of the rows on the texts of one column.
    void sort(int column, bool ascending);
    // Whether the last sort was ascending (true before any sort).
    bool sorted_ascending() const { return ascending_; }
    // Called after every change of the rows (adding, writing, checking, sorting, emptying), so
    // that a view can follow; one listener at a time, none to drop it.
    void set_on_change(std::function<void()> listener) { on_change_ = std::move(listener); }

  private:
    void changed() {
        if (on_change_) on_change_();
    }
    void rehash();
    std::vector<DataRow> rows_;
    QHash<QString, int> by_key_;
    bool ascending_ = true;
    std::function<void()> on_change_;
};
