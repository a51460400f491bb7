#pragma once
// What the virtual-control windows send for a key: the two models' key mappings (key name to
// command line), the key names of the on-screen keys and of the keyboard shortcuts, the jump
// list, the key box and the quick search. Tables and plain functions; the window's key pad
// (below) adds the SDS lock-out and the pause of "SERV".

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

#include "vc/link/poll_cycle.h"

class QTimer;
class VcLinkController;

// The level a toggle key goes back to: the SDS monitor and mute keys.
enum class VcLevelToggle { None, Monitor, Mute };

struct VcKeyCommand {
    QByteArray line;            // the command line without its CR; "" sends nothing
    QByteArray after_pause;     // "SERV" of the SDS window: sent one second after line
    bool via_send_com = false;  // only while the port is open (else written straight out)
    VcLevelToggle toggle = VcLevelToggle::None;  // line is decided by the toggle
};

// The key mapping of a model. The SDS mapping takes a trimmed name; a name outside its table
// presses "C". The BCD mapping compares the name as it stands and sends nothing for others.
// swap_knob_keys exchanges "t" and "u" when it is 1 (any other value counts as 0).
VcKeyCommand vc_key_mapping(VcModel model, const QString& key_name, int swap_knob_keys);

// The line a toggle sends: the level of the last scanner-information document ("SQL=" or
// "VOL=" of its "Property" element) decides; "0" restores the list's level, any other value
// (none included) sets 0. The level text read is left in read_value ("---" for none).
QByteArray vc_toggle_line(VcLevelToggle toggle, const QString& last_gsi, int list_index,
                          QString* read_value = nullptr);

// Key names of the on-screen keys: keybie(0..20) and marker_click(0..8) by index.
const QStringList& keybie_names();
QString marker_key_name(VcModel model, int index);
// The caption shown on a key for its name: the knob keys show arrows.
QString key_caption(const QString& key_name);

// The key name of a keyboard shortcut (a key-down code of the grid's key codes); nullopt for
// a key that is no shortcut of the model's window.
std::optional<QString> shortcut_key_name(VcModel model, int key_code);

// The jump list Combo6: items in order, each with its item number.
struct JumpComboItem {
    const char* text;
    int code;
};
std::span<const JumpComboItem> jump_combo_items();
// The mode line of an item number; "" for 999 and numbers outside the list.
QByteArray jump_command(int code);

// The key box Text16 keeps one line of printable text: CR, LF and other control characters
// are dropped.
QString clean_key_box(const QString& text);
// "KEY,<text>,P" for the key box's text, "" when the cleaned text is empty.
QByteArray key_box_command(const QString& text);

// The window's key mapping with its timing: the SDS lock-out (dokeytimer) after every handled
// name and the one-second continuation of "SERV". It writes through the window's link.
class VcKeyPad : public QObject {
    Q_OBJECT
  public:
    struct Sources {
        std::function<int()> swap_knob_keys;
        std::function<QString()> last_gsi;               // Text10
        std::function<int()> volume_index;               // Combo2
        std::function<int()> squelch_index;              // Combo3
        std::function<void(const QString&)> show_level;  // Label16
    };

    static constexpr int kLockOutMs = 250;
    static constexpr int kServPauseMs = 1000;

    VcKeyPad(VcModel model, VcLinkController& link, Sources sources, QObject* parent = nullptr);

    // Maps the name and sends; the SDS window trims the caller's name in place.
    void dokey1(QString& key_name);
    void dokey1(const QString& key_name) {
        QString name = key_name;
        dokey1(name);
    }
    void dokeytimer_Timer();  // the end of the lock-out after a key
    QTimer* dokeytimer() const { return dokeytimer_; }
    bool locked_out() const;

  private:
    void write(const QByteArray& line, bool via_send_com);

    VcModel model_;
    VcLinkController& link_;
    Sources sources_;
    QTimer* dokeytimer_ = nullptr;
    QTimer* serv_pause_ = nullptr;
};
