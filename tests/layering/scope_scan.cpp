/*
 * Splits C++ text into the statements at namespace and class scope and the function bodies,
 * without parsing the language. scan_declarations blanks template arguments, then goes through the
 * text once with a stack of open braces, judging each brace by the text before it, its head. Its
 * result feeds mutable_local_statics, which looks for statics by their offsets in the bodies,
 * while declared_variables and declared_function each take one statement's text and work out what
 * it declares. Braces and quotes count wherever they stand, so comments and the contents of
 * literals have to be blanked beforehand. Blanking keeps length and newlines, so offsets and line
 * numbers hold for the original text as well.
 */
#include "scope_scan.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

// Whether the text before a brace at namespace or class scope heads a function body: it ends
// in the closing parenthesis of the parameters (or of a constructor's last initializer), with
// at most qualifiers and a trailing return type after it.
bool heads_function(const QString& head) {
    // "int size() const noexcept" and "auto f() -> int" match. "noexcept(true)" needs no case of
    // its own, since its closing parenthesis can be the one the pattern starts from, and so can
    // that of "Foo() : a_(1)".
    static const QRegularExpression re(QStringLiteral(
        "\\)(\\s*(const|noexcept|override|final|mutable|&&|&))*(\\s*->[\\w\\s:<>,*&]+)?\\s*$"));
    return re.match(head).hasMatch();
}

// A brace that opens the initializer of a member in a constructor's list ("x_{1}").
bool opens_member_initializer(const QString& head) {
    // The colon must follow the parenthesis directly: "Foo(int c) : a_(c), b_" matches, while
    // "struct alignas(8) S : Base" has its name in between and remains a class.
    static const QRegularExpression re(QStringLiteral("\\)\\s*:[^;]*\\w\\s*$"));
    return re.match(head).hasMatch();
}

// The text with what parentheses, brackets and braces enclose blanked, positions kept
// ("f(a = 1) {x}" -> "f(     ) { }").
QString top_level(const QString& text) {
    QString out = text;
    int depth = 0;
    // A closing bracket lowers the depth before the blanking and an opening one raises it after,
    // so the outermost pair survives: "f(a(1))" becomes "f(    )". Because positions are kept,
    // callers use an index found here on the original text.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const bool opens = c == u'(' || c == u'[' || c == u'{';
        const bool closes = c == u')' || c == u']' || c == u'}';
        // A closing bracket without its opening one leaves the depth at 0, so the text after it is
        // still read as top level.
        if (closes && depth > 0) --depth;
        if (depth > 0) out[i] = u' ';
        if (opens) ++depth;
    }
    return out;
}

// An "=" of an initializer, not of a comparison or an operator's name.
qsizetype assignment_in(const QString& top) {
    // Neither "=" of "==" matches, the first for what follows it and the second for what precedes
    // it; "<=" and "+=" fail on the character before. In "int n = 3" the result is 6. Callers pass
    // text that went through top_level, or a parameter's default would count as the statement's
    // initializer.
    static const QRegularExpression re(QStringLiteral("(?<![=!<>+\\-*/%&|^])=(?!=)"));
    static const QRegularExpression op(QStringLiteral("\\boperator\\b"));
    if (op.match(top).hasMatch()) return -1;
    const QRegularExpressionMatch m = re.match(top);
    return m.hasMatch() ? m.capturedStart() : -1;
}

// Lambda: a function body inside an initializer's braces ("{{"a", [](int x) {...}}}").
enum class Brace {
    // Also stands for an extern "C" block, which adds no name.
    Namespace,
    AnonymousNamespace,
    Class,
    Function,
    Lambda,
    // A nested block in a function or lambda, kept on the stack only so that its closing brace is
    // not taken for the body's.
    InFunction,
    MemberInit,
    // Initializers and enum bodies: no statements are read inside, and the head goes on after the
    // closing brace.
    Skipped
};

// "namespace a::b" and "inline namespace a", with the name; "namespace" alone.
const QRegularExpression& namespace_head() {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:inline\\s+)?namespace\\b\\s*(\\w+(?:\\s*::\\s*\\w+)*)?\\s*$"));
    return re;
}

// The order of the tests decides. The function test precedes the one for "=", or a lambda assigned
// to a variable would be skipped as an initializer; "=" precedes the class test, so "struct S s =
// {" is no class body; and enum precedes class because "enum class Mode" holds both words.
Brace brace_kind(const QString& head) {
    const QRegularExpression& ns = namespace_head();
    // Only blanks may stand between the quotes, which is how a literal looks once its contents are
    // blanked.
    static const QRegularExpression extern_c(QStringLiteral("^\\s*extern\\s*\"\\s*\"\\s*$"));
    static const QRegularExpression enumeration(QStringLiteral("\\benum\\b"));
    static const QRegularExpression type(QStringLiteral("\\b(class|struct|union)\\b"));
    const QRegularExpressionMatch m = ns.match(head);
    if (m.hasMatch()) return m.captured(1).isEmpty() ? Brace::AnonymousNamespace : Brace::Namespace;
    if (extern_c.match(head).hasMatch()) return Brace::Namespace;
    // A lambda that initializes a variable is a function body too: "auto f = [](int x) {".
    if (heads_function(head)) return Brace::Function;
    const QString top = top_level(head);
    if (assignment_in(top) >= 0) return Brace::Skipped;  // "= {...}"
    if (opens_member_initializer(head)) return Brace::MemberInit;
    if (enumeration.match(top).hasMatch()) return Brace::Skipped;
    if (type.match(top).hasMatch()) return Brace::Class;
    return Brace::Skipped;  // a braced initializer: "int x{1}"
}

bool is_access_specifier(const QString& head) {
    // The whole head has to match, so the colon of a bit-field or of a constructor's initializers
    // does not end a statement. Macros in front are allowed, since "Q_OBJECT" has no semicolon and
    // runs into the "public:" after it.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:[A-Z][A-Z0-9_]*\\s+)*(?:(?:public|protected|private|signals|slots|"
                       "Q_SIGNALS|Q_SLOTS)"
                       "\\s*)+:\\s*$"));
    return re.match(head).hasMatch();
}

// One open brace: its line and offset, the text before it, and the line that text began on. The
// head is kept because the statement can only be recorded, or a class's declarators joined to it,
// once the brace closes. Braces inside bodies and initializers carry an empty head.
struct Open {
    Brace kind;
    int line = 0;
    qsizetype at = 0;
    QString head;
    int head_line = 0;
};

// The named namespaces the statement stands in, "a::b".
QString namespace_of(const std::vector<Open>& open) {
    QStringList names;
    for (const Open& o : open)
        if (o.kind == Brace::Namespace) {
            // An extern "C" head does not match and yields an empty name, which is left out. Outer
            // namespaces come first, and "a :: b" is written "a::b".
            const QString name = namespace_head().match(o.head).captured(1);
            if (!name.isEmpty()) names << name.simplified().remove(u' ');
        }
    return names.join(QStringLiteral("::"));
}

// A class wins over an anonymous namespace around it, so a member of a class in one is reported
// with Class scope. An empty stack means Namespace.
StatementScope scope_of(const std::vector<Open>& open) {
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (it->kind == Brace::Class) return StatementScope::Class;
    for (const Open& o : open)
        if (o.kind == Brace::AnonymousNamespace) return StatementScope::AnonymousNamespace;
    return StatementScope::Namespace;
}

}  // namespace

QString without_template_arguments(const QString& code) {
    // A parenthesis in the arguments holds no other ("std::function<void(int)>").
    static const QRegularExpression template_args(
        QStringLiteral("<[^<>;{}()=\\n]*(?:\\([^<>;{}()=\\n]*\\)[^<>;{}()=\\n]*)*>"));
    QString flat = code;
    // Each pass blanks the innermost brackets: "QMap<QString, QList<int>>" loses "<int>" first and
    // the rest in the second pass. A pass that finds no match ends the loop. Excluding ";", braces
    // and "=" keeps "a < b; c > d" from being read as arguments.
    for (bool changed = true; changed;) {
        changed = false;
        QRegularExpressionMatchIterator it = template_args.globalMatch(flat);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
                if (flat[i] != u'\n') flat[i] = u' ';
            changed = true;
        }
    }
    return flat;
}

Declarations scan_declarations(const QString& code) {
    Declarations out;
    out.flat = without_template_arguments(code);
    const QString& flat = out.flat;
    std::vector<Open> open;
    QString head;
    int head_line = 0;
    bool blank = true;
    // Leaves head_line alone; the next character that is no space sets it, as blank is true again.
    const auto clear_head = [&] {
        head.clear();
        blank = true;
    };
    QString held;  // what an initializer's braces hold since their last brace or comma
    int line = 1;
    bool line_start = true, directive = false;
    for (qsizetype at = 0; at < flat.size(); ++at) {
        const QChar c = flat[at];
        if (c == u'\n') {
            ++line;
            // A directive goes on past a line that ends in a backslash.
            if (!directive || at == 0 || flat[at - 1] != u'\\') {
                line_start = true;
                directive = false;
                // The newline counts as a space, so that words on two lines of one statement do
                // not run together.
                head += u' ';
            }
            continue;
        }
        if (line_start && !c.isSpace()) {
            // Only a "#" that comes first on its line starts a directive. Its text is passed over
            // whole, so a brace in a macro's definition opens nothing.
            directive = c == u'#';
            line_start = false;
        }
        if (directive) continue;
        const Brace inner = open.empty() ? Brace::Namespace : open.back().kind;
        if (inner == Brace::Function || inner == Brace::Lambda || inner == Brace::InFunction) {
            if (c == u'{') open.push_back({Brace::InFunction, line, at, {}, 0});
            if (c == u'}') {
                // The entry is popped before scope_of and namespace_of look at the stack, so they
                // see what surrounds the function.
                const Open o = open.back();
                open.pop_back();
                // A lambda inside an initializer gives a body but no statement, and the head
                // stays, as the variable's statement is still going on.
                if (o.kind == Brace::Lambda) out.bodies.push_back({o.line, line, o.at, at});
                if (o.kind == Brace::Function) {
                    // The body has to be added before the statement, which refers to it by the
                    // index of the last one.
                    out.bodies.push_back({o.line, line, o.at, at});
                    out.statements.push_back({o.head, o.head_line, scope_of(open),
                                              int(out.bodies.size()) - 1, namespace_of(open)});
                    clear_head();
                }
            }
            continue;
        }
        if (inner == Brace::MemberInit || inner == Brace::Skipped) {
            // In "{{"a", [](int x, int y) {" the last comma cleared held, so it is " int y) "
            // here; the closing parenthesis is enough to tell a lambda's body from a nested list.
            const bool lambda = c == u'{' && inner == Brace::Skipped && heads_function(held);
            if (c == u'{') open.push_back({lambda ? Brace::Lambda : inner, line, at, {}, 0});
            if (c == u'{' || c == u'}' || c == u',')
                held.clear();
            else
                held += c;
            if (lambda) continue;
            if (c == u'}') {
                open.pop_back();
                // What the braces held is no part of the head: the statement goes on after them.
                if (open.empty() || open.back().kind != inner)
                    head +=
                        inner == Brace::MemberInit ? QStringLiteral("()") : QStringLiteral("{}");
            }
            continue;
        }
        if (c == u'{') {
            const Brace kind = brace_kind(head);
            open.push_back({kind, line, at, head.simplified(), head_line});
            // An initializer's head is kept for what follows its brace; inside a namespace, class
            // or function a new statement begins.
            if (kind != Brace::Skipped && kind != Brace::MemberInit) clear_head();
        } else if (c == u'}') {
            const Open o = open.empty() ? Open{Brace::Namespace, 0, 0, {}, 0} : open.back();
            if (!open.empty()) open.pop_back();
            clear_head();
            if (o.kind == Brace::Class) {
                // "struct S {...} s;": the statement goes on to its declarators.
                head = o.head + QStringLiteral(" {}");
                // The statement is reported where the class began, not where its body closes.
                head_line = o.head_line;
                blank = false;
            }
        } else if (c == u';') {
            // A lone ";", as after a function's body, is no statement. The -1 says that this one
            // has no body.
            if (!blank)
                out.statements.push_back(
                    {head.simplified(), head_line, scope_of(open), -1, namespace_of(open)});
            clear_head();
        } else {
            if (blank && !c.isSpace()) {
                head_line = line;
                blank = false;
            }
            head += c;
            if (c == u':' && scope_of(open) == StatementScope::Class && is_access_specifier(head))
                clear_head();
        }
    }
    return out;
}

std::vector<LocalStatic> mutable_local_statics(const Declarations& declarations) {
    // Captures up to the first "=", ";", "{" or "(", so "static int a, b = 0" gives " int a, b ".
    // Blanked template arguments matter here: in "static std::vector<const char*> v" the const
    // would make v look constant, and commas in arguments would split the names below.
    static const QRegularExpression statik(
        QStringLiteral("\\b(?:static|thread_local)\\b([^=;{(]*)"));
    static const QRegularExpression constant(QStringLiteral("\\b(const|constexpr)\\b"));
    std::vector<LocalStatic> out;
    const QString& flat = declarations.flat;
    QRegularExpressionMatchIterator it = statik.globalMatch(flat);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype at = m.capturedStart();
        const auto& bodies = declarations.bodies;
        // A static outside the bodies, at namespace or class scope, is passed over; lambdas'
        // bodies count as well.
        const bool inside = std::any_of(bodies.begin(), bodies.end(), [at](const FunctionBody& s) {
            return at > s.open && at < s.close;
        });
        if (!inside || constant.match(m.captured(1)).hasMatch()) continue;
        static const QRegularExpression name(QStringLiteral("(\\w+)\\s*[*&]*\\s*$"));
        QStringList names;
        for (const QString& declarator : m.captured(1).split(u','))
            names << name.match(declarator).captured(1);
        out.push_back({int(flat.left(at).count(u'\n')) + 1, at, names.join(QStringLiteral(", "))});
    }
    return out;
}

namespace {

// The statement without what neither names nor types what it declares: attributes, a leading
// access specifier, macro ("Q_OBJECT") or "template <...>".
QString declaration_text(const QString& statement) {
    static const QRegularExpression attributes(
        QStringLiteral("\\[\\[[^\\]]*\\]\\]|\\balignas\\s*\\([^()]*\\)"));
    static const QRegularExpression access(QStringLiteral(
        "^\\s*(?:(?:public|protected|private|signals|slots|Q_SIGNALS|Q_SLOTS)\\s*)+:(?!:)"));
    // Two characters at least, so that a type named "T" is not dropped, and something must follow,
    // so that a name standing alone stays.
    static const QRegularExpression macro(
        QStringLiteral("^\\s*[A-Z][A-Z0-9_]+(?:\\s*\\([^()]*\\))?\\s+(?=\\S)"));
    static const QRegularExpression templ(QStringLiteral("^\\s*template\\b\\s*(?:<[^;{}]*?>)?"));
    QString text = statement;
    text.remove(attributes);
    // Each pattern is tied to the start of the text, so taking one prefix away can expose another:
    // "public: Q_OBJECT template <> ..." needs them in turn, until a round changes nothing.
    for (QString before; before != text;) {
        before = text;
        text.remove(access);
        text.remove(macro);
        text.remove(templ);
    }
    return text.trimmed();
}

// The text's parts at the top level between its commas ("a(1, 2), b" -> "a(1, 2)", " b").
QStringList top_level_parts(const QString& text) {
    // Starts with one empty part so that last() has something to add to; an empty text therefore
    // gives one empty part, not none. Angle brackets do not count as nesting, so template
    // arguments must be blanked already.
    QStringList parts(QString{});
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'(' || c == u'[' || c == u'{') ++depth;
        if (c == u')' || c == u']' || c == u'}') --depth;
        if (c == u',' && depth == 0)
            parts << QString();
        else
            parts.last() += c;
    }
    return parts;
}

// Whether what a "(" holds are an initializer's values rather than parameters: a literal, a
// braced list, a call, or a word that is a value ("Foo x(nullptr)"); not a parameter that is a
// pointer to a function or a member ("void (*f)(int)", "int (S::*m)() const").
bool holds_values(const QString& inside) {
    static const QRegularExpression literal(QStringLiteral("[\"'{]|^\\s*[-.\\d]"));
    static const QRegularExpression call(
        QStringLiteral("^\\s*[\\w:]+\\s*\\((?!\\s*(?:\\w+\\s*::\\s*)*[*&])"));
    static const QRegularExpression word(QStringLiteral("^\\s*(nullptr|true|false|this)\\s*$"));
    for (const QString& part : top_level_parts(inside)) {
        // The default is cut off first, as "const QString& t = {}" is a parameter although its
        // default is a braced list. One part that is a value settles it: "QColor mark(0, 255,
        // 255)" is a variable.
        const qsizetype assign = assignment_in(top_level(part));
        const QString declarator = assign < 0 ? part : part.left(assign);
        if (literal.match(declarator).hasMatch() || call.match(declarator).hasMatch() ||
            word.match(declarator).hasMatch())
            return true;
    }
    return false;
}

bool is_operator(const QString& text) {
    static const QRegularExpression op(QStringLiteral("\\boperator\\b"));
    return op.match(text).hasMatch();
}

// Where a function's parameters open and close: the first "(" at the top level, after a name
// and before any initializer's "=", holding parameters. {-1, -1} for a variable.
std::pair<qsizetype, qsizetype> parameter_list(const QString& text) {
    static const QRegularExpression name_before(QStringLiteral("(~?\\b[A-Za-z_]\\w*)\\s*$"));
    static const QSet<QString> not_names = {QStringLiteral("decltype"), QStringLiteral("sizeof"),
                                            QStringLiteral("noexcept"), QStringLiteral("typeof")};
    const bool op = is_operator(text);
    // The name of an operator may itself hold "=" or parentheses, so neither the initializer nor
    // the tests of name and contents apply to it.
    const qsizetype assign = op ? -1 : assignment_in(top_level(text));
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' && depth == 0) {
            const QRegularExpressionMatch name = name_before.match(text.left(i));
            if (!op && (!name.hasMatch() || not_names.contains(name.captured(1)))) return {-1, -1};
            // In "int n = f(2)" the "=" at 6 comes before the "(" at 9, so this is a call in an
            // initializer. In "int f(int a, int b = 2) const" the "=" is inside the parentheses
            // and does not count, and the result is {5, 22}.
            if (assign >= 0 && assign < i) return {-1, -1};
            qsizetype close = i;
            for (int d = 0; close < text.size(); ++close) {
                if (text[close] == u'(') ++d;
                if (text[close] == u')' && --d == 0) break;
            }
            if (close >= text.size()) return {-1, -1};
            const QString inside = text.mid(i + 1, close - i - 1);
            static const QRegularExpression pointer(QStringLiteral("^\\s*[*&]"));
            // A "*" right after the parenthesis means a pointer to a function, as in "void
            // (*hook)(int)", which is a variable.
            if (!op && (holds_values(inside) || pointer.match(inside).hasMatch())) return {-1, -1};
            return {i, close};
        }
        if (c == u'(' || c == u'[' || c == u'{') ++depth;
        if (c == u')' || c == u']' || c == u'}') --depth;
    }
    return {-1, -1};
}

bool is_const_type(const QString& type) {
    static const QRegularExpression constexpr_word(QStringLiteral("\\bconstexpr\\b"));
    static const QRegularExpression const_word(QStringLiteral("\\bconst\\b"));
    if (constexpr_word.match(type).hasMatch()) return true;
    // A pointer is const by a "const" after its last "*": "const char*" points at constants.
    const qsizetype star = type.lastIndexOf(u'*');
    // Without a "*" the whole type is searched, so "const int" and "const int&" are const, as is
    // "char* const" by what follows its star.
    return const_word.match(star < 0 ? type : type.mid(star)).hasMatch();
}

}  // namespace

std::vector<DeclaredVariable> declared_variables(const QString& statement_text) {
    static const QRegularExpression skip(QStringLiteral(
        "^(?:using|typedef|friend|static_assert|return|namespace|extern|concept|requires)\\b"));
    static const QRegularExpression class_body(
        QStringLiteral("\\b(?:class|struct|union|enum)\\b[^;]*?\\{\\}"));
    static const QRegularExpression type_keyword(QStringLiteral("^(?:class|struct|union|enum)\\b"));
    static const QRegularExpression function_pointer(
        QStringLiteral("^\\s*[*&]+\\s*(const\\s+)?([A-Za-z_]\\w*)\\s*$"));
    static const QRegularExpression name_at_end(QStringLiteral("(::\\s*)?([A-Za-z_]\\w*)\\s*$"));
    static const QRegularExpression statik(QStringLiteral("\\b(?:static|thread_local)\\b"));
    static const QRegularExpression inline_word(QStringLiteral("\\binline\\b"));
    std::vector<DeclaredVariable> out;
    QString text = declaration_text(statement_text);
    if (skip.match(text).hasMatch()) return out;
    // "static struct {...} s": the type is the class; "enum E {...}" declares no variable.
    text.replace(class_body, QStringLiteral("T"));
    // After the replacement a leading class keyword is left for "struct S;" and the like, which
    // declare no variable.
    if (type_keyword.match(text).hasMatch() || parameter_list(text).first >= 0) return out;
    // Taken from the first declarator and used for the later ones, since "static int a, b" says
    // static once for both.
    QString specifiers;
    const QStringList parts = top_level_parts(text);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString before_name, name;
        bool pointer_const = false;
        const qsizetype paren = top_level(part).indexOf(u'(');
        const qsizetype close = part.indexOf(u')', paren);
        // Without a "(" paren is -1 and the search for close has no meaning, so paren is tested
        // before either is used.
        const QRegularExpressionMatch fp =
            paren < 0 || close < 0 ? QRegularExpressionMatch()
                                   : function_pointer.match(part.mid(paren + 1, close - paren - 1));
        if (fp.hasMatch()) {
            // "void (*hook)(int)": the pointer is the variable.
            before_name = part.left(paren) + u'*';
            name = fp.captured(2);
            pointer_const = !fp.captured(1).isEmpty();
        } else {
            // The name ends at an initializer, an array's bracket or a bit-field's single colon:
            // "int a[3] = {1}" is cut to "int a", and "int flags : 3" to "int flags"; "::" cuts
            // nothing.
            static const QRegularExpression cut(
                QStringLiteral("(?<![=!<>+\\-*/%&|^])=(?!=)|[{(\\[]|(?<!:):(?!:)"));
            const QRegularExpressionMatch c = cut.match(top_level(part));
            const QString declarator = c.hasMatch() ? part.left(c.capturedStart()) : part;
            const QRegularExpressionMatch n = name_at_end.match(declarator);
            if (!n.hasMatch()) return {};
            if (!n.captured(1).isEmpty())
                return {};  // "int Foo::count = 0": defined, declared elsewhere
            name = n.captured(2);
            before_name = declarator.left(n.capturedStart());
        }
        if (i == 0) {
            specifiers = before_name.trimmed();
            if (specifiers.isEmpty()) return {};  // a name alone is no declaration
        }
        static const QRegularExpression pointer_or_reference(QStringLiteral("[*&]"));
        static const QRegularExpression constexpr_word(QStringLiteral("\\bconstexpr\\b"));
        // A "*" or a const after it belongs to the first declarator alone. In "int* const p, q"
        // the base is "int", so q is not const; in "const char *a, *b" b gets "const char" with
        // its own star. Without either sign indexOf gives -1, and left(-1) returns the whole
        // string.
        const QString base = specifiers.left(specifiers.indexOf(pointer_or_reference));
        const bool constant = fp.hasMatch()
                                  ? pointer_const || constexpr_word.match(specifiers).hasMatch()
                                  : is_const_type(i == 0 ? specifiers : base + before_name);
        out.push_back({name, statik.match(specifiers).hasMatch(),
                       inline_word.match(specifiers).hasMatch(), constant});
    }
    return out;
}

DeclaredFunction declared_function(const QString& statement_text) {
    // "extern" is not in this list as it is in declared_variables: an extern function is still a
    // declared function.
    static const QRegularExpression skip(
        QStringLiteral("^(?:using|typedef|friend|static_assert|return|namespace)\\b"));
    static const QRegularExpression name_at_end(
        QStringLiteral("((?:\\w+\\s*::\\s*)*)(~?[A-Za-z_]\\w*)\\s*$"));
    static const QRegularExpression storage(QStringLiteral(
        "\\b(?:inline|static|constexpr|consteval|extern|virtual|explicit|Q_INVOKABLE)\\b"));
    // Returned as it was made when the statement declares no function or declares an operator.
    DeclaredFunction f;
    const QString text = declaration_text(statement_text);
    if (skip.match(text).hasMatch() || is_operator(text)) return f;
    const auto [open, close] = parameter_list(text);
    if (open < 0) return f;
    const QRegularExpressionMatch name = name_at_end.match(text.left(open));
    if (!name.hasMatch()) return f;
    f.name = name.captured(2);
    f.qualified = !name.captured(1).isEmpty();
    // The name's match includes its "Foo::", so for "static const QString& Foo::name() const" what
    // precedes it is "static const QString&", and "const QString&" is left. A constructor ends up
    // with an empty type.
    f.return_type = text.left(name.capturedStart()).remove(storage).simplified();
    const QString inside = text.mid(open + 1, close - open - 1).trimmed();
    f.callable_without_arguments = inside.isEmpty() || inside == QStringLiteral("void");
    if (!f.callable_without_arguments) {
        const QStringList parts = top_level_parts(inside);
        // Both flags get one answer: "f(int a = 1, int b = 2)" sets them, "f(int a, int b = 2)"
        // clears them. An empty list or "void" never comes here, so takes_defaults tells a call
        // that relies on defaults from one that has nothing to pass.
        f.takes_defaults = f.callable_without_arguments =
            std::all_of(parts.begin(), parts.end(),
                        [](const QString& p) { return assignment_in(top_level(p)) >= 0; });
    }
    return f;
}
