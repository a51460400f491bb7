#pragma once
// The BCDx36HP window's mirror of the scanner's screen, decoded from one status reply: the
// fields, the layout, the panels and the line labels. Bytes in, state out.

#include <QByteArray>
#include <array>

#include "vc/link/sds_display.h"

struct BcdDisplayPanels {
    bool display = false;  // Picture1(0), the named fields
    bool plain = false;    // Picture1(1), the line labels
    bool icons = false;    // Picture1(2)
    bool icons_in_plain = false;
    bool frequency_rows = false;  // Labelfq(2), Labelfq(3)
};

struct BcdDisplay {
    std::array<QByteArray, 51> display_fields;
    int display_layout = 0;  // 1 "00111", 2 "1111", 3 "00110110110000", else 0
    int swap_knob_keys = 0;
    BcdDisplayPanels panels;
    std::array<bool, 10> dislabel_visible{};
    std::array<QByteArray, 10> dislabel_text;
    std::array<bool, 10> dislabel_inverted{};
};

enum class BcdDecodeEnd {
    Acknowledgement,  // "KEY,OK": only the fields were stored
    NoLayout,         // the layout string is no display layout
    Complete,
};

struct BcdDecodeResult {
    BcdDecodeEnd end = BcdDecodeEnd::Complete;
    // The screen shows "CC Found!": the window presses "E" ("KEY,E,P") for the user.
    bool press_e = false;
};

// The flags of a reply's fields: "1" for a field made only of 24, 30 or 36 "*".
StsLineFlags bcd_line_flags_of(const QByteArray& reply);

// The scanner's font glyphs of one display line turned into text.
QByteArray replace_bcd_glyphs(QByteArray text);

// Decodes one status reply; flags are those of the previous status reply.
BcdDecodeResult decode_bcd_display(const QByteArray& reply, const StsLineFlags& flags,
                                   BcdDisplay& d);
