#pragma once
// The mark of this program's own layout of a system text file. Quick Save writes every setting
// of a channel into the cells the format leaves to its producer, and each value's "," and ";"
// as they are (a cell holding a comma in double quotes); the line that says so is one the
// format's readers pass over, as they pass over every line whose tag they do not handle. A file
// without it, whoever wrote it, is read in the format's own cells.

#include <QString>

inline const QString kOwnLayoutTag = QStringLiteral("[ZormLayout]");
inline constexpr int kOwnLayoutVersion = 2;
