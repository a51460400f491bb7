#pragma once
// The program's own reversible text scrambler. It is no cipher: every character is shifted by
// an amount that depends only on its place in the text. The county-centre data file beside
// the program is stored with it, line by line.

#include <QString>
#include <QStringList>
#include <optional>

// Each character's code page code, plus its position (from 1) and its band's addend. nullopt
// when a shifted code passes 255. A character the code page cannot hold counts as "?". When
// the result is not as long as the text (a character beyond the Basic Multilingual Plane is
// two UTF-16 units but one scrambled character) "error=127" is shown and the result is
// returned all the same.
std::optional<QString> scramble_text(const QString& text);
// The inverse; nullopt when a shifted code goes below 0. Shows "error=128" on a length
// difference.
std::optional<QString> unscramble_text(const QString& text);

// "editor.dll" in the program's folder: the county centres, one scrambled line each.
QString county_centre_file();

// The lines of a file stored scrambled line by line, unscrambled. A line that cannot be
// unscrambled stays as read. nullopt when the file cannot be read.
std::optional<QStringList> read_scrambled_lines(const QString& path);
// Writes lines scrambled, one per line. False, and the file untouched, when a line cannot be
// scrambled or would not read back as one line.
bool write_scrambled_lines(const QString& path, const QStringList& lines);
