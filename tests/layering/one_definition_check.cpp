#include "one_definition_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The text with comments, string literals and character literals blanked, line ends kept, so
// that the braces left are the code's own.
QString code_only(const QString& text) {
    QString out = text;
    enum class In { Code, LineComment, BlockComment, String, Char } in = In::Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (in) {
            case In::Code:
                if (c == u'/' && next == u'/') {
                    in = In::LineComment;
                } else if (c == u'/' && next == u'*') {
                    in = In::BlockComment;
                } else if (c == u'"') {
                    in = In::String;
                    continue;
                } else if (c == u'\'') {
                    in = In::Char;
                    continue;
                } else {
                    continue;
                }
                break;
            case In::LineComment:
                if (c == u'\n') in = In::Code;
                break;
            case In::BlockComment:
                if (c == u'*' && next == u'/') {
                    out[i] = u' ';
                    out[++i] = u' ';
                    in = In::Code;
                    continue;
                }
                break;
            case In::String:
            case In::Char:
                if (c == u'\\') {
                    out[i] = u' ';
                    if (i + 1 < out.size() && out[i + 1] != u'\n') out[++i] = u' ';
                    continue;
                }
                if ((in == In::String && c == u'"') || (in == In::Char && c == u'\'')) {
                    in = In::Code;
                    continue;
                }
                break;
        }
        if (c != u'\n') out[i] = u' ';
    }
    return out;
}

void scan_file(const QString& root, const QString& path, std::vector<ClassDefinition>& out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QStringList lines = code_only(QString::fromUtf8(f.readAll())).split(u'\n');
    const QString file = QDir(root).relativeFilePath(path);
    static const QRegularExpression opens_namespace(
        QStringLiteral("^\\s*(?:inline\\s+)?namespace\\s*([\\w:]*)\\s*\\{"));
    static const QRegularExpression class_head(
        QStringLiteral("^\\s*(?:template\\s*<[^>]*>\\s*)?(?:class|struct)\\s+(\\w+)"));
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
        } else if (const QRegularExpressionMatch head = class_head.match(line);
                   head.hasMatch() && at_namespace_scope()) {
            // The head runs on until its body opens or the statement ends.
            QString rest = line.mid(head.capturedEnd(1));
            for (int j = i + 1; !rest.contains(u'{') && !rest.contains(u';') && j < lines.size();
                 ++j)
                rest += lines[j];
            const qsizetype brace = rest.indexOf(u'{');
            const qsizetype semicolon = rest.indexOf(u';');
            const bool specialisation = rest.trimmed().startsWith(u'<');
            if (brace >= 0 && (semicolon < 0 || brace < semicolon) && !specialisation) {
                QStringList qualified = scopes;
                qualified << head.captured(1);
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

std::vector<ClassDefinition> namespace_scope_classes(const QString& source_root) {
    std::vector<ClassDefinition> out;
    QDirIterator it(source_root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next();
    files.sort();
    for (const QString& path : files) scan_file(source_root, path, out);
    return out;
}

std::vector<std::vector<ClassDefinition>> names_defined_twice(const QString& source_root) {
    QMap<QString, std::vector<ClassDefinition>> by_name;
    for (const ClassDefinition& d : namespace_scope_classes(source_root))
        by_name[d.name].push_back(d);
    std::vector<std::vector<ClassDefinition>> twice;
    for (const auto& defs : by_name) {
        QStringList files;
        for (const ClassDefinition& d : defs)
            if (!files.contains(d.file)) files << d.file;
        if (files.size() > 1) twice.push_back(defs);
    }
    return twice;
}
