#pragma once
// The serial link of a virtual-control window: Start, the poll tick, the reply tick and the
// watchdog over one SerialControl. One controller serves both windows; what differs between
// them (cycle, intervals, setting names, the watchdog's log) is the policy. Nothing here waits:
// the pauses of Start and of the watchdog are single-shot continuations, and polls leave only
// from the poll tick.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

#include "vc/link/poll_cycle.h"

class SettingsStore;

class QTimer;
class SerialControl;

struct VcLinkPolicy {
    VcModel model = VcModel::Sds;
    int poll_ms = 75;           // Timer1
    int poll_ms_gps = 200;      // Timer1 while "Use GPS port" is ticked (SDS)
    int reply_ms = 50;          // Timer10
    int watchdog_ms = 2000;     // Timer2
    QString section;            // settings section of the stored port
    QString port_setting;       // its value name
    bool logs_silence = false;  // the SDS window logs, captions and beeps twice at each firing
    QString open_caption;       // set at every Start before opening ("" for none)
    // Where the system keeps a name of each serial device that stays with the device, which a
    // chosen port opens in place of the name the device was given this time.
    QString stable_names = QStringLiteral("/dev/serial/by-id");

    static VcLinkPolicy sds();
    static VcLinkPolicy bcd();
};

// One entry of the port list Combo1: "select" (number 0), then a device path and its port
// number.
struct VcPortEntry {
    QString text;
    int number = 0;
};

// The N of a stored port "usb/comN" or "COMN" (any letter case); 0 for any other text.
int stored_port_number(const QString& stored);
// The device path a stored port chooses in the port table: a path kept as it stands, or the
// N-th path for "usb/comN" / "COMN"; "" when the table has no such entry.
QString stored_port_path(const QString& stored, const QStringList& table);

class VcLinkController : public QObject {
    Q_OBJECT
  public:
    // settings keeps the window's port and the extra port paths; it outlives the controller.
    VcLinkController(const VcLinkPolicy& policy, SettingsStore& settings,
                     QObject* parent = nullptr);
    ~VcLinkController() override;

    const VcLinkPolicy& policy() const { return policy_; }
    SerialControl& port() { return *port_; }

    // The chosen port: its number (0 is "select") maps through the port table when it is
    // chosen, and Start, the watchdog's included, opens that path alone.
    void set_chosen_port(int port_number);
    int chosen_port() const { return chosen_port_; }
    QString chosen_path() const { return chosen_path_; }
    void set_use_gps_port(bool on) { use_gps_port_ = on; }
    // Where the watchdog's records go; "" writes none.
    void set_error_log_path(const QString& path) { error_log_path_ = path; }

    // The port list Combo1 and the button "Start" (disabled until the port restore).
    const QList<VcPortEntry>& port_list() const { return port_list_; }
    int port_list_index() const { return port_list_index_; }
    // The user chooses an entry of the list (out-of-range indices choose "select").
    void choose_port_entry(int index);
    bool start_enabled() const { return start_enabled_; }
    // The load step: the extra paths of the setting "extra_ports" (section "com"), the list
    // filled with every path of the port table unprobed, and the port restore started.
    void load_ports();
    void Timer9_Timer();  // the port restore, once, 500 ms after load_ports
    bool port_restore_pending() const;
    // The stored port of this window ("" for none) and the close step's store of the chosen one.
    QString stored_port() const;
    void store_port() const;

    // The analyse logger takes the port: the poll, reply and watchdog timers stop while it
    // logs and start again after.
    void pause_for_analyse_log();
    void resume_after_analyse_log();

    // Sends command + CR while the port is open; nothing otherwise.
    void send_com(const QByteArray& command);
    // Writes bytes straight to the port, open or not (a closed port drops them).
    void write(const QByteArray& bytes);
    // After the watchdog reopened the chosen device, until its model reply names the scanner
    // the window was linked to: only the model poll goes out, and any other model closes the
    // port again.
    bool confirming_model() const { return confirming_model_; }
    // Which port numbers 1..99 exist now (index 0 unused).
    void scanports();
    const std::array<int, 100>& port_present() const { return port_present_; }

    // "VOL:" (0) and "SQL:" (1) press their key; "USB port:" (2) has no click.
    void Label5_Click(int index);
    // "VOL:" (0) and "SQL:" (1) set the level 0; "USB port:" (2) refreshes the port list.
    void Label5_DblClick(int index);

    void Command1_Click();  // Start
    void Timer1_Timer();    // the poll tick
    void Timer10_Timer();   // the reply tick
    void Timer2_Timer();    // the watchdog
    // The stop action: timers stopped, port closed.
    void stop();

    bool linked() const;  // polling, with the reply tick armed
    bool reply_tick_running() const;
    bool awaiting_reply() const { return awaiting_reply_; }
    int poll_step() const { return poll_step_; }
    int poll_counter() const { return poll_counter_; }
    int silence_count() const { return silence_count_; }
    QByteArray reply_buffer() const { return reply_buffer_; }
    bool watchdog_running() const;
    // The watchdog's remaining countdown in ms; -1 while stopped.
    int watchdog_remaining_ms() const;
    bool starting() const { return start_pending_ || wake_pending_; }

    // The name of the older copy the error log is moved to when it reaches kErrorLogCap.
    static constexpr qint64 kErrorLogCap = 1024 * 1024;
    static QString older_log_path(const QString& path) { return path + QStringLiteral(".1"); }

  Q_SIGNALS:
    void caption_changed(const QString& caption);
    // Start runs on a chosen port (by the user or the watchdog).
    void start_requested();
    void port_list_changed();
    // A complete reply to the poll that left poll_step, from its reply word, without its CR; a
    // lone "KEY,OK" in the status slot comes as it stands.
    void reply_received(int poll_step, const QByteArray& reply);
    // The SDS information reply on a tick with text, complete or not (the buffer keeps it).
    void information_text(const QByteArray& text, bool complete);
    void poll_sent(int poll_step);

  private:
    void start_if_stopped(QTimer* timer);
    void arm_replies();
    void disarm_replies();
    void start(bool confirm_model);
    void finish_start();
    void finish_wake();
    void confirm_model(const QByteArray& reply);
    void handle(const QByteArray& reply);
    void write_error_log();
    void choose_stored_port();
    void set_port_list(const QList<int>& numbers);

    VcLinkPolicy policy_;
    SettingsStore& settings_;
    SerialControl* port_ = nullptr;
    QTimer* poll_timer_ = nullptr;
    QTimer* reply_timer_ = nullptr;
    QTimer* watchdog_ = nullptr;
    QTimer* continuation_ = nullptr;
    QTimer* port_restore_ = nullptr;  // Timer9
    bool start_pending_ = false;
    bool paused_for_log_ = false;
    bool replies_armed_ = false;  // the reply tick may run; it starts when bytes arrive
    bool wake_pending_ = false;
    bool confirming_model_ = false;
    QByteArray linked_model_;  // the model name of the last model reply of this window's kind

    int chosen_port_ = 0;
    QString chosen_path_;
    QList<VcPortEntry> port_list_;
    int port_list_index_ = 0;
    bool start_enabled_ = false;
    bool use_gps_port_ = false;
    QString error_log_path_;
    std::array<int, 100> port_present_{};

    int poll_step_ = 0;
    int poll_counter_ = 90;  // as the load step leaves it; back to 1 past 56
    int silence_count_ = 0;
    bool awaiting_reply_ = false;
    QByteArray reply_buffer_;
};
