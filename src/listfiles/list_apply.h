#pragma once
// Putting a parsed favorites list into the store: every system becomes a new system under
// the next free number, with its sites, band plans, site frequencies, departments, unit-ID
// list and fleet map as store nodes and each department's channels in its channel file.
// Records the program does not model are kept (see kept_records.h). The store's own limits
// (its 30000 objects, free system numbers) are held here; what they leave out is counted.

#include <QString>
#include <QStringList>
#include <vector>

#include "listfiles/list_parser.h"
#include "platform/node_tree.h"

class SystemTable;
struct ListDocument;
struct ListTables;
struct ListFileState;
struct ListSettings;

enum class ReadMode {
    Normal,     // a list of this computer: the entry gets the file's name and path
    CardCopy,   // a list read from the card: the entry has no file on this computer
    KeepNames,  // the entry's name and path columns are left as they are
};

struct ReadResult {
    enum class Status { Ok, CouldNotOpen, Busy };
    Status status = Status::Ok;
    int systems = 0;          // systems added to the store
    int kept_records = 0;     // records and record tails kept as read
    int skipped = 0;          // records that could not be loaded (limits of the store)
    int systems_skipped = 0;  // whole systems among them
    // The whole systems left out, in file order: each one's name and why it was not loaded.
    struct LeftOut {
        QString name;
        QString reason;
    };
    std::vector<LeftOut> systems_left_out;
    int skipped_in_systems = 0;  // of skipped, the records of the systems left out
    QStringList skip_reasons;    // why, each reason once, in text order
    int highest_group = -1;      // the highest department number the list brought, -1 none
    QString message;             // what to tell the user: the file could not be opened, or
                                 // what was not loaded and why
    bool ok() const { return status == Status::Ok; }
};

// Where a list is put: the store, its system table, the tables of the open lists and the
// list files' own state (records before the first system, header values); and the program's
// values that shape it: the highest department number a system may hold, and whether a list
// read from this computer gets location control.
struct ListTargets {
    NodeTree& tree;
    SystemTable& system_table;
    ListTables& lists;
    ListFileState& files;
    // Numbers free for a system and the session folder of its department files.
    const ListSettings& settings;
    int max_groups = 0;
    bool location_control = false;
};

// The targets of a list read into tree, from the document's tables and program values.
ListTargets list_targets(ListDocument doc, NodeTree& tree);

// path: the file the list came from (the entry's name and path, each system's file).
// kind_filter: 0 every system, 1 conventional systems only, 2 trunked systems only (a
// skipped system's records are skipped with it, and the header values are not kept).
// list_no > 0: the systems belong to that list and its entry is marked in use; 0 or less: to
// no list, and no entry is touched. Department control sets are not made and the browser is
// not rebuilt; the list-file sink is told of each system and given time between records.
ReadResult apply_list(const ParsedList& list, const ListTargets& targets, const QString& path,
                      int list_no, ReadMode mode, int kind_filter = 0);
