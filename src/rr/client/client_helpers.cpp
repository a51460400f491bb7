/*
 * Formats frequencies, tags and dates for the import views and record builders, and offers a wait
 * that keeps the event loop running. The date functions build on each other: a service text is
 * parsed, turned into a short date, and set as a caption through an optional hook.
 */
#include "rr/client/client_helpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>

#include "core/value_text.h"
#include "platform/numbers.h"
#include "rr/client/rr_client_state.h"

double val_locale(const QString& text) {
    return val(text);
}

QString format_freq5(double x) {
    QString t = QString::number(x, 'g', 15);
    // Very small and very large values come out in exponent form and are written again in plain
    // decimals: 0.00001 gives "1e-05", then "0.00001" once the trailing zeros are gone.
    if (t.contains(u'e')) {
        t = QString::number(x, 'f', 15);
        if (t.contains(u'.')) {
            while (t.endsWith(u'0')) t.chop(1);
            if (t.endsWith(u'.')) t.chop(1);
        }
    }
    if (t.startsWith(QStringLiteral("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QStringLiteral("-0.")))
        t.remove(1, 1);
    // A non-negative number gets a space where the minus sign would stand, so 45.5 reaches
    // format_fixed_number as " 45.5" and 0.5 as " .5".
    if (x >= 0) t.prepend(u' ');
    t = format_fixed_number(t, 9, 5);
    if (t.startsWith(u'0')) return t.mid(1, 9);
    return t;
}

void wait_seconds(double seconds) {
    QElapsedTimer clock;
    // Event handlers run inside this loop, so a caller must expect its state to have changed on
    // return. Zero or negative seconds return at once.
    clock.start();
    while (clock.elapsed() < qint64(seconds * 1000)) QCoreApplication::processEvents();
}

QString center_tag16(const QString& text) {
    if (text.size() > 15) return text;
    const int b = int((16 - text.size()) / 2);
    QString out = text;
    if (b > 0) out = QString(b, u' ') + text + QString(b, u' ');
    // An odd length leaves one place over, which goes to the right: 5 characters get 5 spaces on
    // each side, 15 in all, and then one more.
    if (out.size() <= 15) out += u' ';
    return out;
}

// Each format is tried only when those before it failed. The slash form is month first, so
// "03/04/2020" is 4 March.
QDate rr_read_date(const QString& date_text) {
    const QString t = date_text.trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate).date();
    if (!d.isValid()) d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")).date();
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("MM/dd/yyyy"));
    return d;
}

QString rr_short_date(const QDate& d) {
    const QLocale locale;
    QChar separator = u'/';
    // The separator is the first character of the locale's short format that is no letter, "." for
    // "dd.MM.yyyy". Only the separator and the month name follow the locale; the order stays
    // month, day, year.
    for (const QChar ch : locale.dateFormat(QLocale::ShortFormat))
        if (!ch.isLetter()) {
            separator = ch;
            break;
        }
    return locale.monthName(d.month(), QLocale::ShortFormat) + separator +
           QStringLiteral("%1").arg(d.day(), 2, 10, QChar(u'0')) + separator +
           QString::number(d.year()).rightJustified(4, u'0');
}

QString rr_last_update_caption(const QString& date_text) {
    const QDate d = rr_read_date(date_text);
    if (!d.isValid()) return QStringLiteral("Last Update: ") + date_text;
    return QStringLiteral("Last Update: ") + rr_short_date(d);
}

void rr_set_update_captions(const RrClientHooks& h, int first, const QString& last_updated) {
    if (!h.set_update_caption) return;
    const QString caption = rr_last_update_caption(last_updated);
    h.set_update_caption(first, caption);
    h.set_update_caption(0, caption);
}
