#pragma once
// Reading what the user typed for a search of the database (read_database_query, declared in
// database_search.h) and the channel step behind a frequency's default tolerance.

#include <QtGlobal>

// The channel step of the band a frequency lies in, in Hz, by the program's band table; 5 kHz
// between and beyond its bands.
qint64 channel_step(qint64 hz);
