/*
 * Collects the source tree's files and reduces C++ text to its bare code. source_files gives paths
 * relative to the root, source_text takes one of them with the same root, and code_only blanks
 * characters in place, so an offset or line number in its result also fits the original text.
 */
#include "source_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

QStringList source_files(const QString& source_root) {
    const QDir root(source_root);
    QDirIterator it(source_root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << root.relativeFilePath(it.next());
    // The iterator promises no order; sorting gives the same list on every machine.
    files.sort();
    return files;
}

QString source_text(const QString& source_root, const QString& file) {
    QFile f(QDir(source_root).filePath(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One pass with a state. Quotes stay and what stands between them becomes blanks: a = "x{"; // }
// keeps a = "  "; and loses the brace and the comment.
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
                    // Both characters are blanked and passed here; left for the next turn, the
                    // slash could open a new comment.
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
                    // Passing the escaped character keeps an escaped quote from ending the
                    // literal. A line end after the backslash is not passed, so it survives.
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

QStringList allow_list_words(const QString& line) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.section(u'#', 0, 0).split(blanks, Qt::SkipEmptyParts);
}
