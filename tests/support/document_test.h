#pragma once
// The fixture of a test of the model: the test owns a list session of its own and passes its
// document, so what a model function reads and changes is only what it is given. The
// program's own session, which the windows use, is reset as for every test and stays apart
// from this one.

#include <QDir>

#include "listfiles/list_session.h"
#include "support/test_env.h"

class DocumentTest : public ZormTest {
  protected:
    // Makes the folder "temp" inside the test's folder the document's session folder.
    void use_session_folder() {
        QDir().mkpath(tmp_path("temp"));
        own_session.settings.temp_folder = tmp_path("temp") + u'/';
    }

    ListSession own_session;
    ListDocument doc = own_session.document();
};
