#pragma once
// The 8-bit text of every file the program reads and writes: the Windows-1252 code page,
// with the five bytes it leaves undefined mapped to the code points of the same value, so
// that any byte sequence decodes and encodes back to the same bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

QString decode_ansi(QByteArrayView bytes);
// Characters the code page cannot hold become "?".
QByteArray encode_ansi(const QString& text);
// The same, appended to out.
void append_ansi(QByteArray& out, QStringView text);
QChar ansi_to_unicode(unsigned char byte);
// -1 when the character has no byte in the code page.
int unicode_to_ansi(QChar c);
// Whether a file's text may hold the character: the code page holds it and it is no control
// character (the C0 codes, DEL, and the C1 codes the five undefined bytes decode to).
bool is_file_text_char(QChar c);
// The text as a file can hold it: every character is_file_text_char refuses left out. Every
// way a name or alpha tag enters (typed, pasted, replaced, set by the program) goes through
// this one rule, so what the user sees is what is saved.
QString clean_file_text(QStringView text);
// The same, keeping the control characters of keep: the cell and row separators of a block
// pasted into a grid.
QString clean_file_text(QStringView text, QStringView keep);

// Changes of letter case that stay inside the code page: a letter whose other case the code
// page cannot hold ("µ", whose capital is Greek, "ƒ", "ß") stays as it is, so a change of case
// never gives a name a character its file would write as "?".
QChar upper_in_code_page(QChar c);
QChar lower_in_code_page(QChar c);
QString upper_in_code_page(QStringView text);
QString lower_in_code_page(QStringView text);
