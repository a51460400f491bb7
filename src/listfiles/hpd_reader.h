#pragma once
// Reading a favorites-list file (".hpd") into the store: the file's bytes are parsed
// (list_parser.h) and put into the store (list_apply.h); this is the File menu's step around
// them, with the busy guard, the messages and status texts, the list's companion file and the
// department editor's control sets for the department numbers the list brought.

#include <QString>

#include "listfiles/list_apply.h"
#include "platform/node_tree.h"

class ListFileSink;
struct ListDocument;

// kind_filter: 0 every system, 1 conventional systems only, 2 trunked systems only (a
// skipped system's records are skipped with it). list_no > 0: the systems belong to that
// list and its entry of fav_list_table is marked in use; 0 or less: to no list, and no entry
// is touched. The browser is not rebuilt.
// read_list_file tells what happened and says nothing; read_hpd_file is the same read
// beeping when busy and showing the result's message.
ReadResult read_list_file(ListDocument doc, const QString& path, NodeTree& tree,
                          int kind_filter = 0, int list_no = 0, ReadMode mode = ReadMode::Normal);
ReadResult read_hpd_file(ListDocument doc, const QString& path, NodeTree& tree, int kind_filter = 0,
                         int list_no = 0, ReadMode mode = ReadMode::Normal);

// The closing texts of a read in the main window's status label and status bar: "Load Ok." /
// "Finished Loading.", or how many records the read left out. A read of several lists shows it
// once more for all of them, so that the last list's texts do not hide an earlier one's gap.
void show_load_outcome(ListFileSink& sink, int skipped);
