#pragma once
// The card transfer window's card list against the card's index: the index read into the card
// list and the two boxes of the card's lists, the card list brought up to the card's index
// again before a write, the index written from it, and the list files of the card no index
// line names offered to the user.

#include <QString>
#include <QStringList>
#include <functional>

#include "card/card_index.h"

struct CardSession;
struct ListSession;
struct PatrolForm;

class PatrolCardIndex {
  public:
    // form: the card window's widgets; card_folder: the card's folder; tag: the index's tag
    // for the scanner detected.
    PatrolCardIndex(const PatrolForm& form, ListSession& list, CardSession& card,
                    std::function<QString()> card_folder, std::function<QString()> tag);

    // The card's index read into the card list and the boxes, and what a write cut short left
    // on the card cleared.
    void read();
    // The card's index now, which the card list is brought up to.
    CardIndex catch_up();
    // A row of the card list or a file on the card, as the last catch-up saw it, holds the
    // list number.
    bool number_taken(int number) const;
    // Writes the index at index_path from the card list, brought up to the card's index now;
    // false (old index kept, the status says why) when it could not be written.
    bool save(const QString& index_path);
    // The card's index copied to its backup, then written from the card list, both under the
    // card's index lock; without its backup the old index is not given up. True once written.
    bool save_after_backup();

  private:
    void offer_unindexed_files(const QStringList& files);

    const PatrolForm& form_;
    ListSession& list_;
    CardSession& card_;
    std::function<QString()> card_folder_;
    std::function<QString()> tag_;
};
