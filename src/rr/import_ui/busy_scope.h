#pragma once
// While one lives, the import window's step controls stay disabled and service timers skip.

#include "rr/import_ui/frm_import_rr.h"

class BusyScope {
  public:
    explicit BusyScope(FrmImportRR* w) : w_(w) { w_->begin_busy(); }
    ~BusyScope() { w_->end_busy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    FrmImportRR* w_;
};
