#pragma once
// Finds what two files of a source tree define under one name at namespace scope. Every
// library is linked into one program, so two such definitions break the one-definition rule:
// the linker keeps one class's inline members, or one inline function, and the other's callers
// run them. The sanitized build's link of the program through gcc's optimiser (-Werror=odr)
// finds classes, unions and enums that differ, but not two bodies of an inline function of one
// signature; this check finds both, whether the definitions differ or not yet.

#include <QString>
#include <vector>

struct NamedDefinition {
    // With its named namespaces, "vc::Decoder"; a function's with its parameters' types,
    // "vc::pick(int)".
    QString name;
    QString file;  // relative to the source root
    int line = 0;
};

// Each definition outside an anonymous namespace, at namespace scope, in the .h and .cpp files
// under source_root, of a class, struct or union (attributes and alignas in its head too), a
// named enum, an inline, constexpr or consteval function, or an inline variable. Nested and
// function-local classes, forward declarations, template specialisations and static functions
// and variables are not definitions of a name of the program's.
std::vector<NamedDefinition> namespace_scope_definitions(const QString& source_root);

// The definitions of every name that more than one file defines, grouped by name.
std::vector<std::vector<NamedDefinition>> names_defined_twice(const QString& source_root);
