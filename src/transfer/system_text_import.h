#pragma once
// Reading a system text file (".qxf") into the store as new systems, with their sites, band
// plans, site frequencies and departments; the channels go to the departments' files in the
// session folder. The caller rebuilds the browser.

#include <QString>

#include "transfer/import_outcome.h"

struct GridHeaders;
struct ListSettings;
struct StoreState;

// Reads the file at path into s, the new systems taking free numbers within p's capacities
// and the channels going to p's temporary folder, each line's fields in the order of the
// department grid's header array in headers; p counts as changed once a record is added.
// A missing file says so in a message box; what was skipped or changed is in the outcome's
// report, which the caller shows.
ImportOutcome import_system_text_file(const QString& path, const GridHeaders& headers,
                                      ListSettings& p, StoreState& s);

// The reasons the report gives.
namespace qxf_reason {
inline const QString kBeforeSystem = QStringLiteral("line before the first system line");
inline const QString kUnknownType = QStringLiteral("system line of no known type");
inline const QString kSkippedSystem = QStringLiteral("line of a skipped system");
inline const QString kPastRange = QStringLiteral("numbered past its range");
inline const QString kNoSite = QStringLiteral("site frequency without its site");
inline const QString kNoDepartment = QStringLiteral("channel without its department");
inline const QString kNotAdded = QStringLiteral("not added to the store");
inline const QString kNoSystem = QStringLiteral("no system line in the file");
inline const QString kStorageFull = QStringLiteral("no free system number");
inline const QString kUnknownLayout =
    QStringLiteral("layout version not known: read in the format's own cells");
inline const QString kUnreadTone =
    QStringLiteral("subaudible tone that is no CTCSS tone or DCS code: kept as it stands");
inline const QString kUnreadNac =
    QStringLiteral("NAC that is no hexadecimal code: kept as it stands");
inline const QString kSiteDefaults = QStringLiteral(
    "site whose settings (band type, P25 waiting time, mode and level, ...) this program's "
    "earlier files do not hold: the defaults taken");
inline const QString kShortLine = QStringLiteral(
    "channel line with fewer cells than its layout: the missing ones take a new "
    "channel's settings");
inline const QString kNoPlace = QStringLiteral(
    "record of this program's own layout without its place in the system: not added");
inline const QString kOtherKind = QStringLiteral(
    "department or channel line of the other kind of system: read as one of this system's kind, "
    "the settings its kind has no field for left out");
}  // namespace qxf_reason
