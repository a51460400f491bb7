// The BCDx36HP status decoder: any bytes as status replies, cut at each CR and decoded one
// after the other into one display, each with the flags of the reply before it. The first
// byte picks what the window knows besides: activity, the idle activity reply, XML support.
// A reply that is not read leaves the display's fields as they were, and is drawn as plain
// lines said to be unrecognised, or leaves the screen said to be old. The lines drawn break
// into pieces of text and marks that fill their cells.

#include "fuzz_support.h"
#include "vc/link/bcd_display.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    BcdDisplay d;
    StsLineFlags flags;
    BcdDecodeInputs in;
    const int knobs = size > 0 ? data[0] : 0;
    in.busy = knobs & 1;
    in.last_glg = (knobs & 2) ? "GLG,,,,,,,,,,,," : "GLG,1";
    in.xml_support = knobs & 4;
    in.glg_names = {"sys", "dept", "chan"};
    for (const QByteArray& line : input.split('\r')) {
        const QByteArray reply = line + '\r';
        const auto before = d.display_fields;
        const BcdDecodeResult r = decode_bcd_display(reply, flags, d, in);
        FUZZ_CHECK((r.end == BcdDecodeEnd::Acknowledgement) == reply.contains("KEY,OK"));
        if (r.end == BcdDecodeEnd::Unread) {
            FUZZ_CHECK(d.display_fields == before);
            FUZZ_CHECK(d.note != ScreenNote::None);
            FUZZ_CHECK(d.note == ScreenNote::Old || d.panels.plain);
        }
        if (const std::optional<StatusReading> read = read_status_reply(reply, bcd_line_widths()))
            bcd_line_flags_of(place_bcd_fields(*read), flags);
        FUZZ_CHECK(d.swap_knob_keys == 0 || d.swap_knob_keys == 1);
        FUZZ_CHECK(d.display_layout >= 0 && d.display_layout <= 3);
        FUZZ_CHECK(d.smeter_level == 99 || (in.busy && d.smeter_level >= 0 && d.smeter_level <= 4));
        for (size_t i = 0; i < 3; ++i)
            FUZZ_CHECK(d.mini_view_lines[i] == bcd_marks_as_text(d.name_labels[i]));
        // Every line the window draws breaks into pieces that fill its cells, one per byte.
        for (const QByteArray& shown : d.labelfq) {
            int cells = 0;
            for (const BcdLinePiece& p : bcd_line_pieces(shown)) {
                FUZZ_CHECK(p.cells > 0);
                FUZZ_CHECK(!p.mark || p.text == "PRI" || p.text == "IFX");
                cells += p.cells;
            }
            FUZZ_CHECK(cells == shown.size());
        }
    }
    return 0;
}
