#pragma once
// Pasting a copied system, department or site: the source is read from the store as it is
// at paste time and copied whole under a newly allocated number (within p's capacities),
// channel files of p's temporary folder included.

#include "platform/node_tree.h"

struct ListTables;
class SystemTable;
struct ListSettings;
struct StoreState;

// Each paste gives the number of the new system, department or site, or -1 when it added
// nothing (no source, no free number, a source of the other kind), so that its caller marks only
// what changed.

// Copies system source_system as a new system of list (a list that is not open in lists means
// the systems of no list); the new system's row of the store's system table is the source's,
// and the channel index is emptied.
int paste_system(NodeTree& tree, int source_system, int list, const ListSettings& p, StoreState& s,
                 const ListTables& lists);
// The department editor is given a tab for the new department when it has none yet.
int paste_group(NodeTree& tree, int source_system, int target_system, int source_group,
                const ListSettings& p, StoreState& s);
int paste_site(NodeTree& tree, int source_system, int target_system, int source_site,
               const ListSettings& p, SystemTable& systems);
