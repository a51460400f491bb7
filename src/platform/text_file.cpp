#include "platform/text_file.h"

#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/ansi_codec.h"

QStringList split_text_lines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << text.mid(start, i - start);
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

bool ByteLineReader::next(QByteArrayView& line) {
    // LF found by memchr, lone CRs looked for only inside each LF-ended stretch: a list of
    // megabytes is split at the speed of the library's search.
    const char* d = bytes_.data();
    const qsizetype n = bytes_.size();
    if (start_ >= n) return false;
    if (lf_end_ < 0) {
        const auto* lf =
            static_cast<const char*>(std::memchr(d + start_, '\n', size_t(n - start_)));
        last_ = !lf;
        lf_end_ = lf ? lf - d : n;
    }
    const auto* cr =
        static_cast<const char*>(std::memchr(d + start_, '\r', size_t(lf_end_ - start_)));
    if (cr && !(!last_ && cr + 1 == d + lf_end_)) {  // a lone CR, not the CR of CR LF
        line = bytes_.sliced(start_, cr - d - start_);
        start_ = cr - d + 1;
        return true;
    }
    const qsizetype end = lf_end_;
    const qsizetype line_end = !last_ && end > start_ && d[end - 1] == '\r' ? end - 1 : end;
    line = bytes_.sliced(start_, line_end - start_);
    start_ = end + 1;
    lf_end_ = -1;
    return true;
}

QList<QByteArrayView> split_byte_lines(QByteArrayView bytes) {
    QList<QByteArrayView> lines;
    ByteLineReader reader(bytes);
    QByteArrayView line;
    while (reader.next(line)) lines << line;
    return lines;
}

#ifdef Q_OS_UNIX
// The session folder holds thousands of small files, each read or written whole at once: the
// system calls alone, without a file device's own bookkeeping around them, take about a third
// less time, which a large list's open and save pay ten thousand times.
constexpr qsizetype kFirstRead = 16 * 1024;

std::optional<QByteArray> read_file_bytes(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // A small file, as most are, is read whole in the first read; a file that fills the
    // first room is asked its size, and one that grows meanwhile or tells no size (as /proc
    // does) is read on until its end. A folder fails at its first read.
    QByteArray out(kFirstRead, Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        if (used == out.size()) {
            struct stat st {};
            const qsizetype size = ::fstat(fd, &st) == 0 ? qsizetype(st.st_size) : 0;
            out.resize(std::max(size + 1, out.size() * 2));
        }
        const ssize_t n = ::read(fd, out.data() + used, size_t(out.size() - used));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += n;
    }
    ::close(fd);
    out.truncate(used);
    return out;
}
#else
std::optional<QByteArray> read_file_bytes(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}
#endif

std::optional<QStringList> read_text_lines(const QString& path) {
    auto bytes = read_file_bytes(path);
    if (!bytes) return std::nullopt;
    return split_text_lines(decode_ansi(*bytes));
}

namespace {

bool report(FileWriteError* error, const QFileDevice& device) {
    if (error) {
        error->number = device.error() == QFileDevice::NoError ? int(QFileDevice::WriteError)
                                                               : int(device.error());
        error->text = device.errorString();
    }
    return false;
}

// Unbuffered, so a short write (a full disk) shows in write()'s result; a buffered device can
// lose it on the way to the close and leave a truncated file.
constexpr QIODevice::OpenMode kWriteWhole = QIODevice::WriteOnly | QIODevice::Unbuffered;

// Writes every byte; false when the device stops taking them. A disk that fills part-way
// takes what it has room for and gives no reason; the write of the rest is refused with the
// system's reason ("No space left on device"), which the device then holds.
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

// Writes bytes into a file opened with flags and closes it; on failure the file is removed.
bool write_whole(const QByteArray& name, int flags, const QByteArray& bytes, FileWriteError* error,
                 int* open_errno = nullptr) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0) {
        if (open_errno) *open_errno = errno;
        return report_errno(error, QFileDevice::OpenError, errno);
    }
    const char* d = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, d, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A full disk may take the bytes it has room for and then say nothing else.
            const int why = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(name.constData());
            return report_errno(error, QFileDevice::WriteError, why);
        }
        d += n;
        left -= n;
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

bool write_file_bytes(FileKind kind, const QString& path, const QByteArray& bytes,
                      FileWriteError* error) {
    return kind == FileKind::Kept ? write_kept_file(path, bytes, error)
                                  : write_session_file(path, bytes, error);
}

bool copy_file_streamed(const QString& from, const QString& to, FileWriteError* error) {
    QFile in(from);
    QSaveFile out(to);
    const auto fail = [error](const QFileDevice& device) { return report(error, device); };
    if (!in.open(QIODevice::ReadOnly)) return fail(in);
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

QByteArray text_lines_bytes(const QStringList& lines) {
    QByteArray out;
    qsizetype total = 0;
    for (const QString& l : lines) total += l.size() + 2;
    out.reserve(total);
    for (const QString& l : lines) {
        append_ansi(out, l);
        out += "\r\n";
    }
    return out;
}

bool write_text_lines(FileKind kind, const QString& path, const QStringList& lines,
                      FileWriteError* error) {
    return write_file_bytes(kind, path, text_lines_bytes(lines), error);
}

bool append_text_line(const QString& path, const QString& line) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray b = encode_ansi(line) + "\r\n";
    // A full disk shows only when the buffered bytes are flushed.
    return f.write(b) == b.size() && f.flush();
}

bool TextLineReader::open(const QString& path) {
    close();
    file_.setFileName(path);
    if (path.isEmpty() || !file_.open(QIODevice::ReadOnly)) return false;
    eof_ = false;
    fill();
    return true;
}

bool TextLineReader::fill() {
    if (eof_) return false;
    if (pos_ > 0) {
        buf_.remove(0, pos_);
        pos_ = 0;
    }
    const QByteArray more = file_.read(1 << 16);
    if (more.isEmpty()) {
        eof_ = true;
        return false;
    }
    buf_ += more;
    return true;
}

bool TextLineReader::at_end() const {
    return eof_ && pos_ >= buf_.size();
}

bool TextLineReader::next(QString& line) {
    // How much of the line has been looked at, counted from pos_: a line longer than a chunk
    // is looked at once, not again from its start after every chunk read.
    qsizetype scanned = 0;
    for (;;) {
        const char* d = buf_.constData();
        qsizetype i = pos_ + scanned;
        for (; i < buf_.size(); ++i) {
            const char c = d[i];
            if (c != '\r' && c != '\n') continue;
            // A CR at the end of the buffer may be the first half of CR LF.
            if (c == '\r' && i + 1 == buf_.size() && !eof_) break;
            line = decode_ansi(buf_.mid(pos_, i - pos_));
            if (c == '\r' && i + 1 < buf_.size() && d[i + 1] == '\n') ++i;
            pos_ = i + 1;
            return true;
        }
        if (eof_) break;
        scanned = i - pos_;
        fill();
    }
    if (pos_ < buf_.size()) {
        line = decode_ansi(buf_.mid(pos_));
        pos_ = buf_.size();
        return true;
    }
    return false;
}

void TextLineReader::close() {
    if (file_.isOpen()) file_.close();
    buf_.clear();
    pos_ = 0;
    eof_ = true;
}
