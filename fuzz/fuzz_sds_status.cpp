// The SDS status decoder: any bytes as status replies. The first byte picks the model's line
// width; the rest is cut at each CR into replies decoded one after the other into one display,
// as the reply handler feeds them, so what one reply leaves is what the next one reads. A
// reply that is not read leaves the display's fields as they were, and is either drawn as
// plain lines, said to be unrecognised, or leaves the screen said to be old.

#include "fuzz_support.h"
#include "vc/link/sds_display.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int widths[] = {0, 24, 30};
    const int width = widths[data[0] % 3];
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    SdsDisplay d;
    StsLineFlags flags;
    qsizetype longest = 0;
    for (const QByteArray& line : input.split('\r')) {
        const QByteArray reply = line + '\r';
        longest = qMax(longest, reply.size());
        const auto before = d.display_fields;
        const StatusDecode decoded = decode_display(reply, width, flags, d);
        FUZZ_CHECK((decoded == StatusDecode::Acknowledgement) == reply.contains("KEY,OK"));
        if (decoded != StatusDecode::Decoded) {
            FUZZ_CHECK(d.display_fields == before);
            if (decoded == StatusDecode::Unread) {
                FUZZ_CHECK(d.note != ScreenNote::None);
                FUZZ_CHECK(d.note == ScreenNote::Old || d.panels.text_lines);
            }
            continue;
        }
        FUZZ_CHECK(d.note == ScreenNote::None);
        const QByteArray joined = sds_joined_reply(reply);
        sts_line_flags_of(place_sds_fields(*read_status_reply(joined, sds_line_widths(width))),
                          flags);
        FUZZ_CHECK(d.swap_knob_keys == 0 || d.swap_knob_keys == 1);
        FUZZ_CHECK(d.smeter_level == 99 || (d.smeter_level >= 0 && d.smeter_level <= 4));
        for (const QByteArray& f : d.display_fields)
            FUZZ_CHECK(f.size() <= longest + 2 && !f.contains('\r'));
        for (std::size_t k = 1; k < d.volbar_value.size(); ++k)
            FUZZ_CHECK(d.volbar_value[k] >= 0 && d.volbar_value[k] <= 16);
        FUZZ_CHECK(d.volbar_value[0] >= 0 && d.volbar_value[0] <= longest);
    }
    return 0;
}
