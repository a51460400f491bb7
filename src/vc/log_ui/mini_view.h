#pragma once
// The small always-on-top view that stands in for a minimised virtual-control window: three
// display lines, a busy marker and the keys "Hold/Res", "Scan" and "Avoid", as a block or a
// one-line strip. frm_status (SDS) and frm_Form1 (BCDx36HP) differ only in their policy.

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>

#include "vc/log/mini_view_layout.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class SettingsStore;
class VcWindow;

// What the view reads of and does to its virtual-control window.
struct MiniViewHost {
    std::function<bool()> minimised;     // the window's state is minimised
    std::function<bool()> show_allowed;  // Check15 "Show Mini View when minimized"
    std::function<bool()> busy;          // pic_busy, which the busy marker follows
    std::function<void(const QString&)> dokey1;
    std::function<void()> restore;        // the window's state back to normal
    std::function<QSize()> screen_twips;  // empty: the primary screen
};

class MiniView : public QWidget {
    Q_OBJECT
  public:
    ~MiniView() override;

    const MiniViewPolicy& policy() const { return policy_; }
    // The view's place in twips, as stored.
    QPoint place() const { return place_; }
    void move_to(int left, int top);

    void showie();
    void changemode(const QString& mode);
    // Label1(1..3) as the display decoding sets them; the strip lines follow.
    void set_lines(const std::array<QByteArray, 3>& lines);
    void set_line(int index, const QString& caption);
    // The busy marker Label2 shown while the window's pic_busy is.
    void follow_busy();
    // The close step of the view: its settings written. Unloading is never refused.
    void Form_QueryUnload();

    void Timer2_Timer();     // shows or hides the view as the window and busy marker go
    void Command1_Click();   // "Hold/Res"
    void Command2_Click();   // "Scan"
    void Command3_Click();   // "Avoid"
    void Label4_Click();     // the close glyph: the window restored
    void ah_Click();         // "AutoHide"
    void mnu_close_Click();  // "Close"

    QString mini_mode = QStringLiteral("1");
    int drag_active = 0;
    int grab_x = 0, grab_y = 0;  // twips within the pressed control

    QFrame* Picture1 = nullptr;       // block
    QFrame* Picture2 = nullptr;       // strip
    std::array<QLabel*, 8> Label1{};  // 1..3 display lines, 7 and 6 the strip's copies
    QLabel* Label2 = nullptr;         // "busy"
    QFrame* Shape1 = nullptr;
    QLabel* Label4 = nullptr;  // close glyph of the block
    QLabel* Label3 = nullptr;  // the strip's glyph
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QMenu* tabm = nullptr;
    QAction* ah = nullptr;
    QAction* mnu_close = nullptr;
    QTimer* Timer2 = nullptr;

  protected:
    // The view's mode and place are kept in settings.
    MiniView(const MiniViewPolicy& policy, MiniViewHost host, SettingsStore& settings);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    QSize screen_twips() const;
    bool is_line(QObject* o) const;
    void drag_to(QPoint global_pixels);

    const MiniViewPolicy& policy_;
    MiniViewHost host_;
    SettingsStore& settings_;
    QPoint place_;
    bool unloaded_ = false;
};

// The window's mini view, created hidden with its load step; it follows the window's display
// lines and busy indicator, shows when the window is minimised and is unloaded by the window's
// close step. The view is a top-level window of its own: a window manager hides the tool
// windows of a minimised owner.
void attach_mini_view(VcWindow& window, MiniView* view);
// The host a view of the window gets: the window's state, Check15, pic_busy, keys and screen.
MiniViewHost mini_view_host(VcWindow& window);
template <typename View>
View* load_mini_view(VcWindow& window, SettingsStore& settings) {
    auto* view = new View(mini_view_host(window), settings);
    attach_mini_view(window, view);
    return view;
}
// The view attach_mini_view gave the window; null once it is unloaded.
MiniView* mini_view_of(const VcWindow& window);
