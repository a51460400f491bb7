#include "code_limits_check.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <tuple>

#include "source_text.h"

namespace {

struct Span {
    int first = 0;  // the lines of the opening and the closing brace
    int last = 0;
    qsizetype open = 0;  // where the braces are in the code
    qsizetype close = 0;
};

// Whether the text before a brace at namespace or class scope heads a function body: it ends
// in the closing parenthesis of the parameters (or of a constructor's last initializer), with
// at most qualifiers and a trailing return type after it.
bool heads_function(const QString& head) {
    static const QRegularExpression re(QStringLiteral(
        "\\)(\\s*(const|noexcept|override|final|mutable|&&|&))*(\\s*->[\\w\\s:<>,*&]+)?\\s*$"));
    return re.match(head).hasMatch();
}

// A brace that opens the initializer of a member in a constructor's list ("x_{1}").
bool opens_member_initializer(const QString& head) {
    static const QRegularExpression re(QStringLiteral("\\)\\s*:[^;]*\\w\\s*$"));
    return re.match(head).hasMatch();
}

// The function bodies of code (from code_only), outermost only.
std::vector<Span> function_bodies(const QString& code) {
    enum class Brace { Function, Initializer, Other };
    struct Open {
        Brace kind;
        int line;
        qsizetype at = 0;
    };
    std::vector<Open> open;
    std::vector<Span> bodies;
    QString head;
    int line = 1;
    bool in_function = false;
    bool line_start = true, directive = false;
    for (qsizetype at = 0; at < code.size(); ++at) {
        const QChar c = code[at];
        if (c == u'\n') {
            ++line;
            line_start = true;
            directive = false;
            head += u' ';
            continue;
        }
        if (line_start && !c.isSpace()) {
            directive = c == u'#';
            line_start = false;
        }
        if (directive) continue;
        if (in_function) {
            if (c == u'{') open.push_back({Brace::Other, line});
            if (c == u'}' && !open.empty()) {
                const Open o = open.back();
                open.pop_back();
                if (o.kind == Brace::Function) {
                    bodies.push_back({o.line, line, o.at, at});
                    in_function = false;
                    head.clear();
                }
            }
            continue;
        }
        if (!open.empty() && open.back().kind == Brace::Initializer) {
            if (c == u'{') open.push_back({Brace::Initializer, line});
            if (c == u'}') open.pop_back();
            if (open.empty() || open.back().kind != Brace::Initializer)
                head += QStringLiteral("()");
            continue;
        }
        if (c == u'{') {
            if (heads_function(head)) {
                open.push_back({Brace::Function, line, at});
                in_function = true;
            } else if (opens_member_initializer(head)) {
                open.push_back({Brace::Initializer, line});
                continue;
            } else {
                open.push_back({Brace::Other, line});
            }
            head.clear();
        } else if (c == u'}' || c == u';') {
            if (c == u'}' && !open.empty()) open.pop_back();
            head.clear();
        } else {
            head += c;
        }
    }
    return bodies;
}

// A static of a function body that is neither const nor constexpr: its declaration up to the
// declarator's "=", "{", "(" or ";", with template arguments taken out, names neither.
std::vector<int> mutable_static_lines(const QString& code, const std::vector<Span>& bodies) {
    static const QRegularExpression statik(QStringLiteral("\\bstatic\\b([^=;{(]*)"));
    static const QRegularExpression constant(QStringLiteral("\\b(const|constexpr|constinit)\\b"));
    static const QRegularExpression template_args(QStringLiteral("<[^<>;{}()=\\n]*>"));
    std::vector<int> out;
    QString flat = code;
    // Template arguments may name "const" ("std::vector<const int*>"); those of one line
    // without parentheses are blanked, innermost first, so that the type's own words are
    // read. A "(" left inside ("std::function<void(int)>") ends the part read early, before
    // the declarator, which is all the check needs.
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
    QRegularExpressionMatchIterator it = statik.globalMatch(flat);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype at = m.capturedStart();
        const bool inside = std::any_of(bodies.begin(), bodies.end(), [at](const Span& s) {
            return at > s.open && at < s.close;
        });
        const int line = int(flat.left(at).count(u'\n')) + 1;
        if (inside && !constant.match(m.captured(1)).hasMatch()) out.push_back(line);
    }
    return out;
}

struct Allowed {
    int line = 0;
    bool used = false;
};

QHash<QString, Allowed> read_allow_list(const QString& text, std::vector<LimitFinding>& faults) {
    static const QSet<QString> kinds = {
        QStringLiteral("file-length"), QStringLiteral("function-length"), QStringLiteral("static")};
    QHash<QString, Allowed> allowed;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith(u'#')) continue;
        const QStringList words = allow_list_words(lines[i]);
        if (words.isEmpty()) continue;
        const QString why = lines[i].section(u'#', 1).trimmed();
        if (words.size() != 2 || !kinds.contains(words[1]))
            faults.push_back({QStringLiteral("allow-list"), i + 1,
                              QStringLiteral("a line is a path and file-length, function-length "
                                             "or static")});
        else if (why.isEmpty())
            faults.push_back({QStringLiteral("allow-list"), i + 1,
                              words[0] + u' ' + words[1] + QStringLiteral(" gives no reason")});
        else
            allowed.insert(words[0] + u' ' + words[1], {i + 1, false});
    }
    return allowed;
}

bool platform_layer(const QString& folder) {
    return folder == QStringLiteral("platform") || folder.startsWith(QStringLiteral("platform_"));
}

}  // namespace

std::vector<LimitFinding> code_limit_faults(const QString& source_root,
                                            const QSet<QString>& model_folders,
                                            const QString& allow_list_text) {
    std::vector<LimitFinding> found;
    QHash<QString, Allowed> allowed = read_allow_list(allow_list_text, found);
    const auto over = [&](const QString& file, const char* kind, int line, const QString& what) {
        const auto a = allowed.find(file + u' ' + QString::fromLatin1(kind));
        if (a != allowed.end())
            a->used = true;
        else
            found.push_back({file, line, what});
    };
    for (const QString& file : source_files(source_root)) {
        const QString text = source_text(source_root, file);
        const int lines = int(text.count(u'\n')) + (text.endsWith(u'\n') || text.isEmpty() ? 0 : 1);
        if (lines > kMaxFileLines)
            over(file, "file-length", lines,
                 QStringLiteral("%1 lines, above %2: split it along a seam")
                     .arg(lines)
                     .arg(kMaxFileLines));
        const QString code = code_only(text);
        const std::vector<Span> bodies = function_bodies(code);
        for (const Span& s : bodies)
            if (s.last - s.first + 1 > kMaxFunctionLines)
                over(file, "function-length", s.first,
                     QStringLiteral("a function of %1 lines, above %2")
                         .arg(s.last - s.first + 1)
                         .arg(kMaxFunctionLines));
        const QString folder = file.section(u'/', 0, -2);
        if (!model_folders.contains(folder) || platform_layer(folder)) continue;
        for (const int line : mutable_static_lines(code, bodies))
            over(file, "static", line,
                 QStringLiteral("a mutable static in a model library: give the state to the call"));
    }
    for (auto it = allowed.begin(); it != allowed.end(); ++it)
        if (!it->used)
            found.push_back({QStringLiteral("allow-list"), it->line,
                             it.key() + QStringLiteral(" is within the limit: remove its line")});
    std::sort(found.begin(), found.end(), [](const LimitFinding& a, const LimitFinding& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}
