#pragma once
// Reading the card's and the database's own files within bounds. Another program, a broken
// copy or a hostile card may leave a file of any size where a few lines belong; the readers
// take the list reader's rule (list_limits, is_damaged_record): a line with a field longer
// than a list's longest field, or longer than its longest record, is damaged, and a file longer
// than its format's lines at that length each is refused before a byte of it is read, so that such
// a file is told in bounded time and memory.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "listfiles/list_parser.h"
#include "platform/text_file.h"

// How many lines each kind of file holds at most, far beyond what the format puts there.
namespace card_file_lines {
constexpr qsizetype kIndex = list_limits::kIndexLines;  // a list index: two headers and 999 lists
constexpr qsizetype kSmall = 256;                       // identity, database settings, state list
constexpr qsizetype kProfile = 4096;                    // the scanner's profile
}  // namespace card_file_lines

// The most bytes a file of that many lines holds.
qsizetype card_file_bytes(qsizetype lines);
// A state file of the database holds a state's systems as list records: its bound is in
// bytes, ten times the largest state's file (3 MB), and the memory its reading takes a few
// times that.
constexpr qsizetype kStateFileBytes = qsizetype(32) * 1024 * 1024;
// A favorites list on the card, read whole by what reads the card's lists: bound as a state
// file, a list of the database's.
constexpr qsizetype kCardListBytes = kStateFileBytes;
// The database's own settings ("HPDB.cfg": its states and counties), likewise in bytes.
constexpr qsizetype kDatabaseConfigBytes = qsizetype(64) * 1024 * 1024;

// What the readers tell of a file read whole in which no line is a record of its kind (a
// file of zeros, another program's file under the name): the file named.
QString card_no_record_text(const QString& path);

// What the readers tell of a line past the rule's limits; "" for a line within them.
QString card_line_damage(const QString& line);

// Whether the card file at path answers a read: it opens for reading, or it is there as no
// regular file (a FIFO, a device, a folder), which its reading refuses and tells as it tells a
// file far too large. The probes for a card's identity take it, so that none waits on a FIFO.
bool card_file_answers(const QString& path);

// The platform's bounded read, under the card's names.
using CardFileRead = BoundedRead;
CardFileRead read_card_file(const QString& path, qsizetype max_bytes);

using CardLinesRead = BoundedLines;
// read_card_file of a file of at most max_lines lines of the list reader's longest length.
CardLinesRead read_card_lines(const QString& path, qsizetype max_lines);
