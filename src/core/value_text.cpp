#include "core/value_text.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/ansi_codec.h"
#include "platform/numbers.h"

namespace {

// The leading number of a position text: blanks, tabs and line feeds anywhere are ignored,
// then an optional sign and digits with at most one "." (no exponent: a letter after a
// position's digits names its hemisphere).
double leading_number(const QString& text) {
    return read_leading_number(text, {.exponent = false, .radix_prefix = false});
}

QString dotted_value_to_decimal(double v) {
    const bool negative = v < 0;
    v = std::fabs(v);
    if (v > 1800000) v = 1800000;
    if (v == 0) return QStringLiteral("0");
    const double whole = std::floor(v);
    const double fraction = v - whole;
    const long long w = static_cast<long long>(whole);
    const long long seconds = w % 100;
    const long long minutes = (w / 100) % 100;
    const long long degrees = w / 10000;
    const double decimal = degrees + minutes / 60.0 + (seconds + fraction) / 3600.0;
    // Halves away from zero at the sixth decimal.
    const double rounded = std::round(decimal * 1e6) / 1e6;
    const QString text = QString::number(rounded, 'f', 6);
    return negative ? u'-' + text : text;
}

// The code-page byte of a character, or -1 when the code page cannot hold it.
int code_of(QChar c) {
    return unicode_to_ansi(c);
}

}  // namespace

QString format_fixed_number(const QString& text, int width, int point, QString* padded) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ') ++start;
    // A minus sign stays in front: the zeros that place the point go after it.
    const bool negative = start < text.size() && text[start] == u'-';
    if (negative) ++start;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'0')) ++start;
    QString t = text.mid(start);
    if (!t.contains(u'.')) t += u'.';
    const qsizetype p = t.indexOf(u'.') + 1 + (negative ? 1 : 0);
    if (point - p > 0) t.prepend(QString(point - p, u'0'));
    if (negative) t.prepend(u'-');
    if (t.size() < width + 1) t += QString(width + 1 - t.size(), u'0');
    if (padded) *padded = t;
    return t.left(width + 1);
}

namespace {

// The first 64 characters of a name without the control characters 1 to 20, and without the
// upper half of the code page unless keep_upper.
QString limited_name(const QString& text, const QString& default_text, bool keep_upper) {
    if (text.isEmpty()) return default_text;
    QString out;
    const QString cut = text.left(64);
    out.reserve(cut.size());
    for (QChar c : cut) {
        const int code = code_of(c);
        if (code < 0 || (code >= 1 && code <= 20) || (!keep_upper && code >= 127)) continue;
        out += c;
    }
    return out;
}

}  // namespace

QString limit_name(const QString& text, const QString& default_text) {
    return limited_name(text, default_text, false);
}

QString limit_written_name(const QString& text, const QString& default_text) {
    return limited_name(text, default_text, true);
}

QString clean_tgid(const QString& text) {
    QString step1;
    step1.reserve(text.size());
    for (QChar c : text) {
        const int code = code_of(c);
        if (code >= 1 && code <= 41) continue;
        step1 += c;
    }
    if (step1.startsWith(u'I')) step1[0] = u'i';
    QString out;
    out.reserve(step1.size());
    for (QChar c : step1) {
        const int code = code_of(c);
        const bool keep =
            code == 0 || code == 42 || code == 45 || (code >= 48 && code <= 57) || code == 105;
        if (keep) out += c;
    }
    return out;
}

QString dms_to_decimal(const QString& text, int flag) {
    const QChar last = text.isEmpty() ? QChar() : text.back();
    const bool negative = (flag == 0 && last == u'S') || (flag == 1 && last == u'W');
    const QString part = text.left(flag == 0 ? 8 : 9);
    const QString result = dotted_value_to_decimal(leading_number(part) / 100.0);
    return negative ? u'-' + result : result;
}

QString dotted_dms_to_decimal(const QString& text) {
    return dotted_value_to_decimal(leading_number(text));
}

namespace {

QString clamp_to(const QString& text, double limit) {
    if (text.isEmpty()) return text;
    const double v = leading_number(text);
    if (v > limit) return QString::number(limit, 'f', 0);
    if (v < -limit) return QString::number(-limit, 'f', 0);
    return text;
}

}  // namespace

QString clamp_latitude(const QString& text) {
    return clamp_to(text, 90);
}

QString clamp_longitude(const QString& text) {
    return clamp_to(text, 180);
}

bool is_decimal_text(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return plain.match(text).hasMatch();
}

QString decimal_to_dms(const QString& value, int mode) {
    if (!is_decimal_text(value)) return QString();
    return decimal_to_dms(leading_number(value), mode);
}

QString decimal_to_dms(double value, int mode) {
    if (value == 0 || !std::isfinite(value)) return QString();
    const double a = std::fabs(value);
    const double degrees = std::trunc(a);
    const double f = a - degrees;
    const double minutes = std::trunc(60 * f);
    const double seconds = std::round(3600 * (f - minutes / 60) * 100) / 100;
    const QString degrees_text = mode == 3 ? pad_number(static_cast<long long>(degrees), 3)
                                           : QString::number(degrees, 'f', 0);
    QString seconds_text = QString::number(seconds, 'f', 2);
    if (seconds < 10) seconds_text.prepend(u'0');
    QString out = degrees_text + pad_number(static_cast<long long>(minutes), 2) + seconds_text;
    out.remove(u'.');
    if (mode == 3) return out + (value > 0 ? u'E' : u'W');
    return out + (value > 0 ? u'N' : u'S');
}

bool is_packed_position(const QString& text, int flag) {
    // A text without a letter of the hemisphere is none, and needs no match: every position
    // a list writes is asked this, and most are decimal degrees.
    if (flag == 0 ? !text.contains(u'N') && !text.contains(u'S')
                  : !text.contains(u'E') && !text.contains(u'W'))
        return false;
    static const QRegularExpression latitude(QStringLiteral("^\\d{7,8}[NS]$"));
    static const QRegularExpression longitude(QStringLiteral("^\\d{9}[EW]$"));
    return (flag == 0 ? latitude : longitude).match(text).hasMatch();
}

std::optional<double> decimal_within(const QString& text, double lowest, double highest) {
    static const QRegularExpression number(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch()) return std::nullopt;
    const double v = val(t);
    if (!std::isfinite(v) || v < lowest || v > highest) return std::nullopt;
    return v;
}

std::optional<double> decimal_degrees(const QString& text, bool longitude) {
    const double limit = longitude ? 180.0 : 90.0;
    return decimal_within(text, -limit, limit);
}

QString decimal_to_packed(const QString& decimal, bool longitude) {
    const std::optional<double> v = decimal_degrees(decimal, longitude);
    if (!v || *v == 0) return QString();
    // Whole hundredths of a second, so rounding never leaves "60" seconds or minutes.
    const long long total = std::llround(std::fabs(*v) * 360000.0);
    const long long degrees = total / 360000;
    const long long minutes = (total / 6000) % 60;
    const long long hundredths = total % 6000;
    const QChar hemisphere = longitude ? (*v < 0 ? u'W' : u'E') : (*v < 0 ? u'S' : u'N');
    return pad_number(degrees, longitude ? 3 : 2) + pad_number(minutes, 2) +
           pad_number(hundredths, 4) + hemisphere;
}
