#pragma once
// New systems, departments and sites take the lowest free number of their kind; this is also
// where the store's size limit is enforced.

#include <QString>

#include "platform/node_tree.h"

constexpr int kMaxStoreNodes = 30000;
// What the importers say when the store is past kMaxStoreNodes.
QString storage_limit_message();

// kind: "system"/"SYSTEM"/"SYS"/"sys", "group"/"GROUP"/"grp"/"GRP", "site"/"SITE"/"SIT"/"sit"
// or "channel". Departments and sites are searched inside system. -1 when no number is free
// or the request fails.
int g_n_i(const QString& kind, NodeTree& tree, int system);
// The lowest system number from from on that no system holds; -1 when none is free up to the
// program's last.
int free_system_number(const NodeTree& tree, int from = 1);
