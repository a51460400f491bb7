#include "vc/link/status_reading.h"

#include <cstring>

namespace {

constexpr int kValueLength = 8;
constexpr qsizetype kMaxFormLines = 64;

bool attribute_field(QByteArrayView f) {
    for (const char c : f)
        if (!is_mode_character(c) && c != '\r' && c != '\n') return false;
    return true;
}

bool blank_text(QByteArrayView f) {
    for (const char c : f)
        if (c != ' ' && c != '\r' && c != '\n') return false;
    return true;
}

}  // namespace

// A status value is a short word or number ("0", "", "OFF", "BLUE"): what a line's text or
// attributes would bring in its place (blanks, a name) is none. The squelch, mute, battery,
// signal and dimmer values are numbers: a line's text ending in a short word does not pass
// for them.
bool is_status_value(QByteArrayView f, int value) {
    if (f.size() > kValueLength) return false;
    const bool number = value == status_value::kSquelch || value == status_value::kMute ||
                        value == status_value::kBattery || value == status_value::kSignal ||
                        value == status_value::kDimmer;
    for (const char c : f)
        if (!((c >= '0' && c <= '9') ||
              (!number && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))))
            return false;
    return true;
}

namespace {

// How well a grouping of the lines fits: pairs whose attributes are as long as their text or
// their line (or empty), more the better; then lines without an attribute field, fewer the
// better, those with a text first; then commas taken into texts, fewer the better.
struct Fit {
    int fitting = -1;  // -1: no grouping of the rest
    int missing_with_text = 0;
    int missing = 0;
    int joined = 0;
    bool better_than(const Fit& o) const {
        if (fitting != o.fitting) return fitting > o.fitting;
        if (missing_with_text != o.missing_with_text)
            return missing_with_text < o.missing_with_text;
        if (missing != o.missing) return missing < o.missing;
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
// several joined by their commas (no longer than the longest line), then one attribute token,
// or none: a line may come without its attribute field, which then reads as blank. The best
// grouping into at least min_lines lines of the tokens from each place to the end is found
// from the end backwards, for each count of lines up to min_lines (the last standing for any
// more).
bool group_lines(std::span<const QByteArrayView> tokens, std::span<const int> widths, int min_lines,
                 QVarLengthArray<StatusLine, 24>& lines) {
    int longest = 0;
    for (const int w : widths) longest = qMax(longest, w);
    const qsizetype n = qsizetype(tokens.size());
    const qsizetype counts = min_lines + 1;
    struct Step {
        Fit fit;
        qsizetype text_end = 0;
        bool with_attributes = false;
        int rest_count = 0;
    };
    QVarLengthArray<Step, 256> best((n + 1) * counts);
    const auto at = [&](qsizetype p, int c) -> Step& { return best[p * counts + c]; };
    at(n, 0).fit = Fit{0, 0, 0, 0};
    const auto consider = [&](qsizetype p, qsizetype q, qsizetype next, bool attributes,
                              int add_fitting, int add_missing_with_text, int add_missing) {
        for (int c = 0; c < counts; ++c) {
            const Fit& rest = at(next, c).fit;
            if (rest.fitting < 0) continue;
            const Fit here{rest.fitting + add_fitting,
                           rest.missing_with_text + add_missing_with_text,
                           rest.missing + add_missing, rest.joined + int(q - p)};
            Step& step = at(p, qMin(c + 1, min_lines));
            if (!here.better_than(step.fit)) continue;
            step = {here, q, attributes, c};
        }
    };
    for (qsizetype p = n - 1; p >= 0; --p) {
        qsizetype length = -1;
        for (qsizetype q = p; q < n; ++q) {
            length += tokens[size_t(q)].size() + 1;
            if (q > p && length > longest) break;
            const QByteArrayView text = span_of(tokens[size_t(p)], tokens[size_t(q)]);
            consider(p, q, q + 1, false, 0, blank_text(text) ? 0 : 1, 1);
            if (q + 1 >= n || !attribute_field(tokens[size_t(q + 1)])) continue;
            consider(p, q, q + 2, true, fits(text, tokens[size_t(q + 1)], widths) ? 1 : 0, 0, 0);
        }
    }
    // A line now and then comes without its attribute field; a reply in which more than one
    // line in four would have to is no screen read wrongly but a reply that cannot be read.
    const Fit& whole = at(0, min_lines).fit;
    if (whole.fitting < 0) return false;
    lines.reserve(min_lines);
    for (qsizetype p = 0, c = min_lines; p < n;) {
        const Step& step = at(p, int(c));
        const QByteArrayView text = span_of(tokens[size_t(p)], tokens[size_t(step.text_end)]);
        lines.append({text,
                      step.with_attributes ? tokens[size_t(step.text_end + 1)] : QByteArrayView(),
                      step.with_attributes});
        p = step.text_end + (step.with_attributes ? 2 : 1);
        c = step.rest_count;
    }
    if (qsizetype(whole.missing) * 4 > lines.size()) {
        lines.clear();
        return false;
    }
    return true;
}

void place(PlacedFields& out, DisplayField field, QByteArrayView f) {
    const int index = int(field);
    if (index >= display_field::kCount) return;
    out.field[field] = f;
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
        place(out, display_field::reply_field(int(display_field::line_text(after_line + 1)) + v),
              r.values[size_t(v)]);
}

}  // namespace

bool is_mode_character(char c) {
    return c == ' ' || c == '*' || c == '_';
}

bool marks_rule(QByteArrayView attributes) {
    return !attributes.isEmpty() &&
           std::memchr(attributes.data(), '_', size_t(attributes.size())) != nullptr;
}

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
        if (!is_status_value(r.values[size_t(v)], v)) return std::nullopt;
    }
    const std::span<const QByteArrayView> tokens(fields.data() + 2, size_t(first_value - 2));
    // No screen has more lines than kMaxFormLines: a longer form is none.
    if (r.form.size() > kMaxFormLines || r.form.size() > qsizetype(tokens.size()))
        return std::nullopt;
    if (!group_lines(tokens, widths, int(r.form.size()), r.lines)) return std::nullopt;
    return r;
}

int sds_head_lines(QByteArrayView form) {
    // The 17-line graphic screen with the list lines: the system, department and channel
    // lines end its head, and a line more than the form has is one more list line.
    if (form == "00001010100000000") return 10;
    return int(form.size()) - 2;
}

int sds_line_index(int n, QByteArrayView form, int line_count) {
    const int lines = int(form.size());
    return n <= sds_head_lines(form) ? n - 1 : line_count - 1 - (lines - n);
}

PlacedFields place_sds_fields(const StatusReading& r) {
    PlacedFields out;
    place_start(r, out);
    const int lines = int(r.form.size());
    for (int n = 1; n <= lines; ++n)
        place_line(out, n, r.lines[sds_line_index(n, r.form, int(r.lines.size()))]);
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
