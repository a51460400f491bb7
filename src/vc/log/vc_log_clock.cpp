#include "vc/log/vc_log_clock.h"

#include <QTimer>

#include "vc/log/vc_timer.h"
#include "vc/log/vc_window_log.h"

VcLogClock::VcLogClock(VcWindowLog& log, VcWindowState& state) : log_(log), state_(state) {}

VcLogClock::~VcLogClock() = default;

void VcLogClock::start(std::function<void()> after_tick) {
    after_tick_ = std::move(after_tick);
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(VcTimerBank::kSliceMs);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        tick();
        rest();
    });
    elapsed_.start();
    rest();
}

bool VcLogClock::running() const {
    return timer_ && timer_->isActive();
}

void VcLogClock::tick() {
    log_.advance(int(elapsed_.restart()));
    // The logger ends a reception (and a quick log resumes the scan): the marker follows.
    if (!log_.inputs.busy && state_.busy) {
        state_.busy = false;
        state_.mini_busy = false;
    }
    if (after_tick_) after_tick_();
}

bool VcLogClock::may_rest() const {
    // The tick ends in the window a reception the logger ended.
    if (!log_.at_rest() || state_.busy) return false;
    if (!log_.logger.busydelay.running()) return true;
    // The busy delay's end of a reception (reception_ended) would find it ended already.
    return !state_.mini_busy && (state_.model != VcModel::Sds || state_.ldat.all_empty());
}

void VcLogClock::wake() {
    // The window's part of the ticks had nothing to do either; it must not run now, after a
    // reply may have changed what it reads.
    if (timer_ && !timer_->isActive() && !closed_) log_.advance(int(elapsed_.restart()));
}

void VcLogClock::rest() {
    if (!timer_ || closed_) return;
    if (may_rest())
        timer_->stop();
    else if (!timer_->isActive())
        timer_->start();
}

void VcLogClock::change(const std::function<void()>& change) {
    wake();
    change();
    rest();
}

void VcLogClock::stop() {
    if (timer_) timer_->stop();
}
