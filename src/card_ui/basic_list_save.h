#pragma once
// The basic panel's "Save Favorite List": the whole store saved as one list on the card, as a
// new list under the card's first free number or over a list of the card, and the card list's
// row of it taking the panel's settings before the index is written.

#include <QString>
#include <functional>

class QTreeWidgetItem;
struct ListSession;
struct PatrolForm;

struct BasicListSaveCalls {
    std::function<bool()> detected;
    std::function<QString()> card_folder;
    std::function<void()> catch_up;    // the card list brought up to the card's index
    std::function<bool()> save_index;  // the index written from the card list
};

class BasicListSave {
  public:
    // form: the card window's widgets, which the save reads and shows its steps in.
    BasicListSave(const PatrolForm& form, ListSession& list, BasicListSaveCalls calls);

    void save();

  private:
    struct Target;
    // The list the save goes to; false when the user is told why there is none.
    bool choose_target(Target& target, bool overwrite) const;
    bool write_whole_store(const QString& name, const QString& path, bool confirmed);
    void set_row(QTreeWidgetItem* row, const Target& target, bool added) const;

    const PatrolForm& form_;
    ListSession& list_;
    BasicListSaveCalls calls_;
};
