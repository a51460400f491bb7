#pragma once
// The rows of the card window's two lists as the window's items hold them: the card list's
// (the card's index) and the upload list's (the open lists). Only these turn a row into an
// item's texts and back.

#include "card/card_index.h"
#include "card/card_transfer.h"

class QTreeWidget;
class QTreeWidgetItem;

// Appends the row's item to the card list; nullptr when an item has its key already.
QTreeWidgetItem* add_card_item(QTreeWidget* list, const CardListRow& row);
// The card list's row the item shows now.
CardListRow card_row_of(const QTreeWidgetItem* item);
// The item shows the row.
void show_card_row(QTreeWidgetItem* item, const CardListRow& row);

// Appends the row's item to the upload list.
QTreeWidgetItem* add_upload_item(QTreeWidget* list, const UploadListRow& row);
// The upload list's row the item shows now; incomplete is not among what it shows.
UploadListRow upload_row_of(const QTreeWidgetItem* item);
void show_upload_row(QTreeWidgetItem* item, const UploadListRow& row);
// A list read incomplete stands out in red, its reason (why) in every column's tip.
void mark_incomplete(QTreeWidgetItem* row, const QString& why);
