#pragma once
// The lock of a card's index: every write of a card window onto the card's list folder (a
// Write All from its first list to the index after the last, a save of one list with its
// index, an index rewritten) holds it, so that two programs writing one card at one moment
// come one after the other and the second reads the first one's lists and index before it
// takes a number. It is an advisory lock on the list folder itself: the index file is replaced
// by every write, the folder stays. A card window's reading takes it too, without waiting, to
// tell the leftovers of a write cut short from the files of a write still under way.
//
// Within one program the lock is held once: a write that runs inside another (the index
// rewritten at the end of a Write All, a list saved inside an index write) finds it held and
// takes nothing. A save of a list file from the File menu onto a card takes it too
// (card_save_lock), so that it and another program's Write All come one after the other.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "card/card_reading.h"
#include "listfiles/list_file_state.h"

class FileLock;

class CardWriteLock {
  public:
    // Waits up to list_lock_wait_ms() while another program holds the card's index; held_here
    // is the program's own mark of holding it (CardSession::write_lock_held), set while this
    // object holds it. while_waiting,
    // when given, is called now and then while the wait lasts (the window draws itself).
    CardWriteLock(bool& held_here, const QString& list_folder,
                  const std::function<void()>& while_waiting = {});
    // Tries once, without waiting: for the reading, which never holds up a write. Refused
    // also while the window holds the lock itself: its own write is under way.
    static CardWriteLock try_now(bool& held_here, const QString& list_folder);
    ~CardWriteLock();
    CardWriteLock(CardWriteLock&& other) noexcept;
    CardWriteLock& operator=(CardWriteLock&&) = delete;
    CardWriteLock(const CardWriteLock&) = delete;
    CardWriteLock& operator=(const CardWriteLock&) = delete;

    // Another program held the card's index past the wait: nothing may be written.
    bool refused() const { return refused_; }

  private:
    CardWriteLock(bool& held_here, const QString& list_folder, int wait_ms,
                  const std::function<void()>& while_waiting);
    bool* held_here_ = nullptr;  // set when this object took the lock
    std::unique_ptr<FileLock> lock_;
    bool refused_ = false;
};

// The card's lock for a save of the list file at path (ListFileHooks::card_lock): taken when
// the file lies in a card's list folder ("favorites_lists" in any letter case) and held_here
// says this program does not hold it already; while_waiting is given the status to show while
// another program's write of the card lasts. What the save wrote is noted in saves when the
// lock goes (saves outlives it).
SaveLock card_save_lock(bool& held_here, FileMenuSaves& saves, const QString& path,
                        const std::function<void(const QString& status)>& while_waiting);

// What the status says while a write waits for another program's write of the card.
QString card_wait_text(const QString& list_folder);
// What the user is told when another program kept writing the card past the wait.
QString card_busy_text(const QString& list_folder);

// Claims the name of a new list file at path by creating it empty where no file holds that
// name: the list is then put in place over the program's own empty file, never over a file
// another program wrote meanwhile under the same number.
enum class ListFileClaim {
    Claimed,  // the empty file is the caller's
    Taken,    // a file holds the name: another number
    Failed,   // the name cannot be made (error says why)
};
ListFileClaim claim_list_file(const QString& path, QString* error = nullptr);
// Gives a claimed name back: the file goes while it is still the empty one claimed.
void release_list_file_claim(const QString& path);

// What a write of the card cut short (a kill, a crash, a card pulled) left in a folder of the
// card, removed while no write runs (the caller holds the card's index lock, or the card's
// file system keeps no locks): the staged files of the lists, the index and the profile that
// no running write holds (finish_cut_saves), and the empty files claimed for new lists that
// no index line names (named: the files the index names) and is_list_file takes (none when
// it is empty); a staged settings file of a list saved there whose list took its place is put
// in place. The names finished or removed, for the status line.
QStringList clear_cut_card_writes(const QString& folder, const QStringList& named = {},
                                  const std::function<bool(const QString&)>& is_list_file = {});
// The status line's note of them: "" for none.
QString cut_writes_cleared_text(const QStringList& removed);
