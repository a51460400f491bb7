#pragma once
// Finds the model libraries' calls of the program-wide accessors (program(), store(),
// list_tables(), list_files(), document()): a model function is given the document or the part
// it reads, so that its signature says what it reads and changes. What is left is allowed by
// file in an allow-list that may only shrink.

#include <QSet>
#include <QString>
#include <vector>

struct AccessorFinding {
    QString file;  // relative to the source root; the allow-list for a fault of the list
    int line = 0;
    QString what;
};

// Every call of an accessor in the files of the model folders under source_root that the
// allow-list does not allow: a file not on the list, a file with more calls than its line
// allows, and a line that allows more than its file calls (the list is brought down with the
// calls, so it only shrinks). The allow-list's lines are "path count  # why", path relative
// to source_root; "#" starts a comment.
std::vector<AccessorFinding> unallowed_accessor_calls(const QString& source_root,
                                                      const QSet<QString>& model_folders,
                                                      const QString& allow_list_text);
