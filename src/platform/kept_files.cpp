// Kept files that change together, written by one save: staged beside their places, then
// renamed into them; and what a save cut short left beside them.

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/text_file.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/file_write.h"

using namespace file_write;

#ifdef Q_OS_UNIX
namespace {

bool report_text(FileWriteError* error, QFileDevice::FileError kind, const QString& text) {
    if (error) {
        error->number = int(kind);
        error->text = text;
    }
    return false;
}

// The end of a staged file's name: "<file>.<tag>.saving", the tag a random word, and in the
// files staged after the first of a save also "-" and the first one's node on the disk in
// hex, which that file keeps when it takes its place, then "-" and the first file's size and
// hash, and "-" and the hash of the file the staged one is to replace ("0" for none). A save
// cut short is known by them, and its later files are put in place only while the first
// file holds what that save wrote and each later place what it held then: another program
// may have written both since (a list rewritten in place keeps its node).
constexpr char kStagedEnd[] = ".saving";

// A short hash of a file's bytes, enough to tell one save's bytes from another's.
QByteArray bytes_hash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

// The hash of the file at path now, "0" when there is none (or it cannot be read).
QByteArray file_hash(const QByteArray& path) {
    QFile f;
    if (!open_regular_file(f, QFile::decodeName(path))) return QByteArrayLiteral("0");
    return bytes_hash(f.readAll());
}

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

    // lead: the node of the save's first staged file and what it holds ("<node>-<size>-
    // <hash>"), or "" for the first.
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
        aside_ = target_ + '.' + random_word() +
                 (lead.isEmpty() ? QByteArray() : '-' + lead + '-' + file_hash(target_)) +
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
    if (dash >= 0 && !all_of(tag.mid(dash + 1), "0123456789abcdef-")) return QByteArray();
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

// Whether the first file of a save (lead: its stat) holds the size and hash check names, and
// the later file's place the hash it held when it was staged.
bool still_as_staged(const QString& first, const QByteArray& place, const struct stat& lead,
                     const QList<QByteArray>& check) {
    bool ok = false;
    if (qint64(lead.st_size) != check[1].toLongLong(&ok, 16) || !ok) return false;
    return file_hash(QFile::encodeName(first)) == check[2] && file_hash(place) == check[3];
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
        if (i == 0)
            lead =
                s.node() + '-' + QByteArray::number(f.bytes.size(), 16) + '-' + bytes_hash(f.bytes);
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
                // A later file of a save whose first file took its place and still holds what
                // that save wrote, and whose own place holds what it held then: the save is
                // finished. A staged file of the last version names the node alone.
                const QList<QByteArray> check = tag.mid(dash + 1).split('-');
                const bool belongs =
                    i > 0 && dash >= 0 && !lead_node.isEmpty() && check[0] == lead_node &&
                    (check.size() == 1 ||
                     (check.size() == 4 && still_as_staged(paths.first(), target, lead, check)));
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
