#pragma once
// The import file the system importer hands to the favorites-list reader: a list file of the
// chosen systems of a Sentinel state file, each with all its records, in the state file's
// order.

#include <QByteArray>
#include <QString>

#include "card/sentinel_db.h"

struct FileWriteError;
struct ReadResult;

// "import.hpd" in the session folder.
QString import_file_path(const QString& session_folder);

// The header records, then every marked record as the state file holds it, each line ended
// by CR LF. The headers are the state file's first two
// records when those are "TargetModel" and "FormatVersion", else the scanner's own.
QByteArray import_file_bytes(const SentinelStore& store);

// Deletes the old import file, then writes the new one in one step. False, with no file left
// behind and the reason in error, when the write fails.
bool write_import_file(const QString& path, const SentinelStore& store, FileWriteError* error);

// Where the chosen systems came from, as an import's outcome names it.
struct ImportSource {
    QString name;        // the state's name ("Texas"), or the state file's name when browsed
    bool state = false;  // name is a state's
    int chosen = 0;      // the systems checked
    int in_file = 0;     // the systems the file holds
};

// What an import tells of the systems and records the list could not take: how many of the
// chosen systems were not imported and why ("632 of Texas's 942 systems were not imported: a
// list holds at most 999 systems"), their names, and the records lost from systems imported;
// "" when the list took everything. max_systems is the most systems a list holds.
QString import_outcome_text(const ReadResult& result, const ImportSource& source, int max_systems);
