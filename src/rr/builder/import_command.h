#pragma once
// The import window's "Import": checks the selection, runs the builders of the import's kind
// and marks the store changed.

#include "rr/import/import_selection.h"

void Command2_Click(ImportSelection& s);
