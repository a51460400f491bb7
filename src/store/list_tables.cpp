/*
 * Guards access by number to the tables of lists and systems: each accessor tests its number
 * first, so that a number outside the table reads as an empty value and a write to it does
 * nothing.
 */
#include "store/list_tables.h"

QString in_use_mark(const FavListEntry& entry) {
    return entry.in_use ? QStringLiteral("1") : QString();
}

const FavListEntry& ListTables::fav(int list) const {
    // One shared empty entry, so the reference handed out for a bad number stays valid.
    static const FavListEntry kNone;
    if (list < 0 || list >= kEntries) return kNone;
    return fav_list_table[size_t(list)];
}

FavListEntry* ListTables::edit_fav(int list) {
    if (list < 0 || list >= kEntries) return nullptr;
    return &fav_list_table[size_t(list)];
}

void ListTables::clear_fav(int list) {
    if (list < 0 || list >= kEntries) return;
    fav_list_table[list] = {};
    load_gaps[list] = {};
}

LoadGap ListTables::load_gap(int list) const {
    if (list < 0 || list >= kEntries) return {};
    return load_gaps[list];
}

void ListTables::add_load_gap(int list, const LoadGap& gap) {
    if (list < 0 || list >= kEntries) return;
    load_gaps[list].systems += gap.systems;
    load_gaps[list].records += gap.records;
}

// Entry 0 does not count as in use, whatever its own flag says.
bool ListTables::list_in_use(int list) const {
    return list >= 1 && list <= 99 && fav_list_table[size_t(list)].in_use;
}

QString ListTables::system_file(int system) const {
    if (system < 0 || system >= kEntries) return QString();
    return system_files[system];
}

void ListTables::set_system_file(int system, const QString& path) {
    if (system < 0 || system >= kEntries) return;
    system_files[system] = path;
    // The gap was counted against the former file; gaps added before the file is set are lost
    // here.
    system_gaps[system] = 0;
}

int ListTables::system_gap(int system) const {
    if (system < 0 || system >= kEntries) return 0;
    return system_gaps[system];
}

void ListTables::add_system_gap(int system, int records) {
    if (system < 0 || system >= kEntries) return;
    system_gaps[system] += records;
}

// last_list_path stays as it is.
void ListTables::clear() {
    for (int i = 0; i < kEntries; ++i) {
        system_files[i] = {};
        system_gaps[i] = 0;
        clear_fav(i);
    }
}
