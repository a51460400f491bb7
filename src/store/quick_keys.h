#pragma once
// Quick keys of systems, sites and departments: usage counts, bracketed name prefixes and
// highlighting of browser nodes.

#include <QList>
#include <QString>

#include "platform/node_tree.h"

void count_system_qkeys(const NodeTree& tree);
void count_site_qkeys(const NodeTree& tree);
// The prefix commands give the numbers of the systems whose records they changed (a site or a
// department counting for its system), ascending.
QList<int> add_qkey_prefixes(NodeTree& tree);
QList<int> remove_qkey_prefixes(NodeTree& tree);
// back_colour: a colour number red + 256 * green + 65536 * blue, as decimal text.
void set_node_colors(NodeTree& tree, const QString& key, const QString& back_colour);
// criterion (any case): "SYSTEM", "CSYSTEM", "LSYSTEM" or "GROUPS".
void highlight_nodes(NodeTree& tree, const QString& criterion);

// A colour number as the program stores colours.
QColor colour_from_number(long long number);
