#include "editors/location_handover.h"

#include <QRegularExpression>
#include <cmath>

#include "core/value_text.h"
#include "editors/web_links.h"
#include "platform/numbers.h"

std::optional<QString> packed_to_decimal(const QString& text, bool longitude) {
    const QString t = text.trimmed();
    const int flag = longitude ? 1 : 0;
    if (is_packed_position(t, flag)) return dms_to_decimal(t, flag);
    if (decimal_degrees(t, longitude)) return t;
    return std::nullopt;
}

std::optional<QUrl> department_map_url(const QString& latitude, const QString& longitude) {
    if (!decimal_degrees(latitude, false) || !decimal_degrees(longitude, true)) return std::nullopt;
    return map_url(latitude.trimmed(), longitude.trimmed());
}
