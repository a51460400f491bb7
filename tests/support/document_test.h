#pragma once
// The fixture of a test of the model: the test owns a document of its own, so what a model
// function reads and changes is only what it is given. The program-wide state the windows
// use is reset as for every test and stays apart from this document.

#include <QDir>

#include "core/program.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "store/list_tables.h"
#include "store/store_state.h"
#include "support/test_env.h"

class DocumentTest : public ZormTest {
  protected:
    // Makes the folder "temp" inside the test's folder the document's session folder.
    void use_session_folder() {
        QDir().mkpath(tmp_path("temp"));
        own_program.temp_folder = tmp_path("temp") + u'/';
    }

    Program own_program;
    StoreState own_store;
    ListTables own_lists;
    ListFileState own_files;
    ListDocument doc{own_program, own_store, own_lists, own_files};
};
