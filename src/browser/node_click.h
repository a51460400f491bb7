#pragma once
// A click on a browser node: the selection labels, the selection numbers, the caption and the
// list label follow the node, then the editors commit and show it (display_data). Other
// windows replay a click by calling it with a node of the browser.

struct BrowserSessions;
struct TreeNode;

// A click on node of the browser tree of s.
void TreeView2_NodeClick(const BrowserSessions& s, TreeNode* node);
