#pragma once
// The save panel of the other edition's card window: the whole store saved on the card as a
// new list or over a list of the card, and a list of the card deleted, each with the card
// list and the index after it. The window gives its widgets and the index write it owns.

#include <QString>
#include <functional>
#include <optional>

#include "card/card_write_lock.h"

struct CardSession;
struct ListSession;
struct Patrol2Form;

struct HpListSaveCalls {
    std::function<QString()> card_folder;
    std::function<int()> card_file_format;
    std::function<void()> catch_up;  // the card list brought up to the card's index
    // The index written from the card list, the store first as the list file at list_path
    // ("" for none; confirmed: the user agreed to replace it as it is now) under list_name.
    std::function<bool(const QString& list_path, bool confirmed, const QString& list_name)>
        save_index;
    std::function<void()> close;  // the window closed once the card holds the change
};

class HpListSave {
  public:
    HpListSave(const Patrol2Form& form, ListSession& list, CardSession& card,
               HpListSaveCalls calls);

    void save();         // "Save New Favorite List on HP-1/2"
    void delete_list();  // "Delete Selected Fav List", after a warning
    // Copies the index to "favorites_lists.backup"; a missing index means no backup (true).
    bool backup_index() const;

  private:
    // The number of the list the save goes to, a new one taken under the card's index lock
    // (held in lock); none when there is none, the user told why.
    std::optional<int> target_number(bool& new_row, std::optional<CardWriteLock>& lock) const;

    const Patrol2Form& form_;
    ListSession& list_;
    CardSession& card_;
    HpListSaveCalls calls_;
};
