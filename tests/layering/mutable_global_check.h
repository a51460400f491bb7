#pragma once
// Finds the mutable state of the model libraries: the variables at namespace scope (in an
// anonymous namespace too), the inline variables, the static data members of classes and the
// statics of function bodies that are neither const nor constexpr. A model function is given
// its state (see ARCHITECTURE.md), so that a test of it starts from nothing and two sessions
// never share one; what is left is allowed by file and kind in an allow-list that may only
// shrink.

#include <QSet>
#include <QString>
#include <vector>

#include "scope_scan.h"

struct MutableGlobal {
    QString kind;  // one of mutable_global_kinds()
    QString name;
    int line = 0;
};

// "namespace-variable", "anonymous-namespace", "inline-variable", "static-member" and
// "function-static".
const QStringList& mutable_global_kinds();

// The mutable globals of one file, from its declarations.
std::vector<MutableGlobal> mutable_globals(const Declarations& declarations);

struct GlobalFinding {
    QString file;  // relative to the source root; "allow-list" for a fault of the list
    int line = 0;
    QString what;
};

// Every mutable global in the files of model_folders under source_root that the allow-list
// does not allow, and every line of the list that allows more than its file has (the list is
// brought down with the globals, so it only shrinks) or gives no reason. Its lines are
// "path kind count  # why", path relative to source_root. The platform layer's folders
// (platform, platform_*) keep their installed pieces and stand-ins by rule and are left out.
std::vector<GlobalFinding> unallowed_mutable_globals(const QString& source_root,
                                                     const QSet<QString>& model_folders,
                                                     const QString& allow_list_text);
