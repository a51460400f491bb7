#include "listfiles/archive_unpack.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <optional>

#include "platform/text_file.h"

namespace {

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_read_free)>;

// The archive is read from file, opened as every reader opens a file (open_regular_file), so
// that a FIFO or a device in its place is refused instead of waited on. file must outlive a.
bool open_archive(archive* a, QFile& file, const QString& path, QString& refused) {
    constexpr size_t kBlock = 64 * 1024;
    if (!open_regular_file(file, path, &refused)) return false;
    return archive_read_open_fd(a, file.handle(), kBlock) == ARCHIVE_OK;
}

QString entry_name(archive_entry* e) {
    if (const char* u = archive_entry_pathname_utf8(e)) return QString::fromUtf8(u);
    if (const char* l = archive_entry_pathname(e)) return QString::fromLocal8Bit(l);
    return QString();
}

// The entry's name as a path below the target ("" for the target itself), or nothing when
// it would lead elsewhere. Archives made on Windows may separate with backslashes, and there
// a colon names a drive or a stream, so both count whatever system unpacks.
std::optional<QString> relative_path(QString name) {
    name.replace(u'\\', u'/');
    if (name.startsWith(u'/') || name.contains(u':')) return std::nullopt;
    QStringList parts;
    for (const QString& p : name.split(u'/', Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) return std::nullopt;
        if (p != QLatin1String(".")) parts << p;
    }
    return parts.join(u'/');
}

enum class Copy { Ok, ReadFailed, WriteFailed };

Copy copy_data(archive* a, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return Copy::WriteFailed;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Copy::WriteFailed;
    for (;;) {
        const void* buf = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int r = archive_read_data_block(a, &buf, &size, &offset);
        if (r == ARCHIVE_EOF) break;
        if (r < ARCHIVE_WARN) return Copy::ReadFailed;
        // Sparse entries give their data with gaps; the gaps read back as zeros.
        if (offset != out.pos() && !out.seek(offset)) return Copy::WriteFailed;
        if (out.write(static_cast<const char*>(buf), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
            return Copy::WriteFailed;
    }
    return out.flush() ? Copy::Ok : Copy::WriteFailed;
}

}  // namespace

UnpackResult unpack_archive(const QString& archive_path, const QString& target_folder) {
    UnpackResult result;
    const QDir target(target_folder);
    if (!QDir().mkpath(target.absolutePath())) {
        result.status = UnpackResult::Status::WriteFailed;
        return result;
    }
    QFile file;
    ArchivePtr a(archive_read_new(), &archive_read_free);
    archive_read_support_format_zip(a.get());
    if (!open_archive(a.get(), file, archive_path, result.not_read)) {
        result.status = UnpackResult::Status::Unreadable;
        return result;
    }
    for (;;) {
        archive_entry* e = nullptr;
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF) break;
        if (r < ARCHIVE_WARN) {
            result.status = UnpackResult::Status::Unreadable;
            break;
        }
        const std::optional<QString> rel = relative_path(entry_name(e));
        // Links are refused with devices and the like: a link written first could carry a
        // later entry's file out of the folder.
        const auto type = archive_entry_filetype(e);
        if (!rel || (type != AE_IFREG && type != AE_IFDIR) ||
            (type == AE_IFREG && rel->isEmpty())) {
            ++result.refused;
            continue;
        }
        // Folders are made as the files in them need them.
        if (type == AE_IFDIR) continue;
        const QString path = target.absoluteFilePath(*rel);
        const Copy c = copy_data(a.get(), path);
        if (c != Copy::Ok) {
            result.status = c == Copy::ReadFailed ? UnpackResult::Status::Unreadable
                                                  : UnpackResult::Status::WriteFailed;
            break;
        }
        if (!result.files.contains(path)) result.files << path;
    }
    return result;
}
