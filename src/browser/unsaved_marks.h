#pragma once
// The browser's mark of unsaved edits: a system changed since its list was last saved shows
// its name in red. The colour is asked of the system's changed flag whenever the node is
// drawn, so it holds from the change until the save of its list, whatever the browser does
// meanwhile (a click repaints every node, a rebuild, a sort or a collapse makes them anew).

#include <QColor>

struct ListSettings;
struct ShellState;
struct TreeNode;

// The fore colour of a node whose system holds unsaved edits.
QColor unsaved_mark_colour();
// unsaved_mark_colour for a system node whose system settings mark changed; invalid (the
// node's own colour) for every other node.
QColor unsaved_mark_of(const ListSettings& settings, const TreeNode& node);
// The browser's nodes, shell's TreeView2, take their fore colour from unsaved_mark_of of
// settings, as they are drawn.
void install_unsaved_marks(const ListSettings& settings, ShellState& shell);
