#pragma once
// The SDS window's mirror of the scanner's screen, decoded from the reading of one status
// reply. Bytes in, state out: the window draws what this leaves, the hit logger reads
// display_fields and ldat.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <array>
#include <initializer_list>

#include "vc/link/status_reading.h"
#include "vc/link/vc_fields.h"

// One flag text per comma field 0..40 of a status reply: "1" for a line drawn inverted.
using StsLineFlags = std::array<QByteArray, display_field::kViewed>;

// A reply's comma fields as views into it, split once for every reader of the reply; the reply
// must outlive them. A field past the last is empty.
class ReplyFields {
  public:
    explicit ReplyFields(QByteArrayView reply);
    qsizetype size() const { return fields_.size(); }
    QByteArrayView operator[](qsizetype i) const {
        return i >= 0 && i < fields_.size() ? fields_[i] : QByteArrayView();
    }
    // Field i without CR and LF: a view into the reply, or into storage when it held one.
    QByteArrayView text(qsizetype i, QByteArray& storage) const;

  private:
    QVarLengthArray<QByteArrayView, 64> fields_;
};

// A field without CR and LF: the field itself, or storage holding it without them.
QByteArrayView without_line_ends(QByteArrayView f, QByteArray& storage);

// The fields as they stand, split at every comma: what a reply that is no screen (a key's
// acknowledgement) shows.
PlacedFields split_fields(const ReplyFields& fields);

// Puts a value into a kept text only when it differs, so an unchanged screen copies nothing.
void keep_text(QByteArray& kept, QByteArrayView value);
// Whether a text holds a part anywhere: a byte search for the part's first byte, then a
// compare, which beats a general search on a reply whose rarer bytes start the parts sought.
bool text_holds(QByteArrayView text, QByteArrayView part);
// The part of a text QByteArray::mid(pos, n) gives (n < 0: to its end), as a view.
QByteArrayView text_mid(QByteArrayView text, qsizetype pos, qsizetype n = -1);

struct SdsDisplayPanels {
    bool summary = true;      // Picture1(0)
    bool text_lines = false;  // Picture1(1)
    bool indicators = false;  // Picture1(2)
    bool indicators_in_text = false;
    bool graphic = false;  // Picture1(4)
};

// What the window says of the screen it shows.
enum class ScreenNote {
    None,          // the last reply's screen
    Unrecognised,  // the last reply could not be placed: its texts are drawn as plain lines
    Old,           // the last reply held no text: the screen before it stands, no longer current
};

struct SdsDisplay {
    // The status reply's fields as its reading places them (place_sds_fields), kept between
    // replies: a shorter reply leaves the rest.
    DisplayFields<QByteArray> display_fields;
    // Hit-log boxes: the system, department and channel names (from the information reply)
    // for the mini view, the site index, system index, RFSS ID and WACN from the display lines.
    HitFields<QByteArray> ldat;
    std::array<QByteArray, 3> mini_view_lines;  // frm_status Label1(1..3)

    SdsDisplayPanels panels;
    // The layout asked of indeling by the last graphic form; -1 before any.
    int layout_requested = -1;
    int swap_knob_keys = 0;

    bool cc_icon = false;  // Image1
    bool dis_f = false;
    int smeter_level = 99;  // 99: no bar, else bars 0 up to it
    QByteArray arrow;       // Label18 caption, "t" or "u"
    bool arrow_visible = false;
    bool avoid_system = false, avoid_department = false, avoid_channel = false;
    std::array<int, 11> volbar_value{};
    std::array<bool, 11> volbar_visible{};
    std::array<bool, 10> dislabel_visible{};
    std::array<QByteArray, 10> dislabel_text;
    std::array<bool, 10> dislabel_inverted{};
    // The graphic display's labels by control name ("option_1", "systemname(0)", "soft(1)",
    // "iconlijn", "extrainfo(3)", ...); a form writes only its own.
    QHash<QString, QByteArray> labels;
    // Captions of the soft keys marker_click(2..4).
    std::array<QByteArray, 3> soft_key_captions;
    // The labels of the lines the scanner draws a rule under ("_" in their attribute field),
    // in the order they were written; empty when the reply marks none.
    QStringList ruled_labels;
    ScreenNote note = ScreenNote::None;
};

// The inverted-line flags of a reply's fields 0..40: "1" for a field that holds 13 "*" in a
// row or is exactly 24 or 36 "*", else "0"; "0" past the reply's fields.
void sts_line_flags_of(const PlacedFields& fields, StsLineFlags& flags);

enum class StatusDecode {
    Acknowledgement,  // "KEY,OK": nothing changed
    Unread,           // the reply could not be read whole: the last screen stays as it was
    Decoded,
};

// The texts of a reply that cannot be read: its fields after the form that are no attribute
// fields, without line ends, in the reply's order.
QList<QByteArray> unread_reply_texts(QByteArrayView reply);
// The plain lines of a display: ten texts, each inverted or not, shown or not.
struct PlainLines {
    std::array<QByteArray, 10>& text;
    std::array<bool, 10>& inverted;
    std::array<bool, 10>& visible;
};
// A reply that cannot be read drawn as plain lines, its texts (shown turns a line's glyphs
// into text, when given) in the reply's order; false, and nothing changed, when it has none.
bool unread_reply_lines(QByteArrayView reply, PlainLines lines,
                        QByteArray (*shown)(QByteArray text) = nullptr);
// A reply that cannot be read, shown as the window shows it: its texts as plain lines with the
// note that the screen was not recognised, or, without any text, the last screen marked old.
void show_unread_reply(QByteArrayView reply, SdsDisplay& d);
// Whether a text shows nothing but blanks and glyph bytes below 32 (or DEL).
bool shows_no_text(QByteArrayView text);

// Decodes one status reply into d. line_width is 24 (SDS100), 30 (SDS200) or 0 (no model
// reply yet); flags are those of the previous reply.
StatusDecode decode_display(const QByteArray& reply, int line_width, const StsLineFlags& flags,
                            SdsDisplay& d);
// The same for a reply read already: one without "KEY,OK", "Scan Mode," and "Scan Hold,"
// joined (see sds_joined_reply).
void decode_display(const StatusReading& reading, const StsLineFlags& flags, SdsDisplay& d);
// The reply as the SDS display reads it: the comma after "Scan Mode" and "Scan Hold" becomes a
// ".", so the caption stays one field. Shares the reply when it holds neither.
QByteArray sds_joined_reply(const QByteArray& reply);

// The glyph bytes of the scanner's font in a line text turned into readable text; sets
// has_cc when the line holds the CC icon.
QByteArray replace_sds_glyphs(QByteArray text, bool* has_cc = nullptr);

// The bytes a scanner font's glyph codes make, for the glyph tables of both displays.
QByteArray glyph_bytes(std::initializer_list<int> values);
