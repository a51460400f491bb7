#pragma once
// What the two virtual-control windows have in common: the serial link and its port controls,
// the key panels and lists, the key and quick-search boxes, the tab strip with its service-type
// and XML pages, the options the link reads and the diagnostics frame. Each window adds its
// own display and key arrangement and its load and close steps.

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <array>

#include "vc/link/poll_cycle.h"
#include "vc/link/vc_state.h"

class KeyPanel;
class KeyPreview;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class SignalBars;
class VcKeyPad;
class VcLinkController;
class VcReplyHandling;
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

    // The key mapping of the window.
    void dokey1(QString& key_name);
    void dokey1(const QString& key_name);

    // Jump, volume and squelch lists: a user's choice sends; filling them sends nothing.
    void Combo6_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Label5_Click(int index);
    void Label5_DblClick(int index);
    void Command1_Click();
    void Command6_Click();  // "clipcopy"
    // The key box and the quick-search box on Enter.
    void Text16_Enter();
    void Text14_Enter();
    // The close step as far as the link goes: port closed, timers stopped, port stored.
    void close_link();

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
    QCheckBox* Check4 = nullptr;   // "debug"
    QCheckBox* Check10 = nullptr;  // XML support
    QCheckBox* Check13 = nullptr;  // "debug" of the information document
    QCheckBox* Check20 = nullptr;  // "Use GPS port"
    std::array<QRadioButton*, 4> Option2{};
    QComboBox* Combo5 = nullptr;  // seconds before "Log And Resume After:" resumes

    // Diagnostics.
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;   // poll step after each send
    QLineEdit* Text2 = nullptr;   // last status reply
    QLineEdit* Text3 = nullptr;   // last "GID" reply
    QLineEdit* Text4 = nullptr;   // last activity reply
    QLineEdit* Text15 = nullptr;  // last service-type reply
    std::array<QLineEdit*, 41> Text6{};

    // The mini view's option: "Show Mini View when minimized"; none counts as ticked.
    QCheckBox* Check15 = nullptr;

  protected:
    // The poll steps whose replies change what the windows draw beyond the boxes.
    static constexpr int kStatusStep = 1;
    static constexpr int kInformationStep = 8;

    VcWindow(VcModel model, const VcLinkPolicy& policy, QWidget* parent);

    // Called once the derived window has built its panels: the common load steps.
    void load_common(int volume_levels);
    // Draws what a reply of poll_step (-1: the link itself) changed in the state; the derived
    // windows add their display.
    virtual void draw_state(int poll_step);
    // The option boxes into state().options, at load and at every change.
    void copy_options();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Builders for the derived windows.
    QWidget* build_port_controls(QWidget* parent);
    QWidget* build_level_controls(QWidget* parent);
    QWidget* build_boxes(QWidget* parent);
    QWidget* build_tabs();
    QGroupBox* build_diagnostics();
    void define_jumpcombo();
    void clear_tags();
    void show_port_list();

    VcModel model_;
    VcWindowState state_;
    VcReplyHandling* handling_ = nullptr;
    VcLinkController* link_ = nullptr;
    VcKeyPad* key_pad_ = nullptr;
    KeyPreview* key_preview_ = nullptr;
    bool link_closed_ = false;
    bool after_double_click_ = false;  // the release that ends a double click is no click
};
