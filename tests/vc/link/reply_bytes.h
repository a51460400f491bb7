#pragma once
// Scanner replies as the display tests write them.

#include <QByteArray>
#include <QList>
#include <initializer_list>

// The characters of the given codes, as a display line's glyphs are sent.
inline QByteArray b(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out += char(v);
    return out;
}

// A plain comma-separated reply.
inline QByteArray plain(const QList<QByteArray>& fields) {
    return fields.join(',') + '\r';
}
