#pragma once

#include "grid/grid_sessions.h"
#include "rr/builder/import_target.h"

struct ImportWindowHooks;
struct OtherModelTables;
struct RrSession;
struct ShellState;

// What an import for another model works in: the web-service client's session each import is a
// run of its own in, the other models' module tables kept from one import to the next, the lists
// it imports into, the shell's values of the model, and the grid engine's sessions its verbs
// work with.
struct OtherModelsSessions {
    RrSession& rr;
    OtherModelTables& tables;
    ImportTarget to;
    const ShellState& shell;
    GridSessions grid;
};

// Makes the import window's "Import" (its hooks') the command of every scanner model, bound at
// each import to the model's values and the windows then open.
void install_rr_other_models(const OtherModelsSessions& s, ImportWindowHooks& import_hooks);
