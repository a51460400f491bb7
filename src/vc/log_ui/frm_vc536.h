#pragma once
// The BCDx36HP virtual control: the display with its named fields and plain lines, the key
// panel, the port strip with the function keys, and the common link controls.

#include <array>

#include "vc/log_ui/vc_window.h"

class DisplayLines;
class ScannerLineLabel;
class QHBoxLayout;

class frm_vc536 : public VcWindow {
    Q_OBJECT
  public:
    explicit frm_vc536(const VcWindowSessions& sessions, QWidget* parent = nullptr);

    // The stop action: port controls shown again, the link stopped.
    void Picture5_DblClick();
    // The user ticks or clears "XML support": the analyse-logger page follows.
    void Check10_Click() override;
    void alignview(int alignment) override;
    // The display's left edge in twips as the last alignment left it.
    int display_left = 60;

    std::array<QFrame*, 3> Picture1{};  // 0 named fields, 1 plain lines, 2 icons
    QFrame* Picture3_0 = nullptr;       // the key panel
    QFrame* Picture5 = nullptr;         // the port strip
    DisplayLines* dislabel = nullptr;
    std::array<ScannerLineLabel*, 3> name_labels{};  // Labels(0), Labelg(0), Labelc(0)
    std::array<QLabel*, 3> avoid_labels{};           // labelsa, labelga, labelca
    std::array<QLabel*, 3> hold_labels{};            // Labelsh, labelgh, labelch
    std::array<ScannerLineLabel*, 4> Labelfq{};
    QLabel* Label3 = nullptr;  // direction
    ScannerLineLabel* lbl_service = nullptr;
    ScannerLineLabel* lbl_fav = nullptr;
    QLabel* pic_f = nullptr;
    QLabel* Image1 = nullptr;

  protected:
    void draw_state(int poll_step) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_display();
    QFrame* build_key_panel();
    QFrame* build_port_strip();
    QHBoxLayout* top_row_ = nullptr;
};
