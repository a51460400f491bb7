#include "one_definition_check.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "signature_text.h"
#include "source_text.h"

namespace {

// An operator's name holds marks that read as brackets: it stands as one word while a head
// is read, and is put back in the name found.
struct Operators {
    QStringList names;
    QString hidden(QString text) {
        // A conversion's name is its type ("operator ColumnSpec").
        static const QRegularExpression op(
            QStringLiteral("\\boperator\\s*(\\(\\s*\\)|\\[\\s*\\]|<=>|->\\*?|[-+*/%^&|~!=<>,]+)"
                           "|\\boperator\\s+([A-Za-z_][\\w:]*(?:\\s*<[^()]*>)?(?:\\s*[*&]+)?)"));
        for (QRegularExpressionMatch m = op.match(text); m.hasMatch(); m = op.match(text)) {
            text.replace(m.capturedStart(), m.capturedLength(),
                         QStringLiteral("operator_%1").arg(names.size()));
            names << (m.hasCaptured(1) ? m.captured(1).remove(u' ')
                                       : u' ' + normalised_type(m.captured(2)));
        }
        return text;
    }
    QString shown(QString name) const {
        for (qsizetype k = names.size() - 1; k >= 0; --k)
            name.replace(QStringLiteral("operator_%1").arg(k),
                         QStringLiteral("operator") + names[k]);
        return name;
    }
};

// A namespace or a class whose body the scan is in.
struct Scope {
    QString name;  // "vc"; "Fields<T1>" for a class template, as its members outside it name it
    bool is_class = false;
    QString bare;                   // a class's own name ("Fields"), its constructors' name
    TemplateParameters parameters;  // of the class templates it is in or is
};

// A head's text without its attributes and its template head, and the template's parameters.
struct Declaration {
    QString text;
    bool is_template = false;
    TemplateParameters parameters;
};

std::optional<Declaration> declaration_of(QString text) {
    static const QRegularExpression attributes(
        QStringLiteral("\\[\\[[^\\]]*\\]\\]|\\balignas\\s*\\((?:[^()]|\\([^()]*\\))*\\)"));
    text.replace(attributes, QString());
    Declaration out;
    out.text = text.trimmed();
    static const QRegularExpression template_head(QStringLiteral("^template\\s*<"));
    if (const QRegularExpressionMatch m = template_head.match(out.text); m.hasMatch()) {
        const qsizetype close = closing(out.text, m.capturedEnd() - 1);
        if (close < 0) return std::nullopt;
        out.parameters =
            template_parameters(out.text.mid(m.capturedEnd(), close - m.capturedEnd()));
        out.text = out.text.mid(close + 1).trimmed();
        out.is_template = true;
    }
    return out;
}

const QRegularExpression& class_head() {
    static const QRegularExpression head(
        QStringLiteral("^(?:class|struct|union)\\s+(\\w+(?:\\s*::\\s*\\w+)*)\\s*"));
    return head;
}

// The name a head defines of what the link through the optimiser does not hold: an inline,
// constexpr or consteval function, an inline variable, or a template (a function's, a
// variable's or a class's), a specialisation by its whole template-id; a function's with its
// parameters' types. "" for any other head, and for one that is each file's own (static, or a
// constexpr variable, which is const). In a class's body (in_class) it is a member's: every
// function defined there is inline, and static inline and static constexpr data are inline
// variables.
QString defined_name(const QString& head, const Scope* in_class = nullptr) {
    std::optional<Declaration> declaration = declaration_of(head);
    if (!declaration) return QString();
    QString text = declaration->text;
    const bool is_template = declaration->is_template;
    TemplateParameters parameters = declaration->parameters;
    if (in_class) parameters.names = in_class->parameters.names + parameters.names;
    if (const QRegularExpressionMatch m = class_head().match(text); m.hasMatch()) {
        // A class that is no template is the link's: it holds each class's layout.
        if (!is_template || !text.endsWith(u'{')) return QString();
        qsizetype end = m.capturedEnd(1);
        if (m.capturedEnd() < text.size() && text[m.capturedEnd()] == u'<')
            end = closing(text, m.capturedEnd()) + 1;
        return end > 0 ? parameters.placed(name_before(text, end)) : QString();
    }
    static const QRegularExpression other(
        QStringLiteral("^(?:enum|namespace|using|typedef|friend|concept|static_assert|extern\\s+\""
                       "|return|if|for|while|switch|case|default)\\b"));
    if (other.match(text).hasMatch() || text.startsWith(u'}') || text.startsWith(u'#')) return {};
    Operators operators;
    text = operators.hidden(text);
    // The first of these at the outermost level ends the declarator's name.
    qsizetype at = 0;
    int angle = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'<') ++angle;
        if (c == u'>') --angle;
        if (angle == 0 && (c == u'(' || c == u'=' || c == u'{' || c == u';')) break;
    }
    if (at == text.size()) return QString();
    const QString specifiers = text.left(at);
    static const QRegularExpression non_word(QStringLiteral("\\W+"));
    const QStringList words = specifiers.split(non_word);
    auto has = [&words](const char* word) { return words.contains(QLatin1String(word)); };
    if (has("static") && !in_class) return QString();
    const bool is_inline = has("inline") || (in_class && has("static") && has("constexpr"));
    const QString name = name_before(text, at);
    if (name.isEmpty() || name == QStringLiteral("operator")) return QString();
    // A constructor and a conversion have no type before their names; a call or an
    // expression has none either.
    const bool constructor = in_class && (name == in_class->bare || name == u'~' + in_class->bare);
    const bool conversion = name.section(QStringLiteral("::"), -1).startsWith(u"operator_");
    if (specifiers.trimmed() == name && !constructor && !conversion) return QString();
    const QString shown = operators.shown(parameters.placed(name));
    if (text[at] != u'(') return is_inline ? shown : QString();
    const qsizetype close = closing(text, at);
    if (close < 0) return QString();
    const QString tail = text.mid(close + 1);
    static const QRegularExpression body_or_end(QStringLiteral("[{;]|=\\s*(?:default|delete)\\b"));
    const QRegularExpressionMatch ends = body_or_end.match(tail);
    // Without a body it is an inline variable made by its constructor ("inline const QColor
    // kMark(0, 255, 255);"): functions are declared inline only where they are defined.
    // A class's data cannot be made so.
    if (!ends.hasMatch() || ends.captured() != QStringLiteral("{"))
        return is_inline && !in_class &&
                       (!ends.hasMatch() || ends.captured() == QStringLiteral(";"))
                   ? shown
                   : QString();
    if (!(in_class || is_inline || is_template || has("constexpr") || has("consteval")))
        return QString();
    // What a member function's own qualifiers add to its signature.
    QString qualifiers;
    static const QRegularExpression own(QStringLiteral("^\\s*(const|volatile|&&|&)"));
    QString rest = tail.left(ends.capturedStart());
    for (QRegularExpressionMatch m = own.match(rest); m.hasMatch(); m = own.match(rest)) {
        qualifiers +=
            (m.captured(1).startsWith(u'&') ? QString() : QStringLiteral(" ")) + m.captured(1);
        rest = rest.mid(m.capturedEnd());
    }
    return shown + u'(' +
           parameters.placed(parameter_types(operators.shown(text.mid(at + 1, close - at - 1)))) +
           u')' + qualifiers;
}

// The class a head opens the body of, as its members are named in it: a class template by its
// template name ("Fields<T1>") and a specialisation by its template-id; nullopt when the head
// opens no class's body.
std::optional<Scope> class_scope(const QString& head, const Scope* parent) {
    const std::optional<Declaration> declaration = declaration_of(head);
    if (!declaration) return std::nullopt;
    const QString& text = declaration->text;
    const QRegularExpressionMatch m = class_head().match(text);
    if (!m.hasMatch()) return std::nullopt;
    Scope scope;
    scope.is_class = true;
    const TemplateParameters& own = declaration->parameters;
    scope.parameters = own;
    if (parent) {
        scope.parameters.names = parent->parameters.names + own.names;
        scope.parameters.packs = parent->parameters.packs + own.packs;
    }
    const QString name = m.captured(1).remove(u' ');
    scope.bare = name.section(QStringLiteral("::"), -1);
    qsizetype rest = m.capturedEnd();
    if (rest < text.size() && text[rest] == u'<') {
        const qsizetype close = closing(text, rest);
        if (close < 0) return std::nullopt;
        scope.name = scope.parameters.placed(name_before(text, close + 1));
        rest = close + 1;
    } else if (!own.names.isEmpty()) {
        QStringList arguments;
        const qsizetype first = scope.parameters.names.size() - own.names.size();
        for (qsizetype k = 0; k < own.names.size(); ++k)
            arguments << QStringLiteral("T%1").arg(first + k + 1) +
                             (own.packs[k] ? QStringLiteral("...") : QString());
        scope.name = name + u'<' + arguments.join(QStringLiteral(", ")) + u'>';
    } else {
        scope.name = name;
    }
    // "struct Reply* make() {" names a class and opens a function's body.
    static const QRegularExpression body(QStringLiteral("^\\s*(?:final\\s*)?(?::[^{]*)?\\{$"));
    if (!body.match(text.mid(rest)).hasMatch()) return std::nullopt;
    return scope;
}

// Where the brace that opens at open closes; the text's end when it ends first.
qsizetype closing_brace(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype k = open; k < text.size(); ++k) {
        if (text[k] == u'{') ++depth;
        if (text[k] == u'}' && --depth == 0) return k;
    }
    return text.size();
}

// Where a head that starts at from ends: at the '{' that opens its body or the ';' that ends
// it (mark), or at the end of a line after which it cannot go on (mark null): a macro's call
// alone on its line ("Q_DECLARE_METATYPE(Reply)", "Q_OBJECT"), or a line before a
// preprocessor line.
struct HeadEnd {
    qsizetype at = 0;
    QChar mark;
};

HeadEnd head_end(const QString& text, qsizetype from) {
    static const QRegularExpression macro_line(
        QStringLiteral("^\\s*[A-Z][A-Z0-9_]+\\s*(?:\\(.*\\))?\\s*$"));
    static const QRegularExpression preprocessor(QStringLiteral("^[ \\t]*#"));
    int parens = 0;
    bool initialisers = false;  // after a constructor's ':', where "b_{y}" opens no body
    qsizetype line_start = from > 0 ? text.lastIndexOf(u'\n', from - 1) + 1 : 0;
    for (qsizetype k = from; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == u'\n') {
            const QString line = text.mid(line_start, k - line_start);
            line_start = k + 1;
            const qsizetype next_end = text.indexOf(u'\n', line_start);
            const QString next = text.mid(line_start, next_end < 0 ? -1 : next_end - line_start);
            if ((parens == 0 && macro_line.match(line).hasMatch()) ||
                preprocessor.match(next).hasMatch())
                return {k, QChar()};
            continue;
        }
        if (c == u'(') ++parens;
        if (c == u')') --parens;
        if (parens > 0) continue;
        const bool scope_mark =
            (k + 1 < text.size() && text[k + 1] == u':') || (k > 0 && text[k - 1] == u':');
        if (c == u':' && !scope_mark && text.mid(from, k - from).contains(u')'))
            initialisers = true;
        if (c == u';') return {k, c};
        if (c == u'{') {
            qsizetype before = k;
            while (before > from && text[before - 1].isSpace()) --before;
            const QChar last = before > from ? text[before - 1] : QChar();
            if (initialisers && (last.isLetterOrNumber() || last == u'_' || last == u'>')) {
                k = closing_brace(text, k);
                continue;
            }
            return {k, c};
        }
    }
    return {text.size(), QChar()};
}

// Where a preprocessor line that starts at from ends, with the lines it continues on.
qsizetype past_preprocessor_line(const QString& text, qsizetype from) {
    qsizetype end = from;
    do {
        end = text.indexOf(u'\n', end + 1);
    } while (end > 0 && text[end - 1] == u'\\');
    return end < 0 ? text.size() : end;
}

void scan_file(const QString& root, const QString& file, std::vector<NamedDefinition>& out) {
    const QString text = code_only(source_text(root, file));
    std::vector<qsizetype> line_ends;
    for (qsizetype k = 0; k < text.size(); ++k)
        if (text[k] == u'\n') line_ends.push_back(k);
    // The namespaces and classes the scan is in; the body of anything else (a function, an
    // enum, an anonymous namespace) is passed over whole.
    std::vector<Scope> scopes;
    auto report = [&](const QString& name, qsizetype at) {
        if (name.isEmpty()) return;
        QStringList qualified;
        for (const Scope& s : scopes)
            if (!s.name.isEmpty()) qualified << s.name;
        qualified << name;
        const auto line = std::lower_bound(line_ends.begin(), line_ends.end(), at);
        out.push_back(
            {qualified.join(QStringLiteral("::")), file, int(line - line_ends.begin()) + 1});
    };
    static const QRegularExpression access(QStringLiteral(
        "(?:public|protected|private|signals|Q_SIGNALS)(?:\\s+(?:slots|Q_SLOTS))?\\s*:(?!:)"));
    static const QRegularExpression namespace_head(
        QStringLiteral("^(?:inline )?namespace ?([\\w:]*) ?\\{$"));
    static const QRegularExpression linkage_head(QStringLiteral("^extern ?\"[^\"]*\" ?\\{$"));
    qsizetype p = 0;
    while (p < text.size()) {
        const QChar c = text[p];
        if (c.isSpace() || c == u';') {
            ++p;
            continue;
        }
        if (c == u'#') {
            p = past_preprocessor_line(text, p);
            continue;
        }
        if (c == u'}') {
            if (!scopes.empty()) scopes.pop_back();
            ++p;
            continue;
        }
        const Scope* in_class =
            !scopes.empty() && scopes.back().is_class ? &scopes.back() : nullptr;
        if (in_class) {
            const QRegularExpressionMatch m =
                access.match(text, p, QRegularExpression::NormalMatch,
                             QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                p = m.capturedEnd();
                continue;
            }
        }
        const qsizetype start = p;
        const HeadEnd end = head_end(text, p);
        const QString head =
            text.mid(start, end.at - start + (end.mark.isNull() ? 0 : 1)).simplified();
        p = end.at + 1;
        if (end.mark != u'{') {
            report(defined_name(head, in_class), start);
            continue;
        }
        if (const QRegularExpressionMatch ns = namespace_head.match(head); ns.hasMatch()) {
            if (ns.captured(1).isEmpty()) {  // each file's own
                p = closing_brace(text, end.at) + 1;
                continue;
            }
            Scope named;
            named.name = ns.captured(1);
            scopes.push_back(named);
            continue;
        }
        if (linkage_head.match(head).hasMatch()) {
            scopes.push_back(Scope());
            continue;
        }
        report(defined_name(head, in_class), start);
        if (std::optional<Scope> cls = class_scope(head, in_class)) {
            scopes.push_back(*cls);
            continue;
        }
        p = closing_brace(text, end.at) + 1;
    }
}
}  // namespace

std::vector<NamedDefinition> namespace_scope_definitions(const QString& source_root) {
    std::vector<NamedDefinition> out;
    for (const QString& file : source_files(source_root)) scan_file(source_root, file, out);
    return out;
}

std::vector<std::vector<NamedDefinition>> names_defined_twice(const QString& source_root) {
    QMap<QString, std::vector<NamedDefinition>> by_name;
    for (const NamedDefinition& d : namespace_scope_definitions(source_root))
        by_name[d.name].push_back(d);
    std::vector<std::vector<NamedDefinition>> twice;
    for (const auto& defs : by_name) {
        QStringList files;
        for (const NamedDefinition& d : defs)
            if (!files.contains(d.file)) files << d.file;
        if (files.size() > 1) twice.push_back(defs);
    }
    return twice;
}
