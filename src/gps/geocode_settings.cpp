/*
 * Reads the geocoder's address and key from the settings store at each call, with fallbacks built
 * into the program.
 */
#include "gps/geocode_settings.h"

#include "core/settings_store.h"

#ifndef ZORM_GEOCODE_KEY
// Has to be a quoted literal, since it is placed inside QStringLiteral.
#define ZORM_GEOCODE_KEY ""
#endif

namespace {
const QString kSection = QStringLiteral("gps");
}

QString geocode_endpoint(const SettingsStore& settings) {
    return settings.get_setting(QStringLiteral("geocode_url"),
                                QStringLiteral("https://maps.googleapis.com/maps/api/geocode/xmlx"),
                                kSection);
}

QString geocode_key(const SettingsStore& settings) {
    return settings.get_setting(QStringLiteral("geocode_key"), QStringLiteral(ZORM_GEOCODE_KEY "x"),
                                kSection);
}
