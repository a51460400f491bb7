#pragma once
// A channel's squelch code and the kind of code it is. The kind is set where the code enters
// the program (the list file's form, the list the user picked it from, a mark typed with it,
// or the row's mode when a bare number is typed) and travels with the text to the writer,
// which writes the code by its kind: nothing later guesses a kind from the digits, so a mode
// changed afterwards never turns NAC 123 into DCS 123.

#include <QString>

enum class SquelchKind : unsigned char {
    None = 0,    // no code; with a text, one that no entry gave a kind (it is never written)
    Ctcss,       // a tone of the tone table, "100.0"
    Dcs,         // a DCS code, three octal digits, "023"
    Nac,         // a P25 network access code, hexadecimal, "293"
    ColourCode,  // a DMR colour code, 0 to 15
    Ran,         // an NXDN RAN, 0 to 63
    Area,        // an IDAS area, 0 or 1
    Dpmr,        // a dPMR colour code, 1 to 255 (the list file has no form for it)
    Search,      // a search for any code of the row's mode, "Search"
    Raw,         // a text the list file held in no form of ours, written back as it was read
};

struct SquelchCode {
    SquelchKind kind = SquelchKind::None;
    QString text;
    bool operator==(const SquelchCode&) const = default;
};

// The kind's token in a department file's line ("NAC", "ColorCode"); "" for None.
QString squelch_kind_token(SquelchKind kind);
// The kind a token names; None for "" and any text that names none.
SquelchKind squelch_kind_of_token(const QString& token);
// The kind as a message or a tooltip names it: "NAC", "DCS code", "text as read".
QString squelch_kind_caption(SquelchKind kind);
