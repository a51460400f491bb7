#pragma once
// Quick keys of systems, sites and departments: usage counts, bracketed name prefixes and
// highlighting of browser nodes.

#include <QList>
#include <QString>

#include "platform/node_tree.h"

struct ListSettings;
struct StoreState;

// Count afresh into the store's qkey_usage, each system's name and (for the systems' own keys)
// quick key going into its row of system_table.
void count_system_qkeys(const NodeTree& tree, StoreState& s);
void count_site_qkeys(const NodeTree& tree, StoreState& s);
// The prefix commands put each key's prefix on ("[S5]Metro", in place of the name's own) and take
// it off again, by the one rule of core/quick_key_prefix.h; they give the numbers of the systems
// whose records they changed (a site or a department counting for its system), ascending.
QList<int> add_qkey_prefixes(NodeTree& tree);
QList<int> remove_qkey_prefixes(NodeTree& tree);
// back_colour: a colour number red + 256 * green + 65536 * blue, as decimal text.
void set_node_colors(NodeTree& tree, const QString& key, const QString& back_colour);
// criterion (any case): "SYSTEM", "CSYSTEM" (the systems p marks changed), "LSYSTEM" (the
// systems whose record in the store s is locked out) or "GROUPS".
void highlight_nodes(NodeTree& tree, const QString& criterion, const ListSettings& p,
                     const StoreState& s);

// A colour number as the program stores colours.
QColor colour_from_number(long long number);
