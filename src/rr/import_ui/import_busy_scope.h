#pragma once
// While one lives, the import window's step controls stay disabled and service timers skip.

#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_step_guard.h"

class ImportBusyScope {
  public:
    explicit ImportBusyScope(FrmImportRR* w) : w_(w) { w_->steps->begin(); }
    ~ImportBusyScope() { w_->steps->end(); }
    ImportBusyScope(const ImportBusyScope&) = delete;
    ImportBusyScope& operator=(const ImportBusyScope&) = delete;

  private:
    FrmImportRR* w_;
};
