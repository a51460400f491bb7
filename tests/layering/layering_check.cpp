#include "layering_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

struct Library {
    bool model = false;
    QStringList uses;
};

struct Graph {
    QHash<QString, Library> libraries;
    std::vector<LayeringViolation> faults;
};

Graph read_graph(const QString& text) {
    Graph g;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        line = line.section(u'|', 0, 0);
        const QStringList words =
            line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        auto fault = [&](const QString& what) {
            g.faults.push_back({QStringLiteral("library_graph.txt"), i + 1, what});
        };
        if (words.size() < 2 || (words[1] != u"model" && words[1] != u"ui")) {
            fault(QStringLiteral("a line is a folder, \"model\" or \"ui\", then its uses"));
            continue;
        }
        Library lib;
        lib.model = words[1] == u"model";
        lib.uses = words.mid(2);
        for (const QString& used : lib.uses) {
            if (!g.libraries.contains(used))
                fault(words[0] + QStringLiteral(" uses ") + used +
                      QStringLiteral(", which is not declared above it"));
            else if (lib.model && !g.libraries[used].model)
                fault(words[0] + QStringLiteral(" is a model library and uses the ui library ") +
                      used);
        }
        g.libraries.insert(words[0], lib);
    }
    return g;
}

// The folder of a path relative to the source root ("rr/client/x.h" -> "rr/client").
QString folder_of(const QString& relative_path) {
    return relative_path.section(u'/', 0, -2);
}

}  // namespace

QSet<QString> widget_header_names(const QString& qt_widgets_include_dir) {
    QSet<QString> names;
    const QDir dir(qt_widgets_include_dir);
    for (const QString& name : dir.entryList(QDir::Files)) names.insert(name);
    return names;
}

std::vector<LayeringViolation> check_layering(const QString& source_root, const QString& graph_text,
                                              const QSet<QString>& widget_headers) {
    const Graph graph = read_graph(graph_text);
    std::vector<LayeringViolation> out = graph.faults;
    static const QRegularExpression quoted(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    static const QRegularExpression angled(QStringLiteral("^\\s*#\\s*include\\s+<([^>]+)>"));
    const QDir root(source_root);
    QSet<QString> folders_without_line;
    QDirIterator it(source_root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << root.relativeFilePath(it.next());
    files.sort();
    for (const QString& file : files) {
        const QString folder = folder_of(file);
        if (!graph.libraries.contains(folder)) {
            if (!folders_without_line.contains(folder))
                out.push_back({file, 0,
                               QStringLiteral("the folder ") + folder +
                                   QStringLiteral(" has no line in the graph")});
            folders_without_line.insert(folder);
            continue;
        }
        const Library& lib = graph.libraries[folder];
        QFile f(root.filePath(file));
        if (!f.open(QIODevice::ReadOnly)) {
            out.push_back({file, 0, QStringLiteral("cannot be read")});
            continue;
        }
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (const auto m = quoted.match(lines[i]); m.hasMatch()) {
                const QString target = folder_of(m.captured(1));
                if (target.isEmpty() || target == folder) continue;
                if (!graph.libraries.contains(target) && !root.exists(target)) continue;
                if (!lib.uses.contains(target))
                    out.push_back({file, i + 1,
                                   folder + QStringLiteral(" includes ") + target +
                                       QStringLiteral(", which is not among its uses")});
            } else if (const auto a = angled.match(lines[i]); a.hasMatch() && lib.model) {
                const QString header = a.captured(1);
                if (header == u"QtWidgets" || header.startsWith(u"QtWidgets/") ||
                    widget_headers.contains(header))
                    out.push_back({file, i + 1,
                                   folder +
                                       QStringLiteral(" is a model library and "
                                                      "includes the Qt Widgets header ") +
                                       header});
            }
        }
    }
    return out;
}
