#pragma once
// The common test fixture: a fresh Program with fresh sessions, settings and secrets kept in a
// temporary folder, and a scripted prompter in place of every dialog.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "app/program_sessions.h"
#include "platform/credential_store.h"
#include "support/scripted_prompter.h"
#include "support/test_sessions.h"
#include "support/test_sessions_editors.h"
#include "support/test_sessions_grid.h"
#include "support/test_sessions_shell.h"

// Qt texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (const QString& s : l) *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}

// Lets queued calls and short timers run for ms milliseconds (0: one pass).
void run_events_for(int ms);
// Lets events run until done() holds or max_ms have passed.
template <typename Done>
void run_events_until(Done done, int max_ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < max_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs a real event loop until done() holds or max_ms have passed; true when it holds. Timers
// and port notifications are dispatched as they fall due, where QTest::qWaitFor sleeps 10 ms
// between turns and so bunches together what a program's event loop would keep apart.
template <typename Done>
bool wait_in_event_loop(Done done, int max_ms) {
    if (done()) return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    check.start(1);
    QTimer::singleShot(max_ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

class ZormTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the test's temporary folder.
    QString tmp_path(const QString& name) const;
    // Makes the folder "temp" inside the test's folder the program's session folder.
    void use_session_folder();
    // A fresh Program with fresh sessions, as a new run of the program starts.
    void start_fresh_program();

    QTemporaryDir tmp;
    ScriptedPrompter prompts;
    MemoryCredentialStore secrets;
    // What main would make; install_program is given it.
    std::unique_ptr<ProgramSessions> sessions;
};

// The bytes of a fixture file of tests/data.
QByteArray fixture_bytes(const QString& name);
// Copies a fixture into folder and returns the copy's path.
QString copy_fixture(const QString& name, const QString& folder);
// The lines of a table kept beside the tests (path under tests/, "app/unreachable.txt"),
// trimmed, without blank lines and "#" comments.
QStringList table_lines(const QString& path);
// Writes bytes to a file, creating its folder; fails the test when it cannot.
void write_bytes(const QString& path, const QByteArray& bytes);
QByteArray read_bytes(const QString& path);

// Runs work in a child process in which folder (created when missing) is a file system of its
// own, kib kilobytes large, so that writes into it fill a real disk. The mount takes a mount
// namespace of the child's own: root's right, or an unprivileged user namespace. Where neither
// is given work does not run and the result is nullopt (the caller skips); else what work
// returned, or "" when the child did not finish. work's assertions and its changes to the
// program's state stay in the child: it returns what the test checks.
std::optional<QByteArray> run_on_small_file_system(const QString& folder, int kib,
                                                   const std::function<QByteArray()>& work);
// Inside such work: makes its file system read-only from then on, as a card whose write
// protection is on. False when it cannot.
bool make_small_file_system_read_only(const QString& folder);

// While alive, no file of this process can grow past limit bytes: writes beyond it fail, as on
// a full disk. Works whatever the rights of the user running the tests.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(long long limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    long long old_soft_ = 0;
    void (*old_handler_)(int) = nullptr;
};
