#pragma once
// The timers of the hit log, the recorder and the activity logger as plain values, so that the
// window drives them from one Qt timer and the tests from a clock of their own. Starting a
// timer that runs already keeps its countdown: the end of a reception relies on it, since the
// reply handling starts the busy delay at every silent reply.

#include <functional>
#include <vector>

class VcTimer {
  public:
    explicit VcTimer(int interval_ms, bool running = false)
        : interval_(interval_ms), running_(running) {}

    void start() {
        if (running_) return;
        running_ = true;
        elapsed_ = 0;
    }
    void stop() {
        running_ = false;
        elapsed_ = 0;
    }
    bool running() const { return running_; }
    int interval() const { return interval_; }
    // Milliseconds left before the next tick; -1 while stopped.
    int remaining() const { return running_ ? interval_ - elapsed_ : -1; }
    // Lets ms pass; true when the countdown ran out (the caller then runs the tick, which the
    // countdown restarts for).
    bool advance(int ms) {
        if (!running_) return false;
        elapsed_ += ms;
        if (elapsed_ < interval_) return false;
        elapsed_ = 0;
        return true;
    }

  private:
    int interval_;
    bool running_;
    int elapsed_ = 0;
};

// A set of timers with their ticks, stepped in 10 ms slices (the shortest interval any of them
// has); within one slice the ticks run in the order the timers were added.
class VcTimerBank {
  public:
    static constexpr int kSliceMs = 10;
    void add(VcTimer* timer, std::function<void()> tick) {
        entries_.push_back({timer, std::move(tick)});
    }
    // Time that does not fill a slice is kept for the next call.
    void advance(int ms) {
        pending_ += ms;
        for (; pending_ >= kSliceMs; pending_ -= kSliceMs)
            for (Entry& e : entries_)
                if (e.timer->advance(kSliceMs)) e.tick();
    }
    void stop_all() {
        for (Entry& e : entries_) e.timer->stop();
    }

  private:
    struct Entry {
        VcTimer* timer;
        std::function<void()> tick;
    };
    std::vector<Entry> entries_;
    int pending_ = 0;
};
