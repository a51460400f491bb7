/*
 * Turns a fast loop's calls into few repaints: status() only stores a text, step() decides by the
 * clock whether a turn is due, and flush() hands the stored text to show_ once.
 */
#include "platform/progress_pacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

qint64 monotonic_ms() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

}  // namespace

ProgressPacer::ProgressPacer(ShowStatus show, RunEvents run_events, Clock clock)
    : show_(std::move(show)),
      run_events_(std::move(run_events)),
      clock_(clock ? std::move(clock) : Clock(monotonic_ms)) {}

ProgressPacer::~ProgressPacer() {
    flush();
}

void ProgressPacer::status(const QString& text) {
    pending_ = text;
    has_pending_ = true;
}

void ProgressPacer::step() {
    const qint64 now = clock_();
    // After a turn that ended at 1000 ms, a step at 1049 returns and one at 1050 goes on.
    if (turned_ && now - last_turn_ < kIntervalMs) return;
    flush();
    if (run_events_) run_events_();
    // Counted from after the events: a slow repaint must not make every record a turn.
    last_turn_ = clock_();
    turned_ = true;
}

void ProgressPacer::flush() {
    if (!has_pending_) return;
    // Cleared first, so a show_ that comes back into flush() does not show the text again.
    has_pending_ = false;
    if (show_) show_(pending_);
}

ProgressPacer::RunEvents process_events(QEventLoop::ProcessEventsFlags flags) {
    return [flags] {
        if (QCoreApplication::instance()) QCoreApplication::processEvents(flags);
    };
}
