#pragma once
// What one import of another scanner model works on: the window's selection, the model's
// values, the members of the model's editor windows, the module tables, the program's values,
// store and list tables the import reads and builds into (the import window passes the
// program's own), and the run with the client's session and the builders' state.

#include "rr/builder/builder_state.h"
#include "rr/builder/import_target.h"
#include "rr/import/import_selection.h"
#include "rr/other_models/editor_members.h"
#include "rr/other_models/model_values.h"
#include "rr/other_models/other_model_tables.h"

struct ImportContext {
    ImportSelection& s;
    const ModelValues& m;
    const EditorMembers& w;
    OtherModelTables& t;
    ImportTarget to;
    ImportRun& run;
};
