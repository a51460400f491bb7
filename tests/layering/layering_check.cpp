/*
 * Checks the includes of a source tree against a text graph that gives each folder a kind, the
 * folders it may use and the outside libraries it may link. read_graph turns the text into a table
 * of folders and collects the graph's own faults. check_layering starts its result with those
 * faults, then goes through the files line by line, testing quoted includes against the uses and
 * angled ones against the links and the widget headers. It records per folder which links were
 * needed, so that surplus ones can be reported once all files are read.
 */
#include "layering_check.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "source_text.h"

namespace {

struct Library {
    bool model = false;
    // Direct uses as written on the line. Nothing is added through the used folders, so a folder
    // has to name each other folder it includes from.
    QStringList uses;
    QStringList links;  // the outside libraries after "|"
    int line = 0;       // of the graph
};

// The outside libraries a line may link, known by the headers that belong to them.
struct OutsideLibrary {
    // Compared as whole text with the words after "|" in the graph, so the spelling must be the
    // same in both places.
    const char* link;
    const char* headers;  // a pattern of the names in #include <...>
};
constexpr OutsideLibrary kOutsideLibraries[] = {
    {"Qt6::SerialPort", "^(QtSerialPort/|QSerialPort)"},
    {"Qt6::Network",
     "^(QtNetwork/|QNetwork|QHostAddress|QHostInfo|QTcp|QUdp|QSsl|QLocalSocket|QLocalServer|"
     "QAbstractSocket|QHttp)"},
    {"Qt6::Multimedia", "^(QtMultimedia/|QAudio|QMediaDevices|QMediaPlayer|QSoundEffect)"},
    {"Qt6::PrintSupport", "^(QtPrintSupport/|QPrint|QPageSetupDialog|QAbstractPrintDialog)"},
    {"Qt6Keychain::Qt6Keychain", "^qt6keychain/"},
    {"LibArchive::LibArchive", "^archive(_entry)?\\.h$"},
};

// The outside library a header belongs to; "" for Qt's Core, Gui and Widgets and the rest.
QString outside_library_of(const QString& header) {
    // The patterns are compiled once, on the first call, since the function runs for every angled
    // include of the checked files.
    static const auto patterns = [] {
        std::vector<std::pair<QString, QRegularExpression>> p;
        for (const OutsideLibrary& o : kOutsideLibraries)
            p.emplace_back(QString::fromLatin1(o.link),
                           QRegularExpression(QString::fromLatin1(o.headers)));
        return p;
    }();
    for (const auto& [link, pattern] : patterns)
        if (pattern.match(header).hasMatch()) return link;
    return QString();
}

struct Graph {
    QHash<QString, Library> libraries;
    std::vector<LayeringViolation> faults;
};

// A line reads "folder kind uses... | links...", where the bar and links may be absent. A line
// with a bad kind is reported and dropped, so its folder then counts as undeclared. A line with a
// bad use is reported but kept, so includes that follow that use are not reported a second time.
Graph read_graph(const QString& text) {
    Graph g;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // Links are taken from the untouched line, before the next statement cuts it at the bar.
        // Without a bar the section is empty and so is the list.
        const QStringList links = line.section(u'|', 1).split(
            QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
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
        lib.links = links;
        lib.line = i + 1;
        for (const QString& used : lib.uses) {
            // Asking contains first matters: [] on this mutable hash would insert an empty Library
            // for an unknown name, and later lines would then find it declared.
            if (!g.libraries.contains(used))
                fault(words[0] + QStringLiteral(" uses ") + used +
                      QStringLiteral(", which is not declared above it"));
            else if (lib.model && !g.libraries[used].model)
                fault(words[0] + QStringLiteral(" is a model library and uses the ui library ") +
                      used);
        }
        // Inserted after its uses are checked, so a folder naming itself is a fault too, and
        // folders declared once cannot form a cycle. A second line for the same folder replaces
        // the first.
        g.libraries.insert(words[0], lib);
    }
    return g;
}

// The folder of a path relative to the source root ("rr/client/x.h" -> "rr/client").
QString folder_of(const QString& relative_path) {
    return relative_path.section(u'/', 0, -2);
}

}  // namespace

namespace {

// Faults of the graph are ignored here; check_layering is where they are reported. Malformed lines
// add no folder to either kind.
QSet<QString> folders_of_kind(const QString& graph_text, bool model) {
    QSet<QString> folders;
    const Graph g = read_graph(graph_text);
    for (auto it = g.libraries.begin(); it != g.libraries.end(); ++it)
        if (it->model == model) folders.insert(it.key());
    return folders;
}

}  // namespace

QSet<QString> model_folders(const QString& graph_text) {
    return folders_of_kind(graph_text, true);
}

QSet<QString> ui_folders(const QString& graph_text) {
    return folders_of_kind(graph_text, false);
}

// The names are compared with the whole text between < and >, so they stay bare file names without
// a path. A missing or empty folder gives an empty set.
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
    // Keeps an undeclared folder to one finding, at its first file, however many files it holds.
    QSet<QString> folders_without_line;
    QHash<QString, QSet<QString>> links_used;  // by folder
    for (const QString& file : source_files(source_root)) {
        const QString folder = folder_of(file);
        if (!graph.libraries.contains(folder)) {
            if (!folders_without_line.contains(folder))
                out.push_back({file, 0,
                               QStringLiteral("the folder ") + folder +
                                   QStringLiteral(" has no line in the graph")});
            folders_without_line.insert(folder);
            continue;
        }
        // The folder is known to be present here, and graph is const, so this lookup inserts
        // nothing.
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
                // An include without a folder or from the file's own folder needs no entry in the
                // graph.
                if (target.isEmpty() || target == folder) continue;
                // A path whose folder is neither in the graph nor present under the root is taken
                // as coming from outside the tree and left alone. A folder that exists but has no
                // line goes on to the next test, so including from it is reported.
                if (!graph.libraries.contains(target) && !root.exists(target)) continue;
                if (!lib.uses.contains(target))
                    out.push_back({file, i + 1,
                                   folder + QStringLiteral(" includes ") + target +
                                       QStringLiteral(", which is not among its uses")});
            } else if (const auto a = angled.match(lines[i]); a.hasMatch()) {
                const QString header = a.captured(1);
                if (const QString link = outside_library_of(header); !link.isEmpty()) {
                    // Recorded even when the link is missing from the line: the set holds what the
                    // sources need, not what the graph permits.
                    links_used[folder].insert(link);
                    if (!lib.links.contains(link))
                        out.push_back({file, i + 1,
                                       folder + QStringLiteral(" includes ") + header +
                                           QStringLiteral(" of ") + link +
                                           QStringLiteral(", which its line does not link")});
                }
                // Separate from the link test, as outside_library_of returns an empty text for Qt
                // Widgets. It catches <QtWidgets>, <QtWidgets/QLabel> and a bare <QLabel> if
                // widget_headers lists it; ui folders are not restricted.
                if (lib.model && (header == u"QtWidgets" || header.startsWith(u"QtWidgets/") ||
                                  widget_headers.contains(header)))
                    out.push_back({file, i + 1,
                                   folder +
                                       QStringLiteral(" is a model library and "
                                                      "includes the Qt Widgets header ") +
                                       header});
            }
        }
    }
    // A link no source of the folder needs would reach every program that uses the folder.
    std::vector<LayeringViolation> unneeded;
    // A folder without any recorded link yields an empty set, so all its links are reported. So is
    // a link that kOutsideLibraries does not list, because no header can lead to it.
    for (auto it = graph.libraries.cbegin(); it != graph.libraries.cend(); ++it)
        for (const QString& link : it.value().links)
            if (!links_used.value(it.key()).contains(link))
                unneeded.push_back({QStringLiteral("library_graph.txt"), it.value().line,
                                    it.key() + QStringLiteral(" links ") + link +
                                        QStringLiteral(", which none of its files includes")});
    // The hash gives the folders in no fixed order, so they are put in the order of the graph's
    // lines. Sorting this vector on its own leaves the earlier findings in the order they were
    // found.
    std::sort(unneeded.begin(), unneeded.end(),
              [](const auto& a, const auto& b) { return a.line < b.line; });
    out.insert(out.end(), unneeded.begin(), unneeded.end());
    return out;
}
