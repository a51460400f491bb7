#pragma once
// How the browser shows things: the display chosen in the Sort menu, the captions of list
// and system nodes, the type tag of a system and its quick key.

#include <QString>
#include <optional>

struct ListTables;
struct TreeNode;

enum class BrowserDisplay {
    StoreOrder,  // "No Sort"
    ByName,      // "Sort By Name"
    ByType,      // "Sort By SystemType": captions start with the type tag
    ByQuickKey,  // "Sort By QuickKey"
};

// The display of a rebuild: the quick-key modes "qk" and "qku" when asked for, else the
// one chosen in the Sort menu (tree_sort, its item), so a rebuild after any command keeps the
// user's choice.
BrowserDisplay browser_display(const QString& mode, int tree_sort);

// "[M] " for a Motorola system and so on; "" for a type the editor's list does not know.
QString system_type_tag(const QString& type);

// A system's quick key, worked out without touching its record: a conventional system's own
// key, else the smallest key of its sites. "" when it has none.
QString system_quick_key(const TreeNode* system);
// The number of a quick key 0 to 99; nullopt for "", ".", "None", "Off" and anything else.
std::optional<int> quick_key_number(const QString& key);

// The caption of a favorites-list node: file name / list name / QK:quick key.
QString fav_caption(const ListTables& lists, int list);
// The caption of a system node in a display.
QString system_caption(const TreeNode* system, BrowserDisplay display);
