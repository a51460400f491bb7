#pragma once
// Report-style lists with a check box and a key per item, shown as a QTreeWidget of top-level
// items. Item indexes count from 1, in list order.

#include <QList>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The item's key; "" when it has none.
QString listitem_key(const QTreeWidgetItem* item);
// Appends an unchecked item with a check box: texts[0] is the item's text, the others fill
// columns 1 onward. nullptr, and nothing added, when another item already has that key; an
// empty key may repeat.
QTreeWidgetItem* add_listitem(QTreeWidget* list, const QString& key, const QStringList& texts);
// Appends many items in one go, each as add_listitem makes it, without looking the keys up:
// the caller gives keys that are unique among themselves and new to the list.
struct ListItemData {
    QString key;
    QStringList texts;
};
void add_listitems(QTreeWidget* list, const QList<ListItemData>& items);

// Checks the item with that key; nothing happens when no item has it.
void check_listitem(QTreeWidget* list, const QString& key);
// The index of the item with that key; 0 when no item has it.
int find_listitem_index(QTreeWidget* list, const QString& key);
// With a prefix of exactly four characters, checks each item whose key starts with it; with
// any other prefix, checks every item. Other items keep their check.
void check_listitems_by_prefix(QTreeWidget* list, const QString& prefix);
void uncheck_all_listitems(QTreeWidget* list);
int count_checked_listitems(QTreeWidget* list);

// Puts the list on the clipboard as text: one line per item ended by CR LF, each cell
// followed by a TAB, columns 0 to (column count - n). So n = 1 copies every column and n = 2
// all but the last. An empty list leaves the clipboard alone.
void copy_listview_to_clipboard(QTreeWidget* list, int n);

// Widens each shown column of a list whose items have check boxes, where it must, to show its
// header and the widest text it holds (widest[c]; none or "" for a header alone) whole, the
// check box beside column 0's text included. A wider column keeps its width.
void fit_list_columns(QTreeWidget* list, const QStringList& widest = {});

// A column of alpha tags takes the width of its header and of the widest tag shown whole
// (widest_tag pixels of text), with a cell's margins: no more, so that the columns after it
// keep their room.
void fit_tag_column(QTreeWidget* list, int column, int widest_tag);
