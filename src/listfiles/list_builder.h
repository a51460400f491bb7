#pragma once
// The bytes of a favorites-list file (".hpd") built from the store: the two header records,
// the records the list held before its first system, then each chosen system with its fleet
// map, unit IDs, sites (band plans, site frequencies) and departments (channels, read from
// their channel files), with the records kept from reading back at their places. Nothing is
// written: write_hpd_file (hpd_writer.h) puts the bytes on disk.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/node_tree.h"

class ListFileSink;
struct ListSettings;

// Which systems of the store make the list.
struct ListChoice {
    int sys_no = 0;             // 0 every chosen system, else only that system
    int list_no = 0;            // 0 the systems of every list, else those of that list
    bool no_list_only = false;  // only the systems of no list (list_no is then not looked at)
};

struct ListBytes {
    QByteArray bytes;                 // Windows-1252, CR LF
    int systems = 0;                  // systems written
    std::vector<int> system_numbers;  // their numbers, in the order written
    // The first department whose channels could not be read, and the file (or the session
    // folder) that failed; the bytes are then empty.
    QString failed_department;
    QString failed_path;
    // Each channel whose squelch code the file has no form for, as the user is told of it
    // ("System / Department / 151.500000 Name: SQ Mode "dPMR", SQ Code "7""); the bytes hold
    // such a channel without its code, so a save with any refuses.
    QStringList squelch_without_form;
    bool ok() const { return failed_department.isEmpty(); }
};

// prefix: the list's records before its first system (comma form), written after the
// headers when every system is chosen (sys_no 0). program: the default service type of its
// options, for a channel without one, and the session folder. progress, when given, is told
// of each system and given time after it.
ListBytes build_list_bytes(const NodeTree& tree, const ListChoice& choice,
                           const QStringList& prefix, const ListSettings& settings,
                           ListFileSink* progress = nullptr);
