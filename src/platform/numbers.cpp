#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace {

bool skippable(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// The text with the characters the reader skips taken out.
QString compact(QStringView text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!skippable(c)) s += c;
    return s;
}

double radix_value(const QString& s, qsizetype i, int radix) {
    double v = 0;
    for (; i < s.size(); ++i) {
        const int d = s[i].isDigit() ? s[i].digitValue()
                      : (radix == 16 && s[i].toLower() >= u'a' && s[i].toLower() <= u'f')
                          ? s[i].toLower().unicode() - u'a' + 10
                          : -1;
        if (d < 0 || d >= radix) break;
        v = v * radix + d;
    }
    return v;
}

}  // namespace

double val(QStringView text) {
    const QString s = compact(text);
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar k = s[1].toUpper();
        if (k == u'H') return radix_value(s, 2, 16);
        if (k == u'O') return radix_value(s, 2, 8);
    }
    QByteArray num;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) num += char(s[i++].unicode());
    bool digits = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        num += char(s[i++].unicode());
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        num += '.';
        ++i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            num += char(s[i++].unicode());
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        QByteArray exp = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp += char(s[j++].unicode());
        bool exp_digits = false;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            exp += char(s[j++].unicode());
            exp_digits = true;
        }
        if (exp_digits) num += exp;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);  // QByteArray::toDouble uses the C locale
    return ok ? v : 0;
}

long long round_half_even(double value) {
    if (!std::isfinite(value)) return 0;
    const double r = std::nearbyint(value);  // default rounding mode: ties to even
    if (r >= 9.2e18) return std::numeric_limits<long long>::max();
    if (r <= -9.2e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

double round_half_even(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Remove the noise of the multiplication so that 2.675 * 100 counts as the tie it is.
    const double cleaned = std::round(scaled * 1e6) / 1e6;
    return std::nearbyint(cleaned) / scale;
}

long long val_int(QStringView text, long long lo, long long hi) {
    const long long v = round_half_even(val(text));
    return v < lo ? lo : (v > hi ? hi : v);
}

QString pad_number(long long value, int width) {
    QString digits = QString::number(value < 0 ? -value : value);
    if (digits.size() < width) digits = QString(width - digits.size(), u'0') + digits;
    return value < 0 ? u'-' + digits : digits;
}

QString format_fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

int twips_to_pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

int pixels_to_twips(int pixels) { return pixels * kTwipsPerPixel; }
