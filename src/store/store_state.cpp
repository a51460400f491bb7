/*
 * Bounds-checked access to the two tables that mirror the store. A read outside a table gives a
 * shared empty row and a write there does nothing. The system table has all its rows from the
 * start, while a system gets department rows only once a non-empty one is set.
 */
#include "store/store_state.h"

SystemTable::SystemTable() : rows_(kRows) {}

const SystemRow& SystemTable::row(int s) const {
    static const SystemRow kNone;
    if (s < 0 || s >= kRows) return kNone;
    return rows_[size_t(s)];
}

SystemRow* SystemTable::edit(int s) {
    if (s < 0 || s >= kRows) return nullptr;
    return &rows_[size_t(s)];
}

void SystemTable::clear_row(int s) {
    if (s < 0 || s >= kRows) return;
    rows_[size_t(s)] = {};
}

void SystemTable::clear() {
    for (auto& r : rows_) r = {};
}

const DepartmentRow& GroupTable::row(int s, int g) const {
    static const DepartmentRow kNone;
    if (g < 0 || g >= kGroups) return kNone;
    auto it = systems_.constFind(s);
    return it == systems_.constEnd() || g >= qsizetype(it->size()) ? kNone : (*it)[size_t(g)];
}

void GroupTable::set_row(int s, int g, const DepartmentRow& row) {
    if (s < 0 || s >= SystemTable::kRows || g < 0 || g >= kGroups) return;
    auto it = systems_.find(s);
    if (it == systems_.end() || g >= qsizetype(it->size())) {
        if (row == DepartmentRow{}) return;
        // A system's rows reach only as far as its highest department: a list of a thousand
        // systems would otherwise hold 400 rows for each.
        if (it == systems_.end()) it = systems_.insert(s, {});
        // Setting department 7 first makes eight rows, 0 to 6 of them empty. Growing can move the
        // rows, so don't keep a reference from row() across it.
        it->resize(size_t(g) + 1);
    }
    (*it)[size_t(g)] = row;
}

void GroupTable::clear_system(int s) {
    systems_.remove(s);
}

void GroupTable::clear() {
    systems_.clear();
}
