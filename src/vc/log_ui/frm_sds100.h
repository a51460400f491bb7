#pragma once
// The SDS100/SDS200 virtual control: the mirrored display (drawn and plain), the needle meter,
// the knob, the key panels with the scanner's soft keys, and the common link controls.

#include <QHash>
#include <QList>
#include <QStringList>
#include <array>

#include "vc/log_ui/vc_window.h"

class DisplayLines;
class QProgressBar;
class SMeterWidget;

class frm_sds100 : public VcWindow {
    Q_OBJECT
  public:
    explicit frm_sds100(QWidget* parent = nullptr);

    // Lays the drawn display out for a mode; nothing when it is the mode shown.
    void indeling(int mode);
    // The knob: the right button tunes up, the left one down.
    void Image2_MouseDown(Qt::MouseButton button);
    // The key panel (0), volume and squelch (2), soft keys (3): shows or hides "Use GPS port".
    void Picture3_DblClick(int index);
    void init_smeter();
    void setameter(int value);

    std::array<QFrame*, 5> Picture1{};   // 0 information, 1 plain lines, 2 indicators, 4 drawn
    std::array<QFrame*, 5> Picture3{};   // 0 key panel, 2 volume and squelch, 3 soft keys
    DisplayLines* dislabel = nullptr;    // in Picture1(1)
    SMeterWidget* Picture9_7 = nullptr;  // the needle meter
    QLabel* Image2 = nullptr;            // the knob
    QLabel* Image1 = nullptr;            // the CC icon
    QLabel* Label18 = nullptr;           // the direction arrow
    QLabel* Label20 = nullptr;           // the signal value, then its meter level
    QFrame* Shape1 = nullptr;            // the scanner's alert light
    std::array<QProgressBar*, 11> volbar{};
    std::array<QPushButton*, 3> Command17{};
    // The drawn display's labels and separator lines by control name.
    QHash<QString, QLabel*> display_labels;
    std::array<QFrame*, 5> Line1{};
    // The rules under the lines the scanner's reply marks ("_" in their attribute fields), as
    // many as the last such reply needed; hidden ones are spare.
    QList<QFrame*> marked_rules;
    // Puts every shown rule below the text of the label it lies under: the layout's rules and
    // those the reply marks.
    void place_rules();
    // Lays the status row's right end out by the widths its texts draw: the clock, the CC
    // icon, the arrow and the signal bars side by side, none over another.
    void place_icon_row();

  protected:
    void draw_state(int poll_step) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_display();
    QFrame* build_level_panel();
    QFrame* build_key_panel();
    void place_volbars();
    void draw_marked_rules(const QStringList& ruled_labels);

    std::array<bool, 5> layout_shows_line_{};  // Line1(i) as the layout shows it
    QStringList ruled_labels_;
};
