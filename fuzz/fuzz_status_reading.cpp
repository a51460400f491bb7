// The reading of a status reply: any bytes, the first choosing the widths of the lines (an
// SDS before its model reply, an SDS100, an SDS200, a BCDx36HP). A reply read gives back
// every byte it was read from in order, joined by its commas: the word, the form, each line's
// text and attributes (where the line has its attribute field), the nine values. Every
// attribute field is blanks, "*" and "_" only, no more than one line in four lacks its own,
// there is a line for every form digit, a text that holds a comma is no longer than the
// longest line, and both placings keep within the fields a display holds.

#include "fuzz_support.h"
#include "vc/link/status_reading.h"

namespace {

bool attribute_field(QByteArrayView f) {
    for (const char c : f)
        if (c != ' ' && c != '*' && c != '_' && c != '\r' && c != '\n') return false;
    return true;
}

void check_placed(const PlacedFields& p, const StatusReading& r) {
    FUZZ_CHECK(p.count >= 2 && p.count <= display_field::kCount);
    FUZZ_CHECK(p.field[display_field::kForm] == r.form);
    for (int i = p.count; i < display_field::kCount; ++i)
        FUZZ_CHECK(p.field[display_field::reply_field(i)].isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int pick = data[0] % 4;
    const std::span<const int> widths = pick == 3 ? bcd_line_widths()
                                                  : sds_line_widths(pick == 0   ? 0
                                                                    : pick == 1 ? 24
                                                                                : 30);
    int longest = 0;
    for (const int w : widths) longest = qMax(longest, w);
    const QByteArray reply(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const std::optional<StatusReading> r = read_status_reply(reply, widths);
    if (!r) return 0;
    QByteArray joined = r->word.toByteArray() + ',' + r->form.toByteArray();
    qsizetype missing = 0;
    for (const StatusLine& l : r->lines) {
        FUZZ_CHECK(attribute_field(l.attributes));
        FUZZ_CHECK(!l.text.contains(',') || l.text.size() <= longest);
        FUZZ_CHECK(l.has_attributes || l.attributes.isEmpty());
        joined += ',' + l.text.toByteArray();
        if (l.has_attributes) joined += ',' + l.attributes.toByteArray();
        missing += l.has_attributes ? 0 : 1;
    }
    FUZZ_CHECK(missing * 4 <= r->lines.size());
    for (const QByteArrayView v : r->values) {
        FUZZ_CHECK(v.size() <= 8 && !v.contains(' ') && !v.contains(','));
        joined += ',' + v.toByteArray();
    }
    QByteArray bare = reply;
    while (bare.endsWith('\r') || bare.endsWith('\n')) bare.chop(1);
    FUZZ_CHECK(joined == bare);
    FUZZ_CHECK(!r->form.isEmpty() && r->lines.size() >= r->form.size());
    check_placed(place_sds_fields(*r), *r);
    check_placed(place_bcd_fields(*r), *r);
    return 0;
}
