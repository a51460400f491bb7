#include "listfiles/config_index.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "listfiles/f_list_line.h"
#include "listfiles/fav_lists.h"
#include "platform/text_file.h"
#include "store/list_tables.h"

bool is_bare_file_name(const QString& name) {
    return !name.isEmpty() && !name.contains(u'\\') && !name.contains(u'/') &&
           !name.contains(u':') && !name.contains(QStringLiteral(".."));
}

int load_config_index(const QString& path) {
    const auto lines = read_text_lines(path);
    if (!lines) return 0;
    const QDir folder = QFileInfo(path).absoluteDir();
    QList<int> lists;
    for (const QString& line : *lines) {
        if (!is_f_list_line(line, false)) continue;
        const FListLine f = parse_f_list_line(line);
        if (!is_bare_file_name(f.file)) continue;
        const int n = laad_file(folder.filePath(f.file));
        if (n <= 0) continue;
        lists << n;
        ListTables& t = list_tables();
        t.set_fav(n, fav_column::kListName, f.name);
        t.set_fav(n, fav_column::kLocation,
                  f.location == QStringLiteral("On") ? QStringLiteral("1") : QStringLiteral("0"));
        t.set_fav(n, fav_column::kMonitor,
                  f.monitor == QStringLiteral("Off") ? QStringLiteral("0") : QStringLiteral("1"));
        t.set_fav(n, fav_column::kQuickKey, f.quick_key);
        t.set_fav(n, fav_column::kNumberTag, f.number_tag);
        t.set_fav(n, fav_column::kStartupKeys, f.startup_keys);
        t.set_fav(n, fav_column::kQuickKeys, f.quick_keys);
    }
    show_lists_load_outcome(lists);
    return int(lists.size());
}
