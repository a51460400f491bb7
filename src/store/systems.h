#pragma once
// Operations on whole systems: handing a list's systems to another list, closing a list,
// deleting a system with everything that belongs to it, and carrying the sites' value up.

#include <QString>

#include "platform/node_tree.h"

struct ListTables;
class SystemTable;
struct ListSettings;
struct StoreState;

// The record line of a new system of type for list (0 = no list): the system editor's
// defaults, which also complete the records the importers build from shorter ones.
QString new_system_record(const QString& type, int list);

// A system node ("SYS-sss") of the store.
bool is_system(const TreeNode* n);
// The list a system node belongs to (its field 23), 0 for none.
int system_list(const TreeNode* n);

// The system is conventional (its row of systems has type code 0); any other is trunked.
bool is_conventional(int system, const SystemTable& systems);

void move_systems_to_file(NodeTree& tree, int from_list, int to_list);
// Deletes the list's systems as delete_system does and frees its entry of lists.
void close_file_systems(int list, NodeTree& tree, ListSettings& p, StoreState& s,
                        ListTables& lists);
// Removes the system from tree with its channel files, its changed mark in p, its rows of the
// store's tables and its file in lists; the browser is rebuilt unless skip_rebuild.
void delete_system(int system, NodeTree& tree, bool skip_rebuild, ListSettings& p, StoreState& s,
                   ListTables& lists);
void propagate_site_field(NodeTree& tree);

// The temporary folder, when it is one the program may delete files in: absolute and set.
bool temp_folder_usable(const QString& temp_folder);
