#pragma once
// The files the Import menu and the CSV Mapper read. Each kind is small: one system, one older
// scanner's memory, a spreadsheet of at most kMapperLineLimit lines. A file far larger than
// its kind (a copy gone wrong, a disk image, a sparse file) is refused before a byte of it is
// read, and a FIFO or a device in its place at once, so that neither the time nor the memory
// an import takes grows with what is put in the file's place. A reader holds the bytes and
// their decoded text, a few times the file at most.

#include <QByteArray>
#include <QString>
#include <optional>

namespace import_bounds {
// A system text file holds one system: its sites, their frequencies and its departments'
// channels. The largest state's systems all together take 3 MB as list records; one system's
// text file, in a form a little longer, stays far below it.
constexpr qsizetype kSystemTextFileBytes = qsizetype(8) * 1024 * 1024;
// A memory file holds what an older scanner holds: its channels in 20 banks (25 000 at the
// most, a line of under a hundred bytes each) and its systems' sites, under 3 MB.
constexpr qsizetype kMemoryFileBytes = qsizetype(8) * 1024 * 1024;
// The CSV Mapper keeps 14500 lines; at about 580 bytes a line, far longer than a
// spreadsheet's channel line.
constexpr qsizetype kMapperFileBytes = qsizetype(8) * 1024 * 1024;
}  // namespace import_bounds

// The file's bytes, read within max_bytes. A file refused (too large, not a file) or one that
// cannot be opened is told in a message box naming it ("Error opening file: " and the path
// for the latter), and nullopt is given.
std::optional<QByteArray> read_import_file(const QString& path, qsizetype max_bytes);
