#pragma once
// The 10 ms clock of a virtual-control window's hit log session: it hands the time that passed
// to the session's timers and ends in the window's state a reception the logger ended. It rests
// while neither the session's ticks nor that share of a tick have anything to do. Before an
// outside change (a reply, a click) the time a resting clock let pass reaches the session, whose
// ticks in it changed nothing but their countdowns; after it the clock rests or runs as the
// change leaves the session.

#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "vc/link/vc_state.h"

class QTimer;
class VcWindowLog;

class VcLogClock {
  public:
    VcLogClock(VcWindowLog& log, VcWindowState& state);
    ~VcLogClock();
    VcLogClock(const VcLogClock&) = delete;
    VcLogClock& operator=(const VcLogClock&) = delete;

    // The end of the load step: from now on the clock runs while the session needs it;
    // after_tick follows every tick.
    void start(std::function<void()> after_tick);
    bool running() const;
    // An outside change of the session, between the time rested and the clock's new state.
    void change(const std::function<void()>& change);
    // The time rested handed over, before an outside change the caller makes itself.
    void wake();
    // The clock runs or rests as the session stands now.
    void rest();
    // The close step: the clock takes no more time or changes; stop() ends its ticks.
    void close() { closed_ = true; }
    void stop();

  private:
    bool may_rest() const;
    void tick();

    VcWindowLog& log_;
    VcWindowState& state_;
    std::unique_ptr<QTimer> timer_;
    std::function<void()> after_tick_;
    QElapsedTimer elapsed_;
    bool closed_ = false;
};
