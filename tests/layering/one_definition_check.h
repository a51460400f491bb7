#pragma once
// Finds classes that two files of a source tree define under one name at namespace scope.
// Every library is linked into one program, so two such definitions break the one-definition
// rule: the linker keeps one class's inline members and the other's callers run them.

#include <QString>
#include <vector>

struct ClassDefinition {
    QString name;  // with its named namespaces, "vc::Decoder"
    QString file;  // relative to the source root
    int line = 0;
};

// Each class or struct defined at namespace scope outside an anonymous namespace, in the .h and
// .cpp files under source_root. Nested and function-local classes, forward declarations and
// template specialisations are not definitions of a name of their own.
std::vector<ClassDefinition> namespace_scope_classes(const QString& source_root);

// The definitions of every name that more than one file defines, grouped by name.
std::vector<std::vector<ClassDefinition>> names_defined_twice(const QString& source_root);
