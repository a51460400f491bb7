#pragma once
// The import window's "Import": checks the selection, runs the builders of the import's kind
// and marks the store changed.

#include "rr/import/import_selection.h"

// The preparation every model's import runs first: the data lists take the trees' marks,
// the name text is set, the checked talkgroup categories are noted and the selection is
// checked. False, after the message or beeps, when the import stops. dynamic_memory off
// warns about an EDACS or LTR system over several sites.
bool prepare_import(ImportSelection& s, bool dynamic_memory);

// This system's own builders after the preparation: the store's room, then the trunked
// system with its sites or the conventional system. False when the store is full.
bool import245(ImportSelection& s);

// The preparation and this system's builders, then the store marked changed.
void Command2_Click(ImportSelection& s);
