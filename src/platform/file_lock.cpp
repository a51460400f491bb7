#include "platform/file_lock.h"

#include <QDeadlineTimer>
#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifdef Q_OS_UNIX
FileLock::FileLock(const QString& path, int wait_ms, const std::function<void()>& while_waiting) {
    const QByteArray name = QFile::encodeName(path);
    const QDeadlineTimer deadline(wait_ms);
    // The first call comes at once, so that the window says why it waits.
    constexpr int kTellEveryMs = 50;
    QDeadlineTimer since_told(0);
    for (;;) {
        fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) return;
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            // The holder waited for may have put a new file in the place meanwhile: the lock
            // must be on the file the path names now.
            struct stat locked {};
            struct stat named {};
            if (::fstat(fd_, &locked) == 0 && ::stat(name.constData(), &named) == 0 &&
                locked.st_dev == named.st_dev && locked.st_ino == named.st_ino)
                return;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            break;  // a file system that keeps no locks: the save goes on as without one
        } else if (deadline.hasExpired()) {
            timed_out_ = true;
            break;
        } else {
            if (while_waiting && since_told.hasExpired()) {
                while_waiting();
                since_told.setRemainingTime(kTellEveryMs);
            }
            ::usleep(2000);
        }
        ::close(fd_);
        fd_ = -1;
    }
    ::close(fd_);
    fd_ = -1;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}
#else
FileLock::FileLock(const QString&, int, const std::function<void()>&) {}
FileLock::~FileLock() = default;
#endif
