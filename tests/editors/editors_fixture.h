#pragma once
// A store, a session folder and the editor windows, with the desktop's URL opener and sound
// player recording instead of acting.

#include <QDir>

#include "editors/editor_windows.h"
#include "listfiles_ui/program_session.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "support/recording_desktop.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"

class EditorTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
        load_grid_headers(grid_headers());
        install_editors(editor_sessions(*sessions));
    }

    NodeTree& tv() { return store().tv_data; }
    QString record(const QString& key) { return get_record(key, tv()); }

    // Selects system s (and site t) as the browser and the show-system step leave it.
    void select(int s, int t = 0) {
        list_settings().current_system = s;
        list_settings().current_site = t;
        shell().edit_system = s;
        shell().edit_site = t;
    }

    RecordingUrlOpener urls;
    RecordingSoundPlayer sounds;
};
