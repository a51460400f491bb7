/*
 * Recognises, strips and writes the bracketed quick-key prefix of a name. with_qkey_prefix strips
 * before it adds, so repeated calls do not pile up prefixes.
 */
#include "core/quick_key_prefix.h"

namespace {

bool is_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The length of the name's leading prefix of that kind with its blank; 0 when it has none.
qsizetype prefix_length(const QString& name, QChar kind) {
    // The shortest prefix, "[S1]", has four characters, so name[3] can be read below without
    // another check.
    if (name.size() < 4 || name[0] != u'[' || name[1] != kind || !is_digit(name[2])) return 0;
    qsizetype close = 3;
    if (is_digit(name[close])) ++close;
    if (close >= name.size() || name[close] != u']') return 0;
    const qsizetype end = close + 1;
    // For "[S12] Fire" close is 4 and end is 5; the blank there makes the length 6.
    return end < name.size() && name[end] == u' ' ? end + 1 : end;
}

}  // namespace

bool is_prefix_quick_key(const QString& key) {
    return (key.size() == 1 || key.size() == 2) && is_digit(key[0]) && is_digit(key.back());
}

QString without_qkey_prefix(const QString& name, QChar kind) {
    return name.mid(prefix_length(name, kind));
}

QString with_qkey_prefix(const QString& name, QChar kind, const QString& key,
                         const QString& separator) {
    const QString bare = without_qkey_prefix(name, kind);
    if (!is_prefix_quick_key(key)) return bare;
    return u'[' + kind + key + u']' + separator + bare;
}
