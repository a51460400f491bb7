#include "store/node_keys.h"

#include <QRegularExpression>

#include "platform/numbers.h"

namespace {

// A key of its prefix and numbers of three digits parted by "-", then its suffix, made in one
// string: every node has a key, and a string for each part and each join took longer than
// the node.
QString key_of(QStringView prefix, std::initializer_list<int> numbers, QStringView suffix = {}) {
    QString key;
    key.reserve(prefix.size() + 4 * qsizetype(numbers.size()) + suffix.size());
    key += prefix;
    bool first = true;
    for (const int n : numbers) {
        if (!first) key += u'-';
        first = false;
        append_padded_number(key, n, 3);
    }
    key += suffix;
    return key;
}

}  // namespace

QString sys_key(int s) {
    return key_of(u"SYS-", {s});
}
QString site_key(int s, int t) {
    return key_of(u"SIT-", {s, t});
}
QString group_key(int s, int g) {
    return key_of(u"GRP-999-", {s, g});
}
QString band_plan_key(int s, int t) {
    return key_of(u"MCP-", {s, t});
}
QString site_freq_key(int s, int t, int r) {
    return key_of(u"TFQ-", {s, t, r});
}
QString uid_list_key(int s) {
    return key_of(u"UID-", {s}, u"-001");
}
QString uid_key(int s, int grid, int row) {
    QString key;
    key.reserve(16);
    key += u"UDD-";
    append_padded_number(key, s, 3);
    key += u'-';
    append_padded_number(key, grid, 2);
    key += u'-';
    append_padded_number(key, row, 4);
    return key;
}
QString fleet_map_key(int s) {
    return key_of(u"FMP-", {s}, u"-000");
}
QString trunk_key(int s) {
    return key_of(u"TRN-", {s});
}
QString qgl_key(int s) {
    return key_of(u"QGL-", {s});
}
QString fav_key(int list) {
    return key_of(u"FAV-", {list});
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
