#pragma once
// While one lives, the import window's step controls stay disabled and service timers skip.

#include "rr/import_ui/import_step_guard.h"

class ImportBusyScope {
  public:
    explicit ImportBusyScope(ImportStepGuard* steps) : steps_(steps) { steps_->begin(); }
    ~ImportBusyScope() { steps_->end(); }
    ImportBusyScope(const ImportBusyScope&) = delete;
    ImportBusyScope& operator=(const ImportBusyScope&) = delete;

  private:
    ImportStepGuard* steps_;
};
