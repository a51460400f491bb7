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

// How many lines each kind of file holds at most, far beyond what the format puts there.
namespace card_file_lines {
constexpr qsizetype kIndex = 1024;    // a list index: two headers and 999 lists
constexpr qsizetype kSmall = 256;     // identity, database settings, state list
constexpr qsizetype kProfile = 4096;  // the scanner's profile
}  // namespace card_file_lines

// The most bytes a file of that many lines holds.
qsizetype card_file_bytes(qsizetype lines);
// A state file of the database holds a state's systems as list records, as many as a list
// may: its bound is in bytes, many times the largest state's file.
constexpr qsizetype kStateFileBytes = qsizetype(256) * 1024 * 1024;
// The database's own settings ("HPDB.cfg": its states and counties), likewise in bytes.
constexpr qsizetype kDatabaseConfigBytes = qsizetype(64) * 1024 * 1024;

// What the readers tell of a line past the rule's limits; "" for a line within them.
QString card_line_damage(const QString& line);

struct CardFileRead {
    std::optional<QByteArray> bytes;  // nullopt when the file cannot be opened or is refused
    QString refused;                  // why a file that opens was not read
};
// Reads the file when it holds no more than max_bytes, asked of the file system first and
// checked again while reading (a file that grows meanwhile).
CardFileRead read_card_file(const QString& path, qsizetype max_bytes);

struct CardLinesRead {
    std::optional<QStringList> lines;
    QString refused;
};
// read_card_file split into lines as read_text_lines splits them.
CardLinesRead read_card_lines(const QString& path, qsizetype max_lines);
