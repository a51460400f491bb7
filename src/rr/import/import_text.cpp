#include "rr/import/import_text.h"

QString pad_right(const QString& text, qint16 width) {
    return text.size() < width ? text + QString(width - text.size(), u' ') : text;
}

QString pad_left(const QString& text, qint16 width) {
    return text.size() < width ? QString(width - text.size(), u' ') + text : text;
}

QString lookup_fm(const QString& code, QString& out) {
    out.clear();
    if (code == u"2") {
        out = QStringLiteral("0");
    } else if (code.size() == 1 && code[0] >= u'A' && code[0] <= u'K') {
        out = QString::number(code[0].unicode() - u'A' + 1);
    } else if (code == u"M") {
        out = QStringLiteral("12");
    } else if (code == u"O") {
        out = QStringLiteral("13");
    } else if (code == u"Q") {
        out = QStringLiteral("14");
    }
    return out;
}
