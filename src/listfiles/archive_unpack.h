#pragma once
// Unpacks a zip archive into a folder. Only plain files whose names stay inside that folder
// are written: an archive comes from elsewhere, and a crafted entry name or link must not be
// able to place a file anywhere else.

#include <QString>
#include <QStringList>

struct UnpackResult {
    enum class Status {
        Ok,
        Unreadable,   // not a zip archive, or damaged part way
        WriteFailed,  // a file or folder below the target could not be written
    };
    Status status = Status::Ok;
    // The files written, as full paths, each once, in the order of the archive.
    QStringList files;
    // Entries skipped for their names (absolute, a drive, "..") or their kind (links,
    // devices).
    int refused = 0;
    // An archive path that is no file (a FIFO, a device, a folder): not read, and named here.
    QString not_read;
};

// Unpacks the archive at archive_path into target_folder, creating it and any folders the
// entries name. Stops at the first error; what was written until then stays.
UnpackResult unpack_archive(const QString& archive_path, const QString& target_folder);
