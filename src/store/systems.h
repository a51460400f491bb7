#pragma once
// Operations on whole systems: handing a list's systems to another list, closing a list,
// deleting a system with everything that belongs to it, and carrying the sites' value up.

#include <QString>

#include "platform/node_tree.h"

// The record line of a new system of type for list (0 = no list): the system editor's
// defaults, which also complete the records the importers build from shorter ones.
QString new_system_record(const QString& type, int list);

// A system node ("SYS-sss") of the store.
bool is_system(const TreeNode* n);
// The list a system node belongs to (its field 23), 0 for none.
int system_list(const TreeNode* n);

// The system is conventional (its system_table row's type code is 0); any other is trunked.
bool is_conventional(int system);

void move_systems_to_file(NodeTree& tree, int from_list, int to_list);
void close_file_systems(int list, NodeTree& tree);
void delete_system(int system, NodeTree& tree, bool skip_rebuild);
void propagate_site_field(NodeTree& tree);

// The temporary folder, when it is one the program may delete files in: absolute and set.
bool temp_folder_usable();
