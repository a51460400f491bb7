#pragma once
// The modes of the "SQ Mode" list and the squelch codes each of them takes. The list file
// writes a code in the form of its mode ("TONE=C100.0", "TONE=D023", "NAC=293", ...) and reads
// a form back only for a code its mode takes, so the grid, the checks and the file agree on
// what a mode holds.

#include <QString>

// Only the digits 0 to 9, and at least one.
bool is_plain_digits(const QString& text);
// A tone of the CTCSS table, spelt as the table spells it ("100.0").
bool is_table_tone(const QString& code);

// The entry of the "SQ Mode" list a text names, blanks at its ends and letter case aside; -1
// when it names none.
int squelch_mode_index(const QString& text);
// The squelch mode as the "SQ Mode" list spells it ("dmr" and " DCS " are "DMR" and "DCS");
// a text that names no mode of the list stays as it is.
QString squelch_mode_spelling(const QString& mode);

// True when a row of squelch mode `mode` (spelled as the list spells it) holds code: "CTCSS" a
// tone of the tone table, "DCS" a code of the code table in digits or any three octal digits,
// "P25" hexadecimal digits up to FFF, each of them "Search" too; "DMR" "Search" or 0 to 15,
// "RAN" 0 to 63, "IDAS" 0 or 1, "dPMR" 1 to 255, each number without a leading zero. "All",
// "" and every other text hold no code.
bool squelch_mode_takes(const QString& mode, const QString& code);

// The mode of the kind a code is by itself, without a mode beside it: "CTCSS" for a tone of
// the tone table, else "DCS" for three octal digits (every code of the code table is), else
// "P25" for a network access code that no colour code, RAN, area or dPMR
// code could be ("293", "A1"); "" for "Search" (every tone mode has it) and for a code that
// could be of more than one kind ("1", "23") or of none.
QString squelch_mode_of_code(const QString& code);
