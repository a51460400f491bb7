/*
 * Writes log lines and reports a failing file once per session.
 */
#include "vc/log/vc_log_session.h"

#include <QDir>

#include "platform/prompter.h"
#include "platform/text_file.h"

bool append_log_line(VcLogSession& session, const QString& path, const QString& line) {
    if (append_text_line(path, line)) return true;
    if (!session.append_failures_reported.contains(path)) {
        // Recorded before the box opens, so a failure meanwhile brings no second box.
        session.append_failures_reported.insert(path);
        msg_box(
            QStringLiteral("Error writing to the log file %1").arg(QDir::toNativeSeparators(path)));
    }
    return false;
}
