#include "store/node_keys.h"

#include <QRegularExpression>

#include "platform/numbers.h"

namespace {
QString n3(int v) {
    return pad_number(v, 3);
}
}  // namespace

QString sys_key(int s) {
    return QStringLiteral("SYS-") + n3(s);
}
QString site_key(int s, int t) {
    return QStringLiteral("SIT-") + n3(s) + u'-' + n3(t);
}
QString group_key(int s, int g) {
    return QStringLiteral("GRP-999-") + n3(s) + u'-' + n3(g);
}
QString band_plan_key(int s, int t) {
    return QStringLiteral("MCP-") + n3(s) + u'-' + n3(t);
}
QString site_freq_key(int s, int t, int r) {
    return QStringLiteral("TFQ-") + n3(s) + u'-' + n3(t) + u'-' + n3(r);
}
QString uid_list_key(int s) {
    return QStringLiteral("UID-") + n3(s) + QStringLiteral("-001");
}
QString uid_key(int s, int grid, int row) {
    return QStringLiteral("UDD-") + n3(s) + u'-' + pad_number(grid, 2) + u'-' + pad_number(row, 4);
}
QString fleet_map_key(int s) {
    return QStringLiteral("FMP-") + n3(s) + QStringLiteral("-000");
}
QString trunk_key(int s) {
    return QStringLiteral("TRN-") + n3(s);
}
QString qgl_key(int s) {
    return QStringLiteral("QGL-") + n3(s);
}
QString fav_key(int list) {
    return QStringLiteral("FAV-") + n3(list);
}

int key_number(const QString& key, int first, int length) {
    const QStringView part = QStringView(key).mid(first - 1, length);
    // Keys are made of digits where their numbers stand, and every rebuild of the browser
    // reads thousands of them: plain digits are read as they are, anything else as a number
    // text.
    int v = 0;
    for (const QChar c : part) {
        const int d = c.unicode() - u'0';
        if (d < 0 || d > 9 || v > 99'999'999) return static_cast<int>(val_int(part));
        v = v * 10 + d;
    }
    return part.isEmpty() ? static_cast<int>(val_int(part)) : v;
}

int key_system(const QString& key) {
    return key.startsWith(QStringLiteral("GRP-")) ? key_number(key, 9, 3) : key_number(key, 5, 3);
}

int key_group(const QString& key) {
    return key_number(key, 13, 3);
}

int key_site(const QString& key) {
    return key_number(key, 9, 3);
}

QString group_file_name(int s, int g) {
    return group_key(s, g) + QStringLiteral(".tmp");
}

bool is_group_file_name(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^GRP-999-\\d{3}-\\d{3}\\.tmp$"));
    return re.match(name).hasMatch();
}

QString channel_index_key(const QString& kind, const QString& sys_part, const QString& grp_part,
                          int channel) {
    return kind + sys_part + u'-' + grp_part + u'-' + pad_number(channel, 4);
}

bool is_channel_index_key(const QString& key) {
    static const QRegularExpression re(QStringLiteral("^(FRQ|TID)-\\d{3}-\\d{3}-\\d{4,}$"));
    return re.match(key).hasMatch();
}
