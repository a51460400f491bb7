#pragma once
// Telling whether the process that made something still runs. A process holds an advisory
// lock on a file of its own for as long as it runs; the system lets go of it however the
// process ends (a kill, a crash, a power cut), so a lock that can be taken belongs to no
// running process. A lock is seen across the process-number spaces of sandboxes and
// containers, where another process's number may not be.

#include <QString>
#include <QtGlobal>

class HeldFileLock {
  public:
    HeldFileLock() = default;
    // Takes the lock on the file at path, made when missing; held() is false when another
    // process holds it or the file cannot be made.
    explicit HeldFileLock(const QString& path);
    ~HeldFileLock();
    HeldFileLock(HeldFileLock&& other) noexcept;
    HeldFileLock& operator=(HeldFileLock&& other) noexcept;
    HeldFileLock(const HeldFileLock&) = delete;
    HeldFileLock& operator=(const HeldFileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Removes the file while still holding it, then lets go.
    void release_and_remove();

  private:
    void release();
    int fd_ = -1;
    QString path_;
};

enum class LockOwner {
    NoFile,   // nothing at path to tell by
    Running,  // a running process holds the lock
    Gone,     // the file is there and nobody holds it
};
LockOwner file_lock_owner(const QString& path);

// Whether a process of that number exists here; one of another user counts, a number this
// process cannot see does not.
bool process_running(qint64 pid);
