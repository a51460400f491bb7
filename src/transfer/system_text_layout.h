#pragma once
// The mark of this program's own layout of a system text file. Quick Save writes every setting
// of a channel into the cells the format leaves to its producer, and each value's "," and ";"
// as they are (a cell holding a comma in double quotes); the line that says so is one the
// format's readers pass over, as they pass over every line whose tag they do not handle. A file
// without it, whoever wrote it, is read in the format's own cells.

#include <QString>

inline const QString kOwnLayoutTag = QStringLiteral("[ZormLayout]");
// Version 4 writes the system's, each site's and each department's whole record after the cells
// the format gives them, the number of each site and site frequency in its key where the format
// leaves the producer a cell, and the system's other records (unit IDs, fleet map, the records
// of a list this program keeps as read) on lines of their own. Version 3 added a site's
// settings after the format's site cells ("[SITEDATA]"); version 2, which held none, is read
// as well. The site's band plan ("[PLANDATA]"), which all write, is read back in each.
inline constexpr int kOwnLayoutVersion = 4;
inline constexpr int kFirstOwnLayoutVersion = 2;
inline constexpr int kWholeRecordsVersion = 4;

// The site record's fields version 3 writes after a "[SITEDATA]" line's format cells (the
// name, position and range), from the line's cell kFirstSiteCell on; version 4 writes the whole
// record there.
inline constexpr int kFirstSiteCell = 16;
// Where version 4 writes the whole record of the system ("[SYSDATA]", after its type and
// name) and of a department ("[C-BANK]" and "[T-BANK]", after the format's nine cells).
inline constexpr int kFirstSystemCell = 4;
inline constexpr int kFirstBankCell = 9;
// The cell of a site line and of a site frequency line that the format leaves to its producer:
// version 4 writes there the number the object has in its system.
inline constexpr int kNumberCell = 2;

// A line of one of the system's other records: the tag, the key of the record's parent and its
// own key (as the system had them when it was written), then the record's fields. Other
// readers pass it over.
inline const QString kOwnRecordTag = QStringLiteral("[ZormRecord]");
