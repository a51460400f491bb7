#pragma once
// One session of the favorites lists: the settings the model reads, the store, the tables of
// the open lists and what the list files keep. The composition root owns the program's one
// session (listfiles_ui/program_session.h); a test owns sessions of its own.

#include "core/list_settings.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "store/list_tables.h"
#include "store/store_state.h"

struct ListSession {
    ListSettings settings;
    StoreState store;
    ListTables lists;
    ListFileState files;

    // The document made of the session's parts, for a model function.
    ListDocument document();
};
