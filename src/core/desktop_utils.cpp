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

void open_manual() {
    const QString path = program_file_path(QStringLiteral("zorm536.pdf"));
    if (url_opener().open_url(QUrl::fromLocalFile(path))) return;
    // A desktop without a launcher for PDF files (no xdg-open) opens nothing: the user can
    // still open the file by hand.
    msg_box(QStringLiteral("The manual could not be shown: no program for PDF files was found.\n"
                           "The manual is the file %1")
                .arg(path),
            MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Manual"));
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
