/*
 * An open descriptor stands for the lock: fd_ is 0 or above while it is held and -1 otherwise, and
 * closing it gives the lock up. The probe in file_lock_owner() tries the same lock on a descriptor
 * of its own, so it reports Running even for a file this process holds.
 */
#include "platform/process_lock.h"

#include <QFile>
#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// O_CLOEXEC keeps a program started from here from inheriting the descriptor, and the lock with
// it.
int open_file(const QString& path, int flags) {
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool try_lock(int fd) {
    int r = -1;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}
#endif

}  // namespace

HeldFileLock::HeldFileLock(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = open_file(path, O_RDWR | O_CREAT);
    if (fd < 0) return;
    if (!try_lock(fd)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    path_ = path;
#else
    Q_UNUSED(path);
#endif
}

HeldFileLock::~HeldFileLock() {
    release();
}

HeldFileLock::HeldFileLock(HeldFileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

HeldFileLock& HeldFileLock::operator=(HeldFileLock&& other) noexcept {
    if (this != &other) {
        release();
        // The -1 left in other keeps its destructor from closing the descriptor taken over here.
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

void HeldFileLock::release() {
#ifdef Q_OS_UNIX
    if (fd_ >= 0) ::close(fd_);
#endif
    fd_ = -1;
}

void HeldFileLock::release_and_remove() {
    // Once the lock is gone another process may take the file, and removing it then would pull it
    // from under the new holder.
    if (held()) QFile::remove(path_);
    release();
}

LockOwner file_lock_owner(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = open_file(path, O_RDONLY);
    // A file that exists but cannot be opened counts as Running, so its owner is not taken for
    // gone.
    if (fd < 0) return errno == ENOENT ? LockOwner::NoFile : LockOwner::Running;
    const bool free = try_lock(fd);
    ::close(fd);
    return free ? LockOwner::Gone : LockOwner::Running;
#else
    Q_UNUSED(path);
    return LockOwner::NoFile;
#endif
}

bool process_running(qint64 pid) {
    // kill() reads 0 and negative numbers as process groups.
    if (pid <= 0) return false;
#ifdef Q_OS_UNIX
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    return true;
#endif
}
