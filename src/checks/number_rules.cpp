/*
 * Turns numbers into plain text and holds typed ones within limits.
 */
#include "checks/number_rules.h"

#include "platform/numbers.h"

QString plain_number(double value) {
    // Ten decimals guarantee a point, so 100 loses only its fraction's zeros.
    QString s = QString::number(value, 'f', 10);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s == u"-0" ? QStringLiteral("0") : s;
}

QString limited_number(const QString& text, double lo, double hi) {
    double v = val(text);
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return plain_number(v);
}
