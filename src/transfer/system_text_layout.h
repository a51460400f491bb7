#pragma once
// The mark of this program's own layout of a system text file. Quick Save writes every setting
// of a channel into the cells the format leaves to its producer, and each value's "," and ";"
// as they are (a cell holding a comma in double quotes); the line that says so is one the
// format's readers pass over, as they pass over every line whose tag they do not handle. A file
// without it, whoever wrote it, is read in the format's own cells.

#include <QString>

inline const QString kOwnLayoutTag = QStringLiteral("[ZormLayout]");
// Version 3 adds a site's settings after the cells the format gives a site ("[SITEDATA]");
// version 2, which held none, is read as well. The site's band plan ("[PLANDATA]"), which both
// write, is read back in either.
inline constexpr int kOwnLayoutVersion = 3;
inline constexpr int kFirstOwnLayoutVersion = 2;

// The site record's fields this layout writes after a "[SITEDATA]" line's format cells (the
// name, position and range), from the line's cell kFirstSiteCell on.
inline constexpr int kFirstSiteCell = 16;
