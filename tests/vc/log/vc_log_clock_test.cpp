#include "vc/log/vc_log_clock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vc/log/vc_window_log.h"

namespace {

class VcLogClockTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        for (const char* f : {"data", "work", "rec"}) QDir().mkpath(tmp_path(f));
        log = std::make_unique<VcWindowLog>(
            VcLogPolicy::bcd(), VcLogFolders{tmp_path("data"), tmp_path("work"), tmp_path("rec")},
            session);
        log->load(settings_store());
        clock = std::make_unique<VcLogClock>(*log, state);
    }
    void TearDown() override {
        clock.reset();
        log.reset();
        ZormTest::TearDown();
    }

    VcLogSession session;
    VcWindowState state{VcModel::Bcd};
    std::unique_ptr<VcWindowLog> log;
    std::unique_ptr<VcLogClock> clock;
};

// Until the load step starts it, the clock neither runs nor hands time over; the change is
// made all the same.
TEST_F(VcLogClockTest, BeforeTheStartAChangeIsMadeAndTheClockStaysStill) {
    state.busy = true;
    clock->change([&] { log->logger.activity_reported(false); });
    EXPECT_TRUE(log->logger.busydelay.running());
    EXPECT_FALSE(clock->running());
    QTest::qWait(300);
    clock->wake();
    EXPECT_TRUE(log->logger.busydelay.running());
    EXPECT_FALSE(clock->running());
}

// A reception keeps the clock running until the logger's busy delay ends it, and the tick
// that ends it clears the window's busy marks and tells the window.
TEST_F(VcLogClockTest, AReceptionRunsTheClockUntilTheLoggerEndsIt) {
    int ticks = 0;
    clock->start([&] { ++ticks; });
    EXPECT_FALSE(clock->running());
    state.busy = true;
    state.mini_busy = true;
    clock->change([&] { log->logger.activity_reported(true); });
    EXPECT_TRUE(clock->running());
    clock->change([&] { log->logger.activity_reported(false); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clock->running(); }, 2000));
    EXPECT_FALSE(state.busy);
    EXPECT_FALSE(state.mini_busy);
    EXPECT_GT(ticks, 0);
}

// The time a resting clock let pass reaches the session before the next change: a busy delay
// that ran out meanwhile has ended the reception when the change is made.
TEST_F(VcLogClockTest, TheTimeRestedReachesTheSessionBeforeAChange) {
    clock->start({});
    clock->change([&] { log->logger.activity_reported(false); });
    ASSERT_TRUE(log->logger.busydelay.running());
    ASSERT_FALSE(clock->running());
    QTest::qWait(300);  // past the busy delay's 250 ms
    bool ran_out = false;
    clock->change([&] { ran_out = !log->logger.busydelay.running(); });
    EXPECT_TRUE(ran_out);
}

// Once the close step begins, the clock takes no time and does not start again.
TEST_F(VcLogClockTest, AClosedClockNeitherRunsNorHandsTimeOver) {
    clock->start({});
    clock->change([&] { log->logger.activity_reported(false); });
    clock->close();
    QTest::qWait(300);
    state.busy = true;  // a running clock would be needed
    clock->change([] {});
    EXPECT_FALSE(clock->running());
    EXPECT_TRUE(log->logger.busydelay.running());
}

}  // namespace
