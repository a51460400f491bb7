#include "platform/progress_pacer.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

namespace {

// A pacer on a clock the test turns, recording what it shows and when events run.
struct PacedLoop {
    qint64 now = 1000;
    QStringList shown;
    QList<qint64> events;
    std::optional<ProgressPacer> pace;

    PacedLoop() {
        pace.emplace([this](const QString& t) { shown << t; }, [this] { events << now; },
                     [this] { return now; });
    }
};

TEST(ProgressPacerTest, EventsRunOnTheFirstStepAndThenAtMostOncePerInterval) {
    PacedLoop loop;
    for (int record = 0; record < 1000; ++record) {
        loop.pace->step();
        loop.now += 1;  // a record a millisecond
    }
    // 1000 records in one second: a turn on the first record and one every 50 ms after.
    ASSERT_EQ(loop.events.size(), 20);
    for (qsizetype i = 1; i < loop.events.size(); ++i)
        EXPECT_EQ(loop.events[i] - loop.events[i - 1], ProgressPacer::kIntervalMs);
}

TEST(ProgressPacerTest, TheLatestStatusShowsAtATurnAndTheLastOneAlwaysShows) {
    PacedLoop loop;
    loop.pace->status("System 1");
    loop.pace->step();  // the first turn shows it
    loop.now += 10;
    loop.pace->status("System 2");  // replaced before any turn: never shown
    loop.pace->step();
    loop.pace->status("System 3");
    loop.now += 40;
    loop.pace->step();  // 50 ms after the first turn
    loop.pace->status("System 4");
    loop.pace->step();
    EXPECT_EQ(loop.shown, (QStringList{"System 1", "System 3"}));
    // The loop ends: the text it set last is shown, once.
    loop.pace.reset();
    EXPECT_EQ(loop.shown, (QStringList{"System 1", "System 3", "System 4"}));
}

TEST(ProgressPacerTest, AShownStatusIsNotShownAgain) {
    PacedLoop loop;
    loop.pace->status("Only");
    loop.pace->flush();
    loop.now += 100;
    loop.pace->step();
    loop.pace.reset();
    EXPECT_EQ(loop.shown, QStringList{"Only"});
    EXPECT_EQ(loop.events.size(), 1);
}

TEST(ProgressPacerTest, ASlowTurnIsNotFollowedByATurnPerRecord) {
    qint64 now = 0;
    int turns = 0;
    // Every turn takes 80 ms, longer than the interval.
    ProgressPacer pace(
        {}, [&] { ++turns, now += 80; }, [&] { return now; });
    for (int record = 0; record < 100; ++record, ++now) pace.step();
    // The interval counts from the end of a turn: 100 ms of records leave room for two.
    EXPECT_EQ(turns, 2);
}

}  // namespace
