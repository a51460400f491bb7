#pragma once
// The import window's layout: the controls follow the window's size in the font in use, the
// placement the user gives it in twips, the colour band behind the controls and the drag by
// the background. The measures are the widget-less layout's; this copies them onto the
// controls.

#include <QRect>
#include <QSize>
#include <vector>

#include "rr/import/import_layout.h"
#include "rr/import_ui/import_controls.h"

class QPainter;
class QPoint;
class SettingsStore;
struct ImportSurroundings;

// The mouse buttons as the window's handlers count them: 1 left, 2 right, 4 middle; and
// Shift 1, Control 2, Alt 4.
int import_button_code(Qt::MouseButtons b);
int import_shift_code(Qt::KeyboardModifiers m);

class ImportWindowLayout {
  public:
    ImportWindowLayout(QWidget* window, const ImportControls& c,
                       const ImportSurroundings& surroundings)
        : window_(window), c_(c), surroundings_(surroundings) {}

    // Where the moving controls stand, in twips; the colour band as last painted.
    ImportLayout& measures() { return layout_; }
    const ImportLayout& measures() const { return layout_; }
    const std::vector<BandLine>& band() const { return band_; }
    const DragState& drag() const { return drag_; }
    // The window's placement in twips: as restored, then as the user moves and sizes it.
    QRect placement() const { return placement_; }

    // The saved placement, kept inside the screen and above the least size.
    void restore_placement(const SettingsStore& settings);
    // The window moved or sized by the user (spontaneous) or by the program.
    void moved(bool spontaneous);
    void resized(bool spontaneous);
    // The resize rule, for a window loaded or not.
    void resize(bool loaded);
    void align();
    // An options panel resized: the pages' controls follow it.
    void options_panel_resized();
    // The talkgroups' tree shown beside the other or hidden, the trees' widths following.
    void show_talkgroups(bool on);
    void apply();

    // The window activated: the band for its height.
    void paint_band();
    void paint(QPainter& p) const;

    // Whether a point of the window lies on its own background, not on a control.
    bool on_background(const QPoint& px) const;
    void mouse_down(int Button, float X, float Y);
    void mouse_move(int Button);
    void mouse_up();

  private:
    void take_size();
    // The pixels the rows above the tabs and the import options below them need beyond the
    // layout's twips in the font in use; the tab control gives that much of its height up.
    int header_lift() const;
    int options_growth() const;
    // The least window size in twips: the drawn one, or more where the captions need it, with
    // or without the tabs shown.
    QSize least_twips(bool with_tabs) const;

    QWidget* window_;
    const ImportControls& c_;
    const ImportSurroundings& surroundings_;
    QRect placement_;
    ImportLayout layout_;
    std::vector<BandLine> band_;
    DragState drag_;
    bool in_resize_ = false;
};
