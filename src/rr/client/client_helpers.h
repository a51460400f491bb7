#pragma once
// Small routines of the web-service client that the import views and record builders call.

#include <QDate>
#include <QString>

struct RrClientHooks;

// A frequency text of the service as a number, "." being the decimal sign on every locale.
double val_locale(const QString& text);

// A frequency in MHz with five decimals, cut and not rounded: 851.0125 gives "851.01250",
// 45.5 gives "045.50000".
QString format_freq5(double x);

// Returns after at least seconds have passed, letting pending events run meanwhile.
void wait_seconds(double seconds);

// A text of up to 15 characters centred in 16; a longer text unchanged.
QString center_tag16(const QString& text);

// A date of the service: ISO date or date-time, or "MM/dd/yyyy"; invalid for any other text.
QDate rr_read_date(const QString& date_text);
// A date as the locale's short month name, two-digit day and four-digit year joined by its
// date separator.
QString rr_short_date(const QDate& d);

// "Last Update: " and a date of the service (ISO date or date-time, or "MM/dd/yyyy") as the
// locale's short month name, two-digit day and four-digit year joined by its date separator;
// a text that is no such date follows as it is.
QString rr_last_update_caption(const QString& date_text);

// Label18(first), then Label18(0), of the import window get the caption of a record's date.
void rr_set_update_captions(const RrClientHooks& hooks, int first, const QString& last_updated);
