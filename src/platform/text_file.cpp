#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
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

QString not_a_file_text(const QString& path) {
    return QStringLiteral("%1 is not a file").arg(QDir::toNativeSeparators(path));
}

#ifdef Q_OS_UNIX
namespace {

// The descriptor of the regular file at name opened for reading, or -1; not_regular tells a
// name of another kind from one that cannot be opened. O_NONBLOCK keeps the open of a FIFO
// from waiting for its writer; a regular file reads the same either way, but the flag is
// taken off again so that nothing reading it later meets a short read it does not expect.
int open_regular_fd(const QByteArray& name, bool& not_regular) {
    not_regular = false;
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        not_regular = true;
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        not_regular = true;
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

bool open_regular_file(QFile& file, const QString& path, QString* refused) {
    if (path.isEmpty()) return false;
    bool not_regular = false;
    const int fd = open_regular_fd(QFile::encodeName(path), not_regular);
    if (fd < 0) {
        if (not_regular && refused) *refused = not_a_file_text(path);
        return false;
    }
    file.setFileName(path);
    const QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Unbuffered;
    if (file.open(fd, mode, QFileDevice::AutoCloseHandle)) return true;
    ::close(fd);
    return false;
}

// The session folder holds thousands of small files, each read or written whole at once: the
// system calls alone, without a file device's own bookkeeping around them, take about a third
// less time, which a large list's open and save pay ten thousand times.
constexpr qsizetype kFirstRead = 16 * 1024;

std::optional<QByteArray> read_file_bytes(const QString& path, QString* refused) {
    if (path.isEmpty()) return std::nullopt;
    bool not_regular = false;
    const int fd = open_regular_fd(QFile::encodeName(path), not_regular);
    if (fd < 0) {
        if (not_regular && refused) *refused = not_a_file_text(path);
        return std::nullopt;
    }
    // A small file, as most are, is read whole in the first read, into room on the stack, and
    // takes only as much of the heap as it holds; a file that fills the first room is asked
    // its size, and one that grows meanwhile or tells no size (as /proc does) is read on until
    // its end.
    char first[kFirstRead];
    qsizetype used = 0;
    for (;;) {
        const ssize_t n = ::read(fd, first + used, size_t(kFirstRead - used));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            ::close(fd);
            return QByteArray(first, used);
        }
        used += n;
        if (used == kFirstRead) break;
    }
    QByteArray out(first, used);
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
bool open_regular_file(QFile& file, const QString& path, QString* refused) {
    if (path.isEmpty()) return false;
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        if (refused) *refused = not_a_file_text(path);
        return false;
    }
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

std::optional<QByteArray> read_file_bytes(const QString& path, QString* refused) {
    QFile f;
    if (!open_regular_file(f, path, refused)) return std::nullopt;
    return f.readAll();
}
#endif

std::optional<QStringList> read_text_lines(const QString& path, QString* refused) {
    auto bytes = read_file_bytes(path, refused);
    if (!bytes) return std::nullopt;
    return split_text_lines(decode_ansi(*bytes));
}

BoundedRead read_bounded_file(const QString& path, qsizetype max_bytes) {
    BoundedRead read;
    QFile file;
    if (!open_regular_file(file, path, &read.refused)) return read;
    const auto too_large = [&] {
        read.refused = QStringLiteral(
                           "%1 was not read: it holds more than %2 bytes, far more "
                           "than such a file holds")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(max_bytes);
    };
    if (file.size() > max_bytes) {
        too_large();
        return read;
    }
    // A file that tells no size, or grows while it is read, stops one piece past the bound.
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    constexpr qsizetype kPiece = 64 * 1024;
    for (;;) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty()) break;
        bytes += piece;
        if (bytes.size() > max_bytes) {
            too_large();
            return read;
        }
    }
    if (file.error() != QFileDevice::NoError) return read;
    read.bytes = std::move(bytes);
    return read;
}

BoundedLines read_bounded_lines(const QString& path, qsizetype max_bytes) {
    BoundedRead bytes = read_bounded_file(path, max_bytes);
    BoundedLines read;
    read.refused = std::move(bytes.refused);
    if (bytes.bytes) read.lines = split_text_lines(decode_ansi(*bytes.bytes));
    return read;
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

QByteArray text_lines_bytes(const QStringList& lines, TextEncoding encoding) {
    if (encoding == TextEncoding::Windows1252) return text_lines_bytes(lines);
    QByteArray out =
        encoding == TextEncoding::Utf8WithBom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& l : lines) {
        out += l.toUtf8();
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
    if (path.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = f.size();
    const QByteArray b = encode_ansi(line) + "\r\n";
    if (f.write(b) == b.size()) return true;
    // A line the disk took only in part would glue the next line to it: the file goes back to
    // its last whole line.
    f.resize(before);
    return false;
}

bool TextLineReader::open(const QString& path) {
    close();
    // The reader keeps its own buffer: the device's would copy every chunk once more.
    if (!open_regular_file(file_, path)) return false;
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
    // What the file has left, as far as it tells, up to a chunk, read into the buffer itself:
    // a chunk of room for every file, most of them far smaller, took a large block of the
    // allocator each, and a copy. A file that tells no size or grows is read on until a read
    // gives nothing.
    constexpr qint64 kChunk = 1 << 16;
    constexpr qint64 kProbe = 1 << 12;
    const qint64 left = file_.size() - file_.pos();
    const qint64 want = left > 0 ? std::min(left, kChunk) : kProbe;
    const qsizetype at = buf_.size();
    buf_.resize(at + qsizetype(want));
    const qint64 got = file_.read(buf_.data() + at, want);
    buf_.truncate(at + qsizetype(std::max<qint64>(got, 0)));
    if (got <= 0) {
        eof_ = true;
        return false;
    }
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
            line = decode_ansi(QByteArrayView(buf_).sliced(pos_, i - pos_));
            if (c == '\r' && i + 1 < buf_.size() && d[i + 1] == '\n') ++i;
            pos_ = i + 1;
            return true;
        }
        if (eof_) break;
        scanned = i - pos_;
        fill();
    }
    if (pos_ < buf_.size()) {
        line = decode_ansi(QByteArrayView(buf_).sliced(pos_));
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
