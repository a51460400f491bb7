#pragma once
// A click on a browser node: the selection labels, the selection numbers, the caption and the
// list label follow the node, then the editors commit and show it (display_data). Other
// windows replay a click by calling it with a node of the browser.

struct TreeNode;

void TreeView2_NodeClick(TreeNode* node);  // the browser tree
