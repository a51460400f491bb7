#pragma once
// Finds the model libraries' calls of the ui libraries' accessors of program-wide objects
// (the desktop's prompter, and whatever a ui header adds): a model function is given the
// document or the part it reads, so that its signature says what it reads and changes. The
// accessors are read from the ui libraries' headers, so a new one is known the day it is written.
// What is left is allowed by file in an allow-list that may only shrink.

#include <QSet>
#include <QString>
#include <vector>

struct Accessor {
    QString name;
    QString space;  // the namespace it is declared in, "a::b"; "" for the global one
    QString file;   // the header that declares it, relative to the source root
    int line = 0;
    bool takes_defaults = false;  // it has parameters, each with a default
};

// The accessors the headers of ui_folders under source_root declare: each function at
// namespace scope that returns something and can be called without arguments, and whose body
// in a ui folder reaches the program's state: a mutable global of its folder or a mutable
// static of its own, or such a function (qt_prompter() reaches its global, a function calling
// it reaches it too). By name, in name order.
std::vector<Accessor> ui_accessors(const QString& source_root, const QSet<QString>& ui_folders);

struct AccessorFinding {
    QString file;  // relative to the source root; the allow-list for a fault of the list
    int line = 0;
    QString what;
};

// Every call of an accessor in the files of the model folders under source_root that the
// allow-list does not allow: a file not on the list, a file with more calls than its line
// allows, and a line that allows more than its file calls (the list is brought down with the
// calls, so it only shrinks). A call in a header is never allowed: an inline function there is
// compiled into whoever includes it, so the link check of its own library never sees it. The
// allow-list's lines are "path count  # why", path relative to source_root; "#" starts a
// comment.
std::vector<AccessorFinding> unallowed_accessor_calls(const QString& source_root,
                                                      const QSet<QString>& model_folders,
                                                      const std::vector<Accessor>& accessors,
                                                      const QString& allow_list_text);
