#pragma once
// Scopes of the search window's waits on the service.

#include <QGuiApplication>

#include "rr/search_ui/frm_rr_search.h"

// While one lives the window waits for the service; a close that comes meanwhile takes
// effect when the last one ends.
class SearchBusy {
  public:
    explicit SearchBusy(frm_rr_search* w) : w_(w) { ++w_->busy_; }
    ~SearchBusy() {
        if (--w_->busy_ == 0 && w_->unload_pending_) w_->deleteLater();
    }
    SearchBusy(const SearchBusy&) = delete;
    SearchBusy& operator=(const SearchBusy&) = delete;

  private:
    frm_rr_search* w_;
};

// The hourglass, taken back on every way out of the scope.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
