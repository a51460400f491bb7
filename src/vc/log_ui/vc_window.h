#pragma once
// What the two virtual-control windows have in common: the serial link and its port controls,
// the key panels and lists, the key and quick-search boxes, the tab strip with its service-type
// and XML pages, the options the link reads and the diagnostics frame. Each window adds its
// own display and key arrangement and its load and close steps.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "vc/link/poll_cycle.h"
#include "vc/link/vc_state.h"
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
class QTimer;
class LogGridModel;
class VcWindowLog;
class VcLogPage;
class VcRecorderPage;
class VcAnalysePage;
class SignalBars;
class VcKeyPad;
class VcLinkController;
class VcReplyHandling;
class VcReplyPanel;
struct VcLinkPolicy;

class VcWindow : public QWidget {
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

    // The jump, level and port controls: a user's choice in a list sends; filling one does not.
    void Combo6_Click();              // jump list
    void Combo2_Click();              // volume
    void Combo3_Click();              // squelch
    void Label5_Click(int index);     // "VOL:" (0), "SQL:" (1)
    void Label5_DblClick(int index);  // "VOL:" (0), "SQL:" (1), "USB port:" (2)
    void Command1_Click();            // "Start"
    void Command6_Click();            // "clipcopy"
    // The boxes on Enter.
    void Text16_Enter();  // key box
    void Text14_Enter();  // quick search, MHz
    // The close step as far as the link goes: port closed, timers stopped, port stored.
    void close_link();
    // The whole close step, once: the link, the recorder, every timer, then the options, the
    // window place, the column widths and the grid file written.
    void close_step();

    // Log page: "Save Log" (0), "Clear Log" (1), "Fr.Search" (2) from a table row, by default
    // the grid's current one.
    void Command2_Click(int index);
    void Command2_Click(int index, int table_row);
    // Log options: "..." chooses the CSV hit log, "X" deletes it.
    void Command8_Click(int index);
    // Recorder page.
    void Command9_Click();   // "..." beside the custom path
    void Command12_Click();  // "Start Recorder" / "Stop Recorder"
    void Check9_Click();     // "Auto Start Recording"
    void command13_Click();  // "Open Folder"
    // The XML option's click; the BCD window shows its analyse-logger page by it.
    virtual void Check10_Click();
    // Activity logger.
    void Command14_Click(const QString& site_index, int mode_index);  // "Start Logging To File"
    void Command15_Click();                                           // "Stop"
    void Command16_Click();                                           // "Open Folder"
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

    // Port panel and lists.
    QComboBox* Combo1 = nullptr;      // port list: "select", then the port table's paths
    QPushButton* Command1 = nullptr;  // "Start"
    std::array<QLabel*, 3> Label5{};  // "VOL:", "SQL:", "USB port:"
    QComboBox* Combo2 = nullptr;      // volume
    QComboBox* Combo3 = nullptr;      // squelch
    QComboBox* Combo6 = nullptr;      // jump list
    QLineEdit* Text14 = nullptr;      // quick search, MHz
    QLineEdit* Text16 = nullptr;      // key box
    QLabel* Label7 = nullptr;         // model
    QLabel* Label16 = nullptr;        // the level a toggle read
    KeyPanel* keybie = nullptr;
    KeyPanel* marker_click = nullptr;
    SignalBars* Line2 = nullptr;  // the signal bars of the display

    // Tab strip and its pages.
    QTabWidget* SSTab2 = nullptr;
    std::array<QWidget*, 6> Picture15{};
    std::array<QPushButton*, 38> command3{};  // 1..37 service types
    QPlainTextEdit* Text10 = nullptr;         // the last scanner-information document
    QPushButton* Command6 = nullptr;          // "clipcopy"

    // Options the link reads.
    QCheckBox* Check2 = nullptr;   // "Auto Hide USB port setup"
    QCheckBox* Check10 = nullptr;  // XML support
    QCheckBox* Check13 = nullptr;  // "debug" of the information document
    QCheckBox* Check20 = nullptr;  // "Use GPS port"
    std::array<QRadioButton*, 4> Option2{};
    QComboBox* Combo5 = nullptr;  // seconds before "Log And Resume After:" resumes

    // Diagnostics, with the "debug" option of the status and activity replies.
    VcReplyPanel* Frame1 = nullptr;

    VcLogPage* log_page = nullptr;  // "Log:"
    // "Log Options:" page.
    QCheckBox* Check1 = nullptr;  // "Log/Append To File:"
    QLabel* Label10 = nullptr;    // the CSV hit log's path
    std::array<QPushButton*, 2> Command8{};
    QCheckBox* Check6 = nullptr;              // "Log Subtones"
    QCheckBox* Check15 = nullptr;             // "Show Mini View when minimized"
    std::array<QCheckBox*, 19> Check14{};     // "Extra Info Log:" (SDS)
    VcRecorderPage* recorder_page = nullptr;  // "Recorder:"
    // "Analyze Logger (BCD536):", with the status replies that could not be read whole.
    VcAnalysePage* analyse_page = nullptr;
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
    void define_jumpcombo();
    void clear_tags();
    void show_port_list();
    // The hit log, recorder and activity logger pages, and their part of the load step.
    void build_log_pages();
    // The pages of build_log_pages that are no widgets of their own, and the View menu.
    void build_log_options_page();
    void build_view_menu();
    void load_log();
    void settings_to_controls();
    void controls_to_settings();
    void options_changed();
    // The reply handling's fields into the logger's inputs; the logger's busy flag back.
    void copy_inputs();
    void copy_inputs_now();
    void draw_log_state();
    void log_tick();
    // The log clock rests while neither the session's ticks nor the tick's part in the window
    // have anything to do. Before an outside change (a reply, a click) the time a resting
    // clock let pass reaches the session, whose ticks in it changed nothing but their
    // countdowns; after it the clock rests or runs as the change leaves the session.
    bool log_clock_may_rest() const;
    void wake_log_clock();
    void rest_log_clock();
    void change_log(const std::function<void()>& change);
    // Pops the View menu up on a right press over a display or key panel.
    void popup_view_menu(QWidget* panel, const QPoint& at);

    VcWindowSessions sessions_;
    VcModel model_;
    VcWindowState state_;
    QScrollArea* content_ = nullptr;
    bool opened_ = false;
    VcReplyHandling* handling_ = nullptr;
    VcLinkController* link_ = nullptr;
    VcKeyPad* key_pad_ = nullptr;
    KeyPreview* key_preview_ = nullptr;
    bool link_closed_ = false;
    bool after_double_click_ = false;  // the release that ends a double click is no click
    std::unique_ptr<VcWindowLog> window_log_;
    QTimer* log_clock_ = nullptr;
    QByteArray shown_document_;  // the document Text10 shows
    // The bytes the logger's display fields were decoded from.
    DisplayFields<QByteArray> display_fields_copied_{};
    // The VcServiceColour each service-type button shows; -1 where it is not known.
    std::array<int, 38> service_colours_shown_ = [] {
        std::array<int, 38> a{};
        a.fill(-1);
        return a;
    }();
    QElapsedTimer log_elapsed_;
    // The display and key panels whose right press pops the View menu up.
    QList<QWidget*> view_panels_;
    bool closed_ = false;
    bool loading_ = false;
};
