#pragma once
// The companion settings file of a list file: the same path with ".hpi", holding the twelve
// columns of the list's entry of fav_list_table, one per line, under a header line.

#include <QByteArray>
#include <QString>

struct FileWriteError;
struct ListTables;

extern const QString kHpiHeader;  // "Zorm536 HPI V1.00"

// The companion's path: the list file's name with ".hpi" in place of its suffix.
QString hpi_path(const QString& list_path);

// Entry list of lists as its companion holds it.
QByteArray hpi_bytes(const ListTables& lists, int list);
// Writes entry list of lists to the companion of list_path; false when it could not be
// written (error, when given, says why).
bool write_hpi_file(const ListTables& lists, const QString& list_path, int list,
                    FileWriteError* error = nullptr);
// Restores columns 2 and 4 to 11 of entry list from the companion of list_path. Columns 0,
// 1 and 3 (in use, the file's own name and path) stay as they are. A missing or malformed
// companion changes nothing (false).
bool read_hpi_file(const QString& list_path, int list);
