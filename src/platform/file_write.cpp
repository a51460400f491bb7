#include "platform/file_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace file_write {

bool report(FileWriteError* error, const QFileDevice& device) {
    if (error) {
        error->number = device.error() == QFileDevice::NoError ? int(QFileDevice::WriteError)
                                                               : int(device.error());
        error->text = device.errorString();
    }
    return false;
}

bool write_all(QFileDevice& device, const char* data, qint64 size) {
    while (size > 0) {
        const qint64 n = device.write(data, size);
        if (n <= 0 || device.error() != QFileDevice::NoError) return false;
        data += n;
        size -= n;
    }
    return true;
}

bool write_kept_file(const QString& path, const QByteArray& bytes, FileWriteError* error) {
    QSaveFile f(path);
    if (path.isEmpty() || !f.open(kWriteWhole)) return report(error, f);
    if (!write_all(f, bytes.constData(), bytes.size())) {
        report(error, f);
        f.cancelWriting();
        return false;
    }
    return f.commit() || report(error, f);
}

#ifdef Q_OS_UNIX
bool report_errno(FileWriteError* error, QFileDevice::FileError kind, int number) {
    if (error) {
        error->number = int(kind);
        error->text = qt_error_string(number);
    }
    return false;
}

int write_fd(int fd, const QByteArray& bytes) {
    const char* d = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, d, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        // A full disk may take the bytes it has room for and then say nothing else.
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        d += n;
        left -= n;
    }
    return 0;
}
#endif

}  // namespace file_write

using namespace file_write;

namespace {

#ifdef Q_OS_UNIX
// Writes bytes into a file opened with flags and closes it; on failure the file is removed.
bool write_whole(const QByteArray& name, int flags, const QByteArray& bytes, FileWriteError* error,
                 int* open_errno = nullptr) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0) {
        if (open_errno) *open_errno = errno;
        return report_errno(error, QFileDevice::OpenError, errno);
    }
    if (const int why = write_fd(fd, bytes); why != 0) {
        ::close(fd);
        ::unlink(name.constData());
        return report_errno(error, QFileDevice::WriteError, why);
    }
    if (::close(fd) != 0) {
        const int why = errno;
        ::unlink(name.constData());
        return report_errno(error, QFileDevice::WriteError, why);
    }
    return true;
}

bool write_session_file(const QString& path, const QByteArray& bytes, FileWriteError* error) {
    if (path.isEmpty()) return report_errno(error, QFileDevice::OpenError, ENOENT);
    const QByteArray name = QFile::encodeName(path);
    // A file that is not there yet is written in place: a failed write removes it again, and
    // there was no old file to keep.
    int open_errno = 0;
    if (write_whole(name, O_EXCL, bytes, error, &open_errno)) return true;
    if (open_errno != EEXIST) return false;
    // An old file is replaced only once the new bytes are all written beside it.
    const QByteArray aside = name + ".new";
    if (!write_whole(aside, O_TRUNC, bytes, error)) return false;
    if (std::rename(aside.constData(), name.constData()) == 0) return true;
    report_errno(error, QFileDevice::RenameError, errno);
    ::unlink(aside.constData());
    return false;
}
#else
// Writes bytes into f (opened for writing) and closes it; on failure the file is removed.
bool write_and_close(QFile& f, const QByteArray& bytes, FileWriteError* error) {
    const bool written = write_all(f, bytes.constData(), bytes.size());
    f.close();
    if (written && f.error() == QFileDevice::NoError) return true;
    report(error, f);
    f.remove();
    return false;
}

bool write_session_file(const QString& path, const QByteArray& bytes, FileWriteError* error) {
    QFile fresh(path);
    if (path.isEmpty()) return report(error, fresh);
    // A file that is not there yet is written in place: a failed write removes it again, and
    // there was no old file to keep.
    if (fresh.open(kWriteWhole | QIODevice::NewOnly)) return write_and_close(fresh, bytes, error);
    // An old file is replaced only once the new bytes are all written beside it.
    QFile aside(path + QStringLiteral(".new"));
    if (!aside.open(kWriteWhole | QIODevice::Truncate)) return report(error, aside);
    if (!write_and_close(aside, bytes, error)) return false;
    // rename() replaces the old file in one step; QFile::rename would refuse an existing one.
    if (std::rename(QFile::encodeName(aside.fileName()).constData(),
                    QFile::encodeName(path).constData()) == 0)
        return true;
    if (error) {
        error->number = int(QFileDevice::RenameError);
        error->text = qt_error_string(errno);
    }
    aside.remove();
    return false;
}
#endif

}  // namespace

QString link_end_path(const QString& path) {
    // As deep as QSaveFile follows links; a loop of links ends where the count runs out.
    QFileInfo fi(path);
    for (int depth = 0; depth < 128 && fi.isSymLink(); ++depth) fi.setFile(fi.symLinkTarget());
    return QDir::cleanPath(fi.filePath());
}

bool write_file_bytes(FileKind kind, const QString& path, const QByteArray& bytes,
                      FileWriteError* error) {
    return kind == FileKind::Kept ? write_kept_file(path, bytes, error)
                                  : write_session_file(path, bytes, error);
}

bool copy_file_streamed(const QString& from, const QString& to, FileWriteError* error) {
    QFile in;
    QSaveFile out(to);
    const auto fail = [error](const QFileDevice& device) { return report(error, device); };
    QString refused;
    if (!open_regular_file(in, from, &refused)) {
        if (refused.isEmpty()) return fail(in);
        if (error) *error = {int(QFileDevice::OpenError), refused, from};
        return false;
    }
    if (to.isEmpty() || !out.open(kWriteWhole)) return fail(out);
    constexpr qint64 kPiece = 1 << 20;
    QByteArray piece;
    while (true) {
        piece = in.read(kPiece);
        if (piece.isEmpty()) {
            if (in.error() != QFileDevice::NoError || !in.atEnd()) {
                out.cancelWriting();
                return fail(in);
            }
            break;
        }
        if (!write_all(out, piece.constData(), piece.size())) {
            fail(out);
            out.cancelWriting();
            return false;
        }
    }
    return out.commit() || fail(out);
}

QString save_error_message(const FileWriteError& error) {
    return QStringLiteral("There was an error saving this file: ") + QString::number(error.number) +
           QStringLiteral(" / ") + error.text;
}

QString failed_save_note(const QString& path, const QString& what_was_not_saved) {
    const bool kept = QFileInfo(path).isFile();
    return QStringLiteral("\rFile: \"%1\"\r%2; %3.")
        .arg(
            QDir::toNativeSeparators(path), what_was_not_saved,
            kept ? QStringLiteral("the file is as it was") : QStringLiteral("no file was written"));
}
