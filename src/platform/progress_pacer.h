#pragma once
// The long loops of the program (reading and saving lists, importing, printing, card
// transfers) keep the window painted and say how far they are. A repaint or a new status text
// costs far more than a record does, so a loop hands every status text and every pause
// between records to a pacer, which shows the latest text and lets events run at most once per
// interval. The text a loop set last is always shown, at the latest when the pacer goes.

#include <QEventLoop>
#include <QString>
#include <functional>

class ProgressPacer {
  public:
    static constexpr qint64 kIntervalMs = 50;
    using ShowStatus = std::function<void(const QString& text)>;
    using RunEvents = std::function<void()>;
    using Clock = std::function<qint64()>;  // milliseconds, never going back

    // show and run_events may be empty (nothing shown, no events run). clock: the process's
    // monotonic clock unless given.
    ProgressPacer(ShowStatus show, RunEvents run_events, Clock clock = {});
    ~ProgressPacer();
    ProgressPacer(const ProgressPacer&) = delete;
    ProgressPacer& operator=(const ProgressPacer&) = delete;

    // The loop's status from now on: shown at the next turn.
    void status(const QString& text);
    // Between records: on the first call and then once per interval, the latest status is
    // shown and events run.
    void step();
    // Shows the latest status now, if it is not shown yet.
    void flush();

  private:
    ShowStatus show_;
    RunEvents run_events_;
    Clock clock_;
    qint64 last_turn_ = 0;
    bool turned_ = false;
    QString pending_;
    bool has_pending_ = false;
};

// Lets the event loop run as a long loop does; flags as QCoreApplication::processEvents takes
// them.
ProgressPacer::RunEvents process_events(
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
