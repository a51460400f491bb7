#pragma once
// The names of the web service's service types, by service-type number. The table never
// changes once built; every entry without a name is "".

#include <QStringList>

inline constexpr int kServiceTypeLast = 217;  // numbers 0 to 217

// The table, entries 0 to kServiceTypeLast. Read a number that may be out of range with
// service_types().value(n), which gives "" there.
const QStringList& service_types();

// Builds the table when it does not exist yet; calling it again changes nothing.
void fill_service_types();
