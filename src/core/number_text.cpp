#include "core/number_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <utility>

#include "core/frequency.h"
#include "core/tab_table.h"
#include "core/text_shaping.h"
#include "platform/numbers.h"

namespace {

int hex_digit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

// The shortest decimal text of a number, with the locale's decimal sign.
QString locale_number_text(double v) {
    if (v == 0) v = 0;  // no "-0"
    QString s = QString::number(v, 'g', 15).replace(u'e', u'E');
    const QString sign = QLocale().decimalPoint();
    if (sign != QStringLiteral(".")) s.replace(u'.', sign);
    return s;
}

bool is_blanked(char16_t u) {
    return (u >= 1 && u <= 31) || (u >= 33 && u <= 45) || u == 47;
}

}  // namespace

HexNumber hex_to_number(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == QStringLiteral("SRCH") || upper == QStringLiteral("NONEERR"))
        return {HexNumber::Kind::Empty, 0};
    double sum = 0;
    const qsizetype n = text.size();
    for (qsizetype pos = 0; pos < n; ++pos) {
        const int d = hex_digit(text[n - 1 - pos]);
        if (d < 0) return {HexNumber::Kind::Invalid, 0};
        sum += d * std::pow(16.0, double(pos));
    }
    if (!std::isfinite(sum)) return {HexNumber::Kind::Invalid, 0};  // overflow
    return {HexNumber::Kind::Number, sum};
}

bool uses_decimal_comma() {
    return QLocale().toString(2.0 / 3.0).contains(u',');
}

QString clamp_number_text(QString& text, std::int16_t lowest, std::int32_t highest,
                          std::int16_t default_value) {
    if (text.isEmpty()) return QString::number(default_value);
    const double v = val(text);
    text = locale_number_text(v);
    if (v < lowest) text = QString::number(lowest);
    // The text is read again here, as the leading number of what it now holds.
    if (val(text) > highest) text = QString::number(highest);
    return text;
}

namespace {

// The candidate tokens of one line: digits, "." and blanks kept, everything else a blank or
// gone.
QStringList line_tokens(const QString& line) {
    QString kept;
    kept.reserve(line.size() + 1);
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if (is_blanked(u))
            kept += u' ';
        else if (u < 58)
            kept += c;
    }
    kept += u' ';
    kept.replace(QStringLiteral("  "), QStringLiteral(" "));
    return kept.split(u' ');
}

// The lines of the text; a spreadsheet's rows, whose quoted cells may hold line breaks, by
// its own line ends, so a row's note on a line of its own leads no line.
QStringList text_lines(const QString& text) {
    static const QRegularExpression line_end(QStringLiteral("[\r\n]"));
    if (!is_tab_table(text)) return text.split(line_end);
    QStringList lines;
    for (const QStringList& row : tab_table_rows(text)) lines << row.join(u'\t');
    return lines;
}

}  // namespace

QStringList freq_list_from_text(const QString& text, const FrequencyChecker& check_frequency,
                                const QStringList& ctcss_tones) {
    QList<Frequency> tones;
    for (const QString& t : ctcss_tones)
        if (const std::optional<Frequency> f = Frequency::from_mhz_text(t)) tones << *f;

    QStringList found;
    QList<Frequency> values;
    // Line ends split the text first: a line's first frequency is a frequency whatever its
    // value (air and marine channels sit on tone values), and what follows it on the line is
    // the rest of a table's row, whose tone column is no list of frequencies.
    for (const QString& line : text_lines(text)) {
        bool first = true;
        for (const QString& token : line_tokens(line)) {
            if (!(val(token) > 0) || !token.contains(u'.')) continue;
            const QString freq = check_frequency ? check_frequency(trim_blanks(token)) : QString();
            const std::optional<Frequency> f = Frequency::from_mhz_text(freq);
            if (!f || *f <= Frequency::from_whole_mhz(25)) continue;
            const bool leads = std::exchange(first, false);
            if (!leads && tones.contains(*f)) continue;
            if (values.contains(*f)) continue;
            found << freq;
            values << *f;
        }
    }
    return found;
}
