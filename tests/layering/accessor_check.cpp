#include "accessor_check.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "source_text.h"

namespace {

struct Allowance {
    int count = 0;
    int line = 0;
};

QHash<QString, Allowance> read_allow_list(const QString& text,
                                          std::vector<AccessorFinding>& faults) {
    QHash<QString, Allowance> allowed;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList words = allow_list_words(lines[i]);
        if (words.isEmpty()) continue;
        bool number = false;
        const int count = words.size() == 2 ? words[1].toInt(&number) : 0;
        if (!number || count < 1)
            faults.push_back({QStringLiteral("allow-list"), i + 1,
                              QStringLiteral("a line is a path and a count above 0")});
        else
            allowed.insert(words[0], {count, i + 1});
    }
    return allowed;
}

// A call of an accessor: its name then "()", not a member's (x.store()), a qualified name's
// or the accessor's own declaration ("StoreState& store()").
const QRegularExpression& accessor_call() {
    static const QRegularExpression re(
        QStringLiteral("(?<![\\w.>:])\\b(program|store|list_tables|list_files|"
                       "document)\\s*\\(\\s*\\)"));
    return re;
}

struct Call {
    int line;
    QString name;
};

// A declaration or definition has a type before the name, with at most one "&" or "*":
// "StoreState& store()", "ListDocument document()". A word that is a keyword ("return
// *list_tables()") or an operator ("a && program()", "x = *store()") makes it a call.
bool is_declaration(const QString& before) {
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

std::vector<Call> calls_in(const QString& code) {
    std::vector<Call> calls;
    QRegularExpressionMatchIterator it = accessor_call().globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (is_declaration(code.left(m.capturedStart()))) continue;
        calls.push_back({int(code.left(m.capturedStart()).count(u'\n')) + 1, m.captured(1)});
    }
    return calls;
}

}  // namespace

std::vector<AccessorFinding> unallowed_accessor_calls(const QString& source_root,
                                                      const QSet<QString>& model_folders,
                                                      const QString& allow_list_text) {
    std::vector<AccessorFinding> found;
    QHash<QString, Allowance> allowed = read_allow_list(allow_list_text, found);
    for (const QString& file : source_files(source_root)) {
        if (!model_folders.contains(file.section(u'/', 0, -2))) continue;
        const std::vector<Call> calls = calls_in(code_only(source_text(source_root, file)));
        const Allowance allowance = allowed.take(file);
        if (int(calls.size()) > allowance.count) {
            for (const Call& c : calls)
                found.push_back({file, c.line,
                                 c.name + QStringLiteral("() in a model library (%1 allowed)")
                                              .arg(allowance.count)});
        } else if (int(calls.size()) < allowance.count) {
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
