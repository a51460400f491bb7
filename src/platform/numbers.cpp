#include "platform/numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

bool skippable(QChar c, LeadingNumberRules::Skip skip) {
    if (c == u' ') return true;
    return skip == LeadingNumberRules::Skip::BlanksTabsLineFeedsAnywhere &&
           (c == u'\t' || c == u'\n');
}

// The text with the characters the rules skip taken out.
QString compact(QStringView text, LeadingNumberRules::Skip skip) {
    QString s;
    s.reserve(text.size());
    if (skip == LeadingNumberRules::Skip::LeadingBlanks) {
        qsizetype i = 0;
        while (i < text.size() && text[i] == u' ') ++i;
        return text.mid(i).toString();
    }
    for (QChar c : text)
        if (!skippable(c, skip)) s += c;
    return s;
}

bool is_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString digits_from(const QString& s, qsizetype& i) {
    const qsizetype from = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    return s.mid(from, i - from);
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

LeadingNumber scan_compacted(const QString& s, const LeadingNumberRules& rules) {
    LeadingNumber n;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) n.sign = s[i++];
    n.whole = digits_from(s, i);
    if (i < s.size() && s[i] == rules.decimal_sign) {
        ++i;
        n.decimal_sign = true;
        n.fraction = digits_from(s, i);
    }
    if (n.has_digits() && rules.exponent && i < s.size() &&
        (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        QString exp;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp += s[j++];
        const QString digits = digits_from(s, j);
        if (!digits.isEmpty()) {
            n.exponent = exp + digits;
            i = j;
        }
    }
    n.rest = s.mid(i);
    return n;
}

// A text of a sign and at most 15 digits, nothing else, as the scan reads it under any rules
// (nothing to skip, the digits read before a decimal sign is looked for): the settings and the
// fields hold such texts far more often than any other, and the scan makes half a dozen
// strings of each. Fifteen digits stay below 2^53, so adding them up is exact where the
// scan's conversion rounds correctly to the same value. Nullopt for any other text.
std::optional<double> plain_integer(QStringView text) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative || (!text.isEmpty() && text[0] == u'+')) ++i;
    const qsizetype digits = text.size() - i;
    if (digits < 1 || digits > 15) return std::nullopt;
    double v = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) return std::nullopt;
        v = v * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -v : v;
}

}  // namespace

LeadingNumber scan_leading_number(QStringView text, const LeadingNumberRules& rules) {
    return scan_compacted(compact(text, rules.skip), rules);
}

double read_leading_number(QStringView text, const LeadingNumberRules& rules) {
    if (const std::optional<double> v = plain_integer(text)) return *v;
    const QString s = compact(text, rules.skip);
    if (rules.radix_prefix && s.size() >= 2 && s[0] == u'&') {
        const QChar k = s[1].toUpper();
        if (k == u'H') return radix_value(s, 2, 16);
        if (k == u'O') return radix_value(s, 2, 8);
    }
    const LeadingNumber n = scan_compacted(s, rules);
    if (!n.has_digits()) return 0;
    QByteArray num;
    if (!n.sign.isNull()) num += char(n.sign.unicode());
    num += n.whole.toLatin1();
    if (!n.fraction.isEmpty()) num += '.' + n.fraction.toLatin1();
    if (!n.exponent.isEmpty()) num += 'e' + n.exponent.toLatin1();
    bool ok = false;
    const double v = num.toDouble(&ok);  // QByteArray::toDouble uses the C locale
    return ok ? v : 0;
}

double val(QStringView text) {
    return read_leading_number(text, {});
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

void append_padded_number(QString& text, long long value, int width) {
    if (value < 0 || width > 20) {
        text += pad_number(value, width);
        return;
    }
    char16_t digits[20];
    int n = 0;
    for (auto v = static_cast<unsigned long long>(value); v > 0 || n == 0; v /= 10)
        digits[20 - ++n] = char16_t(u'0' + v % 10);
    for (; n < width; --width) text += u'0';
    text.append(reinterpret_cast<const QChar*>(digits + 20 - n), n);
}

QString pad_number(long long value, int width) {
    // Keys of every node are made of these: the common case is written in place.
    constexpr int kRoom = 24;
    if (value >= 0 && width <= kRoom - 4) {
        char16_t text[kRoom];
        int n = 0;
        for (auto v = static_cast<unsigned long long>(value); v > 0 || n == 0; v /= 10)
            text[kRoom - ++n] = char16_t(u'0' + v % 10);
        while (n < width) text[kRoom - ++n] = u'0';
        return QString(reinterpret_cast<const QChar*>(text + kRoom - n), n);
    }
    QString digits = QString::number(value < 0 ? -value : value);
    if (digits.size() < width) digits = QString(width - digits.size(), u'0') + digits;
    return value < 0 ? u'-' + digits : digits;
}

QString format_fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

int twips_to_pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

int pixels_to_twips(int pixels) {
    return pixels * kTwipsPerPixel;
}
