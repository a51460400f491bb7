// The desktop's launcher as Help > Manual meets it: a stand-in for xdg-open that ends as the
// real one does, with 0 when a program took the file and another status when none did (3: no
// program for the type, 2: no such file).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include "platform/desktop_services.h"
#include "support/test_env.h"

namespace {

class DesktopLauncherTest : public ZormTest {
  protected:
    // A launcher that writes the file it was given into "asked" and then runs body.
    QString launcher(const QByteArray& body) {
        const QString path = tmp_path("bin/xdg-open");
        write_bytes(path, "#!/bin/sh\nprintf '%s' \"$1\" > '" + tmp_path("asked").toUtf8() + "'\n" +
                              body + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // Events run until every launcher started has ended and been let go.
    static void wait_for_launchers() {
        run_events_until(
            [] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); },
            10000);
    }
};

TEST_F(DesktopLauncherTest, AFailureIsReportedWhenTheLauncherSaysNoProgramTookTheFile) {
    const struct {
        const char* name;
        QByteArray body;
        int answer_ms;
        bool failed;
    } cases[] = {
        {"a program took it", "exit 0", 10000, false},
        {"no program for PDF files", "exit 3", 10000, true},
        {"no such file", "exit 2", 10000, true},
        {"killed", "kill -9 $$", 10000, true},
        // xdg-open waits for the program it started on a desktop it does not know: an end
        // after the user has closed it says nothing of the file.
        {"a late end", "sleep 1; exit 1", 300, false},
    };
    const QUrl file = QUrl::fromLocalFile(tmp_path("share/zorm536.pdf"));
    for (const auto& c : cases) {
        QFile::remove(tmp_path("asked"));
        int failures = 0;
        open_with_launcher(
            launcher(c.body), file, [&failures] { ++failures; }, c.answer_ms);
        wait_for_launchers();
        ASSERT_TRUE(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty()) << c.name;
        EXPECT_EQ(failures, c.failed ? 1 : 0) << c.name;
        EXPECT_EQ(read_bytes(tmp_path("asked")), file.toLocalFile().toUtf8()) << c.name;
    }

    int failures = 0;
    open_with_launcher(
        tmp_path("bin/no-such-launcher"), file, [&failures] { ++failures; }, 10000);
    wait_for_launchers();
    EXPECT_EQ(failures, 1) << "a launcher that cannot start";
}

// The opener the program uses finds xdg-open on the path, as the desktop's is found.
TEST_F(DesktopLauncherTest, TheProgramsOpenerAsksTheXdgOpenOnThePath) {
    launcher("exit 3");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", tmp_path("bin").toUtf8() + ':' + path);
    int failures = 0;
    url_opener().open_file(QUrl::fromLocalFile(tmp_path("zorm536.pdf")),
                           [&failures] { ++failures; });
    wait_for_launchers();
    qputenv("PATH", path);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(read_bytes(tmp_path("asked")), tmp_path("zorm536.pdf").toUtf8());
}

}  // namespace
