/*
 * Lists the variables of the model folders that can change and holds their number against an
 * allow-list. One file's scanned declarations become findings, each with a kind, and these are
 * counted by kind against the entry for that path and kind. An entry is taken out of the table
 * when its file is visited, so whatever remains at the end matched nothing and is reported as
 * well. The list of kinds ties the parts together: findings pick from it by position, and the
 * reader of the allow-list accepts no other word.
 */
#include "mutable_global_check.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <tuple>

#include "source_text.h"

const QStringList& mutable_global_kinds() {
    // mutable_globals refers to these by position, 0 to 4, so their order is fixed. A new kind
    // also needs its words in described, or its message comes out without them.
    static const QStringList kinds = {
        QStringLiteral("namespace-variable"), QStringLiteral("anonymous-namespace"),
        QStringLiteral("inline-variable"), QStringLiteral("static-member"),
        QStringLiteral("function-static")};
    return kinds;
}

std::vector<MutableGlobal> mutable_globals(const Declarations& declarations) {
    const QStringList& kinds = mutable_global_kinds();
    std::vector<MutableGlobal> found;
    for (const Statement& s : declarations.statements) {
        for (const DeclaredVariable& v : declared_variables(s.text)) {
            // A non-static member belongs to its object and is no shared state.
            if (v.is_const || (s.scope == StatementScope::Class && !v.is_static)) continue;
            // The first match wins: "static inline QString last;" in a class is a static-member,
            // and an inline variable of an anonymous namespace is an inline-variable.
            const QString& kind = s.scope == StatementScope::Class                ? kinds[3]
                                  : v.is_inline                                   ? kinds[2]
                                  : s.scope == StatementScope::AnonymousNamespace ? kinds[1]
                                                                                  : kinds[0];
            found.push_back({kind, v.name, s.line});
        }
    }
    for (const LocalStatic& s : mutable_local_statics(declarations))
        found.push_back({kinds[4], s.name, s.line});
    // Function statics were appended last; sorting puts them back in the file's order, and a
    // stable sort keeps the a of "int a, b;" before b.
    std::stable_sort(
        found.begin(), found.end(),
        [](const MutableGlobal& a, const MutableGlobal& b) { return a.line < b.line; });
    return found;
}

namespace {

struct GlobalAllowance {
    int count = 0;
    int line = 0;
};

// A refused line is reported and not entered, so the globals it was meant to cover are reported
// too. Of two valid lines for one path and kind, the later counts.
QHash<QString, GlobalAllowance> read_global_allow_list(const QString& text,
                                                       std::vector<GlobalFinding>& faults) {
    QHash<QString, GlobalAllowance> allowed;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList words = allow_list_words(lines[i]);
        if (words.isEmpty()) continue;
        bool number = false;
        // Any other number of words leaves number false, which refuses the line below before
        // words[1] is read.
        const int count = words.size() == 3 ? words[2].toInt(&number) : 0;
        const QString key = words[0] + u' ' + words.value(1);
        if (!number || count < 1 || !mutable_global_kinds().contains(words[1]))
            faults.push_back({QStringLiteral("allow-list"), i + 1,
                              QStringLiteral("a line is a path, a kind (%1) and a count above 0")
                                  .arg(mutable_global_kinds().join(QStringLiteral(", ")))});
        else if (lines[i].section(u'#', 1).trimmed().isEmpty())
            faults.push_back(
                {QStringLiteral("allow-list"), i + 1, key + QStringLiteral(" gives no reason")});
        else
            allowed.insert(key, {count, i + 1});
    }
    return allowed;
}

bool platform_layer(const QString& folder) {
    return folder == QStringLiteral("platform") || folder.startsWith(QStringLiteral("platform_"));
}

QString described(const MutableGlobal& g) {
    static const QHash<QString, QString> words = {
        {QStringLiteral("namespace-variable"), QStringLiteral("variable at namespace scope")},
        {QStringLiteral("anonymous-namespace"),
         QStringLiteral("variable of an anonymous namespace")},
        {QStringLiteral("inline-variable"), QStringLiteral("inline variable")},
        {QStringLiteral("static-member"), QStringLiteral("static data member")},
        {QStringLiteral("function-static"), QStringLiteral("static of a function")}};
    return QStringLiteral("a mutable %1 (%2)").arg(words.value(g.kind), g.name);
}

}  // namespace

std::vector<GlobalFinding> unallowed_mutable_globals(const QString& source_root,
                                                     const QSet<QString>& model_folders,
                                                     const QString& allow_list_text) {
    std::vector<GlobalFinding> found;
    QHash<QString, GlobalAllowance> allowed = read_global_allow_list(allow_list_text, found);
    for (const QString& file : source_files(source_root)) {
        const QString folder = file.section(u'/', 0, -2);
        // Entries for files skipped here stay in the table and are reported at the end.
        if (!model_folders.contains(folder) || platform_layer(folder)) continue;
        const std::vector<MutableGlobal> globals =
            mutable_globals(scan_declarations(code_only(source_text(source_root, file))));
        // Kinds the file no longer has are visited too, so an entry of 1 with no global left is
        // told to be lowered.
        for (const QString& kind : mutable_global_kinds()) {
            std::vector<MutableGlobal> of_kind;
            std::copy_if(globals.begin(), globals.end(), std::back_inserter(of_kind),
                         [&kind](const MutableGlobal& g) { return g.kind == kind; });
            // Without an entry this gives a count of 0: nothing is allowed.
            const GlobalAllowance allowance = allowed.take(file + u' ' + kind);
            // A count does not say which globals it covers, so all of the kind are listed: with
            // two found and one allowed, both appear.
            if (int(of_kind.size()) > allowance.count) {
                for (const MutableGlobal& g : of_kind)
                    found.push_back(
                        {file, g.line,
                         described(g) + QStringLiteral(" in a model library (%1 allowed): give "
                                                       "the state to the call")
                                            .arg(allowance.count)});
            } else if (int(of_kind.size()) < allowance.count) {
                found.push_back({QStringLiteral("allow-list"), allowance.line,
                                 QStringLiteral("%1 %2 allows %3 and has %4: lower it")
                                     .arg(file, kind)
                                     .arg(allowance.count)
                                     .arg(of_kind.size())});
            }
        }
    }
    for (auto it = allowed.begin(); it != allowed.end(); ++it)
        found.push_back({QStringLiteral("allow-list"), it->line,
                         it.key() + QStringLiteral(" names no model library's file")});
    // A QHash has no fixed order, so sorting is what keeps the report the same from run to run.
    std::sort(found.begin(), found.end(), [](const GlobalFinding& a, const GlobalFinding& b) {
        return std::tie(a.file, a.line, a.what) < std::tie(b.file, b.line, b.what);
    });
    return found;
}
