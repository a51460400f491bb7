#pragma once
// "Import Selected" of the find window: the hits chosen go into the loaded data as systems of no
// favorites list, the way the system importer adds whole systems (each state file read into
// a record store, the records marked, written as the session's import file and read by the
// list reader), but only what the hits need: a channel with its system record and its
// department, a talkgroup with its system, the system's sites and its department. Several
// hits of one system make one system.

#include <QString>
#include <QStringList>
#include <vector>

#include "dbfind/database_search.h"

struct ListSession;

struct DatabaseImportOutcome {
    // What the user is told, in order: a line for each system added ("2 channels added to
    // "County, Fire" under Unsaved Systems."), then whatever could not be imported and why.
    QStringList told;
    // The keys of the systems the store gained, in store order.
    QStringList added;
};

// Imports hits from the database in db_folder into list's store; the browser is rebuilt when
// anything was read. A hit whose record the state file no longer holds as it was found (the
// file changed since the search) is not imported, and the outcome says so.
DatabaseImportOutcome import_database_hits(ListSession& list, const QString& db_folder,
                                           const std::vector<DatabaseHit>& hits);

// "2 channels and 1 talkgroup added to "Metro" under Unsaved Systems."
QString added_text(int channels, int talkgroups, const QString& system);
