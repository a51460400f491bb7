#pragma once
// Building the index from the database's files: the state files are read and parsed on
// several threads at once, each into tables of its own, which are then joined in the order of
// the database's index.

#include <QString>
#include <functional>
#include <optional>

#include "card/sentinel_index.h"
#include "dbfind/index_data.h"

// The stamp of a file as it is now; a file that is not there has size -1.
dbindex::Stamp file_stamp(const QString& path, int state);

// The index of the states of list, the database's index file read from db_folder, whose own
// stamp is hpdb_stamp. progress as open_database_index takes it; nullopt when it cancels.
std::optional<DatabaseIndexData> build_database_index(
    const QString& db_folder, const StateListRead& list, const dbindex::Stamp& hpdb_stamp,
    const std::function<bool(int done, int total)>& progress);
