#pragma once
// Small desktop services: alert sounds, the user manual, short waits that keep the windows
// alive, and keeping a window above the others.

#include <QString>
#include <QtGlobal>

struct ListSettings;

// A data file of the program (alert sounds, the manual, the county list): beside the program,
// as in the build folder, or else in the data folder an installed program has
// ("../share/zorm536" seen from its own folder). A file in neither place is named beside the
// program.
QString program_file_path(const QString& name);

// Plays "alert<n>.wav" of the program's folder for n from 1 to 9 without waiting for it;
// any other n (0 is "no alert") does nothing.
void play_alert_sound(int n);

// Shows the user manual with the program the desktop has for PDF files; when nothing shows
// it (no launcher, no such program, no file), a message says where the manual is and offers to
// open its folder; when that cannot be shown either, a last message gives the manual's path to
// copy.
void open_manual();
// The same for the manual at path (open_manual gives the program's own).
void show_manual_file(const QString& path);

// What pause_seconds needs of time. The real clock waits in the event loop; tests install a
// simulated one so that a wait across midnight takes no real time.
class PauseClock {
  public:
    virtual ~PauseClock() = default;
    // The local time of day, in seconds since midnight (back to 0 at midnight).
    virtual double seconds_since_midnight() = 0;
    // A monotonic count of milliseconds: neither midnight nor a clock change moves it back.
    virtual qint64 monotonic_ms() = 0;
    // Lets timers and other handlers run for about ms milliseconds, without spinning.
    virtual void run_events_for(int ms) = 0;
};
PauseClock& system_pause_clock();

// Waits the given seconds while the event loop runs. Nothing is waited for 0 seconds or
// less, within the last six seconds of the day, or once p (the program) has set abort_wait;
// a wait already running goes on to its end. More than 20 seconds become 20, also in the
// caller's variable. The wait is measured on a monotonic clock, so it also ends when it runs
// across midnight.
void pause_seconds(float& seconds, const ListSettings& p, PauseClock& clock = system_pause_clock());
// The same wait with the busy pointer shown, on clock or (nullptr) the real clock: the scans
// for the scanner's card wait so before they look.
void busy_pause(float seconds, const ListSettings& p, PauseClock* clock);
