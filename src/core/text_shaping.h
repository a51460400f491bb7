#pragma once
// Justifying alpha tags within the tag field and alternating letter case. Each shaping
// helper also leaves its result in the caller's text.

#include <QString>

// The width tags are justified in: the justify width when set, else the tag width.
int justify_field_width();

// The text trimmed and padded in front to stand centred (right-aligned) in the field width;
// a text longer than the field after trimming is left as it is, trimmed.
QString center_text(QString& text);
QString right_align_text(QString& text);
QString alternate_case(QString& text);
// Mode 0 trims (the caller's text is left alone), 1 centres, 2 right-aligns; any other mode
// gives "".
QString justify_text(QString& text, int mode);

// The first letter of every word upper case, the other letters lower case.
QString proper_case(const QString& text);

// Blanks removed at both ends (only blanks: tabs and other white space stay).
QString trim_blanks(const QString& text);
