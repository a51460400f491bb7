#pragma once
// What the two virtual-control windows have in common: the serial link and its port controls,
// the key panels and lists, the key and quick-search boxes, the tab strip with its service-type
// and XML pages, the options the link reads and the diagnostics frame. The hit log, recorder
// and analyse-logger pages work through VcLogPages, on the hit log session that VcLogClock
// keeps time for. Each window adds its own display and key arrangement and its load and close
// steps.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "vc/link/poll_cycle.h"
#include "vc/link/vc_state.h"
#include "vc/log/log_input_copy.h"
#include "vc/log_ui/vc_link_panel.h"
#include "vc/log_ui/vc_log_controls.h"
#include "vc/log_ui/vc_window_sessions.h"

class KeyPanel;
class KeyPreview;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QMenu;
class QAction;
class LogGridModel;
class VcWindowLog;
class VcLogClock;
class VcLogPages;
class VcLinkPanel;
class SignalBars;
class VcKeyPad;
class VcLinkController;
class VcReplyHandling;
class VcReplyPanel;
struct VcLinkPolicy;

class VcWindow : public QWidget, public VcLinkPanelControls, public VcLogControls {
    Q_OBJECT
  public:
    ~VcWindow() override;

    VcModel model() const { return model_; }
    VcLinkController& link() { return *link_; }
    VcWindowState& state() { return state_; }
    VcReplyHandling& reply_handling() { return *handling_; }
    VcKeyPad& key_pad() { return *key_pad_; }
    // The hit log, recorder and activity logger behind the window's pages.
    VcWindowLog& window_log() { return *window_log_; }
    // The 10 ms clock of the session's timers runs; it rests while they have nothing to do.
    bool log_clock_running() const;
    LogGridModel& log_model();

    // The screen size in twips the window place is kept inside; replaceable for tests.
    static std::function<QSize()>& screen_twips();

    // The key mapping of the window.
    void dokey1(QString& key_name);
    void dokey1(const QString& key_name);

    // A double click on "VOL:" (0), "SQL:" (1), "USB port:" (2).
    void Label5_DblClick(int index);
    void Command6_Click();  // "clipcopy"
    // The close step as far as the link goes: port closed, timers stopped, port stored.
    void close_link();
    // The whole close step, once: the link, the recorder, every timer, then the options, the
    // window place, the column widths and the grid file written.
    void close_step();

    // Recorder page: "Start Recorder" / "Stop Recorder".
    void Command12_Click();
    // The XML option's click; the BCD window shows its analyse-logger page by it.
    virtual void Check10_Click();
    // The View menu's items "Align Left" and "Align Center".
    void mnu_vw1_Click(int index);
    // Applies an alignment to the display panels; the SDS window keeps its panels in place.
    virtual void alignview(int alignment);

    int view_alignment = 0;

  Q_SIGNALS:
    // The window was minimised while "Show Mini View when minimized" is ticked.
    void mini_view_requested();
    // The close step begins: the mini views go before the timers stop.
    void close_step_started();

  public:
    int closing = 0;

    // The port panel, lists and boxes are those of VcLinkPanelControls.
    KeyPanel* keybie = nullptr;
    KeyPanel* marker_click = nullptr;
    SignalBars* Line2 = nullptr;  // the signal bars of the display

    // Tab strip and its pages.
    QTabWidget* SSTab2 = nullptr;
    std::array<QWidget*, 6> Picture15{};
    std::array<QPushButton*, 38> command3{};  // 1..37 service types
    QPlainTextEdit* Text10 = nullptr;         // the last scanner-information document
    QPushButton* Command6 = nullptr;          // "clipcopy"

    // Options the link reads, beside those of VcLogControls.
    QCheckBox* Check13 = nullptr;  // "debug" of the information document

    // Diagnostics, with the "debug" option of the status and activity replies.
    VcReplyPanel* Frame1 = nullptr;

    // Under the display: what the window says of a screen it could not recognise (hidden while
    // the screen is the last reply's).
    QLabel* screen_note = nullptr;
    // The View menu.
    QMenu* mnu_vw = nullptr;
    std::array<QAction*, 2> mnu_vw1{};

  protected:
    VcWindow(const VcWindowSessions& sessions, VcModel model, const VcLinkPolicy& policy,
             QWidget* parent);

    // Called once the derived window has built its panels: the common load steps.
    void load_common(int volume_levels);
    // A reply of poll_step (-1: the link itself) handled: the logger's inputs copied from the
    // state, then the state drawn.
    void reply_handled(int poll_step);
    // Draws what a reply of poll_step (-1: the link itself) changed in the state; the derived
    // windows add their display.
    virtual void draw_state(int poll_step);
    // The option boxes into state().options, at load and at every change.
    void copy_options();

    // The widget the derived windows lay their panels out on: the window's one child, which
    // scrolls where the screen is smaller than the panels need.
    QWidget* content();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Builders for the derived windows.
    QWidget* build_port_controls(QWidget* parent);
    QWidget* build_level_controls(QWidget* parent);
    QWidget* build_boxes(QWidget* parent);
    QWidget* build_tabs();
    VcReplyPanel* build_diagnostics();
    QLabel* build_screen_note(QWidget* parent);
    void show_screen_note(ScreenNote note);
    void clear_tags();
    void build_view_menu();
    // The window's place and its display's alignment as the settings keep them.
    void restore_place();
    // Pops the View menu up on a right press over a display or key panel.
    void popup_view_menu(QWidget* panel, const QPoint& at);

    VcWindowSessions sessions_;
    VcModel model_;
    VcWindowState state_;
    QScrollArea* content_ = nullptr;
    bool opened_ = false;
    VcReplyHandling* handling_ = nullptr;
    VcLinkController* link_ = nullptr;
    std::unique_ptr<VcLinkPanel> link_panel_;
    VcKeyPad* key_pad_ = nullptr;
    KeyPreview* key_preview_ = nullptr;
    bool link_closed_ = false;
    std::unique_ptr<VcWindowLog> window_log_;
    std::unique_ptr<VcLogClock> log_clock_;
    std::unique_ptr<VcLogPages> log_pages_;
    QByteArray shown_document_;  // the document Text10 shows
    LogInputCopy input_copy_;
    // The VcServiceColour each service-type button shows; -1 where it is not known.
    std::array<int, 38> service_colours_shown_ = [] {
        std::array<int, 38> a{};
        a.fill(-1);
        return a;
    }();
    // The display and key panels whose right press pops the View menu up.
    QList<QWidget*> view_panels_;
    bool closed_ = false;
};
