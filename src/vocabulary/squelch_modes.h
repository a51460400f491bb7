#pragma once
// The modes of the "SQ Mode" list and the squelch codes each of them takes. The list file
// writes a code in the form of its mode ("TONE=C100.0", "TONE=D023", "NAC=293", ...) and reads
// a form back only for a code its mode takes, so the grid, the checks and the file agree on
// what a mode holds.

#include <QString>

#include "core/squelch_code.h"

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

// The kind of the codes a row of squelch mode `mode` (spelt as the list spells it) holds:
// "CTCSS" CTCSS tones, "DCS" DCS codes, "P25" NACs, "DMR" colour codes, "RAN" RANs, "IDAS"
// areas, "dPMR" dPMR codes; None for "All", "" and every other text.
SquelchKind squelch_kind_of_mode(const QString& mode);
// The mode whose list holds codes of kind; "" for None, Search and Raw.
QString squelch_mode_of_kind(SquelchKind kind);
// Whether text is a code of kind, spelt as its list spells it (squelch_mode_takes of the
// kind's mode); "Search" for a search, and any text for a raw one.
bool squelch_kind_takes(SquelchKind kind, const QString& text);
// Whether a row of squelch mode `mode` may hold a code of kind, so that the list file writes
// what the row shows: each mode its own kind; a search under "CTCSS", "DCS", "P25", "DMR" and
// "All" (whose search is every code); a raw text under "All"; a row without a mode ("") any kind,
// which its code then names; no code (None) under every mode.
bool squelch_mode_holds(const QString& mode, SquelchKind kind);
// The mode a row of mode `mode` needs once it is given a code of kind: its own when that is a
// mode other than "All" that holds the kind, else the kind's mode ("CTCSS" for a search); a
// raw or kindless code leaves the mode alone.
QString squelch_mode_fitted(const QString& mode, SquelchKind kind);

// The option list of a squelch-code cell, chosen by the row's squelch mode.
QString squelch_code_list_name(const QString& sq_mode);
// The squelch mode whose codes that list holds: "CTCSS" for the tone list that every mode
// without a list of its own is offered, none included.
QString squelch_code_list_mode(const QString& sq_mode);
