#pragma once
// Numbers as the grid checks read and write them: the leading number of a text (blanks
// ignored, "" or letters read as 0), written back plainly, without leading zeros and with any
// fraction kept ("007" gives "7", "12.5" stays "12.5").

#include <QString>

QString plain_number(double value);
// The text's leading number, first held to hi and then to lo.
QString limited_number(const QString& text, double lo, double hi);
