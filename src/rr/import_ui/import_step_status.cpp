/*
 * Passes status text to the status bar and turns a failed call into a count, an error line and a
 * disabled Import button.
 */
#include "rr/import_ui/import_step_status.h"

#include <QPushButton>

#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"

void ImportStepStatus::set_status(const QString& text) {
    bar_->set_status(text);
}

QString ImportStepStatus::status() const {
    return bar_->status();
}

void ImportStepStatus::failed() {
    ++failures_;
    set_status(no_data());
    // Set through the guard, so the end of the step does not enable it again.
    steps_->enable(import_, false);
}

QString ImportStepStatus::no_data() {
    return QStringLiteral("Error, no data from the web service.");
}
