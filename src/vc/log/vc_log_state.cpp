/*
 * Gives access to one shared state and appends log lines, using that state to report each failing
 * file once.
 */
#include "vc/log/vc_log_state.h"

#include <QDir>

#include "core/program.h"
#include "platform/prompter.h"
#include "platform/text_file.h"

VcLogState& vc_log_state() {
    return program_state<VcLogState>();
}

bool append_log_line(const QString& path, const QString& line) {
    if (append_text_line(path, line)) return true;
    VcLogState& state = vc_log_state();
    if (!state.append_failures_reported.contains(path)) {
        // Recorded before the box opens, so a failure meanwhile brings no second box.
        state.append_failures_reported.insert(path);
        msg_box(
            QStringLiteral("Error writing to the log file %1").arg(QDir::toNativeSeparators(path)));
    }
    return false;
}
