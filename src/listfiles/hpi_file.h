#pragma once
// The companion settings file of a list file: the list's name with ".hpi", holding the twelve
// fields of the list's entry, one per line, under a header line. This reader and writer are
// the only code that turns an entry into its text lines and back.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct FavListEntry;
struct FileWriteError;

extern const QString kHpiHeader;  // "Zorm536 HPI V1.00"

// The companion's path: the list file's path without a final ".hpd", and ".hpi"
// (list_file_paths).
QString hpi_path(const QString& list_path);

// The entry as its companion holds it, header line included.
QByteArray hpi_bytes(const FavListEntry& entry);
// The entry a companion's lines hold; nullopt for lines of no companion (another header, too
// few lines). A flag line other than "1" or "0" reads as unset.
std::optional<FavListEntry> parse_hpi(const QStringList& lines);

// Writes entry to the companion of list_path; false when it could not be written (error,
// when given, says why).
bool write_hpi_file(const FavListEntry& entry, const QString& list_path,
                    FileWriteError* error = nullptr);
// Restores every field of entry but in_use, file_name and path (the file's own name and
// path, taken from where it was read) from the companion of list_path. A list file whose name
// has no ".hpd" and no companion of that name is read with the one an earlier release wrote
// for it (its name up to its last dot and ".hpi") when that one names this file as its list.
// A missing or malformed companion changes nothing (false).
bool read_hpi_file(const QString& list_path, FavListEntry& entry);
