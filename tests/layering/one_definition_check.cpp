#include "one_definition_check.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include "source_text.h"

namespace {

void scan_file(const QString& root, const QString& file, std::vector<ClassDefinition>& out) {
    const QStringList lines = code_only(source_text(root, file)).split(u'\n');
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
    for (const QString& file : source_files(source_root)) scan_file(source_root, file, out);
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
