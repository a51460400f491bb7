#pragma once
// Pasting a copied system, department or site: the source is read from the store as it is
// at paste time and copied whole under a newly allocated number, channel files included.

#include "platform/node_tree.h"

// Copies system source_system as a new system of list (a list that is not open means the
// systems of no list).
void paste_system(NodeTree& tree, int source_system, int list);
void paste_group(NodeTree& tree, int source_system, int target_system, int source_group);
void paste_site(NodeTree& tree, int source_system, int target_system, int source_site);
