// The session folders of the work folder at start-up: those that killed or crashed sessions
// left go, those of sessions that still run stay, with real other sessions as child processes.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <memory>

#include "listfiles_ui/program_session.h"
#include "platform/process_lock.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell_fixture.h"

namespace {

// Another session of the program, begun by a program of its own under the test's roots.
struct OtherSession {
    explicit OtherSession(const QString& root) {
        process->start(QStringLiteral(SESSION_HOLDER_PROGRAM), {root});
        if (!process->waitForStarted(10000)) return;
        pid = process->processId();
        if (process->waitForReadyRead(10000))
            folder = QDir::cleanPath(QString::fromLocal8Bit(process->readLine()).trimmed());
    }
    ~OtherSession() {
        process->kill();
        process->waitForFinished(10000);
    }
    OtherSession(const OtherSession&) = delete;
    OtherSession& operator=(const OtherSession&) = delete;

    // As kill -9 does it: nothing of the session's own ending runs.
    void kill() {
        process->kill();
        process->waitForFinished(10000);
    }

    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    qint64 pid = 0;
    QString folder;
};

class SessionFoldersTest : public ShellTest {
  protected:
    QString work(const QString& name) const {
        return tmp_path(QStringLiteral("AppData/merrow/Zorm536PRO/") + name);
    }
    // A department file, as a session leaves them.
    void fill(const QString& folder) const {
        write_bytes(folder + QStringLiteral("/GRP-999-001-000.tmp"), "1,154.4300,Disp\r\n");
    }
    static bool exists(const QString& path) { return QFileInfo::exists(path); }
};

TEST_F(SessionFoldersTest, AStartRemovesTheFoldersOfKilledSessionsAndKeepsThoseThatRun) {
    OtherSession running(tmp.path());
    OtherSession killed(tmp.path());
    ASSERT_FALSE(running.folder.isEmpty());
    ASSERT_FALSE(killed.folder.isEmpty());
    ASSERT_TRUE(exists(running.folder + QStringLiteral(".lock")));
    fill(running.folder);
    fill(killed.folder);
    killed.kill();
    // Folders of sessions that held no lock, told by their process's number alone.
    const QString old_dead = work(QStringLiteral("S12_%1").arg(killed.pid));
    const QString old_running = work(QStringLiteral("S13_%1").arg(running.pid));
    fill(old_dead);
    fill(old_running);
    // A session of a sandbox of its own: the number in its name names no process here, while
    // its lock is held.
    const QString sandboxed = work(QStringLiteral("S14_%1").arg(killed.pid));
    const HeldFileLock sandbox_lock(sandboxed + QStringLiteral(".lock"));
    ASSERT_TRUE(sandbox_lock.held());
    fill(sandboxed);
    // What only looks like a session folder stays, whatever is in it.
    for (const char* other : {"S12", "S12_x", "Saved_1", "ServiceSearch"})
        fill(work(QLatin1String(other)));

    MDIForm_Load(*window, false);
    const QString own = QDir::cleanPath(list_settings().temp_folder);
    EXPECT_TRUE(exists(own));
    EXPECT_TRUE(exists(own + QStringLiteral(".lock")));
    EXPECT_TRUE(exists(running.folder + QStringLiteral("/GRP-999-001-000.tmp")));
    EXPECT_TRUE(exists(running.folder + QStringLiteral(".lock")));
    EXPECT_FALSE(exists(killed.folder));
    EXPECT_FALSE(exists(killed.folder + QStringLiteral(".lock")));
    EXPECT_FALSE(exists(old_dead));
    EXPECT_TRUE(exists(old_running));
    EXPECT_TRUE(exists(sandboxed));
    for (const char* other : {"S12", "S12_x", "Saved_1", "ServiceSearch"})
        EXPECT_TRUE(exists(work(QLatin1String(other)))) << other;

    // The next start, once the other session was killed too.
    running.kill();
    remove_abandoned_session_folders(shell_sessions(*sessions));
    EXPECT_FALSE(exists(running.folder));
    EXPECT_FALSE(exists(running.folder + QStringLiteral(".lock")));
    EXPECT_FALSE(exists(old_running));
    EXPECT_TRUE(exists(own));

    // A session that ends as it should leaves nothing behind.
    ASSERT_TRUE(MDIForm_QueryUnload(shell_sessions(*sessions)));
    EXPECT_FALSE(exists(own));
    EXPECT_FALSE(exists(own + QStringLiteral(".lock")));
}

}  // namespace
