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

// The names in alphabetical order, entries 0 to 39: 1 to 29 the names of numbers 1 to 37
// without regard to case (two spelled "Law TAC" and "Multi-TAC" here), 30 to 39 the custom
// and racing names in number order; entry 0 is "".
const QStringList& service_types_sorted();
