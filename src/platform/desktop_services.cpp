#include "platform/desktop_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace {

// How long a launcher may take to say it found no program for the file.
constexpr int kLauncherAnswerMs = 10000;

class QtUrlOpener final : public UrlOpener {
  public:
    bool open_url(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    void open_file(const QUrl& url, const std::function<void()>& failed) override {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // QDesktopServices only starts xdg-open and never hears that it found no program for
        // the file: the launcher's exit status says so.
        const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (url.isLocalFile() && !launcher.isEmpty()) {
            open_with_launcher(launcher, url, failed, kLauncherAnswerMs);
            return;
        }
#endif
        UrlOpener::open_file(url, failed);
    }
};

UrlOpener* installed = nullptr;

}  // namespace

void UrlOpener::open_file(const QUrl& url, const std::function<void()>& failed) {
    if (!open_url(url) && failed) failed();
}

UrlOpener& url_opener() {
    static QtUrlOpener qt_opener;
    return installed ? *installed : qt_opener;
}

void set_url_opener(UrlOpener* o) {
    installed = o;
}

void open_with_launcher(const QString& launcher, const QUrl& url,
                        const std::function<void()>& failed, int answer_ms) {
    // Owned by the application, so one still running at the end is not left behind.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer since;
    since.start();
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed, since, answer_ms](int code, QProcess::ExitStatus status) {
                         const bool refused = status != QProcess::NormalExit || code != 0;
                         if (refused && since.elapsed() <= answer_ms && failed) failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         if (failed) failed();
                         process->deleteLater();
                     });
    process->start(launcher, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
}
