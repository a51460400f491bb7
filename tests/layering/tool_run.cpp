/*
 * Runs one tool and gives back its exit code and output.
 */
#include "tool_run.h"

#include <QProcess>
#include <QProcessEnvironment>

ToolRun run_tool(const QString& program, const QStringList& arguments, const QString& folder,
                 int timeout_ms) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // A failed start and a time-out both end here with status -1; p's destructor kills a tool
    // still running.
    if (!p.waitForFinished(timeout_ms)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAll())};
}
