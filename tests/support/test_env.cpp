/*
 * Builds the world a test runs in and offers helpers for files, events and scarce disk space.
 * SetUp makes fresh sessions, points the settings at a file in the temporary folder and installs
 * the in-memory secrets; TearDown takes these out of the global hooks before the fixture's members
 * go. The disk helpers provoke real write errors in two ways: a small file system mounted in a
 * forked child, which sends its result back through a pipe, or a file size limit on the process
 * itself.
 */
#include "support/test_env.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>

#include "listfiles_ui/program_session.h"
#include "platform/settings_backend.h"

// A fatal assertion ends SetUp at once, so without a temporary folder no sessions are made and no
// global is redirected.
void ZormTest::SetUp() {
    ASSERT_TRUE(tmp.isValid());
    start_fresh_program();
    settings_backend::set_file_path(tmp.filePath(QStringLiteral("settings/settings.ini")));
    set_credential_store(&secrets);
}

void ZormTest::TearDown() {
    settings_backend::set_file_path(QString());
    set_credential_store(nullptr);
    // The global pointer is cleared before the sessions are destroyed, so it never refers to a
    // dead object.
    set_test_sessions(nullptr);
    sessions.reset();
}

// May be called again within a test to act out a restart: the sessions are replaced, while the
// settings file, the secrets and the prompter stay. References taken from the earlier sessions are
// dead afterwards.
void ZormTest::start_fresh_program() {
    sessions = std::make_unique<ProgramSessions>();
    set_test_sessions(sessions.get());
}

QString ZormTest::tmp_path(const QString& name) const {
    return tmp.filePath(name);
}

void ZormTest::use_session_folder() {
    QDir().mkpath(tmp_path("temp"));
    // The stored folder ends in a slash. Sessions must exist by now, since list_settings() aborts
    // without them.
    list_settings().temp_folder = tmp_path("temp") + u'/';
}

QByteArray fixture_bytes(const QString& name) {
    QFile f(QStringLiteral(ZORM_TEST_DATA_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name.toStdString();
        return {};
    }
    return f.readAll();
}

// Only the file name is kept, so "a/b.dat" lands directly in folder as b.dat. A missing fixture
// fails the test but still leaves an empty file there.
QString copy_fixture(const QString& name, const QString& folder) {
    const QString dest = QDir(folder).filePath(QFileInfo(name).fileName());
    write_bytes(dest, fixture_bytes(name));
    return dest;
}

QStringList table_lines(const QString& path) {
    QFile file(QStringLiteral(ZORM_TEST_DATA_DIR "/../") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QStringList lines;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Trimming comes first, so an indented "#" line also counts as a comment and a carriage
        // return at the line's end is dropped.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#')) lines << line;
    }
    return lines;
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

namespace {

bool write_proc_file(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The text goes out in a single write because the kernel accepts an ID map only whole.
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Gives the calling process, which must have one thread, a mount namespace of its own whose
// mounts reach no other: as root directly, else inside a user namespace mapping the user to
// itself.
bool own_mount_namespace() {
    // The IDs are read before unshare, since inside a new user namespace they show as the overflow
    // ID until a map is written. User 1000 gives the map line "1000 1000 1". An unprivileged
    // process must also deny setgroups before it may write gid_map, hence the order of the writes.
    const QByteArray uid = QByteArray::number(geteuid());
    const QByteArray gid = QByteArray::number(getegid());
    if (::unshare(CLONE_NEWNS) != 0 &&
        (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
         !write_proc_file("/proc/self/setgroups", "deny") ||
         !write_proc_file("/proc/self/uid_map", uid + ' ' + uid + " 1") ||
         !write_proc_file("/proc/self/gid_map", gid + ' ' + gid + " 1")))
        return false;
    // Mounts may be shared with the parent namespace by default; making the whole tree private
    // keeps the child's mount from showing up outside.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

void write_fully(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A pipe can take fewer bytes than offered, so each turn continues after the part already
        // written.
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) return;
        done += n;
    }
}

}  // namespace

std::optional<QByteArray> run_on_small_file_system(const QString& folder, int kib,
                                                   const std::function<QByteArray()>& work) {
    QDir().mkpath(folder);
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(60);  // a child that hangs is ended; the parent then sees no answer
        // For kib = 64 the option reads "size=64k".
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        if (!own_mount_namespace() ||
            ::mount("zorm-test", QFile::encodeName(folder).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            write_fully(fds[1], "n");
            ::_exit(0);
        }
        // The first byte tells the parent whether the mount worked, "y" or "n", and the rest is
        // the result of work. The child leaves through _exit so that it neither returns into the
        // test runner nor runs the exit handlers inherited from the parent.
        write_fully(fds[1], "y" + work());
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray answer;
    char buffer[4096];
    ssize_t n = 0;
    // The pipe is drained before waitpid: a child with more output than the pipe holds would
    // otherwise block while the parent waits for it. The loop ends when the child's write end
    // closes, which is why the parent has closed its own copy.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        answer.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (answer.startsWith('n')) return std::nullopt;
    // A child that died before answering leaves no bytes at all, and mid(1) of nothing is the
    // empty result, distinct from nullopt.
    return answer.mid(1);
}

bool make_small_file_system_read_only(const QString& folder) {
    // A remount replaces the mount's flags, so those of the first mount are repeated. It fails
    // while a file there is open for writing.
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

FileSizeLimit::FileSizeLimit(long long limit) {
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
    // It is therefore set before the limit drops, and the destructor restores the two in reverse.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit rl{};
    getrlimit(RLIMIT_FSIZE, &rl);
    old_soft_ = static_cast<long long>(rl.rlim_cur);
    // Just the soft limit changes, because a process without privileges could not raise a lowered
    // hard limit again.
    rl.rlim_cur = static_cast<rlim_t>(limit);
    setrlimit(RLIMIT_FSIZE, &rl);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit rl{};
    getrlimit(RLIMIT_FSIZE, &rl);
    rl.rlim_cur = static_cast<rlim_t>(old_soft_);
    setrlimit(RLIMIT_FSIZE, &rl);
    std::signal(SIGXFSZ, old_handler_);
}

void run_events_for(int ms) {
    QCoreApplication::processEvents();
    if (ms > 0) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // One last pass picks up what was queued or fell due as the time ran out.
    QCoreApplication::processEvents();
}
