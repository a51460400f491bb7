#pragma once
// Names compared without regard to letter case or accents: "Fire Dispatch", "FIRE dispatch" and
// "Fíre Dispatch" fold to the same bytes. A text is decomposed, its combining marks dropped and
// the rest case-folded, then held in UTF-8, so that a part of a name is found in a buffer of
// folded names by a plain byte search.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The folded form of a text.
QByteArray folded_text(const QString& text);
// Appends the folded form of 8-bit text of the database's code page. Text of plain ASCII, as
// nearly every name is, is folded byte by byte without decoding it.
void append_folded(QByteArray& out, QByteArrayView ansi);
