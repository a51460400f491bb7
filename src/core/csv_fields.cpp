/*
 * Reads and rewrites single fields of comma-separated record lines. Values pass through field_text
 * on the way into a line and field_value on the way out, so a comma in a value never counts as a
 * separator. Readers taking a non-const line also strip its line ends in place, while
 * replace_csv_field builds a new line that set_csv_field assigns only on success.
 */
#include "core/csv_fields.h"

#include "core/quoted_text.h"
#include "platform/ansi_codec.h"

namespace {

void strip_line_ends(QString& line) {
    line.remove(u'\r');
    line.remove(u'\n');
}

}  // namespace

QString field_value(QStringView field) {
    QString v = field.toString();
    v.replace(kValueComma, u',');
    return v;
}

QString field_text(QStringView value) {
    QString t = value.toString();
    t.replace(u',', kValueComma);
    return t;
}

QString swap_tabs_and_commas(QStringView line) {
    QString out = line.toString();
    // One pass decides each character once; two replace calls in a row would merge both separators
    // into one. "a,b" TAB "c" becomes "a" TAB "b,c".
    for (QChar& c : out) {
        if (c == u',')
            c = kValueComma;
        else if (c == kValueComma)
            c = u',';
    }
    return out;
}

QStringList record_values(const QString& line) {
    QStringList values = line.split(u',');
    // Commas may come back only after the split, or they would cut values apart. An empty line
    // gives one empty value.
    for (QString& v : values) v.replace(kValueComma, u',');
    return values;
}

QString record_line(const QStringList& values) {
    QStringList fields;
    fields.reserve(values.size());
    for (const QString& v : values) fields << field_text(v);
    return fields.join(u',');
}

QString csv_field(const QString& line, int n) {
    if (line.isEmpty() || n < 0) return QString();
    // Walk to field n without splitting the whole line: record lines are read field by
    // field in every loop of the program.
    qsizetype start = 0;
    for (int f = 0; f < n; ++f) {
        const qsizetype c = line.indexOf(u',', start);
        if (c < 0) return QString();
        start = c + 1;
    }
    const qsizetype end = line.indexOf(u',', start);
    // A length of -1 takes the rest of the line, for the last field.
    return field_value(QStringView(line).mid(start, end < 0 ? -1 : end - start));
}

std::vector<QStringView> csv_field_views(QStringView line, int count) {
    // Views start out empty, which is what fields the line lacks remain. They point into the
    // caller's text and must not outlive it.
    std::vector<QStringView> fields(size_t(std::max(count, 0)));
    qsizetype start = 0;
    for (QStringView& field : fields) {
        if (start > line.size()) break;
        const qsizetype end = line.indexOf(u',', start);
        field = line.sliced(start, (end < 0 ? line.size() : end) - start);
        // One past the size marks the line as used up. A start equal to the size is still valid:
        // "a," has an empty second field.
        start = end < 0 ? line.size() + 1 : end + 1;
    }
    return fields;
}

QString get_csv_field(QString& line, int n) {
    strip_line_ends(line);
    return csv_field(line, n);
}

QString get_csv_field_unquoted(QString& line, int n, int expected) {
    if (line.isEmpty()) return QString();
    // Split before the strip, so a line end inside the field stays in the returned value though
    // the caller's line loses it.
    const QStringList fields = line.split(u',');
    strip_line_ends(line);
    const int last = static_cast<int>(fields.size()) - 1;
    if (n < 0 || n > last || fields[n].isEmpty()) return QString();
    // Only a pair enclosing the value is quoting: a quote at one end belongs to the text.
    const QString f = without_enclosing_quotes(field_value(fields[n]));
    // expected is the last field's number, not a count: 2 for "a,b,c". A missing or empty field
    // has already returned "" by now, whatever expected says.
    if (expected > 0 && last != expected) return QStringLiteral("0");
    return f;
}

QString get_csv_field_from_end(QString& line, int distance) {
    strip_line_ends(line);
    if (line.isEmpty()) return QString();
    const int last = static_cast<int>(line.count(u','));
    // For "a,b,c" last is 2, so distance 1 reads field 1, "b".
    const int n = last - distance;
    if (n < 0 || n > 50) return QString();
    return csv_field(line, n);
}

std::optional<QString> replace_csv_field(const QString& line, const QString& value, int n) {
    if (line.isEmpty() || n < 0) return std::nullopt;
    QStringList fields = line.split(u',');
    if (n >= fields.size()) return std::nullopt;
    // Holding the value's commas as TAB keeps the field count, so later fields keep their numbers.
    fields[n] = field_text(value);
    return fields.join(u',');
}

bool set_csv_field(QString& line, const QString& value, int n) {
    auto r = replace_csv_field(line, value, n);
    if (!r) return false;
    line = *r;
    return true;
}

int count_char(const QString& text, const QString& c) {
    if (text.isEmpty() || c.size() != 1) return 0;
    return static_cast<int>(text.count(c[0]));
}

std::optional<QString> pick_list_value(const QString& value, int default_index,
                                       const QStringList& list) {
    if (list.isEmpty()) return QString();
    // A listed value returns before the default index is looked at, so a bad index shows only when
    // the value is not listed.
    if (!value.isEmpty() && list.contains(value)) return value;
    if (default_index < 0 || default_index >= list.size()) return std::nullopt;
    return list.at(default_index);
}

QString single_line_text(const QString& text) {
    QString t = text;
    t.remove(u'\r');
    t.remove(u'\n');
    t.remove(u'\t');
    return t;
}

QString to_field_text(const QString& value) {
    // The order matters: TABs are removed first, since field_text then turns commas into TABs that
    // must survive.
    return field_text(single_line_text(value));
}

QString imported_field_text(const QString& value) {
    return field_text(clean_file_text(value));
}
