#pragma once
// New systems, departments and sites take the lowest free number of their kind; this is also
// where the store's size limit is enforced.

#include <QString>

#include "platform/node_tree.h"

constexpr int kMaxStoreNodes = 30000;
// What the importers say when the store is past kMaxStoreNodes.
QString storage_limit_message();

class SystemTable;
struct ListSettings;

// kind: "system"/"SYSTEM"/"SYS"/"sys", "group"/"GROUP"/"grp"/"GRP", "site"/"SITE"/"SIT"/"sit"
// or "channel". Departments and sites are searched inside system, up to p's capacities. -1
// when no number is free or the request fails. System 1 of an empty tree is marked in use in
// systems.
int g_n_i(const QString& kind, NodeTree& tree, int system, const ListSettings& p,
          SystemTable& systems);
// The lowest system number from from on that no system holds; -1 when none is free up to p's
// last.
int free_system_number(const NodeTree& tree, const ListSettings& p, int from = 1);
