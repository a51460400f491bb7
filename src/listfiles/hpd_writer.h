#pragma once
// Writing systems of the store as a favorites-list file (".hpd"): the bytes are built from
// the store (list_builder.h) and put in place in one step through QSaveFile, so a failed
// write leaves the old file as it was. This is the File menu's step around them, with the
// refusals, the messages, the entry's path and companion file and the unsaved flag.

#include <QString>

#include "platform/node_tree.h"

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
};

struct WriteResult {
    bool ok = false;
    QString path;     // the file written (avoid_overwrite may have changed its name)
    int systems = 0;  // systems written
    QString error;    // why nothing was written, when nothing was
};

// The callers name what they set: write_hpd_file(path, tree, {.list_no = 2}).
WriteResult write_hpd_file(const QString& path, NodeTree& tree, const WriteOptions& options = {});

// How unused_file_path tells a new name from the taken ones.
enum class UnusedNameStyle {
    Underscores,  // "a.hpd" -> "a_.hpd" -> "a__.hpd" (avoid_overwrite)
    Numbered,     // "a.wav" -> "a_2.wav" -> "a_3.wav" (the recorder)
};

// The path as avoid_overwrite makes it: the file name changed before its suffix until no
// file of that name exists; folder names never change.
QString unused_file_path(const QString& path, UnusedNameStyle style = UnusedNameStyle::Underscores);
