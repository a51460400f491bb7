#pragma once
// The SDS100/SDS200 virtual control: the mirrored display (drawn and plain), the needle meter,
// the knob, the key panels with the scanner's soft keys, and the common link controls.

#include <array>

#include "vc/log_ui/vc_window.h"

class SMeterWidget;
class SdsDisplayView;

class frm_sds100 : public VcWindow {
    Q_OBJECT
  public:
    explicit frm_sds100(const VcWindowSessions& sessions, QWidget* parent = nullptr);

    // Lays the drawn display out for a mode; nothing when it is the mode shown.
    void indeling(int mode);
    // The knob: the right button tunes up, the left one down.
    void Image2_MouseDown(Qt::MouseButton button);
    // The key panel (0), volume and squelch (2), soft keys (3): shows or hides "Use GPS port".
    void Picture3_DblClick(int index);
    void init_smeter();
    void setameter(int value);

    // The drawn display with the plain lines on it.
    SdsDisplayView* display = nullptr;
    // 0 information, and the display's: 1 plain lines, 2 indicators, 4 drawn.
    std::array<QFrame*, 5> Picture1{};
    std::array<QFrame*, 5> Picture3{};   // 0 key panel, 2 volume and squelch, 3 soft keys
    SMeterWidget* Picture9_7 = nullptr;  // the needle meter
    QLabel* Image2 = nullptr;            // the knob
    QLabel* Label20 = nullptr;           // the signal value, then its meter level
    QFrame* Shape1 = nullptr;            // the scanner's alert light
    std::array<QPushButton*, 3> Command17{};

  protected:
    void draw_state(int poll_step) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QFrame* build_level_panel();
    QFrame* build_key_panel();
};
