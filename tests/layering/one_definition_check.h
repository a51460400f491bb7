#pragma once
// Finds what two files of a source tree define under one name at namespace scope and the
// linkers keep one of without a word. Every library is linked into one program: of two inline
// functions of one signature, inline variables of one name, or templates' definitions, the
// linker keeps one and the other's callers run it. The sanitized build's link through gcc's
// optimiser (-Werror=odr) holds the rest: it refuses two classes, unions or enums of one name
// whose layouts differ, and the plain linker two definitions of a function or variable that is
// not inline. The members a class defines in its body are inline functions, whose bodies that
// link does not compare.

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

// Each definition outside an anonymous namespace, at namespace scope or in a class's body there,
// in the .h and .cpp files under source_root, of an inline, constexpr or consteval function, an
// inline variable, or a template: a function template (a member's too), a class template or a
// specialisation of either, or an inline variable template; and of each member function a class
// defines in its body ("Outer::Inner::pick(int)", "Fields<T1>::empty() const") and each static
// inline or static constexpr data member. Classes, unions and enums themselves that are not
// templates, function-local definitions, declarations, and static functions and variables at
// namespace scope are not names of the program's this check keeps.
std::vector<NamedDefinition> namespace_scope_definitions(const QString& source_root);

// The definitions of every name that more than one file defines, grouped by name.
std::vector<std::vector<NamedDefinition>> names_defined_twice(const QString& source_root);
