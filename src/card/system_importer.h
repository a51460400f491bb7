#pragma once
// The import file the system importer hands to the favorites-list reader: a list file of the
// chosen systems of a Sentinel state file, each with all its records, in the state file's
// order.

#include <QByteArray>
#include <QString>

#include "card/sentinel_db.h"

struct FileWriteError;

// "import.hpd" in the session folder.
QString import_file_path(const QString& session_folder);

// The header records, then every marked record as the state file holds it, each line ended
// by CR LF. The headers are the state file's first two
// records when those are "TargetModel" and "FormatVersion", else the scanner's own.
QByteArray import_file_bytes(const SentinelStore& store);

// Deletes the old import file, then writes the new one in one step. False, with no file left
// behind and the reason in error, when the write fails.
bool write_import_file(const QString& path, const SentinelStore& store, FileWriteError* error);
