#pragma once
// The converter's two rows: a whole number from decimal to hexadecimal and back. Each answers
// the result box's new text, or nothing when the input cannot be read, in which case the
// result box keeps what it held.

#include <QString>
#include <optional>

// "" gives ""; a plain run of decimal digits gives its upper-case hexadecimal digits without
// leading zeros ("0" for zero). Any other text (a sign, blanks, a fraction) gives nothing.
std::optional<QString> decimal_to_hex(const QString& text);

// "" gives ""; blanks only give "0"; "SRCH" and "NONEERR" (any case) give ""; hexadecimal
// digits in any case give their decimal value. A blank between digits or any other character
// gives nothing.
std::optional<QString> hex_to_decimal(const QString& text);
