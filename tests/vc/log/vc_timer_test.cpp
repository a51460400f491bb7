/*
 * Drives a countdown timer and a bank of two timers by hand with millisecond amounts, so that no
 * real time passes and each expected value is exact.
 */
#include "vc/log/vc_timer.h"

#include <gtest/gtest.h>

namespace {

TEST(VcTimer, StartingARunningTimerKeepsItsCountdown) {
    VcTimer t(250);
    EXPECT_EQ(t.remaining(), -1);
    t.start();
    EXPECT_FALSE(t.advance(200));
    t.start();
    EXPECT_EQ(t.remaining(), 50);
    EXPECT_TRUE(t.advance(50));
    EXPECT_EQ(t.remaining(), 250);  // the next period
    t.stop();
    t.start();
    EXPECT_EQ(t.remaining(), 250);
}

TEST(VcTimerBank, SlicesKeepTheTimeThatDoesNotFillOne) {
    VcTimer ten(10, true);
    VcTimer hundred(100, true);
    VcTimerBank bank;
    int tens = 0;
    int hundreds = 0;
    bank.add(&ten, [&] { ++tens; });
    bank.add(&hundred, [&] { ++hundreds; });
    // Twenty steps of 5 make 100; ten fires need the odd 5 to be carried over.
    for (int i = 0; i < 20; ++i) bank.advance(5);
    EXPECT_EQ(tens, 10);
    EXPECT_EQ(hundreds, 1);
    // 995 fills 99 tens (10 + 99 = 109) and leaves 5 over, which the next 5 completes.
    bank.advance(995);
    EXPECT_EQ(tens, 109);
    bank.advance(5);
    EXPECT_EQ(tens, 110);
    EXPECT_EQ(hundreds, 11);
    bank.stop_all();
    bank.advance(1000);
    EXPECT_EQ(tens, 110);
}

}  // namespace
