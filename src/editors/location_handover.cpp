#include "editors/location_handover.h"

#include <QRegularExpression>
#include <cmath>

#include "core/value_text.h"
#include "editors/web_links.h"
#include "platform/numbers.h"

QString decimal_to_packed(const QString& decimal, bool longitude) {
    const std::optional<double> v = decimal_degrees(decimal, longitude);
    if (!v || *v == 0) return QString();
    // Whole hundredths of a second, so rounding never leaves "60" seconds or minutes.
    const long long total = std::llround(std::fabs(*v) * 360000.0);
    const long long degrees = total / 360000;
    const long long minutes = (total / 6000) % 60;
    const long long hundredths = total % 6000;
    const QChar hemisphere = longitude ? (*v < 0 ? u'W' : u'E') : (*v < 0 ? u'S' : u'N');
    return pad_number(degrees, longitude ? 3 : 2) + pad_number(minutes, 2) +
           pad_number(hundredths, 4) + hemisphere;
}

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
