/*
 * Holds a table of things that can happen to a file, each with a description, a flag and a
 * function that does it to the path given. The flag is true only where the file's bytes change.
 * Checks inside the functions fail the running test.
 */
#include "support/node_changes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

const std::vector<FileNodeChange>& file_node_changes() {
    static const std::vector<FileNodeChange> changes = {
        {"its rights set to what they were", false,
         [](const QString& p) {
             struct stat st {};
             ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
             // The mask drops the file type bits. Setting equal rights still renews the status
             // change time.
             ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), st.st_mode & 07777), 0);
         }},
        {"a hard link made to it", false,
         [](const QString& p) {
             // Fails if the ".backup" name already exists.
             ASSERT_EQ(::link(QFile::encodeName(p).constData(),
                              QFile::encodeName(p + ".backup").constData()),
                       0);
         }},
        {"its access time set", false,
         [](const QString& p) {
             // The first entry is the access time; UTIME_OMIT leaves the modification time alone.
             const struct timespec times[2] = {{1000000, 0}, {0, UTIME_OMIT}};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), times, 0), 0);
         }},
        {"other bytes of the same length at the same time", true,
         [](const QString& p) {
             const QDateTime modified = QFileInfo(p).lastModified();
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             QByteArray bytes = f.readAll();
             ASSERT_FALSE(bytes.isEmpty());
             const qsizetype middle = bytes.size() / 2;
             // Picks a letter that differs from the old byte.
             bytes[middle] = bytes[middle] == 'x' ? 'y' : 'x';
             ASSERT_TRUE(f.seek(0));
             ASSERT_EQ(f.write(bytes), bytes.size());
             // Flushed first, since a later write would renew the time set next.
             ASSERT_TRUE(f.flush());
             ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
         }},
    };
    return changes;
}
