#pragma once
// What the checks of the source tree read: its files and their code without comments and
// literal texts.

#include <QString>
#include <QStringList>
#include <vector>

// The .h and .cpp files under source_root, relative to it, in sorted order.
QStringList source_files(const QString& source_root);

// The file's text as UTF-8 ("" when it cannot be read).
QString source_text(const QString& source_root, const QString& file);

// What a check found, "file:line: what" a line each; a finding has a file, a line and a what.
template <typename Finding>
QString located_text(const std::vector<Finding>& found) {
    QStringList lines;
    for (const Finding& f : found)
        lines << QStringLiteral("%1:%2: %3").arg(f.file).arg(f.line).arg(f.what);
    return lines.join(u'\n');
}

// The words of an allow-list line before its "#" (what follows it is the line's reason).
QStringList allow_list_words(const QString& line);

// The text with comments, string literals and character literals blanked, line ends kept, so
// that the braces, brackets and digits left are the code's own.
QString code_only(const QString& text);
