#pragma once
// The location boxes (latitude, longitude, range) of the site and department editors take a
// position as the map link reads one: a decimal number with at most one "-" in front and one
// ".", inside its bounds. A position from elsewhere (the GPS clipboard, the department set-up's
// boxes) goes through accepted_position, the same rule, before any box or record takes it; a
// record's own value is shown as it was read.

#include <QString>
#include <optional>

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

// A position from elsewhere as a location box takes it: a number in bounds (blanks around it
// dropped), a packed latitude or longitude ("40123456N") in decimal degrees, "" for the empty
// text; nullopt for anything else ("4-0..2", "-181.5", a "-" or "." alone).
std::optional<QString> accepted_position(const QString& text, PositionField field);

// What the user is told of a text accepted_position refuses.
QString refused_position_message(const QString& text, PositionField field);
