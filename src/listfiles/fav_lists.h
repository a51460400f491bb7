#pragma once
// The list slots: entries 1 to 99 of fav_list_table, one per open favorites list.

#include <QList>
#include <QString>

class NodeTree;
struct ListDocument;
struct ListTables;

// Takes the first free entry 1 to 99 for the list file at path, emptied and given the
// defaults of a new list, and returns its number. A non-empty path that an open list
// already holds gives -2, a table with every entry in use -1, each after its message.
int alloc_fav_list(ListDocument doc, const QString& path);

// The open list (1 to 99, other than except) whose file is path, compared as the allocator
// compares paths; 0 when none is.
int list_holding_file(const ListTables& t, const QString& path, int except = 0);
// The allocator's message for a file another open list holds.
void say_file_in_use();

// Where a list is written, for the refusal of a list that was read incomplete.
enum class ListTarget {
    File,
    Card,
    SystemFile,  // a file of one system: Quick Save, the system saver
};
// Why list (an entry whose read left records out) must not be written to target: the
// list's name, what was not loaded and what writing would do. Empty for a whole list.
QString incomplete_list_text(const ListTables& t, int list, ListTarget target);
// The same for a write of list, where list 0 writes every open list: one line for each
// open list read incomplete.
QString incomplete_write_text(const ListTables& t, int list, ListTarget target);
// Why a system read in part (a department past the limit) must not be saved alone, named
// by its name; empty for a system read whole.
QString incomplete_system_text(const ListTables& t, int system, const QString& name);

// Loads the list file at path into a new slot. Returns the list number, or 0 or less when
// nothing was loaded (the allocator or the reader has said why). The browser is not rebuilt.
int laad_file(ListDocument doc, const QString& path);

// After lists read one after another: one closing status for them all, so that the last,
// whole one does not hide an earlier one's gap. Nothing for one list, which said it itself.
void show_lists_load_outcome(ListDocument doc, const QList<int>& lists);

// The number of store systems that belong to no list.
int systems_of_no_list(const NodeTree& tree);
