#pragma once
// The tables of the open favorites lists. The store's own operations (closing a list,
// deleting a system) write them too, so they live here rather than with the list files.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "store/key_flags.h"

// One open favorites list. Its settings file (".hpi") keeps every field but in_use, file_name
// and path, which come from where the list was read; the settings file's reader and writer
// are the only code that turns an entry into its lines and back. Every field has its own
// initializer, so that a designated initializer may leave any of them out.
struct FavListEntry {
    bool in_use = false;
    QString file_name{};  // the list file's name
    QString list_name{};
    QString path{};  // where the list was read from or last saved to
    // The flags stay unset on an entry that no list file, card or import has filled (entry 0
    // before a write), and the settings file keeps them so.
    std::optional<bool> monitor{};
    std::optional<bool> location{};  // GPS location control
    // The quick key and the number tag as the user or the card's index gave them: "None", a
    // number, or any other text the index held, which the card takes back as it was.
    QString quick_key{};
    QString number_tag{};
    // The ten start-up keys (off until set) and the hundred quick keys (on until cleared), with
    // the text of the settings file or the card's index they were read from, which goes back
    // to that file as it came unless a key is changed.
    StartupKeys startup_keys{};
    QuickKeyFlags quick_keys{};
    std::optional<bool> editor_mark{};  // true once the list entry editor has saved the entry
    QString card_path{};                // the list's file on the card, once written there

    bool operator==(const FavListEntry&) const = default;
};

// The in-use mark as the slot list and the list entry editor show it and the settings file
// keeps it: "1", or nothing for an entry out of use.
QString in_use_mark(const FavListEntry& entry);

// What the read of a list left out of the store (its limits: free system numbers, storage).
// A list with a gap is not whole in the store, so writing it would shrink its file.
struct LoadGap {
    int systems = 0;  // whole systems not loaded
    int records = 0;  // records not loaded, those of the systems included
    bool any() const { return records > 0 || systems > 0; }
};

struct ListTables {
    static constexpr int kEntries = 1000;  // entry 0 = systems of no list; lists 1 to 99

    ListTables()
        : fav_list_table(kEntries),
          system_files(kEntries),
          load_gaps(kEntries),
          system_gaps(kEntries) {}

    // One FavListEntry per list number.
    std::vector<FavListEntry> fav_list_table;
    // Per system: the path it was loaded from or last saved to.
    std::vector<QString> system_files;
    // Per entry: what its read left out; cleared with the entry.
    std::vector<LoadGap> load_gaps;
    // Per system: the records of its own that its read left out (a department past the
    // limit, a full store). The count belongs to the file the system came from, so giving
    // the system a file clears it.
    std::vector<int> system_gaps;
    // The favorites-list file opened or added last.
    QString last_list_path;

    // Entry list; an empty entry for a number outside the table.
    const FavListEntry& fav(int list) const;
    // Entry list to change; nullptr for a number outside the table.
    FavListEntry* edit_fav(int list);
    void clear_fav(int list);
    bool list_in_use(int list) const;
    LoadGap load_gap(int list) const;
    void add_load_gap(int list, const LoadGap& gap);  // lists 1 to 99 in use
    QString system_file(int system) const;
    void set_system_file(int system, const QString& path);
    int system_gap(int system) const;
    void add_system_gap(int system, int records);
    // Every entry and system back to none.
    void clear();
};
