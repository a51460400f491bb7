#pragma once
// Finds what two files of a source tree define under one name at namespace scope and the
// linkers keep one of without a word. Every library is linked into one program: of two inline
// functions of one signature, inline variables of one name, or templates' definitions, the
// linker keeps one and the other's callers run it. The sanitized build's link through gcc's
// optimiser (-Werror=odr) holds the rest: it refuses two classes, unions or enums of one name
// that differ, and the plain linker two definitions of a function or variable that is not
// inline.

#include <QString>
#include <vector>

struct NamedDefinition {
    // With its named namespaces, "vc::kWord"; a function's with its parameters' types, spelled
    // one way ("vc::pick(const int&)" for "int const &value"), and its own qualifiers; a
    // specialisation's and a member's by the whole template-id ("Cache<QString>::find(int)"),
    // a template's parameters by their place ("T1").
    QString name;
    QString file;  // relative to the source root
    int line = 0;
};

// Each definition outside an anonymous namespace, at namespace scope, in the .h and .cpp files
// under source_root, of an inline, constexpr or consteval function, an inline variable, or a
// template: a function template (a member's too), a class template or a specialisation of
// either, or an inline variable template. Classes, unions and enums that are not templates,
// nested and function-local definitions, declarations, and static functions and variables are
// not names of the program's this check keeps.
std::vector<NamedDefinition> namespace_scope_definitions(const QString& source_root);

// The definitions of every name that more than one file defines, grouped by name.
std::vector<std::vector<NamedDefinition>> names_defined_twice(const QString& source_root);
