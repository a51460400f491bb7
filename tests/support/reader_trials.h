#pragma once
// What is put in a file's place to try its reader: a FIFO no program writes, and sparse files
// of 300 MB and 2 GB, which cost the disk nothing. A reader that waits on the FIFO would stall
// the test for ever: a watchdog opens the FIFO for writing after a deadline, so that the
// reader's open returns, its read meets the end at once, and the test fails on the time it
// took instead of hanging. The memory a read takes is measured around it, as the resident
// size before and after and as the peak between (where the system lets the peak be reset).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

// What a trial puts in a file's place.
enum class Stand { Fifo, Sparse300MB, Sparse2GB };

inline const char* stand_name(Stand s) {
    switch (s) {
        case Stand::Fifo:
            return "a FIFO";
        case Stand::Sparse300MB:
            return "a sparse file of 300 MB";
        case Stand::Sparse2GB:
            return "a sparse file of 2 GB";
    }
    return "";
}

inline qint64 stand_size(Stand s) {
    return s == Stand::Sparse2GB ? qint64(2) << 30 : qint64(300) << 20;
}

// Replaces what is at path by the stand; a sparse file keeps head as its first bytes.
inline bool put_stand(const QString& path, Stand s, const QByteArray& head) {
    QFile::remove(path);
    if (s == Stand::Fifo) return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size()) return false;
    return ::ftruncate(file.handle(), stand_size(s)) == 0;
}

// Opens the FIFO at path for writing, again and again, once the deadline has passed, until
// it is dropped: each open lets a reader blocked in its open go on. Opened without waiting,
// so that it never blocks itself where no reader waits.
class FifoWatchdog {
  public:
    FifoWatchdog(const QString& path, std::chrono::milliseconds deadline)
        : path_(QFile::encodeName(path).toStdString()), thread_([this, deadline] {
              std::unique_lock lock(mutex_);
              if (stop_cv_.wait_for(lock, deadline, [this] { return stop_; })) return;
              while (!stop_) {
                  const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      ++opened_;
                      ::close(fd);
                  }
                  stop_cv_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stop_; });
              }
          }) {}
    ~FifoWatchdog() { stop(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        stop_cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    // How often a reader was waiting on the FIFO when the watchdog opened it.
    int opened() const { return opened_; }

  private:
    std::string path_;
    std::mutex mutex_;
    std::condition_variable stop_cv_;
    bool stop_ = false;
    std::atomic<int> opened_{0};
    std::thread thread_;
};

// The process's resident size now, from /proc/self/statm.
inline qint64 resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0;
    qint64 resident = 0;
    statm >> pages >> resident;
    return resident * qint64(::sysconf(_SC_PAGESIZE));
}

// The peak resident size since the last reset_peak_resident, or -1 where the system keeps none.
inline qint64 peak_resident_bytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            qint64 kb = 0;
            status >> kb;
            return kb * 1024;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// Sets the peak to the resident size now; false where the system does not let it be reset.
inline bool reset_peak_resident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

// The time and memory of one read.
struct ReadCost {
    qint64 ms = 0;
    qint64 resident_growth = 0;  // after the read, against before
    qint64 peak_growth = -1;     // the peak during the read against before; -1: not known
};
