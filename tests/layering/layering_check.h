#pragma once
// Reads the library graph and the includes of a source tree, and lists every include the
// graph does not allow.

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

struct LayeringViolation {
    QString file;  // relative to the source root; the graph file for a fault of the graph
    int line = 0;
    QString what;
};

// Every fault of the tree at source_root against graph_text (the text of
// src/library_graph.txt): a folder without a line, a use of a folder not declared above, a
// model library using a ui one, an include of a folder not among the including folder's
// uses, in a model library an include of one of widget_headers (or of QtWidgets/...), an
// include of an outside library's header (serial port, network, multimedia, printing,
// keychain, archive) that the folder's line does not link, and a link on a line that none of
// the folder's files needs.
std::vector<LayeringViolation> check_layering(const QString& source_root, const QString& graph_text,
                                              const QSet<QString>& widget_headers);

// The header names of the Qt Widgets module, from the files of its include folder.
QSet<QString> widget_header_names(const QString& qt_widgets_include_dir);

// The folders the graph declares "model", and those it declares "ui".
QSet<QString> model_folders(const QString& graph_text);
QSet<QString> ui_folders(const QString& graph_text);
