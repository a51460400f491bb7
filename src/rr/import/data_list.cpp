/*
 * Keeps the rows in a vector and, beside it, a hash from each non-empty key to its row index.
 * Adding extends both, sorting reorders the vector and rebuilds the hash, and clearing empties
 * both, so lookups by key stay right.
 */
#include "rr/import/data_list.h"

#include <algorithm>

int DataList::add(const QString& key, const QString& text) {
    if (!key.isEmpty() && by_key_.contains(key)) return -1;
    const int index = count();
    rows_.push_back({key, false, QStringList{text}});
    if (!key.isEmpty()) by_key_.insert(key, index);
    changed();
    return index;
}

void DataList::set(int row, int column, const QString& text) {
    // The -1 that add gives for a taken key is passed over here. The limit of 64 bounds the
    // padding below: writing column 4 of a one-column row first appends three empty texts.
    if (row < 0 || row >= count() || column < 1 || column > 64) return;
    QStringList& cols = rows_[size_t(row)].columns;
    while (cols.size() < column) cols.append(QString());
    cols[column - 1] = text;
    changed();
}

QString DataList::text(int row, int column) const {
    if (row < 0 || row >= count() || column < 1) return QString();
    return rows_[size_t(row)].columns.value(column - 1);
}

int DataList::row_of(const QString& key) const {
    return by_key_.value(key, -1);
}

void DataList::set_checked(int row, bool on) {
    if (row < 0 || row >= count()) return;
    rows_[size_t(row)].checked = on;
    changed();
}

void DataList::uncheck_all() {
    for (DataRow& r : rows_) r.checked = false;
    changed();
}

void DataList::clear() {
    rows_.clear();
    by_key_.clear();
    changed();
}

void DataList::sort(int column, bool ascending) {
    std::stable_sort(rows_.begin(), rows_.end(), [&](const DataRow& a, const DataRow& b) {
        // Texts compare by character code, so "10" comes before "9"; a row without the column
        // counts as empty.
        const int c = QString::compare(a.columns.value(column - 1), b.columns.value(column - 1));
        return ascending ? c < 0 : c > 0;
    });
    ascending_ = ascending;
    // Runs before the listener, which may look rows up by key.
    rehash();
    changed();
}

void DataList::rehash() {
    by_key_.clear();
    for (int i = 0; i < count(); ++i)
        if (!rows_[size_t(i)].key.isEmpty()) by_key_.insert(rows_[size_t(i)].key, i);
}
