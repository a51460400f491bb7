#pragma once
// Cleaners that reduce a text to the characters one use of it can hold. None rejects a text:
// each drops some characters, turns a few into "_" and returns what is left, which may be
// empty. Characters are judged by their byte in the program's code page; a character the code
// page cannot hold counts as a high byte and goes wherever the high bytes go (always dropped).
//
// limit_name and clean_tgid, which the list-file writer needs below this layer, live in
// core/value_text.h.

#include <QString>

// Names and alpha tags, typed, pasted, replaced or imported: what the list file's code page
// holds stays, accents, commas, quotes and brackets included; control characters and what the
// code page cannot hold go (clean_file_text). A name read from a file is never changed by it.
QString clean_name(const QString& text);
// Parts of file and folder names: characters a file system refuses go; "." becomes "_".
QString make_safe_filename(const QString& text);
// Squelch codes and NACs: upper-cased, then only digits, "A" to "F" and "." stay.
QString clean_hex_text(const QString& text);
// Clipboard text for a grid: clean_name's rule, with TAB, CR and LF kept as the cell and row
// separators, so a cell copied within a grid pastes back as it was.
QString clean_paste_text(const QString& text);
// Frequencies, steps and offsets: only digits, "." and ":" stay (a decimal comma goes too).
QString clean_freq_text(const QString& text);
