#pragma once
// The start-up and quick keys of a row of the card window's lists: shown as "1"/"0" in the
// columns "Startupkey:" and "Quickkeys:", and kept whole (with the texts a file held for them)
// beside the shown text, so that a row the user did not change goes back to its file as read.

#include "store/key_flags.h"

class QTreeWidgetItem;

struct RowKeys {
    StartupKeys startup;
    QuickKeyFlags quick;
};

// The item's keys: those kept beside it, each key whose shown character reads otherwise
// taking that reading (an item made without kept keys has only its shown text).
RowKeys row_keys(const QTreeWidgetItem* item);
// Shows the keys in the item and keeps them beside it.
void show_row_keys(QTreeWidgetItem* item, const RowKeys& keys);
