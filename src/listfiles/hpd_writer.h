#pragma once
// Writing systems of the store as a favorites-list file (".hpd"): the bytes are built from
// the store (list_builder.h) and put in place in one step through QSaveFile, so a failed
// write leaves the old file as it was. This is the File menu's step around them, with the
// refusals, the messages, the entry's path and companion file and the unsaved flag.

#include <QString>

#include "platform/node_tree.h"

struct WriteOptions {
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

// sys_no 0: every chosen system, else only that system. format_no: kept for the callers
// (every format writes the same). list_no 0: the systems of every list, else those of that
// list. avoid_overwrite != 0: while a file of that name exists, "_" is put before the file
// name's suffix. card_copy: the path is the list's copy on the card (entry column 11) and
// no companion file is written.
WriteResult write_hpd_file(const QString& path, NodeTree& tree, int sys_no, int format_no,
                           int list_no, int avoid_overwrite, bool card_copy,
                           const WriteOptions& options = {});

// How unused_file_path tells a new name from the taken ones.
enum class UnusedNameStyle {
    Underscores,  // "a.hpd" -> "a_.hpd" -> "a__.hpd" (avoid_overwrite)
    Numbered,     // "a.wav" -> "a_2.wav" -> "a_3.wav" (the recorder)
};

// The path as avoid_overwrite makes it: the file name changed before its suffix until no
// file of that name exists; folder names never change.
QString unused_file_path(const QString& path, UnusedNameStyle style = UnusedNameStyle::Underscores);
