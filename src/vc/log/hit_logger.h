#pragma once
// The hit logger of a virtual-control window: a 500 ms tick that compares what the reply
// handling left in the inputs with what it logged last and writes hit lines to the CSV hit log
// and the log table, with the busy delay that ends a reception, the delay that forgets the
// last hit and the "Log And Resume After" countdown. One engine serves both windows; the
// policy chooses the line builder and the hit-count column.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "vc/log/hit_line.h"
#include "vc/log/log_inputs.h"
#include "vc/log/log_policy.h"
#include "vc/log/log_table.h"
#include "vc/log/vc_log_session.h"
#include "vc/log/vc_timer.h"

// The quick-log option buttons Option2(0) to Option2(3).
enum class QuickLog { Resume = 0, ResumeAfter = 1, Avoid = 2, Off = 3 };

// The resume-delay list Combo5, by index.
const QStringList& resume_delay_items();

struct HitLogOptions {
    bool log_to_file = false;  // Check1 "Log/Append To File:"
    bool auto_hide = true;     // Check2 "Auto Hide USB port setup"
    bool log_subtones = true;  // Check6 "Log Subtones"
    ExtraInfoChoices extra{};  // Check14(0) to Check14(18) (SDS)
    QuickLog quick = QuickLog::Off;
    int resume_delay_index = 0;  // Combo5; -1 when nothing is chosen
};

class HitLogger {
  public:
    HitLogger(const VcLogPolicy& policy, LogTable& table, VcLogInputs& inputs,
              VcLogSession& session);

    HitLogOptions options;
    QString log_file_path;  // Label10
    int found_row = LogTable::kNotFound;
    int seconds_count = 0;  // Label6
    bool closing = false;

    // The last-hit memory.
    QString last_hit_key;
    QString last_slot;
    QString last_subtone;
    QString last_uid;
    QString last_toneout;
    QString last_cc;
    QString last_nac;

    // Sends a key name through the window's key mapping.
    std::function<void(const QString&)> dokey1;
    // A recording's marker (Text7) that the SDS logger extends by a detected tone.
    QString* recording_marker = nullptr;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The busy delay's end of a reception, for what the window shows of it (the unit and
    // identity labels, the alert light).
    std::function<void()> reception_ended;

    VcTimer Timer3{500, true};
    VcTimer busydelay{250};
    VcTimer delaylog{5000};
    VcTimer Timer16{1000};

    void Timer3_Timer();     // the 500 ms hit tick
    void busydelay_Timer();  // the busy delay ran out: the reception has ended
    void delaylog_Timer();   // the delay that forgets the last hit
    void Timer16_Timer();    // the "Log And Resume After" countdown, once a second
    // What an activity reply does to these timers: reception stops the busy delay and the
    // delay log, shows the indicator and starts the countdown; silence starts the busy delay.
    void activity_reported(bool receiving);
    // Clear Log's part: the next hit of each kind counts as new (the tone-out memory stays).
    void clear_memory();
    // Lets ms pass on the four timers.
    void advance(int ms);
    // Every timer stopped (the close step).
    void stop_timers() { bank_.stop_all(); }
    // True while no tick that may come due has anything to do until something from outside
    // (a reply, a click) changes the inputs or the timers: time may then pass unticked.
    bool at_rest() const;

  private:
    // A frequency or talkgroup the hit tick looks at (SDS: a tone-out page as well).
    bool hit_shown() const;
    // A close-call frequency (BCDx36HP) not logged yet.
    bool close_call_new() const;
    void sds_tick();
    void bcd_tick();
    void log_line(const QString& line);
    void quick_log();
    void send_key(const QString& name);
    bool resume_allowed() const;

    const VcLogPolicy& policy_;
    LogTable& table_;
    VcLogInputs& in_;
    VcLogSession& session_;
    VcTimerBank bank_;
};
