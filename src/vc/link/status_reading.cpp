#include "vc/link/status_reading.h"

#include <cstring>

namespace {

constexpr int kValueLength = 8;

bool attribute_field(QByteArrayView f) {
    for (const char c : f)
        if (c != ' ' && c != '*' && c != '\r' && c != '\n') return false;
    return true;
}

// A status value is a short word or number ("0", "", "OFF", "BLUE"): what a line's text or
// attributes would bring in its place (blanks, a name) is none.
bool status_value_field(QByteArrayView f) {
    if (f.size() > kValueLength) return false;
    for (const char c : f)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// How well a grouping of the lines fits: pairs whose attributes are as long as their text or
// their line (or empty), more the better; commas taken into texts, fewer the better.
struct Fit {
    int fitting = -1;  // -1: no grouping of the rest
    int joined = 0;
    bool better_than(const Fit& o) const {
        if (fitting != o.fitting) return fitting > o.fitting;
        return joined < o.joined;
    }
};

bool fits(QByteArrayView text, QByteArrayView attributes, std::span<const int> widths) {
    if (attributes.isEmpty() || attributes.size() == text.size()) return true;
    for (const int w : widths)
        if (attributes.size() == w) return true;
    return false;
}

QByteArrayView span_of(QByteArrayView first, QByteArrayView last) {
    return QByteArrayView(first.data(), last.data() + last.size() - first.data());
}

// The tokens between the form and the values grouped into lines: a text of one token or of
// several joined by their commas (no longer than the longest line), then one attribute token.
// The best grouping of the tokens from each place to the end is found from the end backwards.
bool group_lines(std::span<const QByteArrayView> tokens, std::span<const int> widths,
                 QVarLengthArray<StatusLine, 24>& lines) {
    int longest = 0;
    for (const int w : widths) longest = qMax(longest, w);
    const qsizetype n = qsizetype(tokens.size());
    QVarLengthArray<Fit, 64> best(n + 1);
    QVarLengthArray<qsizetype, 64> text_end(n + 1);
    best[n] = Fit{0, 0};
    for (qsizetype p = n - 1; p >= 0; --p) {
        best[p] = Fit{};
        qsizetype length = -1;
        for (qsizetype q = p; q + 1 < n; ++q) {
            length += tokens[size_t(q)].size() + 1;
            if (q > p && length > longest) break;
            const QByteArrayView attributes = tokens[size_t(q + 1)];
            const Fit& rest = best[q + 2];
            if (rest.fitting < 0 || !attribute_field(attributes)) continue;
            const QByteArrayView text = span_of(tokens[size_t(p)], tokens[size_t(q)]);
            const Fit here{rest.fitting + (fits(text, attributes, widths) ? 1 : 0),
                           rest.joined + int(q - p)};
            if (here.better_than(best[p])) {
                best[p] = here;
                text_end[p] = q;
            }
        }
    }
    if (best[0].fitting < 0) return false;
    for (qsizetype p = 0; p < n; p = text_end[p] + 2)
        lines.append({span_of(tokens[size_t(p)], tokens[size_t(text_end[p])]),
                      tokens[size_t(text_end[p] + 1)]});
    return true;
}

void place(PlacedFields& out, int index, QByteArrayView f) {
    if (index >= display_field::kCount) return;
    out.field[size_t(index)] = f;
    out.count = qMax(out.count, index + 1);
}

void place_start(const StatusReading& r, PlacedFields& out) {
    place(out, display_field::kWord, r.word);
    place(out, display_field::kForm, r.form);
}

void place_line(PlacedFields& out, int line, const StatusLine& l) {
    place(out, display_field::line_text(line), l.text);
    place(out, display_field::line_attributes(line), l.attributes);
}

void place_values(const StatusReading& r, int after_line, PlacedFields& out) {
    for (int v = 0; v < status_value::kCount; ++v)
        place(out, display_field::line_text(after_line + 1) + v, r.values[size_t(v)]);
}

}  // namespace

std::span<const int> sds_line_widths(int big_line_width) {
    static constexpr int kSds100[] = {24, kSdsSmallLineWidth};
    static constexpr int kSds200[] = {kSdsSmallLineWidth};
    return big_line_width == kSdsSmallLineWidth ? std::span<const int>(kSds200)
                                                : std::span<const int>(kSds100);
}

std::span<const int> bcd_line_widths() {
    static constexpr int kWidths[] = {24, 30, kBcdLineWidth};
    return kWidths;
}

std::optional<StatusReading> read_status_reply(QByteArrayView reply, std::span<const int> widths) {
    while (!reply.isEmpty() && (reply.back() == '\r' || reply.back() == '\n')) reply.chop(1);
    QVarLengthArray<QByteArrayView, 64> fields;
    for (qsizetype start = 0;;) {
        const void* comma = start < reply.size() ? std::memchr(reply.data() + start, ',',
                                                               size_t(reply.size() - start))
                                                 : nullptr;
        const qsizetype end = comma ? static_cast<const char*>(comma) - reply.data() : reply.size();
        fields.append(reply.sliced(start, end - start));
        if (!comma) break;
        start = end + 1;
    }
    if (fields.size() < 2 + status_value::kCount) return std::nullopt;
    StatusReading r;
    r.word = fields[0];
    r.form = fields[1];
    if (r.form.isEmpty()) return std::nullopt;
    const qsizetype first_value = fields.size() - status_value::kCount;
    for (int v = 0; v < status_value::kCount; ++v) {
        r.values[size_t(v)] = fields[first_value + v];
        if (!status_value_field(r.values[size_t(v)])) return std::nullopt;
    }
    const std::span<const QByteArrayView> tokens(fields.data() + 2, size_t(first_value - 2));
    if (!group_lines(tokens, widths, r.lines)) return std::nullopt;
    if (r.lines.size() < r.form.size()) return std::nullopt;
    return r;
}

int sds_line_index(int n, int lines, int line_count) {
    const int from_end = lines - n;
    return from_end < 2 ? line_count - 1 - from_end : n - 1;
}

PlacedFields place_sds_fields(const StatusReading& r) {
    PlacedFields out;
    place_start(r, out);
    const int lines = int(r.form.size());
    for (int n = 1; n <= lines; ++n)
        place_line(out, n, r.lines[sds_line_index(n, lines, int(r.lines.size()))]);
    place_values(r, lines, out);
    return out;
}

PlacedFields place_bcd_fields(const StatusReading& r) {
    PlacedFields out;
    place_start(r, out);
    const int count = int(r.lines.size());
    for (int n = 1; n <= count; ++n) place_line(out, n, r.lines[n - 1]);
    place_values(r, count, out);
    return out;
}
