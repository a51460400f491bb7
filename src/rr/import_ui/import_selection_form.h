#pragma once
// What the import command reads of the import window, and what it changed shown again.

#include "rr/import/import_selection.h"

struct ImportControls;
struct ImportLists;
struct ImportProgress;

ImportSelection read_import_selection(const ImportControls& c, const ImportLists& lists,
                                      const ImportProgress& progress);
void show_import_result(const ImportControls& c, ImportLists& lists, const ImportSelection& s);
