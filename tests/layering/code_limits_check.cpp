/*
 * Measures source files and function bodies under a root and reports those over the limits that an
 * allow-list does not excuse. The list is parsed first into entries keyed by path and kind, and
 * its own faults go into the same result vector. Scanning marks an entry as used when it excuses
 * something. Entries still unmarked after the last file become findings too, so that pass has to
 * follow the scan.
 */
#include "code_limits_check.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <tuple>

#include "scope_scan.h"
#include "source_text.h"

namespace {

struct Allowed {
    int line = 0;
    bool used = false;
};

// Keys have the form "path kind", the form the lookup in code_limit_faults builds. A faulty line
// is reported but not inserted, so it excuses nothing and the excess it names is reported as well.
// If two good lines share a key, the later one replaces the earlier.
QHash<QString, Allowed> read_allow_list(const QString& text, std::vector<LimitFinding>& faults) {
    static const QSet<QString> kinds = {QStringLiteral("file-length"),
                                        QStringLiteral("function-length")};
    QHash<QString, Allowed> allowed;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith(u'#')) continue;
        const QStringList words = allow_list_words(lines[i]);
        if (words.isEmpty()) continue;
        // The reason is all the text after the first '#', later '#' signs included.
        const QString why = lines[i].section(u'#', 1).trimmed();
        if (words.size() == 2 && words[1] == QStringLiteral("static"))
            faults.push_back({QStringLiteral("allow-list"), i + 1,
                              QStringLiteral("a model library's statics are allowed in "
                                             "src/model_globals.txt")});
        else if (words.size() != 2 || !kinds.contains(words[1]))
            faults.push_back({QStringLiteral("allow-list"), i + 1,
                              QStringLiteral("a line is a path and file-length or "
                                             "function-length")});
        else if (why.isEmpty())
            faults.push_back({QStringLiteral("allow-list"), i + 1,
                              words[0] + u' ' + words[1] + QStringLiteral(" gives no reason")});
        else
            allowed.insert(words[0] + u' ' + words[1], {i + 1, false});
    }
    return allowed;
}

}  // namespace

std::vector<LimitFinding> code_limit_faults(const QString& source_root,
                                            const QString& allow_list_text) {
    std::vector<LimitFinding> found;
    QHash<QString, Allowed> allowed = read_allow_list(allow_list_text, found);
    // One function-length entry excuses every long function of its file, since the key holds no
    // line or function name.
    const auto over = [&](const QString& file, const char* kind, int line, const QString& what) {
        const auto a = allowed.find(file + u' ' + QString::fromLatin1(kind));
        if (a != allowed.end())
            a->used = true;
        else
            found.push_back({file, line, what});
    };
    for (const QString& file : source_files(source_root)) {
        const QString text = source_text(source_root, file);
        // A last line without a line end still counts: "a\nb" has one '\n' and gives 2, "a\nb\n"
        // gives 2, and an empty text gives 0.
        const int lines = int(text.count(u'\n')) + (text.endsWith(u'\n') || text.isEmpty() ? 0 : 1);
        if (lines > kMaxFileLines)
            over(file, "file-length", lines,
                 QStringLiteral("%1 lines, above %2: split it along a seam")
                     .arg(lines)
                     .arg(kMaxFileLines));
        for (const FunctionBody& s : scan_declarations(code_only(text)).bodies)
            if (s.last - s.first + 1 > kMaxFunctionLines)
                over(file, "function-length", s.first,
                     QStringLiteral("a function of %1 lines, above %2")
                         .arg(s.last - s.first + 1)
                         .arg(kMaxFunctionLines));
    }
    for (auto it = allowed.begin(); it != allowed.end(); ++it)
        if (!it->used)
            found.push_back({QStringLiteral("allow-list"), it->line,
                             it.key() + QStringLiteral(" is within the limit: remove its line")});
    // QHash iterates in no fixed order, so the sort is what puts the unused entries in a
    // repeatable order.
    std::sort(found.begin(), found.end(), [](const LimitFinding& a, const LimitFinding& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}
