#pragma once
// One pass over everything loaded that re-aligns or re-cases the names of systems, sites and
// departments in the store and the alpha tags of the department files. The store and the
// files change together or not at all.

#include "platform/node_tree.h"

struct ListSettings;

enum class AlphaTagTarget { SystemNames, SiteNames, DepartmentNames, ConvNames, TalkgroupNames };

struct AlphaTagPass {
    bool targets[5] = {};  // by AlphaTagTarget
    bool justify = true;   // false: letter case
    // Justify: 0 Left, 1 Center, 2 Right. Case: 0 lower, 1 UPPER, 2 Proper, 3 MiXeD.
    int mode = 0;
};

// The shaped text of one name or tag; a justified one stands in a field of field_width
// characters.
QString shape_alpha_tag(const QString& text, bool justify, int mode, int field_width);

// Runs the pass over tree and every department file of p's temporary folder (the session
// folder), justifying in p's justify width. Every system whose record or file changed is
// marked changed in p. A failed file write puts records and files back, shows "Could not
// write <file name>; nothing was changed." and gives false.
bool run_alpha_tag_pass(NodeTree& tree, const AlphaTagPass& pass, ListSettings& p);
