/*
 * Tests alert sounds, the opening of the manual and the timed pause without touching the real
 * desktop. Recorders in the fixture collect the sounds and addresses the functions ask for, and
 * queued answers stand for the user's replies to messages. Most pause tests run on a simulated
 * clock, so 20 seconds pass at once and midnight can be placed at will; the last one uses real
 * time to measure what a simulated clock cannot show, the processor load and the running event
 * loop.
 */
#include "core/desktop_utils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "listfiles_ui/program_session.h"
#include "support/recording_desktop.h"
#include "support/test_env.h"

namespace {

// Simulated time: every wait moves the monotonic count and the time of day together, the time
// of day restarting at 0 at midnight.
class SimulatedClock : public PauseClock {
  public:
    explicit SimulatedClock(double time_of_day) : day_ms_(qint64(time_of_day * 1000)) {}

    double seconds_since_midnight() override { return day_ms_ / 1000.0; }
    qint64 monotonic_ms() override { return mono_ms_; }
    // Waiting is the only thing that moves this clock, so a pause loop that asks for 0 ms would
    // never reach its end. The limit of 3,600,000 ms is one simulated hour, far above the 20
    // seconds a pause may last.
    void run_events_for(int ms) override {
        ++waits;
        if (ms <= 0 || mono_ms_ > 3'600'000) {
            // A wait that makes no progress or never ends would hang the test run.
            std::fputs("pause_seconds does not come to an end\n", stderr);
            std::abort();
        }
        mono_ms_ += ms;
        // The time of day wraps while mono_ms_ keeps growing: 20 seconds after 86385 the day reads
        // 5, not 86405. Code that measures a wait by the time of day alone would see it run
        // backwards here.
        day_ms_ = (day_ms_ + ms) % 86'400'000;
    }

    int waits = 0;

  private:
    qint64 day_ms_;
    qint64 mono_ms_ = 0;
};

}  // namespace

// The functions under test are not handed these recorders, yet their requests end up in played and
// opened, so both must exist for the whole of each test.
class DesktopUtilsTest : public ZormTest {
  protected:
    RecordingSoundPlayer sounds;
    RecordingUrlOpener urls;
};

// Alert numbers run from 1 to 9, and each picks the file alertN.wav in the program's folder. Any
// other number is ignored without a sound or an error, so 0 can stand for no alert.
TEST_F(DesktopUtilsTest, AlertSoundsPlayOnlyForAlertNumbers) {
    for (int n : {0, 10, -1, 100}) play_alert_sound(n);
    EXPECT_TRUE(sounds.played.isEmpty());

    play_alert_sound(3);
    play_alert_sound(1);
    play_alert_sound(9);
    const QString dir = QCoreApplication::applicationDirPath();
    EXPECT_EQ(sounds.played,
              QStringList({dir + "/alert3.wav", dir + "/alert1.wav", dir + "/alert9.wav"}));
}

TEST_F(DesktopUtilsTest, ManualOpensBesideTheProgramAndSaysWhereItIsWhenNothingShowsIt) {
    const QUrl manual =
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/zorm536.pdf");
    open_manual();
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0], manual);
    EXPECT_TRUE(prompts.shown.empty()) << "the desktop showed it: nothing to say";

    // The manual there, nothing to show it: where it is, and its folder opened on Yes; with no
    // file manager to show the folder either, its path to copy.
    const QString pdf = tmp_path("share/zorm536.pdf");
    // The file has to exist, because show_manual_file words its message by whether the manual is
    // there.
    write_bytes(pdf, "%PDF-1.4\n");
    const QString folder = tmp_path("share");
    const QString not_shown =
        "The manual could not be shown: the desktop has no program for PDF files. Installing a "
        "PDF viewer lets Help > Manual show it.\n\nThe manual is the file " +
        pdf + "\n\nOpen its folder?";
    const QString no_file_manager =
        "The folder could not be shown either: the desktop has no file manager.\n\nOpen the "
        "manual with a program of your own; its path, to select and copy:\n\n" +
        pdf;
    const struct {
        const char* name;
        bool file_there;
        MsgAnswer answer;
        bool folder_shown;
        QStringList texts;
        MsgButtons buttons;  // of the first message
        QList<QUrl> opened;  // after the manual itself
    } cases[] = {
        {"Yes opens the folder",
         true,
         MsgAnswer::Yes,
         true,
         {not_shown},
         MsgButtons::YesNo,
         {QUrl::fromLocalFile(folder)}},
        {"Yes, no file manager: the path to copy",
         true,
         MsgAnswer::Yes,
         false,
         {not_shown, no_file_manager},
         MsgButtons::YesNo,
         {QUrl::fromLocalFile(folder)}},
        {"No opens nothing more", true, MsgAnswer::No, true, {not_shown}, MsgButtons::YesNo, {}},
        {"no manual: where it belongs",
         false,
         MsgAnswer::Ok,
         true,
         {"The manual could not be found: it belongs at " + tmp_path("gone/zorm536.pdf") +
          "\nInstalling the program again brings it back."},
         MsgButtons::Ok,
         {}},
    };
    for (const auto& c : cases) {
        // The recorders keep their entries between cases, so they are emptied first; otherwise
        // opened[0] and shown[0] would belong to the case before.
        urls.opened.clear();
        prompts.clear();
        prompts.answer(c.answer);
        // No xdg-open, or nothing registered for PDF files; the folder as the case says.
        urls.answers = {false, c.folder_shown};
        const QString path = c.file_there ? pdf : tmp_path("gone/zorm536.pdf");
        show_manual_file(path);
        EXPECT_EQ(prompts.messages(), c.texts) << c.name;
        ASSERT_FALSE(prompts.shown.empty()) << c.name;
        EXPECT_EQ(prompts.shown[0].buttons, c.buttons) << c.name;
        for (const auto& shown : prompts.shown) {
            EXPECT_EQ(shown.title, "Manual") << c.name;
        }
        if (prompts.shown.size() > 1) {
            EXPECT_EQ(prompts.shown[1].buttons, MsgButtons::Ok) << c.name;
        }
        ASSERT_FALSE(urls.opened.isEmpty()) << c.name;
        EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(path)) << c.name;
        // The manual is requested first in each case, even when its file is missing, so the folder
        // can only come after it.
        EXPECT_EQ(urls.opened.mid(1), c.opened) << c.name;
    }
}

// The pause is cut to 20 seconds and the cut value is written back through the argument. That
// happens before abort_wait is looked at: with abort_wait 1, a request of 30 comes back as 20
// although nothing was waited. A start in the last six seconds of the day skips the wait, so 86395
// waits 0 ms, while 86394, exactly six seconds before midnight, still waits.
TEST_F(DesktopUtilsTest, PauseWithSimulatedClock) {
    const struct {
        const char* name;
        double time_of_day;
        float seconds;
        int abort_wait;
        float seconds_after;
        qint64 waited_ms;
    } cases[] = {
        {"plain wait", 36000, 1.5f, 0, 1.5f, 1500},
        {"capped at 20 seconds", 36000, 30, 0, 20, 20000},
        {"negative", 36000, -1, 0, -1, 0},
        {"zero", 36000, 0, 0, 0, 0},
        {"5 seconds before midnight", 86395, 2, 0, 2, 0},
        {"just outside the last six seconds", 86394, 2, 0, 2, 2000},
        {"runs across midnight", 86385, 20, 0, 20, 20000},
        {"runs across midnight, long request", 86390, 25, 0, 20, 20000},
        {"abort_wait set", 36000, 30, 1, 20, 0},
        {"abort_wait other than 1", 36000, 2, 2, 2, 2000},
    };
    for (const auto& c : cases) {
        SimulatedClock clock(c.time_of_day);
        list_settings().abort_wait = c.abort_wait;
        float seconds = c.seconds;
        pause_seconds(seconds, list_settings(), clock);
        EXPECT_EQ(seconds, c.seconds_after) << c.name;
        // Each case has a new clock starting at 0, so its count is the time waited. The match is
        // exact, so the last slice of a wait must be no longer than what remains.
        EXPECT_EQ(clock.monotonic_ms(), c.waited_ms) << c.name;
    }
}

TEST_F(DesktopUtilsTest, ABusyPauseShowsTheBusyIndicatorWhileItWaits) {
    RecordingBusyIndicator busy;
    struct WatchedClock : SimulatedClock {
        using SimulatedClock::SimulatedClock;
        // The depth is sampled at every slice of the wait, before time moves on, so the check
        // covers the whole pause and not just its start.
        void run_events_for(int ms) override {
            depths << depth();
            SimulatedClock::run_events_for(ms);
        }
        std::function<int()> depth;
        QList<int> depths;
    } clock(36000);
    // Must be set before busy_pause runs, since calling an empty std::function throws.
    clock.depth = [&] { return busy.depth; };
    list_settings().abort_wait = 0;
    busy_pause(0.5f, list_settings(), &clock);
    EXPECT_FALSE(clock.depths.isEmpty());
    EXPECT_EQ(clock.depths.count(1), clock.depths.size());
    EXPECT_EQ(busy.shown, 1);
    EXPECT_EQ(busy.depth, 0);
}

TEST_F(DesktopUtilsTest, PauseKeepsTheEventLoopRunningWithoutSpinning) {
    bool timer_ran = false;
    QTimer::singleShot(50, [&] { timer_ran = true; });
    QElapsedTimer wall;
    wall.start();
    // std::clock counts processor time, not elapsed time. A loop that spun for the whole 0.4
    // seconds would use about that much and break the 0.2 limit, while a sleeping wait uses almost
    // none.
    const std::clock_t cpu_before = std::clock();

    float seconds = 0.4f;
    pause_seconds(seconds, list_settings());

    const double cpu_seconds = double(std::clock() - cpu_before) / CLOCKS_PER_SEC;
    EXPECT_TRUE(timer_ran);
    EXPECT_GE(wall.elapsed(), 400);
    // The upper limit is wide so that a loaded machine does not fail the test.
    EXPECT_LT(wall.elapsed(), 3000);
    EXPECT_LT(cpu_seconds, 0.2) << "the wait keeps a processor busy";
}
