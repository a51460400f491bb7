#pragma once
// The location boxes (latitude, longitude, range) of the site and department editors take a
// position as the map link reads one: a decimal number with at most one "-" in front and one
// ".", inside its bounds. What the program puts into a box (a record's value, a pasted or
// looked-up position) is the program's business and is not refused.

#include <QString>

class QObject;
class QValidator;

enum class PositionField {
    Latitude,   // -90 to 90 degrees
    Longitude,  // -180 to 180 degrees
    Range,      // 0 to 150 miles, as the location editor holds it
};

// Takes the empty text, a number as above and, while it is typed, a "-" or "." not yet
// followed by a digit; a key that would make anything else is refused. A box left holding such
// a start is emptied.
QValidator* position_validator(QObject* parent, PositionField field);

// What a location box's text stores: a "-" or "." not yet followed by a digit is no number
// and stores as ""; any other text as it is.
QString finished_position_text(const QString& text);
