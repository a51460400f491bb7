#pragma once
// Where the lookup window sends its requests and the key it sends with them: settings of
// section "gps", defaulting to the service's https endpoint and the key given at build time.

#include <QString>

class SettingsStore;

QString geocode_endpoint(const SettingsStore& settings);
// Empty when no key was given; the lookup then sends nothing. Never logged or shown.
QString geocode_key(const SettingsStore& settings);
