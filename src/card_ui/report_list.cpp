/*
 * Configures and reorders flat lists of top-level rows. Setting the columns empties a list, so it
 * comes before the rows are filled in. ReportSort keeps its column and direction outside the
 * widget, which lets resort put a refilled list back in the order last clicked.
 */
#include "card_ui/report_list.h"

#include <QTreeWidget>

#include "core_ui/list_view_helpers.h"

QString on_off(bool on) {
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

QTreeWidget* make_report_list(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    style_report_list(list);
    return list;
}

QTreeWidgetItem* selected_report_row(const QTreeWidget* list) {
    if (QTreeWidgetItem* item = list->currentItem()) return item;
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void style_report_list(QTreeWidget* list) {
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
}

void set_report_columns(QTreeWidget* list, std::initializer_list<ReportColumn> columns,
                        double width_pixels) {
    list->clear();
    QStringList headers;
    for (const ReportColumn& c : columns) headers << QString::fromLatin1(c.header);
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(headers);
    int i = 0;
    for (const ReportColumn& c : columns) {
        list->setColumnWidth(i, int(c.share * width_pixels));
        // Set for every column, shown ones too, so a column hidden by an earlier layout comes back
        // when its new share is above 0.
        list->setColumnHidden(i, c.share == 0.0);
        ++i;
    }
    fit_list_columns(list);
}

void ReportSort::column_click(QTreeWidget* list, int column) {
    // The direction carries over between columns: after an ascending click on column 0, a click on
    // column 2 sorts descending.
    order_ = order_ == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
    column_ = column;
    resort(list);
}

void ReportSort::resort(QTreeWidget* list) const {
    // Until the first click column_ is -1 and the rows keep the order they were filled in.
    if (column_ >= 0) list->sortItems(column_, order_);
}

void move_report_row(QTreeWidget* list, QTreeWidgetItem* item, int step) {
    const int at = list->indexOfTopLevelItem(item);
    const int to = at + step;
    // An item that is not a top-level row has index -1. In a list of three, row 2 with step 1
    // gives 3 and stays put.
    if (at < 0 || to < 0 || to >= list->topLevelItemCount()) return;
    list->takeTopLevelItem(at);
    list->insertTopLevelItem(to, item);
    item->setCheckState(0, Qt::Unchecked);
    list->setCurrentItem(item);
}
