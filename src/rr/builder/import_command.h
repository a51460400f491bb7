#pragma once
// The import window's "Import": checks the selection, runs the builders of the import's kind
// and marks the store changed. Each is given what it reads and builds into; the import
// window passes the program's.

#include "core/list_settings.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/import_target.h"
#include "rr/import/import_selection.h"

// The preparation every model's import runs first: the data lists take the trees' marks,
// the name text is set, the checked talkgroup categories are noted and the selection is
// checked. False, after the message or beeps, when the import stops. dynamic_memory off
// warns about an EDACS or LTR system over several sites. p gives the tag width the name is
// cut to, and its current favorites list becomes 0.
bool prepare_import(ImportRun& run, ImportSelection& s, ListSettings& p, bool dynamic_memory);

// This system's own builders after the preparation: the store's room, then the trunked
// system with its sites or the conventional system, all in to. False when the store is full.
bool import245(ImportRun& run, ImportSelection& s, ImportTarget to);

// The preparation and this system's builders in run, then to's program marked unsaved.
void Command2_Click(ImportRun& run, ImportSelection& s, ImportTarget to);
