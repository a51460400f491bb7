#pragma once
// Holds the tree to the limits that keep it readable: a file of at most kMaxFileLines lines and
// a function body of at most kMaxFunctionLines. What is over a limit is named on an allow-list
// by file and kind, each line with its reason. (The model's mutable statics are
// mutable_global_check's.)

#include <QString>
#include <vector>

constexpr int kMaxFileLines = 500;
// From the line of a function's opening brace to the line of its closing one.
constexpr int kMaxFunctionLines = 80;

struct LimitFinding {
    QString file;  // relative to the source root; "allow-list" for a fault of the list
    int line = 0;
    QString what;
};

// Every file under source_root over a limit that the allow-list does not name, and every line
// of the list that names no such file (the list only shrinks) or gives no reason. Its lines
// are "path kind  # why", kind "file-length" or "function-length".
std::vector<LimitFinding> code_limit_faults(const QString& source_root,
                                            const QString& allow_list_text);
