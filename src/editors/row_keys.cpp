/*
 * Keeps both key sets of a row as one variant under a role of the start-up column, and merges it
 * with the shown digits on reading.
 */
#include "editors/row_keys.h"

#include <QTreeWidgetItem>
#include <QVariant>

#include "listfiles/f_list_line.h"

namespace {

// Clear of the role the list's items keep their keys in (core_ui/list_view_helpers).
constexpr int kKeysRole = Qt::UserRole + 16;

}  // namespace

RowKeys row_keys(const QTreeWidgetItem* item) {
    if (!item) return {};
    // Without kept keys the variant is invalid and yields a default RowKeys, which the shown
    // digits then fill.
    RowKeys keys = item->data(CardColumn::kStartupKeys, kKeysRole).value<RowKeys>();
    keys.startup.take_shown(item->text(CardColumn::kStartupKeys));
    keys.quick.take_shown(item->text(CardColumn::kQuickKeys));
    return keys;
}

void show_row_keys(QTreeWidgetItem* item, const RowKeys& keys) {
    if (!item) return;
    item->setText(CardColumn::kStartupKeys, keys.startup.digits());
    item->setText(CardColumn::kQuickKeys, keys.quick.digits());
    item->setData(CardColumn::kStartupKeys, kKeysRole, QVariant::fromValue(keys));
}
