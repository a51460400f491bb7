#include "one_definition_check.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include "source_text.h"

namespace {

// The statement from a head on, its following lines joined, until it opens a body or ends:
// enough to tell a definition from a declaration.
QString statement_from(const QStringList& lines, int i, qsizetype from) {
    QString rest = lines[i].mid(from);
    for (int j = i + 1; !rest.contains(u'{') && !rest.contains(u';') && j < lines.size(); ++j)
        rest += u' ' + lines[j];
    return rest;
}

// The name a class, struct, union or enum head defines, with what follows it; a forward
// declaration, an unnamed enum and a specialisation define none.
QString class_name(const QStringList& lines, int i) {
    // Attributes and the alignment stand between the keyword and the name.
    static const QRegularExpression head(QStringLiteral(
        "^\\s*(?:template\\s*<[^>]*>\\s*)?(?:class|struct|union|enum(?:\\s+class|\\s+struct)?)"
        "\\s+(?:(?:\\[\\[[^\\]]*\\]\\]|alignas\\s*\\((?:[^()]|\\([^()]*\\))*\\))\\s*)*(\\w+)"));
    const QRegularExpressionMatch m = head.match(lines[i]);
    if (!m.hasMatch()) return QString();
    const QString rest = statement_from(lines, i, m.capturedEnd(1));
    const qsizetype brace = rest.indexOf(u'{');
    const qsizetype semicolon = rest.indexOf(u';');
    const bool specialisation = rest.trimmed().startsWith(u'<');
    if (brace < 0 || (semicolon >= 0 && semicolon < brace) || specialisation) return QString();
    return m.captured(1);
}

// Where the bracket that opens at open closes, counting (), <>, [] and {} alike; -1 when the
// text ends first.
qsizetype closing(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype k = open; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == u'(' || c == u'<' || c == u'[' || c == u'{') ++depth;
        if ((c == u')' || c == u'>' || c == u']' || c == u'}') && --depth == 0) return k;
    }
    return -1;
}

// A parameter's type: without its default and its name ("const QString& name = {}" gives
// "const QString&").
QString parameter_type(QString parameter) {
    const qsizetype equals = parameter.indexOf(u'=');
    if (equals >= 0) parameter.truncate(equals);
    parameter = parameter.simplified();
    static const QRegularExpression named(QStringLiteral("^(.*[\\s*&])\\w+$"));
    if (const QRegularExpressionMatch m = named.match(parameter); m.hasMatch())
        parameter = m.captured(1).trimmed();
    parameter.replace(QStringLiteral(" &"), QStringLiteral("&"));
    parameter.replace(QStringLiteral(" *"), QStringLiteral("*"));
    return parameter;
}

// The parameters' types of a list between parentheses, joined by ", ".
QString parameter_types(const QString& list) {
    QStringList types;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype k = 0; k <= list.size(); ++k) {
        const QChar c = k < list.size() ? list[k] : QChar(u',');
        if (c == u'(' || c == u'<' || c == u'[' || c == u'{') ++depth;
        if (c == u')' || c == u'>' || c == u']' || c == u'}') --depth;
        if (c == u',' && depth == 0) {
            const QString type = parameter_type(list.mid(start, k - start));
            if (!type.isEmpty() && type != QStringLiteral("void")) types << type;
            start = k + 1;
        }
    }
    return types.join(QStringLiteral(", "));
}

// The name an inline, constexpr or consteval function, or an inline variable, defines from
// its head on: the function's with its parameters' types. Static ones are each file's own, a
// constexpr variable is const and so each file's own too, and a declaration defines nothing.
QString inline_name(const QStringList& lines, int i) {
    static const QRegularExpression head(QStringLiteral(
        "^\\s*(?:template\\s*<[^>]*>\\s*)?(?:\\[\\[[^\\]]*\\]\\]\\s*)*"
        "((?:(?:inline|constexpr|consteval|static|extern|const|thread_local)\\s+)+)"));
    const QRegularExpressionMatch m = head.match(lines[i]);
    if (!m.hasMatch()) return QString();
    const QStringList specifiers = m.captured(1).split(u' ', Qt::SkipEmptyParts);
    const bool is_inline = specifiers.contains(QStringLiteral("inline"));
    if (specifiers.contains(QStringLiteral("static")) ||
        !(is_inline || specifiers.contains(QStringLiteral("constexpr")) ||
          specifiers.contains(QStringLiteral("consteval"))))
        return QString();
    QString text = lines[i].mid(m.capturedEnd(1));
    for (int j = i + 1; j < lines.size() && j < i + 20; ++j) text += u' ' + lines[j];
    static const QRegularExpression attributes(QStringLiteral("\\[\\[[^\\]]*\\]\\]"));
    text.replace(attributes, QString());
    // The first of these at the outermost level tells a function from a variable.
    qsizetype at = 0;
    int angle = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'<') ++angle;
        if (c == u'>') --angle;
        if (angle == 0 && (c == u'(' || c == u'=' || c == u'{' || c == u';')) break;
    }
    if (at == text.size()) return QString();
    static const QRegularExpression last_name(QStringLiteral("(operator\\s*\\S+?|\\w+)\\s*$"));
    const QRegularExpressionMatch name = last_name.match(text.left(at));
    if (!name.hasMatch()) return QString();
    if (text[at] != u'(') return is_inline ? name.captured(1) : QString();
    const qsizetype close = closing(text, at);
    if (close < 0) return QString();
    const qsizetype brace = text.indexOf(u'{', close);
    const qsizetype semicolon = text.indexOf(u';', close);
    // Without a body it is an inline variable made by its constructor ("inline const QColor
    // kMark(0, 255, 255);"): functions are declared inline only where they are defined.
    if (brace < 0 || (semicolon >= 0 && semicolon < brace))
        return is_inline ? name.captured(1) : QString();
    return name.captured(1) + u'(' + parameter_types(text.mid(at + 1, close - at - 1)) + u')';
}

void scan_file(const QString& root, const QString& file, std::vector<NamedDefinition>& out) {
    const QStringList lines = code_only(source_text(root, file)).split(u'\n');
    static const QRegularExpression opens_namespace(
        QStringLiteral("^\\s*(?:inline\\s+)?namespace\\s*([\\w:]*)\\s*\\{"));
    // One entry a brace: the namespace's name ("" anonymous) or, for any other brace, null.
    QStringList scopes;
    auto at_namespace_scope = [&scopes] {
        for (const QString& s : scopes)
            if (s.isNull() || s.isEmpty()) return false;  // in a class, a function, anonymous
        return true;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QRegularExpressionMatch ns = opens_namespace.match(line);
        qsizetype from = 0;
        if (ns.hasMatch()) {
            scopes << (ns.captured(1).isEmpty() ? QStringLiteral("") : ns.captured(1));
            from = ns.capturedEnd();
        } else if (at_namespace_scope()) {
            QString name = class_name(lines, i);
            if (name.isEmpty()) name = inline_name(lines, i);
            if (!name.isEmpty()) {
                QStringList qualified = scopes;
                qualified << name;
                out.push_back({qualified.join(QStringLiteral("::")), file, i + 1});
            }
        }
        for (qsizetype k = from; k < line.size(); ++k) {
            if (line[k] == u'{')
                scopes << QString();
            else if (line[k] == u'}' && !scopes.isEmpty())
                scopes.removeLast();
        }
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
