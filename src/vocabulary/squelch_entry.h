#pragma once
// Where a squelch code enters from the user, and the kind it enters with: the list it was
// picked from, or a text typed or pasted, which names its kind by a mark of its own or takes
// the kind of the row's squelch mode at that moment.

#include <QString>
#include <optional>

#include "core/squelch_code.h"

// A code picked from the squelch-code list (or series) of squelch mode list_mode: a code of
// that list's kind, its text as the list spells it; "Search" a search.
SquelchCode squelch_code_of_list(const QString& list_mode, const QString& text);

struct SquelchEntry {
    std::optional<SquelchCode> code;  // nullopt: refused, and the cell keeps what it held
    QString refusal;                  // why, and what to type instead
};

// A text typed or pasted into the "SQ Code" cell of a row whose "SQ Mode" is mode:
// - blank: no code;
// - "Search", "Srch" or "S" (the column's quick key), in any letter case: a search;
// - a code the row's mode takes as typed (a tone typed without its decimal, "67", is that
//   tone; a DCS code without its leading zero, "23", is "023"; a NAC in either case): a code
//   of the mode's kind, so "C12" under P25 is that NAC;
// - a text with its own mark: the list file's forms ("TONE=C100.0", "TONE=D023", "NAC=293",
//   "ColorCode=1", "RAN=5", "Area=1", "TONE=Srch"), a kind's name or letter before the code
//   ("C100.0", "D023", "DCS 023", "NAC 293", "CC 1", "RAN 5", "dPMR 12") or "PL" / "DPL"
//   after it ("100.0 PL", "023 DPL"); a tone of the table with its decimal, "100.0", which no
//   other kind has, is marked by it;
// - anything else, a bare number under a row without a mode among it, is refused with a
//   message that says what to type.
SquelchEntry squelch_code_entered(const QString& text, const QString& mode);

// A code as this program's own file holds one beside its row's mode (squelch_code_text): by its
// kind's mark whatever its text ("NAC=2-93", a cell another format held that is no NAC, stays
// a NAC), else read as typed, else a raw text; so every code such a file holds reads back as
// it was written.
SquelchCode squelch_code_as_written(const QString& text, const QString& mode);

// What a verb that set many rows' modes or codes at once says of the rows it left with a code
// of another kind than their mode takes: "Channels that keep a squelch code ...: 3. ..."
QString codes_of_another_kind_text(int rows);

// The text squelch_code_entered reads back as code under mode: the code's own text where the
// mode gives it its kind, else the text with its kind's mark ("NAC=123" under CTCSS, "D023",
// "dPMR 12"), a raw text after "Raw=" ("Raw=Tone=C67.0"); a code of no kind is its text. A copy
// of a row's code, or a file of this program's own that holds the mode beside the code, keeps
// the kind so.
QString squelch_code_text(const SquelchCode& code, const QString& mode);
