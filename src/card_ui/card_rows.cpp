/*
 * Turns rows into the texts of list items and items back into rows, for the card list and the
 * upload list. The startup and quick keys take their own path: show_row_keys puts them on the item
 * after its texts, and row_keys reads them back. The item's key comes from listitem_key, not from
 * a column. The add functions append an item, while the show functions rewrite one that exists.
 */
#include "card_ui/card_rows.h"

#include <QTreeWidget>

#include "core_ui/list_view_helpers.h"
#include "editors/row_keys.h"

namespace {

// The upload list's columns: the first eight stand where the card list has them, since the
// list entry editor edits a row of either list. "Changed:" and "Index:" stay empty.
namespace UploadColumn {
// kCount is larger than the number of columns named here, so the unnamed ones still get an entry,
// an empty one, in upload_texts.
enum : int {
    kNumber = 0,
    kName = CardColumn::kName,
    kFile = CardColumn::kFile,
    kMonitor = CardColumn::kMonitor,
    kLocation = CardColumn::kLocation,
    kQuickKey = CardColumn::kQuickKey,
    kNumberTag = CardColumn::kNumberTag,
    kStartupKeys = CardColumn::kStartupKeys,
    kQuickKeys = CardColumn::kQuickKeys,
    kOriginalLocation = 9,
    kCount = 12,
};
}

QStringList upload_texts(const UploadListRow& row) {
    using namespace UploadColumn;
    // Filled to kCount at the start, so each assignment by column index below is in range whatever
    // the order.
    QStringList texts(kCount, QString());
    texts[kNumber] = QString::number(row.number);
    texts[kName] = row.name;
    texts[kFile] = row.file;
    texts[kMonitor] = row.monitor;
    texts[kLocation] = row.location;
    texts[kQuickKey] = row.quick_key;
    texts[kNumberTag] = row.number_tag;
    // These digits are for display; upload_row_of does not parse them back but takes the keys from
    // row_keys.
    texts[kStartupKeys] = row.startup_keys.digits();
    texts[kQuickKeys] = row.quick_keys.digits();
    texts[kOriginalLocation] = row.card_path;
    return texts;
}

}  // namespace

QTreeWidgetItem* add_card_item(QTreeWidget* list, const CardListRow& row) {
    // add_listitem gives no item for a key the list already has; the keys are then skipped and the
    // caller gets the nullptr.
    QTreeWidgetItem* item = add_listitem(list, row.key, shown_columns(row));
    if (item) show_row_keys(item, {row.startup_keys, row.quick_keys});
    return item;
}

CardListRow card_row_of(const QTreeWidgetItem* item) {
    CardListRow row;
    if (!item) return row;
    row.key = listitem_key(item);
    // The two key columns are passed over, so their entries in row.columns keep their initial
    // value; the keys themselves go into startup_keys and quick_keys below.
    for (int c = 0; c < CardColumn::kCount; ++c)
        if (c != CardColumn::kStartupKeys && c != CardColumn::kQuickKeys)
            row.columns[c] = item->text(c);
    const RowKeys keys = row_keys(item);
    row.startup_keys = keys.startup;
    row.quick_keys = keys.quick;
    return row;
}

void show_card_row(QTreeWidgetItem* item, const CardListRow& row) {
    if (!item) return;
    const QStringList texts = shown_columns(row);
    for (int c = 0; c < CardColumn::kCount; ++c) item->setText(c, texts[c]);
    show_row_keys(item, {row.startup_keys, row.quick_keys});
}

QTreeWidgetItem* add_upload_item(QTreeWidget* list, const UploadListRow& row) {
    QTreeWidgetItem* item = add_listitem(list, row.key, upload_texts(row));
    if (item) show_row_keys(item, {row.startup_keys, row.quick_keys});
    return item;
}

UploadListRow upload_row_of(const QTreeWidgetItem* item) {
    using namespace UploadColumn;
    if (!item) return {};
    const RowKeys keys = row_keys(item);
    // A number text that does not parse becomes 0. The card path comes back from the column
    // upload_texts put it in.
    return {.number = item->text(kNumber).toInt(),
            .key = listitem_key(item),
            .name = item->text(kName),
            .file = item->text(kFile),
            .monitor = item->text(kMonitor),
            .location = item->text(kLocation),
            .quick_key = item->text(kQuickKey),
            .number_tag = item->text(kNumberTag),
            .startup_keys = keys.startup,
            .quick_keys = keys.quick,
            .card_path = item->text(kOriginalLocation),
            .incomplete = QString()};
}

void show_upload_row(QTreeWidgetItem* item, const UploadListRow& row) {
    if (!item) return;
    const QStringList texts = upload_texts(row);
    // setText replaces only the text, so the red and the tips set by mark_incomplete are not
    // undone by it.
    for (int c = 0; c < UploadColumn::kCount; ++c) item->setText(c, texts[c]);
    show_row_keys(item, {row.startup_keys, row.quick_keys});
}

void mark_incomplete(QTreeWidgetItem* row, const QString& why) {
    // An empty reason means there is nothing to mark; it does not clear an earlier mark.
    if (!row || why.isEmpty()) return;
    for (int c = 0; c < row->columnCount(); ++c) {
        row->setForeground(c, QBrush(Qt::red));
        row->setToolTip(c, why);
    }
}
