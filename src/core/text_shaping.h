#pragma once
// Justifying alpha tags within the tag field and alternating letter case. Each shaping
// helper also leaves its result in the caller's text.

#include <QString>

struct ListSettings;

// The width p's tags are justified in: its justify width when set, else its tag width.
int justify_field_width(const ListSettings& p);

// The text trimmed and padded in front to stand centred (right-aligned) in a field of
// field_width characters (justify_field_width gives the program's); a text longer than the
// field after trimming is left as it is, trimmed.
QString center_text(QString& text, int field_width);
QString right_align_text(QString& text, int field_width);
QString alternate_case(QString& text);
// Mode 0 trims (the caller's text is left alone), 1 centres, 2 right-aligns in a field of
// field_width; any other mode gives "".
QString justify_text(QString& text, int mode, int field_width);

// The first letter of every word upper case, the other letters lower case.
QString proper_case(const QString& text);

// Blanks removed at both ends (only blanks: tabs and other white space stay).
QString trim_blanks(const QString& text);
