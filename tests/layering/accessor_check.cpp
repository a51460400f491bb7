/*
 * Works on source text with regular expressions, in two steps. ui_accessors reads the ui folders:
 * read_ui_file gathers what headers declare and what each file defines, marks then spread from
 * callee to caller until they settle, and the declared names that are marked become the accessors.
 * unallowed_accessor_calls turns such a list into one pattern and holds its matches in each model
 * file against the allow-list. Both read the text code_only gives, so a name in a comment or a
 * literal is no call. They share no state: the caller hands the first one's result to the second.
 */
#include "accessor_check.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "mutable_global_check.h"
#include "scope_scan.h"
#include "source_text.h"

namespace {

// One allow-list line: its count and its number, from 1. A line of 0 means the list has no entry
// for the file, as QHash::take returns a default Allowance for a missing key.
struct Allowance {
    int count = 0;
    int line = 0;
};

// A refused line becomes a fault and gives no allowance, so its file is then held to 0 calls. When
// a path stands on two lines, the later one replaces the earlier.
QHash<QString, Allowance> read_allow_list(const QString& text,
                                          std::vector<AccessorFinding>& faults) {
    QHash<QString, Allowance> allowed;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList words = allow_list_words(lines[i]);
        if (words.isEmpty()) continue;
        bool number = false;
        // With one word or three, number stays false, so the test below refuses the line just as
        // it does a count that is no number.
        const int count = words.size() == 2 ? words[1].toInt(&number) : 0;
        if (!number || count < 1)
            faults.push_back({QStringLiteral("allow-list"), i + 1,
                              QStringLiteral("a line is a path and a count above 0")});
        else
            allowed.insert(words[0], {count, i + 1});
    }
    return allowed;
}

// The patterns as one alternative, longest first.
QString alternatives(QStringList patterns) {
    // A regular expression takes the first alternative that fits, so a longer name stands before
    // one it begins with. Equal lengths go by text, which keeps the pattern the same for the same
    // names.
    std::sort(patterns.begin(), patterns.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    // "(?!)" matches nowhere, where an empty group would match the empty string.
    return patterns.isEmpty() ? QStringLiteral("(?!)") : patterns.join(u'|');
}

QString escaped(const QString& name) {
    return QRegularExpression::escape(name);
}

// A call of an accessor: its name (or the name qualified by its namespace), any template
// arguments, then "()" (or "(" for one that takes defaulted parameters); not a member's
// (x.store()), another namespace's (ns::store(), but ::store() is the accessor) or the
// accessor's own declaration ("StoreState& store()").
QRegularExpression accessor_call(const std::vector<Accessor>& accessors) {
    // A plain name needs empty parentheses after it, so session(1) is taken for another function;
    // a name with defaulted parameters needs only the opening one. The lists become capture groups
    // 1 and 2, which calls_in reads.
    QStringList plain, defaulted;
    for (const Accessor& a : accessors) {
        QStringList& names = a.takes_defaults ? defaulted : plain;
        names << escaped(a.name);
        if (!a.space.isEmpty())
            names << escaped(a.space + QStringLiteral("::") + a.name)
                         .replace(QStringLiteral("\\:\\:"), QStringLiteral("\\s*::\\s*"));
    }
    return QRegularExpression(
        QStringLiteral("(?<![\\w.>:])(?:::\\s*)?\\b(?:(%1)\\s*(?:<[^;{}()]*>)?\\s*\\(\\s*\\)|"
                       "(%2)\\s*(?:<[^;{}()]*>)?\\s*\\()")
            .arg(alternatives(plain), alternatives(defaulted)));
}

struct Call {
    int line;
    QString name;
};

// A declaration or definition has a type before the name, with at most one "&" or "*":
// "StoreState& store()", "ListDocument document()". A word that is a keyword ("return
// *list_tables()") or an operator ("a && program()", "x = *store()") makes it a call.
bool is_declaration(const QString& before) {
    // The text ends where the call's match starts, so the pattern is tied to that end.
    // "StoreState& " fits and captures StoreState. In "a && " one "&" is left over, and in "x = *"
    // no word stands before the star, so neither fits and both are calls.
    static const QRegularExpression type_then_name(
        QStringLiteral("(?<![\\w:])([A-Za-z_]\\w*(?:::\\w+)*)(?:\\s*<[^;{}()]*>)?\\s*[&*]?\\s*$"));
    static const QSet<QString> keywords = {
        QStringLiteral("return"),   QStringLiteral("throw"),    QStringLiteral("co_return"),
        QStringLiteral("co_yield"), QStringLiteral("co_await"), QStringLiteral("else"),
        QStringLiteral("do"),       QStringLiteral("case"),     QStringLiteral("delete"),
        QStringLiteral("new"),      QStringLiteral("sizeof"),   QStringLiteral("not"),
        QStringLiteral("and"),      QStringLiteral("or"),       QStringLiteral("typeid")};
    const QRegularExpressionMatch m = type_then_name.match(before);
    return m.hasMatch() && !keywords.contains(m.captured(1));
}

std::vector<Call> calls_in(const QString& code, const QRegularExpression& call) {
    std::vector<Call> calls;
    QRegularExpressionMatchIterator it = call.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (is_declaration(code.left(m.capturedStart()))) continue;
        // Only one group is filled, depending on the kind of name that matched. Spaces are
        // dropped, so "sub :: registry" is reported as "sub::registry".
        const QString name =
            (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).remove(QChar(u' '));
        calls.push_back({int(code.left(m.capturedStart()).count(u'\n')) + 1, name});
    }
    return calls;
}

}  // namespace

// The list's malformed lines are reported first, then the files' findings, then the entries no
// file used. Folders are compared whole, so a subfolder counts only if model_folders names it too.
std::vector<AccessorFinding> unallowed_accessor_calls(const QString& source_root,
                                                      const QSet<QString>& model_folders,
                                                      const std::vector<Accessor>& accessors,
                                                      const QString& allow_list_text) {
    std::vector<AccessorFinding> found;
    QHash<QString, Allowance> allowed = read_allow_list(allow_list_text, found);
    const QRegularExpression call = accessor_call(accessors);
    for (const QString& file : source_files(source_root)) {
        if (!model_folders.contains(file.section(u'/', 0, -2))) continue;
        const std::vector<Call> calls = calls_in(code_only(source_text(source_root, file)), call);
        const bool header = file.endsWith(QStringLiteral(".h"));
        // Taking the entry out leaves in the hash, after the loop, just the paths that are no
        // model file.
        const Allowance allowance = allowed.take(file);
        if (header && allowance.line > 0)
            found.push_back({QStringLiteral("allow-list"), allowance.line,
                             file + QStringLiteral(" is a header: its calls are never allowed")});
        if (header) {
            for (const Call& c : calls)
                found.push_back(
                    {file, c.line,
                     c.name + QStringLiteral("() in a model library's header: never allowed")});
        } else if (int(calls.size()) > allowance.count) {
            // A count can't tell which call is the new one, so each is named: 2 calls against 1
            // allowed give two findings.
            for (const Call& c : calls)
                found.push_back({file, c.line,
                                 c.name + QStringLiteral("() in a model library (%1 allowed)")
                                              .arg(allowance.count)});
        } else if (int(calls.size()) < allowance.count) {
            // The allowance is above 0 here, so there is a line of the list to point at.
            found.push_back({QStringLiteral("allow-list"), allowance.line,
                             QStringLiteral("%1 allows %2 calls and has %3: lower it")
                                 .arg(file)
                                 .arg(allowance.count)
                                 .arg(calls.size())});
        }
    }
    for (auto it = allowed.begin(); it != allowed.end(); ++it)
        found.push_back({QStringLiteral("allow-list"), it->line,
                         it.key() + QStringLiteral(" is no model library's file")});
    return found;
}

namespace {

// A function a ui library defines at namespace scope, by its unqualified name.
struct Definition {
    QString name;
    QString body;  // from code_only: its literal texts and comments blanked
    // Set by a mutable global of the same file, a mutable static in the body or a call of a marked
    // function; never cleared.
    bool reaches = false;
};

QRegularExpression word_of(const QStringList& names) {
    QStringList patterns;
    for (const QString& n : names) patterns << escaped(n);
    return QRegularExpression(QStringLiteral("\\b(?:%1)\\b").arg(alternatives(patterns)));
}

// Whether a function returns an object: a number or a truth value is an answer, not what the
// caller holds ("bool MDIForm_QueryUnload()"); a constructor returns nothing.
bool returns_an_object(const QString& return_type) {
    // The whole type has to fit, so "unsigned long long" is an answer, while "int&" gives access
    // to something and counts as an object.
    static const QRegularExpression answer(QStringLiteral(
        "^(?:const\\s+)?(?:void|bool|char|short|long|float|double|unsigned|signed|qreal|"
        "qsizetype|(?:std::)?size_t|q?u?int\\d*)(?:\\s+(?:int|long|char))*$"));
    return !return_type.isEmpty() && !answer.match(return_type).hasMatch();
}

// What one ui file gives: the accessors it declares if it is a header, the functions it
// defines (marked when one has a mutable static) and the names of its mutable globals.
void read_ui_file(const QString& file, const QString& code, std::vector<Accessor>& declared,
                  std::vector<Definition>& defined, QStringList& globals) {
    const Declarations d = scan_declarations(code);
    // A function's static is left out here because its name means nothing outside that function;
    // has_static finds it by position instead.
    for (const MutableGlobal& g : mutable_globals(d))
        if (g.kind != QStringLiteral("function-static")) globals << g.name;
    const std::vector<LocalStatic> statics = mutable_local_statics(d);
    const bool header = file.endsWith(QStringLiteral(".h"));
    for (const Statement& s : d.statements) {
        if (s.scope == StatementScope::Class) continue;
        const DeclaredFunction f = declared_function(s.text);
        // Without a name the statement is no function; a qualified name is a definition such as
        // the test's Holder::instance.
        if (f.name.isEmpty() || f.qualified) continue;
        // Only headers declare accessors, but bodies are gathered from both kinds of file, so an
        // inline function of a header can enter both lists.
        if (header && s.scope == StatementScope::Namespace && f.callable_without_arguments &&
            returns_an_object(f.return_type))
            declared.push_back({f.name, s.space, file, s.line, f.takes_defaults});
        if (s.body < 0) continue;
        const FunctionBody& b = d.bodies[size_t(s.body)];
        const bool has_static = std::any_of(statics.begin(), statics.end(), [&b](const auto& l) {
            return l.at > b.open && l.at < b.close;
        });
        defined.push_back({f.name, code.mid(b.open, b.close - b.open + 1), has_static});
    }
}

}  // namespace

std::vector<Accessor> ui_accessors(const QString& source_root, const QSet<QString>& ui_folders) {
    std::vector<Accessor> declared;
    std::vector<Definition> defined;
    for (const QString& file : source_files(source_root)) {
        const QString folder = file.section(u'/', 0, -2);
        if (!ui_folders.contains(folder)) continue;
        // This file's definitions start here, so its globals are looked for in its own functions
        // and not in those of files read before.
        const size_t first = defined.size();
        QStringList globals;
        read_ui_file(file, code_only(source_text(source_root, file)), declared, defined, globals);
        if (globals.isEmpty()) continue;
        const QRegularExpression named = word_of(globals);
        for (size_t i = first; i < defined.size(); ++i)
            if (named.match(defined[i].body).hasMatch()) defined[i].reaches = true;
    }
    // A function reaches the state when it calls one that does, until no more are found.
    for (bool more = true; more;) {
        // The pattern holds the marks of earlier rounds, so each round goes one call further. In
        // the test's view tree session is marked by its global; round 1 adds session_if_any, round
        // 2 slot_of, round 3 registry, and round 4 finds none and ends the loop.
        more = false;
        QStringList reaching;
        for (const Definition& d : defined)
            if (d.reaches) reaching << d.name;
        reaching.removeDuplicates();
        for (QString& n : reaching) n = escaped(n);
        // Unlike in accessor_call, a ":" may stand before the name, so a qualified call spreads
        // the mark too.
        const QRegularExpression call(
            QStringLiteral("(?<![\\w.>])\\b(?:%1)\\s*(?:<[^;{}()]*>)?\\s*\\(")
                .arg(alternatives(reaching)));
        for (Definition& d : defined)
            if (!d.reaches && call.match(d.body).hasMatch()) more = d.reaches = true;
    }
    // The unqualified name joins a header's declaration to its body, which may lie in another file
    // or ui folder.
    QSet<QString> reaching;
    for (const Definition& d : defined)
        if (d.reaches) reaching.insert(d.name);
    std::vector<Accessor> out;
    QSet<QString> seen;
    // Each name is kept once; the first declaration read gives it its namespace, line and
    // defaults.
    for (const Accessor& a : declared)
        if (reaching.contains(a.name) && !seen.contains(a.name)) {
            seen.insert(a.name);
            out.push_back(a);
        }
    std::sort(out.begin(), out.end(),
              [](const Accessor& a, const Accessor& b) { return a.name < b.name; });
    return out;
}
