/*
 * Keeps keyed, checkable rows in a QTreeWidget. The key sits in a data role of column 0, so the
 * widget itself is the store and finding a key is a linear scan of its top-level items. Single
 * adds and checks by key rest on that scan; the other helpers walk the items or set column widths.
 * A null list is accepted throughout and changes nothing.
 */
#include "core_ui/list_view_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;

template <typename F>
void for_each_item(QTreeWidget* list, F f) {
    if (!list) return;
    for (int i = 0; i < list->topLevelItemCount(); ++i) f(list->topLevelItem(i));
}

}  // namespace

QString listitem_key(const QTreeWidgetItem* item) {
    return item ? item->data(0, kKeyRole).toString() : QString();
}

namespace {

QTreeWidgetItem* make_listitem(const QString& key, const QStringList& texts) {
    auto* item = new QTreeWidgetItem(texts);
    item->setData(0, kKeyRole, key);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only once a check state is set; the flag alone shows none.
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

}  // namespace

QTreeWidgetItem* add_listitem(QTreeWidget* list, const QString& key, const QStringList& texts) {
    // An index above 0 means the key is taken. Each keyed add scans the whole list, which
    // add_listitems avoids for long fills.
    if (!list || (!key.isEmpty() && find_listitem_index(list, key) > 0)) return nullptr;
    QTreeWidgetItem* item = make_listitem(key, texts);
    list->addTopLevelItem(item);
    return item;
}

void add_listitems(QTreeWidget* list, const QList<ListItemData>& items) {
    if (!list || items.isEmpty()) return;
    QList<QTreeWidgetItem*> made;
    made.reserve(items.size());
    for (const ListItemData& d : items) made << make_listitem(d.key, d.texts);
    list->addTopLevelItems(made);
}

void check_listitem(QTreeWidget* list, const QString& key) {
    const int index = find_listitem_index(list, key);
    // The found index counts from 1 and topLevelItem from 0: the third item is found as 3 and
    // fetched as 2.
    if (index > 0) list->topLevelItem(index - 1)->setCheckState(0, Qt::Checked);
}

int find_listitem_index(QTreeWidget* list, const QString& key) {
    if (!list || key.isEmpty()) return 0;  // an empty key names no item
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (listitem_key(list->topLevelItem(i)) == key) return i + 1;
    return 0;
}

void check_listitems_by_prefix(QTreeWidget* list, const QString& prefix) {
    for_each_item(list, [&](QTreeWidgetItem* item) {
        if (prefix.size() != 4 || listitem_key(item).left(4) == prefix)
            item->setCheckState(0, Qt::Checked);
    });
}

void uncheck_all_listitems(QTreeWidget* list) {
    for_each_item(list, [](QTreeWidgetItem* item) { item->setCheckState(0, Qt::Unchecked); });
}

int count_checked_listitems(QTreeWidget* list) {
    int count = 0;
    for_each_item(list, [&](QTreeWidgetItem* item) {
        if (item->checkState(0) == Qt::Checked) ++count;
    });
    return count;
}

void copy_listview_to_clipboard(QTreeWidget* list, int n) {
    if (!list || list->topLevelItemCount() == 0) return;
    // The copy loop includes last_column: with 5 columns, n = 2 gives 3, so columns 0 to 3 are
    // copied.
    const int last_column = list->columnCount() - n;
    QString text;
    for_each_item(list, [&](QTreeWidgetItem* item) {
        for (int c = 0; c <= last_column; ++c) text += item->text(c) + u'\t';
        text += QStringLiteral("\r\n");
    });
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void fit_list_columns(QTreeWidget* list, const QStringList& widest) {
    if (!list) return;
    // A passing item holding the widest texts lets the list measure them as it draws them.
    QTreeWidgetItem* sample = nullptr;
    if (!widest.isEmpty()) {
        sample = new QTreeWidgetItem(widest);
        sample->setCheckState(0, Qt::Checked);
        list->insertTopLevelItem(0, sample);
    }
    // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView, so the call
    // goes through the base pointer and still reaches the override.
    const QAbstractItemView* view = list;
    for (int c = 0; c < list->columnCount(); ++c) {
        if (list->isColumnHidden(c)) continue;
        int needs = list->header()->sectionSizeHint(c);
        if (c < widest.size() && !widest[c].isEmpty())
            needs = std::max(needs, view->sizeHintForColumn(c));
        if (list->columnWidth(c) < needs) list->setColumnWidth(c, needs);
    }
    // Deleting the item also takes it out of the tree, leaving the list's own items; without
    // widest texts sample is null and nothing happens.
    delete sample;
}

void fit_tag_column(QTreeWidget* list, int column, int widest_tag) {
    if (!list || column < 0 || column >= list->columnCount()) return;
    // The margins a list draws on either side of a cell's text.
    constexpr int kCellMargins = 12;
    list->setColumnWidth(
        column, std::max(list->header()->sectionSizeHint(column), widest_tag + kCellMargins));
}
