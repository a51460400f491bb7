#pragma once
// The import window's connect with the account row's account: the automatic connect a moment
// after opening, the retries of a connect that got no answer, the keep-alive while the window
// is open, and the "debug" box's service log.

#include "rr/import_ui/import_controls.h"
#include "rr/import_ui/import_window_state.h"

class ImportCascadeSteps;
class ImportStepStatus;
struct ImportProgress;

class ImportConnection {
  public:
    // window: the one whose cursor waits; after a connect the country's step runs.
    ImportConnection(QWidget* window, const ImportSessions& s, const ImportControls& c,
                     ImportProgress& progress, ImportStepStatus& report,
                     ImportCascadeSteps& cascade_steps)
        : window_(window),
          s_(s),
          c_(c),
          progress_(progress),
          report_(report),
          cascade_steps_(cascade_steps) {}

    // "Connect".
    void connect_account();
    // The automatic connect with the saved account.
    void auto_connect();
    // A connect that got no answer: tried again, up to ten times.
    void retry();
    // Asks for the country's data, never showing a box.
    void keep_alive();
    // "debug": off empties the service's log.
    void debug_switched();
    // "debug" right-clicked: deletes the saved service description.
    void debug_pressed(int button);

  private:
    QWidget* window_;
    ImportSessions s_;
    const ImportControls& c_;
    ImportProgress& progress_;
    ImportStepStatus& report_;
    ImportCascadeSteps& cascade_steps_;
};
