#include "listfiles/config_index.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "listfiles/fav_lists.h"
#include "listfiles/record_codec.h"
#include "platform/text_file.h"
#include "store/list_tables.h"

namespace {

// Fields first to last joined, each "On" as "1" and "Off" as "0".
QString flags(const QStringList& f, int first, int last) {
    QString joined;
    for (int i = first; i <= last; ++i) joined += f.value(i);
    return joined.replace(QStringLiteral("On"), QStringLiteral("1"))
        .replace(QStringLiteral("Off"), QStringLiteral("0"));
}

}  // namespace

bool is_bare_file_name(const QString& name) {
    return !name.isEmpty() && !name.contains(u'\\') && !name.contains(u'/') &&
           !name.contains(u':') && !name.contains(QStringLiteral(".."));
}

int load_config_index(const QString& path) {
    const auto lines = read_text_lines(path);
    if (!lines) return 0;
    const QDir folder = QFileInfo(path).absoluteDir();
    int opened = 0;
    for (const QString& line : *lines) {
        if (!line.startsWith(QStringLiteral("F-List"))) continue;
        const QStringList f = split_list_line(line);
        if (!is_bare_file_name(f.value(2))) continue;
        const int n = laad_file(folder.filePath(f.value(2)));
        if (n <= 0) continue;
        ++opened;
        ListTables& t = list_tables();
        t.set_fav(n, 2, f.value(1));
        t.set_fav(n, 5,
                  f.value(3) == QStringLiteral("On") ? QStringLiteral("1") : QStringLiteral("0"));
        t.set_fav(n, 4,
                  f.value(4) == QStringLiteral("Off") ? QStringLiteral("0") : QStringLiteral("1"));
        t.set_fav(n, 6, f.value(5));
        t.set_fav(n, 7, f.value(6));
        t.set_fav(n, 8, flags(f, 7, 16));
        t.set_fav(n, 9, flags(f, 17, 116));
    }
    return opened;
}
