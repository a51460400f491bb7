#pragma once
// The tables of the open favorites lists. The store's own operations (closing a list,
// deleting a system) write them too, so they live here rather than with the list files.

#include <QString>
#include <array>
#include <vector>

// The columns of a FavListEntry.
namespace fav_column {
enum : int {
    kInUse = 0,     // "1" while the list is open
    kFileName = 1,  // the list file's name
    kListName = 2,
    kPath = 3,      // where the list was read from or last saved to
    kMonitor = 4,   // "1"/"0"
    kLocation = 5,  // "1"/"0"
    kQuickKey = 6,
    kNumberTag = 7,
    kStartupKeys = 8,  // ten "1"/"0"
    kQuickKeys = 9,    // a hundred "1"/"0"
    kEditorMark = 10,
    kCardPath = 11,  // the list's file on the card, once written there
};
}

// What the read of a list left out of the store (its limits: free system numbers, storage).
// A list with a gap is not whole in the store, so writing it would shrink its file.
struct LoadGap {
    int systems = 0;  // whole systems not loaded
    int records = 0;  // records not loaded, those of the systems included
    bool any() const { return records > 0 || systems > 0; }
};

struct ListTables {
    static constexpr int kEntries = 1000;  // entry 0 = systems of no list; lists 1 to 99
    static constexpr int kColumns = 12;
    static constexpr int kFileColumns = 4;

    ListTables()
        : fav_list_table(kEntries),
          system_files(kEntries),
          load_gaps(kEntries),
          system_gaps(kEntries) {}

    // One FavListEntry of 12 text columns per list number.
    std::vector<std::array<QString, kColumns>> fav_list_table;
    // Column 0 of system s: the path system s was loaded from or last saved to.
    std::vector<std::array<QString, kFileColumns>> system_files;
    // Per entry: what its read left out; cleared with the entry.
    std::vector<LoadGap> load_gaps;
    // Per system: the records of its own that its read left out (a department past the
    // limit, a full store). The count belongs to the file the system came from, so giving
    // the system a file clears it.
    std::vector<int> system_gaps;
    // The favorites-list file opened or added last.
    QString last_list_path;

    QString fav(int list, int column) const;
    void set_fav(int list, int column, const QString& value);
    void clear_fav(int list);
    bool list_in_use(int list) const;
    LoadGap load_gap(int list) const;
    void add_load_gap(int list, const LoadGap& gap);  // lists 1 to 99 whose column 0 is "1"
    QString system_file(int system) const;
    void set_system_file(int system, const QString& path);
    int system_gap(int system) const;
    void add_system_gap(int system, int records);
    // Every entry and system back to none.
    void clear();
};

ListTables& list_tables();
