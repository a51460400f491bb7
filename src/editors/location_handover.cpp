/*
 * Puts accepted_position to two uses, one refusing silently and one with a message to the user,
 * and builds a map address only from checked degrees.
 */
#include "editors/location_handover.h"

#include <QRegularExpression>
#include <cmath>

#include "core/position_entry.h"
#include "core/value_text.h"
#include "editors/web_links.h"
#include "platform/numbers.h"
#include "platform/prompter.h"

std::optional<QString> packed_to_decimal(const QString& text, bool longitude) {
    const std::optional<QString> position =
        accepted_position(text, longitude ? PositionField::Longitude : PositionField::Latitude);
    // An accepted but empty result counts as no position here.
    if (!position || position->isEmpty()) return std::nullopt;
    return position;
}

std::optional<QString> pasted_position(const QString& value, PositionField field) {
    // Returns before the check, so an empty value raises no message.
    if (value.isEmpty()) return std::nullopt;
    const std::optional<QString> position = accepted_position(value, field);
    if (position && !position->isEmpty()) return position;
    msg_box(refused_position_message(value, field));
    return std::nullopt;
}

std::optional<QUrl> department_map_url(const QString& latitude, const QString& longitude) {
    if (!decimal_degrees(latitude, false) || !decimal_degrees(longitude, true)) return std::nullopt;
    // Blanks around the checked texts stay out of the address.
    return map_url(latitude.trimmed(), longitude.trimmed());
}
