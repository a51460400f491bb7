#pragma once
// The import window's saved settings: the account, the country and the placement, and the
// parts' own settings, in the order they were always read back when it opens and written when
// it closes.

#include <QRect>

#include "rr/import_ui/import_controls.h"
#include "rr/import_ui/import_window_state.h"

class ImportFilterChecks;
struct ImportProgress;

class ImportWindowSettings {
  public:
    ImportWindowSettings(const ImportSessions& s, const ImportControls& c, ImportProgress& progress,
                         ImportFilterChecks& filters)
        : s_(s), c_(c), progress_(progress), filters_(filters) {}

    // The parts' settings read back, a filter that lets nothing through offered a reset, the
    // debug mode and the country restored; then the loading ends and a saved account connects
    // a moment later.
    void restore();
    // Everything written in one go; the timers stop on the way. placement: the window's, in
    // twips.
    void save(const QRect& placement);

  private:
    ImportSessions s_;
    const ImportControls& c_;
    ImportProgress& progress_;
    ImportFilterChecks& filters_;
};
