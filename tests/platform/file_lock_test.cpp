#include "platform/file_lock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "support/test_env.h"

namespace {

using FileLockTest = ZormTest;

// Each lock is an open file of its own, so one process holds against itself as another
// instance would.
TEST_F(FileLockTest, ASecondHolderWaitsAndGivesUpAfterItsWait) {
    const QString path = tmp_path("a.hpd");
    write_bytes(path, "list");
    std::optional<FileLock> first(std::in_place, path, 0);
    EXPECT_FALSE(first->timed_out());
    EXPECT_TRUE(FileLock(path, 20).timed_out());
    first.reset();
    EXPECT_FALSE(FileLock(path, 0).timed_out());
    // No file: nothing to lock, nothing to wait for.
    EXPECT_FALSE(FileLock(tmp_path("none.hpd"), 0).timed_out());
    EXPECT_FALSE(FileLock(QString(), 0).timed_out());
}

// The holder waited for puts a new file in the place before it lets go: the lock taken then is
// on the new file.
TEST_F(FileLockTest, TheLockFollowsAFilePutInThePlaceMeanwhile) {
    const QString path = tmp_path("a.hpd");
    write_bytes(path, "old");
    write_bytes(path + ".new", "new");
    std::optional<FileLock> holder(std::in_place, path, 0);
    std::thread save([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::rename(QFile::encodeName(path + ".new").constData(),
                    QFile::encodeName(path).constData());
        holder.reset();
    });
    const FileLock waited(path, 5000);
    save.join();
    EXPECT_FALSE(waited.timed_out());
    EXPECT_TRUE(FileLock(path, 0).timed_out());
}

}  // namespace
