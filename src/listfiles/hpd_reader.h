#pragma once
// Reading a favorites-list file (".hpd") into the store: every system becomes a new system
// under the next free number, with its sites, band plans, site frequencies, departments,
// unit-ID list and fleet map as store nodes and each department's channels in its channel
// file. Records the program does not model are kept (see kept_records.h).

#include <QString>

#include "platform/node_tree.h"

enum class ReadMode {
    Normal,     // a list of this computer: the entry gets the file's name and path
    CardCopy,   // a list read from the card: the entry has no file on this computer
    KeepNames,  // the entry's name and path columns are left as they are
};

struct ReadResult {
    enum class Status { Ok, CouldNotOpen, Busy };
    Status status = Status::Ok;
    int systems = 0;       // systems added to the store
    int kept_records = 0;  // records and record tails kept as read
    int skipped = 0;       // records that could not be loaded (limits of the store)
    bool ok() const { return status == Status::Ok; }
};

// kind_filter: 0 every system, 1 conventional systems only, 2 trunked systems only (a
// skipped system's records are skipped with it). list_no > 0: the systems belong to that
// list and its entry of fav_list_table is marked in use; 0 or less: to no list, and no entry
// is touched. The browser is not rebuilt.
ReadResult read_hpd_file(const QString& path, NodeTree& tree, int kind_filter = 0, int list_no = 0,
                         ReadMode mode = ReadMode::Normal);
