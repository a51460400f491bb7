#pragma once
// The BCDx36HP window's mirror of the scanner's screen, decoded from the reading of one status
// reply: the fields, the layout, the panels and the line labels. Bytes in, state out.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <array>

#include "vc/link/sds_display.h"

struct BcdDisplayPanels {
    bool display = false;  // Picture1(0), the named fields
    bool plain = false;    // Picture1(1), the line labels
    bool icons = false;    // Picture1(2)
    bool icons_in_plain = false;
    bool frequency_rows = false;  // Labelfq(2), Labelfq(3)
};

// The fields keep the lines' glyphs as text; the texts the window shows (the line labels, the
// names, the frequency rows, the service and list labels) keep the font's marks as their bytes
// (replace_bcd_glyphs with BcdMarks::Kept) for the window to draw.
struct BcdDisplay {
    DisplayFields<QByteArray> display_fields;
    int display_layout = 0;  // 1 "00111", 2 "1111", 3 "00110110110000", else 0
    int swap_knob_keys = 0;
    BcdDisplayPanels panels;
    std::array<bool, 10> dislabel_visible{};
    std::array<QByteArray, 10> dislabel_text;
    std::array<bool, 10> dislabel_inverted{};

    int smeter_level = 99;  // 99: no bar, else bars Line2(0) up to it
    bool pic_f = false;
    bool image1 = false;
    // Rows system, department, channel of the display panel.
    std::array<bool, 3> avoid_shown{};  // labelsa, labelga, labelca
    std::array<bool, 3> hold_shown{};   // Labelsh, labelgh, labelch
    QByteArray direction;               // Label3 caption, "t" or "u"
    QByteArray lbl_service;
    QByteArray lbl_fav;
    std::array<QByteArray, 3> name_labels;  // Labels(0), Labelg(0), Labelc(0)
    std::array<QByteArray, 3> mini_view_lines;
    std::array<QByteArray, 4> labelfq;
    ScreenNote note = ScreenNote::None;
};

// A reply that cannot be read, shown as the window shows it: its texts on the line labels with
// the note that the screen was not recognised, or, without any text, the last screen marked
// old.
void show_unread_bcd_reply(QByteArrayView reply, BcdDisplay& d);

// What the window knows besides the reply when it decodes one.
struct BcdDecodeInputs {
    bool busy = false;                    // pic_busy shown: the scanner reports activity
    QByteArray last_glg;                  // Text4, the last activity reply
    std::array<QByteArray, 3> glg_names;  // its system, department, channel names
    bool xml_support = false;             // Check10
};

enum class BcdDecodeEnd {
    Acknowledgement,  // "KEY,OK": only the fields were stored
    Unread,           // the reply could not be read whole: the last screen stays as it was
    NoLayout,         // the layout string is no display layout
    Complete,
};

struct BcdDecodeResult {
    BcdDecodeEnd end = BcdDecodeEnd::Complete;
    // The screen shows "CC Found!": the window presses "E" ("KEY,E,P") for the user.
    bool press_e = false;
};

// The flags of a reply's fields 0..40: "1" for a field made only of 24, 30 or 36 "*".
void bcd_line_flags_of(const PlacedFields& fields, StsLineFlags& flags);

// What the glyph decoding makes of the font's marks ("PRI", "IFX"): their text, for the
// display's fields that the hit log and the field view read, or their own bytes, for the lines
// the window shows, which draws each as the scanner does (its letters small in its cells).
enum class BcdMarks { AsText, Kept };

// The scanner's font glyphs of one display line turned into text: the one mapping of every
// line the window shows and of the fields it keeps.
QByteArray replace_bcd_glyphs(QByteArray text, BcdMarks marks = BcdMarks::AsText);
// The marks a line shown keeps turned into their text, nothing else changed: for the mini
// view, which has no drawing of them.
QByteArray bcd_marks_as_text(QByteArray text);

// A piece of a line shown (one that replace_bcd_glyphs with its marks kept made): text in as
// many cells as it has bytes, or one of the font's marks, its letters drawn in its cells.
struct BcdLinePiece {
    QByteArray text;
    int cells = 0;
    bool mark = false;
};
QList<BcdLinePiece> bcd_line_pieces(QByteArrayView line);

// Decodes one status reply; flags are those of the previous status reply.
BcdDecodeResult decode_bcd_display(const QByteArray& reply, const StsLineFlags& flags,
                                   BcdDisplay& d, const BcdDecodeInputs& in = {});
// The same for a reply read already (read_status_reply with bcd_line_widths()).
BcdDecodeResult decode_bcd_display(const StatusReading& reading, const StsLineFlags& flags,
                                   BcdDisplay& d, const BcdDecodeInputs& in);

// The signal bars Line2(0..5) for a level: above 99 the caller's level becomes 99; 99 (and
// anything below 0) shows none, else bars 0 up to the level, those past the sixth skipped.
std::array<bool, 6> smeter(int& level);
// The level of a level text: its leading number, 0 for none.
int smeter_level_of(const QByteArray& text);

// The captions of the service-type buttons command3(1..37) at load: the name of each type
// that has one; an empty entry leaves that button's caption alone (index 0 is never used).
std::array<QString, 38> clear_tags(const QStringList& service_types);
