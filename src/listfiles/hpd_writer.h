#pragma once
// Writing systems of the store as a favorites-list file (".hpd"): the bytes are built from
// the store (list_builder.h), then the list and its companion file are written whole beside
// their places and put in place together (write_kept_files), so a failed write leaves the old
// files as they were. write_list_file is the step around them, with the
// checks every write passes (list_guard.h), the entry's path and companion file and the
// unsaved flag; it tells what happened and says nothing. write_hpd_file is the same step
// speaking to the user: it asks the guard's questions and shows why a write was refused or
// failed.

#include <QString>
#include <QStringList>

#include "platform/node_tree.h"

class ListFileSink;
class SystemTable;
struct ListDocument;
struct ListFileState;
struct ListTables;
struct ListSettings;

struct WriteOptions {
    // 0: every chosen system, else only that system.
    int sys_no = 0;
    // Kept for the callers: every format writes the same.
    int format_no = 3;
    // 0: the systems of every list, else those of that list.
    int list_no = 0;
    // While a file of that name exists, "_" is put before the file name's suffix.
    bool avoid_overwrite = false;
    // The path is the list's copy on the card (entry column 11) and no companion file is
    // written.
    bool card_copy = false;
    // Only the systems of no list (list_no is then not looked at): the card's
    // "Unsaved Systems" row.
    bool no_list_only = false;
    // Store the written path in the list's entry and write the entry's companion file; off
    // for writes of single systems, which must not change the entry of no list.
    bool record_path = true;
    // The user said yes to every question of the guard.
    bool confirmed = false;
};

struct WriteResult {
    enum class Status {
        Written,
        Busy,         // no path, or another read or write is running
        Refused,      // nothing to write, or the guard refuses the write
        Unconfirmed,  // the guard's questions want a yes first
        Failed,       // a file could not be read or written; the old files are as they were
    };
    Status status = Status::Refused;
    bool ok = false;
    QString path;           // the file written (avoid_overwrite may have changed its name)
    int systems = 0;        // systems written
    QString error;          // why nothing was written, when nothing was
    QString message;        // what to tell the user of a refused or failed write
    QStringList questions;  // Unconfirmed: what to ask, in order
};

// What a write reads and changes besides the store tree.
struct ListWriteState {
    ListTables& lists;
    ListFileState& files;
    const SystemTable& systems;
    // The options and the session folder the list is built with, and the unsaved flag that
    // a write of every system clears.
    ListSettings& settings;
    ListFileSink* sink = nullptr;  // told of each system and of the end; may be none
    // The document's tables and program, and the program's sink.
    static ListWriteState of(ListDocument doc);
};

WriteResult write_list_file(const QString& path, NodeTree& tree, const WriteOptions& options,
                            const ListWriteState& state);
// The callers name what they set: write_hpd_file(doc, path, tree, {.list_no = 2}).
WriteResult write_hpd_file(ListDocument doc, const QString& path, NodeTree& tree,
                           const WriteOptions& options = {});
// write_hpd_file leaving the message of a refused or failed write to the caller, which tells
// it in its own words (a command that writes several lists tells all that failed at once).
WriteResult write_hpd_file_asking(ListDocument doc, const QString& path, NodeTree& tree,
                                  const WriteOptions& options = {});

// How long a save waits for another program's save of the same file before it tells the user.
int list_lock_wait_ms();

// How unused_file_path tells a new name from the taken ones.
enum class UnusedNameStyle {
    Underscores,  // "a.hpd" -> "a_.hpd" -> "a__.hpd" (avoid_overwrite)
    Numbered,     // "a.wav" -> "a_2.wav" -> "a_3.wav" (the recorder)
};

// The path as avoid_overwrite makes it: the file name changed before its suffix until no
// file of that name exists; folder names never change.
QString unused_file_path(const QString& path, UnusedNameStyle style = UnusedNameStyle::Underscores);
