#pragma once
// What the list-file subsystem keeps for a list session.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/hook_slots.h"

class FlexGrid;
class ListFileSink;

// What a save holds besides its file's own lock, from the comparison with what was read until
// its files are in place (ListFileHooks::card_lock).
struct SaveLock {
    std::shared_ptr<void> held;  // let go with its last copy; none when nothing was taken
    // Not empty: another program kept the lock past the wait, and nothing may be written; the
    // folder it holds.
    QString busy;
};

// What the list-file operations need of libraries above them; an unset hook does nothing.
struct ListFileHooks {
    std::function<void(FlexGrid&)> band_rows;  // g_band_rows without renumbering
    // A save of a file inside a card's list folder holds the card's lock as the card windows'
    // own writes do, so that a save and another program's Write All onto the card come one
    // after the other and the second finds the first one's file. The card answers: nothing to
    // hold for a file of no card, or while this program holds that lock already (a card
    // window's write). while_waiting(status) is called now and then while the wait lasts.
    std::function<SaveLock(const QString& path,
                           const std::function<void(const QString& status)>& while_waiting)>
        card_lock;

    std::vector<HookSlot> slots() const {
        return {ZORM_HOOK_SLOT(band_rows), ZORM_HOOK_SLOT(card_lock)};
    }
};

// The header values of a list file as read, for lists whose file is not of our format.
struct ListFileFormat {
    QString target_model;
    QString format_version;
};

// What a file was when this program last read or wrote it (list_guard.h). Its identity on
// disk changes with every save by replacement, so another program's save is seen even when
// it keeps the size and the time stamp's resolution hides it; its change time moves with a
// write in place that keeps or restores the modification time.
struct FileStamp {
    // What the path itself names. Through a link the other fields are of the file at its end.
    enum class Kind { None, File, Link, Folder, Other };
    Kind kind = Kind::None;
    QString leads_to;  // a link: the path at the end of its chain
    // Where the path leads with every folder link on the way resolved: a folder link
    // pointed elsewhere gives another place under the same path.
    QString place;
    qint64 size = -1;
    qint64 modified_ms = -1;
    qint64 changed_ns = -1;  // the change time of the file's node, where the system tells it
    quint64 identity = 0;    // the file's node on the disk, where the system tells it
    // A hash of the bytes read or written, kept by remember_file: a node whose change time
    // alone moved (its rights set again, a hard link made, its access time set) holds what
    // it held when these bytes are still there. None in a stamp taken of the disk.
    std::optional<quint64> bytes_hash;
    bool operator==(const FileStamp&) const = default;
};

struct ListFileState {
    // Records a list file held before its first system, by list (0 = no list); they are
    // written back after the headers when the list is written whole.
    QHash<int, QStringList> prefix_records;
    QHash<int, ListFileFormat> formats;
    // A read or write is running: list files are not read or written re-entrantly while
    // the event loop runs between records.
    bool file_busy = false;
    ListFileSink* sink = nullptr;
    QStringList List3;  // the lines of the profile loaded last
    QString profiel;    // the path of that profile
    // The list files and their settings files read or written in this session, by the path
    // as it was opened or saved: its links are looked at anew at every write.
    QHash<QString, FileStamp> stamps;
    ListFileHooks hooks;
};

// Marks a read or write of list files as running for its lifetime, however it ends.
class FilesBusy {
  public:
    explicit FilesBusy(ListFileState& files) : files_(files) { files_.file_busy = true; }
    ~FilesBusy() { files_.file_busy = false; }
    FilesBusy(const FilesBusy&) = delete;
    FilesBusy& operator=(const FilesBusy&) = delete;

  private:
    ListFileState& files_;
};

// Forgets what is kept for one list; a list below 0 forgets every list, the profile lines
// too (the store was emptied).
void forget_list_files(ListFileState& files, int list);
