#pragma once
// The program's folders. Every one is derived from three roots (the user's documents, the
// user's application data and the data common to all users); tests point the roots at a
// temporary folder.

#include <QString>

#include "platform/process_lock.h"

struct ShellSessions;

struct FolderRoots {
    QString documents;
    QString app_data;
    QString common_app_data;
    QString program_folder;  // where the program's own data files lie
};

// The roots set by a test, each empty one standing for its standard location.
struct RootOverride {
    FolderRoots roots;
};

// The session's hold on its folder, for as long as the program runs.
struct SessionClaim {
    HeldFileLock lock;
};

// The roots in force: the standard locations unless overridden.
FolderRoots folder_roots(const RootOverride& override_roots);
// Overrides the roots; empty roots return to the standard locations.
void set_folder_roots(RootOverride& override_roots, const FolderRoots& roots);

// Fills the folder values of the program from the roots and the edition name, and gives the
// session a temporary folder of its own. Creates nothing.
void compute_folders(const ShellSessions& s, qint64 session_stamp);
// Creates the folders that must exist, and fills the service-search folder from the
// program's "hpd files" folder the first time. The session holds a lock beside its folder
// until it ends, however it ends.
void create_folders(const ShellSessions& s);
// Lets go of the session's lock and removes its file, once the session folder is gone.
void release_session_claim(SessionClaim& claim);
// Removes the session folders of the work folder that belong to no running session: those of
// sessions that were killed or crashed. Another running session's folder stays.
void remove_abandoned_session_folders(const ShellSessions& s);
