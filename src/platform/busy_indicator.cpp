/*
 * Holds the installed indicator as a plain pointer; a scope copies it when built, so the indicator
 * must outlive that scope.
 */
#include "platform/busy_indicator.h"

namespace {

BusyIndicator* installed = nullptr;

}  // namespace

BusyIndicator* busy_indicator() {
    return installed;
}

void set_busy_indicator(BusyIndicator* indicator) {
    installed = indicator;
}

BusyScope::BusyScope(bool shown) : indicator_(shown ? installed : nullptr) {
    if (indicator_) indicator_->begin();
}

BusyScope::~BusyScope() {
    if (indicator_) indicator_->end();
}
