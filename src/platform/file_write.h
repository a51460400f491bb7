#pragma once
// The steps of a whole-file write that the writes of text_file.h share: a file device's or the
// system's failure told as a FileWriteError, and the writes that take every byte or say why not.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include "platform/text_file.h"

namespace file_write {

// Unbuffered, so a short write (a full disk) shows in write()'s result; a buffered device can
// lose it on the way to the close and leave a truncated file.
constexpr QIODevice::OpenMode kWriteWhole = QIODevice::WriteOnly | QIODevice::Unbuffered;

// Tells the device's failure in error (when given); false.
bool report(FileWriteError* error, const QFileDevice& device);

// Writes every byte; false when the device stops taking them. A disk that fills part-way
// takes what it has room for and gives no reason; the write of the rest is refused with the
// system's reason ("No space left on device"), which the device then holds.
bool write_all(QFileDevice& device, const char* data, qint64 size);

// A kept file written whole through QSaveFile.
bool write_kept_file(const QString& path, const QByteArray& bytes, FileWriteError* error);

#ifdef Q_OS_UNIX
// Tells a failure of kind with the system's error number in error (when given); false.
bool report_errno(FileWriteError* error, QFileDevice::FileError kind, int number);

// Writes every byte to fd: 0, or the reason it stopped.
int write_fd(int fd, const QByteArray& bytes);
#endif

}  // namespace file_write
