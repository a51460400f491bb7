#pragma once
// What the checks of the tree read of a file's declarations, from its code without comments
// and literal texts (code_only): the bodies of its functions, and what stands at namespace and
// class scope, each in the scope it stands in. A reading of the text, not a compiler's: it
// knows the forms the tree writes, and each check that uses it shows them in its tests.

#include <QString>
#include <vector>

enum class StatementScope { Namespace, AnonymousNamespace, Class };

struct FunctionBody {
    int first = 0;  // the lines of the opening and the closing brace
    int last = 0;
    qsizetype open = 0;  // where the braces are in the code
    qsizetype close = 0;
};

// A declaration at namespace or class scope ended by ";", or the head of a function body.
struct Statement {
    QString text;  // on one line; a brace-enclosed part (initializer, class body) is "{}"
    int line = 0;
    StatementScope scope = StatementScope::Namespace;
    int body = -1;  // the index in Declarations::bodies of the function it heads, if any
    QString space;  // the named namespaces it stands in, "a::b"; "" at the global one
};

struct Declarations {
    QString flat;  // the code with without_template_arguments applied, positions kept
    std::vector<FunctionBody> bodies;  // outermost: a lambda or a local class is its function's
    std::vector<Statement> statements;
};

// code is from code_only.
Declarations scan_declarations(const QString& code);

// code with the template arguments that fit on one line blanked, innermost first, so that a
// type's own words are read and a "<...>" does not hide a "," or a "=" of the declaration.
QString without_template_arguments(const QString& code);

// A variable a statement declares, with its name and whether it can be changed.
struct DeclaredVariable {
    QString name;
    bool is_static = false;  // "static" or "thread_local" among its specifiers
    bool is_inline = false;
    bool is_const = false;  // const itself (const, constexpr; a pointer's own const)
};

// The variables a statement declares; none for a function, a type, an alias, a friend or an
// "extern" declaration (the definition is where the variable is).
std::vector<DeclaredVariable> declared_variables(const QString& statement_text);

// A function a statement declares or heads.
struct DeclaredFunction {
    QString name;            // unqualified; empty when the statement declares no function
    bool qualified = false;  // "Class::f" or "ns::f"
    QString return_type;     // without storage and "template <...>"; empty for a constructor
    bool callable_without_arguments = false;  // no parameters, or every one has a default
    bool takes_defaults = false;              // parameters, every one with a default
};

DeclaredFunction declared_function(const QString& statement_text);

// A static of a function body (or a thread_local) that is neither const nor constexpr: its
// line, and where it is in the code.
struct LocalStatic {
    int line = 0;
    qsizetype at = 0;
    QString name;
};

std::vector<LocalStatic> mutable_local_statics(const Declarations& declarations);
