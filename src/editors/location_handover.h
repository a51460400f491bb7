#pragma once
// A pasted position may come in the packed degree-minute-second form ("40123456N",
// "074002124W"); the boxes, the records and the map page keep decimal degrees. These convert
// at that boundary and check a position before it becomes a web address.

#include <QString>
#include <QUrl>
#include <optional>

#include "core/position_entry.h"
#include "core/value_text.h"

// The decimal degrees of a packed position; a text already in decimal degrees comes back as
// it is. nullopt for anything else.
std::optional<QString> packed_to_decimal(const QString& text, bool longitude);

// A value of the GPS clipboard (or of the location editor) as a location box takes it, by the one
// position rule (accepted_position). nullopt when the box keeps its text: for an empty value, and
// for anything that is no position, which is refused with its message.
std::optional<QString> pasted_position(const QString& value, PositionField field);

// The map page centred on the position; nullopt unless both are decimal degrees in range.
std::optional<QUrl> department_map_url(const QString& latitude, const QString& longitude);
