#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

// Writes every byte to fd: 0, or the reason it stopped.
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

bool report_text(FileWriteError* error, QFileDevice::FileError kind, const QString& text) {
    if (error) {
        error->number = int(kind);
        error->text = text;
    }
    return false;
}

// The end of a staged file's name: "<file>.<tag>.saving", the tag a random word, and in the
// files staged after the first of a save also "-" and the first one's node on the disk in
// hex, which that file keeps when it takes its place. A save cut short is known by them.
constexpr char kStagedEnd[] = ".saving";

QByteArray random_word() {
    return QByteArray::number(QRandomGenerator::system()->generate(), 36).rightJustified(6, '0');
}

// A kept file's new bytes, written whole and synced beside the file they replace under a name
// of their own; removed again unless they took its place. The staged file is locked until it
// took its place or was removed, so that the next open of the file can tell the leftovers of
// a save that died from the files of a save still under way.
class StagedFile {
  public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile() {
        if (!aside_.isEmpty()) ::unlink(aside_.constData());
        if (fd_ >= 0) ::close(fd_);
    }

    // lead: the node of the save's first staged file, or "" for the first.
    bool write(const QString& target, const QByteArray& bytes, const QByteArray& lead,
               FileWriteError* error);
    bool take_place(FileWriteError* error);
    const QByteArray& target() const { return target_; }
    // The staged file's node on the disk, in hex.
    QByteArray node() const;

  private:
    bool open_aside(const QByteArray& lead, FileWriteError* error);
    QByteArray target_;
    QByteArray aside_;
    int fd_ = -1;
};

bool StagedFile::open_aside(const QByteArray& lead, FileWriteError* error) {
    for (int attempt = 0;; ++attempt) {
        aside_ = target_ + '.' + random_word() + (lead.isEmpty() ? QByteArray() : '-' + lead) +
                 kStagedEnd;
        fd_ = ::open(aside_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            if (errno == EEXIST && attempt < 100) continue;
            aside_.clear();
            return report_errno(error, QFileDevice::OpenError, errno);
        }
        // A file system that keeps no locks leaves the leftovers to be told by their names.
        ::flock(fd_, LOCK_EX);
        // Another program's open may have taken this new file for a dead save's and removed it
        // before the lock was held: then another name.
        struct stat st {};
        if (::fstat(fd_, &st) == 0 && st.st_nlink > 0) return true;
        ::close(fd_);
        fd_ = -1;
    }
}

QByteArray StagedFile::node() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return QByteArray();
    return QByteArray::number(quint64(st.st_ino), 16);
}

bool StagedFile::write(const QString& target, const QByteArray& bytes, const QByteArray& lead,
                       FileWriteError* error) {
    target_ = QFile::encodeName(target);
    // What QSaveFile refuses before it writes, refused here in its words: the messages of a
    // list and of the card's index agree.
    struct stat old {};
    const bool exists = ::lstat(target_.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return report_text(error, QFileDevice::WriteError,
                           QStringLiteral("Filename refers to a directory"));
    const bool file = exists && S_ISREG(old.st_mode);
    if (file && ::access(target_.constData(), W_OK) != 0)
        return report_text(error, QFileDevice::WriteError,
                           QStringLiteral("Existing file %1 is not writable").arg(target));
    if (!open_aside(lead, error)) return false;
    // The new file keeps the old one's permissions; a new one gets the user's defaults.
    if (file) ::fchmod(fd_, old.st_mode & 07777);
    int why = write_fd(fd_, bytes);
    // A file system that cannot sync (EINVAL) has nothing more to give.
    if (why == 0 && ::fsync(fd_) != 0 && errno != EINVAL) why = errno;
    if (why == 0) return true;
    ::unlink(aside_.constData());
    aside_.clear();
    ::close(fd_);
    fd_ = -1;
    return report_errno(error, QFileDevice::WriteError, why);
}

bool StagedFile::take_place(FileWriteError* error) {
    if (std::rename(aside_.constData(), target_.constData()) != 0)
        return report_errno(error, QFileDevice::RenameError, errno);
    aside_.clear();
    // Closed only now: a write error the close would tell was told by the sync.
    ::close(fd_);
    fd_ = -1;
    return true;
}

// The folder of a file's path, "/" ended ("" for the current one).
QByteArray folder_of(const QByteArray& file) {
    return file.left(file.lastIndexOf('/') + 1);
}

// A rename is kept by the disk once its folder is synced.
void sync_folder(const QByteArray& folder) {
    const int fd =
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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

#ifdef Q_OS_UNIX
namespace {

KeptFilesWatch kept_files_watch = nullptr;

// The failure of files[i]: error names its file.
qsizetype failed_at(const QList<KeptFile>& files, qsizetype i, FileWriteError* error,
                    qsizetype replaced) {
    if (error) error->path = files[i].path;
    return replaced;
}

// The tag of a staged file of the file named name ("" for none): the part between
// "<name>." and ".saving", a random word and, after "-", the node of its save's first file.
QByteArray staged_tag(const QByteArray& entry, const QByteArray& name) {
    const qsizetype end = qsizetype(sizeof kStagedEnd) - 1;
    if (!entry.startsWith(name + '.') || !entry.endsWith(kStagedEnd)) return QByteArray();
    const QByteArray tag = entry.mid(name.size() + 1, entry.size() - name.size() - 1 - end);
    const qsizetype dash = tag.indexOf('-');
    const QByteArray word = dash < 0 ? tag : tag.left(dash);
    const auto all_of = [](const QByteArray& b, const char* chars) {
        if (b.isEmpty()) return false;
        for (char c : b)
            if (!std::strchr(chars, c)) return false;
        return true;
    };
    if (!all_of(word, "0123456789abcdefghijklmnopqrstuvwxyz")) return QByteArray();
    if (dash >= 0 && !all_of(tag.mid(dash + 1), "0123456789abcdef")) return QByteArray();
    return tag;
}

// The staged files beside place: their full names. The folder's names alone are read, none
// of its files looked at: a list may lie beside thousands of other files.
QList<QByteArray> staged_beside(const QString& place) {
    QList<QByteArray> found;
    const QFileInfo fi(place);
    const QByteArray folder = QFile::encodeName(fi.absolutePath()) + '/';
    const QByteArray name = QFile::encodeName(fi.fileName());
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray e(entry->d_name);
        if (!staged_tag(e, name).isEmpty()) found << folder + e;
    }
    ::closedir(dir);
    return found;
}

}  // namespace

void set_kept_files_watch(KeptFilesWatch watch) {
    kept_files_watch = watch;
}

qsizetype write_kept_files(const QList<KeptFile>& files, FileWriteError* error) {
    std::vector<StagedFile> staged(size_t(files.size()));
    QByteArray lead;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const KeptFile& f = files[i];
        if (f.path.isEmpty()) {
            report_errno(error, QFileDevice::OpenError, ENOENT);
            return failed_at(files, i, error, 0);
        }
        StagedFile& s = staged[size_t(i)];
        if (!s.write(f.through_link ? link_end_path(f.path) : f.path, f.bytes, lead, error))
            return failed_at(files, i, error, 0);
        if (i == 0) lead = s.node();
    }
    if (kept_files_watch) kept_files_watch(0);
    qsizetype replaced = 0;
    QSet<QByteArray> folders;
    for (StagedFile& s : staged) {
        if (!s.take_place(error)) {
            failed_at(files, replaced, error, replaced);
            break;
        }
        ++replaced;
        folders.insert(folder_of(s.target()));
        if (kept_files_watch) kept_files_watch(replaced);
    }
    for (const QByteArray& folder : folders) sync_folder(folder);
    return replaced;
}

void finish_cut_saves(const QStringList& paths) {
    if (paths.isEmpty()) return;
    struct stat lead {};
    const QByteArray lead_node = ::stat(QFile::encodeName(paths.first()).constData(), &lead) == 0
                                     ? QByteArray::number(quint64(lead.st_ino), 16)
                                     : QByteArray();
    QSet<QByteArray> folders;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QStringList places{paths[i]};
        if (const QString end = link_end_path(paths[i]); end != QDir::cleanPath(paths[i]))
            places << end;
        for (const QString& place : places) {
            const QByteArray target = QFile::encodeName(place);
            const QByteArray name = QFile::encodeName(QFileInfo(place).fileName());
            for (const QByteArray& staged : staged_beside(place)) {
                struct stat st {};
                if (::lstat(staged.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
                const int fd = ::open(staged.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
                if (fd < 0) continue;
                // Held by a save under way: not a leftover.
                if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                    ::close(fd);
                    continue;
                }
                const QByteArray tag = staged_tag(staged.mid(staged.lastIndexOf('/') + 1), name);
                const qsizetype dash = tag.indexOf('-');
                // A later file of a save whose first file took its place: the save is finished.
                const bool belongs =
                    i > 0 && dash >= 0 && !lead_node.isEmpty() && tag.mid(dash + 1) == lead_node;
                if (!belongs || std::rename(staged.constData(), target.constData()) != 0)
                    ::unlink(staged.constData());
                ::close(fd);
                folders.insert(folder_of(staged));
            }
        }
    }
    for (const QByteArray& folder : folders) sync_folder(folder);
}
#else
// Without the system's calls each file is put in place in turn.
qsizetype write_kept_files(const QList<KeptFile>& files, FileWriteError* error) {
    qsizetype replaced = 0;
    for (const KeptFile& f : files) {
        if (!write_kept_file(f.path, f.bytes, error)) break;
        ++replaced;
    }
    return replaced;
}

void set_kept_files_watch(KeptFilesWatch) {}
// QSaveFile leaves no staged file behind.
void finish_cut_saves(const QStringList&) {}
#endif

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
