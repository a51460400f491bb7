#pragma once
// The texts of the frequency search: the frequency as the service is asked for it, and the
// cells of one listed hit.

#include <QLocale>
#include <QString>
#include <QStringList>

#include "rr/client/rr_records.h"
#include "rr/client/rr_tables.h"

// The result list's columns, counted from 0 (the row's own text is column 0).
namespace rr_search_col {
inline constexpr int kFrequency = 0;
inline constexpr int kDescription = 1;
inline constexpr int kDisplay = 2;
inline constexpr int kCallSign = 3;
inline constexpr int kSubtone = 4;
inline constexpr int kMode = 5;
inline constexpr int kType = 6;
inline constexpr int kServiceTag = 7;
inline constexpr int kCounty = 8;
inline constexpr int kState = 9;
inline constexpr int kScid = 10;
inline constexpr int kSid = 11;
inline constexpr int kAid = 12;
inline constexpr int kCtid = 13;
inline constexpr int kCount = 14;
// Columns 0 to kShown - 1 are seen, copied and keep their widths; the ids after them are not.
inline constexpr int kShown = 10;
}  // namespace rr_search_col

// The captions of the result list's columns, in order.
const QStringList& rr_search_captions();

// The frequency as the service is asked for it: nine characters with the point fifth
// ("154.2" gives "0154.2000"), and one "5" more when the last two digits stand for a
// frequency of the 6.25 kHz raster ("146.51875" gives "0146.51875").
QString rr_search_request_text(const QString& typed);
// True when the typed frequency is empty or its leading number is 0 ("-", "." and "0").
bool rr_search_frequency_missing(const QString& typed);

// A frequency in MHz as the shortest plain decimal of up to 15 significant digits, with the
// locale's decimal sign and never an exponent: 460 gives "460", 154.2 gives "154.2".
QString rr_search_frequency_text(double mhz, const QLocale& locale);
// The mode's name in t when mode is a whole number from 0 to 10; "" otherwise.
QString rr_search_mode_text(const RrTables& t, const QString& mode);
// The service-type name of the hit's first tag; "" without tags or for an id outside the
// table.
QString rr_search_service_text(const RrSearchFrequency& hit);

// The cells of a listed hit, the county left empty. Line breaks and tabs of the service's
// texts become blanks, so every hit stays one row and one copied line.
QStringList rr_search_row(const RrTables& t, const RrSearchFrequency& hit,
                          const QString& state_text, const QLocale& locale);
// A service text fit for one cell.
QString rr_search_cell(QString text);
