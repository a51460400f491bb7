#include "listfiles/config_index.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "listfiles/f_list_line.h"
#include "listfiles/fav_lists.h"
#include "listfiles/list_document.h"
#include "listfiles/list_parser.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/list_tables.h"

bool is_bare_file_name(const QString& name) {
    return !name.isEmpty() && !name.contains(u'\\') && !name.contains(u'/') &&
           !name.contains(u':') && !name.contains(QStringLiteral(".."));
}

int load_config_index(ListDocument doc, const QString& path) {
    // An index names at most 999 lists: one far larger (a broken copy, another program's file)
    // is refused before it is read, and told, leaving the lists open as they are.
    const BoundedLines read =
        read_bounded_lines(path, list_limits::file_bytes(list_limits::kIndexLines));
    if (!read.refused.isEmpty()) msg_box(read.refused + u'.');
    const auto& lines = read.lines;
    if (!lines) return 0;
    const QDir folder = QFileInfo(path).absoluteDir();
    QList<int> lists;
    for (const QString& line : *lines) {
        if (!is_f_list_line(line, false)) continue;
        const FListLine f = parse_f_list_line(line);
        if (!is_bare_file_name(f.file)) continue;
        const int n = laad_file(doc, folder.filePath(f.file));
        if (n <= 0) continue;
        lists << n;
        FavListEntry& e = *doc.lists.edit_fav(n);  // a slot laad_file took
        e.list_name = f.name;
        e.location = f.location == QStringLiteral("On");
        e.monitor = f.monitor != QStringLiteral("Off");
        e.quick_key = f.quick_key;
        e.number_tag = f.number_tag;
        e.startup_keys = f.startup_keys;
        e.quick_keys = f.quick_keys;
    }
    show_lists_load_outcome(doc, lists);
    return int(lists.size());
}
