#pragma once
// An advisory lock on a file for the lifetime of the object. Every save of a list file holds
// it from the comparison with what was read until its own file is in place, so two instances
// of the program saving one file at one moment come one after the other and the second sees
// the first one's file. Programs that do not take it are not held back by it.

#include <QString>
#include <functional>

class FileLock {
  public:
    // Waits up to wait_ms while another holder has the file. Nothing is locked where path
    // names no file or its file system keeps no locks: there is nothing to wait for then.
    // while_waiting, when given, is called now and then while the wait lasts (the window
    // draws itself there).
    FileLock(const QString& path, int wait_ms, const std::function<void()>& while_waiting = {});
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Another holder kept the file past the wait.
    bool timed_out() const { return timed_out_; }

  private:
    int fd_ = -1;
    bool timed_out_ = false;
};
