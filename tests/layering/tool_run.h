#pragma once
// A build tool run by the tests of how the libraries link.

#include <QString>
#include <QStringList>

struct ToolRun {
    int status = -1;  // the exit code; -1 when the tool did not start, crashed or took too long
    QString output;   // what it wrote, both streams together
};

// Runs program in folder and waits at most timeout_ms. The tool's messages come in plain
// quotes, whatever the user's language.
ToolRun run_tool(const QString& program, const QStringList& arguments, const QString& folder,
                 int timeout_ms = 120000);
