#pragma once
// The card transfer window's transfers: lists of the card read into the store, and the
// checked open lists of the upload list written to the card, with the card's index rewritten
// after them. The window gives its lists and boxes and the card steps it owns in
// CardListTransferCalls.

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "card/card_index.h"
#include "card/card_transfer_step.h"

class CardListGrid;
class CardPanel;
class QCheckBox;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
struct CardSession;
struct ListSession;

struct CardListTransferCalls {
    QWidget* window = nullptr;  // whose buttons rest while a transfer runs
    CardPanel* panel = nullptr;
    CardListGrid* card_list = nullptr;
    QTreeWidget* upload_list = nullptr;
    QCheckBox* overwrite_same_name = nullptr;  // "Overwrite files with same name"
    std::function<QString()> card_folder;
    // The card list brought up to the card's index now, which it gives.
    std::function<CardIndex()> catch_up;
    // The card's index written from the card list; false when it was not.
    std::function<bool()> save_index;
};

class CardListTransfer {
  public:
    CardListTransfer(ListSession& list, CardSession& card, CardListTransferCalls calls);

    // The card list's rows a read takes: the list chosen in open_box ("Open as New", 0), every
    // row ("Read All Fav.", 2) or the checked ones ("Read Selected", 3); nothing when no list
    // is chosen in the box (told).
    std::optional<QList<QTreeWidgetItem*>> rows_to_read(int index, const QComboBox* open_box) const;
    // The lists of the card list's rows read into the store, each an open list of its own;
    // status_per_list: the status names each file as it is read. False when the window went
    // meanwhile.
    bool read_lists(const QList<QTreeWidgetItem*>& rows, bool status_per_list);
    // Writes the checked upload rows' lists, then the index. True when every list and the
    // index reached the card; else what did not is told, and false.
    bool write_lists();

  private:
    bool refuse_incomplete_uploads();
    QList<QTreeWidgetItem*> rows_named(const QString& name) const;
    bool write_upload(QTreeWidgetItem* upload, UploadRun& run);
    void tell_unfinished(const UploadRun& run, bool write_index, bool index_written);

    ListSession& list_;
    CardSession& card_;
    CardListTransferCalls calls_;
    QPointer<QWidget> window_;
};
