#include "core/desktop_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <cmath>

#include "core/list_settings.h"
#include "platform/busy_indicator.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"
#include "platform/sound_player.h"

namespace {

class SystemPauseClock final : public PauseClock {
  public:
    SystemPauseClock() { timer_.start(); }

    double seconds_since_midnight() override {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }

    qint64 monotonic_ms() override { return timer_.elapsed(); }

    void run_events_for(int ms) override {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

  private:
    QElapsedTimer timer_;
};

constexpr float kLongestPause = 20;
// No wait starts within the last six seconds of the day; the program has always behaved so.
constexpr double kLastStartOfDay = 86394;

}  // namespace

QString program_file_path(const QString& name) {
    const QDir beside(QCoreApplication::applicationDirPath());
    const QString here = beside.filePath(name);
    if (QFileInfo::exists(here)) return here;
    const QString installed =
        QDir::cleanPath(beside.filePath(QStringLiteral(ZORM_DATA_FROM_PROGRAM "/") + name));
    return QFileInfo::exists(installed) ? installed : here;
}

void play_alert_sound(int n) {
    if (n < 1 || n > 9) return;
    sound_player().play_wave_file(program_file_path(QStringLiteral("alert%1.wav").arg(n)));
}

namespace {

// What Help > Manual says when the folder cannot be shown either (no file manager): the
// manual's path alone on its line, for the user to select and copy into a program of their own.
void folder_not_shown(const QString& path) {
    msg_box(QStringLiteral("The folder could not be shown either: the desktop has no file "
                           "manager.\n\nOpen the manual with a program of your own; its path, "
                           "to select and copy:\n\n%1")
                .arg(path),
            MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Manual"));
}

// What Help > Manual says when the desktop cannot show the manual: where the file is (or was
// looked for), and, where it is there, an offer to open its folder in the file manager, from
// which the user can open it with any program.
void manual_not_shown(const QString& path) {
    const QString title = QStringLiteral("Manual");
    if (!QFileInfo::exists(path)) {
        msg_box(QStringLiteral("The manual could not be found: it belongs at %1\n"
                               "Installing the program again brings it back.")
                    .arg(path),
                MsgButtons::Ok, MsgIcon::Exclamation, title);
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    const MsgAnswer answer =
        msg_box(QStringLiteral("The manual could not be shown: the desktop has no program for PDF "
                               "files. Installing a PDF viewer lets Help > Manual show it.\n\n"
                               "The manual is the file %1\n\n"
                               "Open its folder?")
                    .arg(path),
                MsgButtons::YesNo, MsgIcon::Information, title);
    if (answer == MsgAnswer::Yes)
        url_opener().open_file(QUrl::fromLocalFile(folder), [path] { folder_not_shown(path); });
}

}  // namespace

void show_manual_file(const QString& path) {
    url_opener().open_file(QUrl::fromLocalFile(path), [path] { manual_not_shown(path); });
}

void open_manual() {
    show_manual_file(program_file_path(QStringLiteral("zorm536.pdf")));
}

PauseClock& system_pause_clock() {
    static SystemPauseClock clock;
    return clock;
}

void pause_seconds(float& seconds, const ListSettings& p, PauseClock& clock) {
    if (!(seconds > 0)) return;
    if (seconds > kLongestPause) seconds = kLongestPause;
    if (clock.seconds_since_midnight() > kLastStartOfDay || p.abort_wait == 1) return;

    const qint64 start = clock.monotonic_ms();
    const qint64 length = static_cast<qint64>(std::ceil(double(seconds) * 1000.0));
    for (qint64 elapsed = 0; elapsed < length; elapsed = clock.monotonic_ms() - start)
        clock.run_events_for(int(length - elapsed));
}

void busy_pause(float seconds, const ListSettings& p, PauseClock* clock) {
    const BusyScope busy;
    pause_seconds(seconds, p, clock ? *clock : system_pause_clock());
}
