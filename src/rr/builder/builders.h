#pragma once
// The record builders of an import: the trunked system with its departments and talkgroups,
// each checked site of it, and the conventional system of checked frequencies. Each reads the
// selection and the client's records and writes the store and the department files.

#include <QString>
#include <vector>

#include "rr/import/import_selection.h"

// The trunked system: sets rr_builder().import_system_number (left -1 when refused).
void create_data245(ImportSelection& s, bool dmroft = false);

// The site of ListView4 row index2 (from 1) under the system just built.
void create_site245(ImportSelection& s, int index2, const QString& invoername, bool rebent,
                    bool splint);

// The conventional system of the checked rows of ListView3.
void maak_detemp245(ImportSelection& s);

// The site (its place in ListView4, from 0) a row of the site-frequency list belongs to;
// -1 when the row names none.
int site_position(const DataList& frequencies, int row);

// The kind of trunked system the type, flavour and band captions make, and what it writes:
// system record fields 1 and 7, the system table's kind code, and whether "Use Tag Filters"
// ends on.
struct TrunkKind {
    QString name;  // "MOT 800/900", "EDACS NARROW", ...
    QString type;
    QString family;
    QString code;
    bool tag_filters = true;
};
TrunkKind trunk_kind(const ImportSelection& s);

// The text of a talkgroup id as the line holds it before any AFS form: padding of LTR ids,
// the two-part form of flavour 36.
QString talkgroup_id_text(const QString& id, const QString& upper_type, const QString& flavor_id);

// The upper edges of band-plan rows: row i ends one channel below row i + 1's first channel,
// the last row at channel 759. Empty when a base, spacing or offset is not a number.
struct BandPlanRowText {
    QString base, spacing, offset;
};
std::vector<QString> band_plan_uppers(const std::vector<BandPlanRowText>& rows);

// Squelch mode and code of a conventional frequency's tone text, mode and colour code.
struct Squelch {
    QString mode, code;
};
Squelch conventional_squelch(const QString& tone, const QString& rr_mode,
                             const QString& colour_code);

// The LED table's light and pattern for a service type; false when no enabled row names it.
bool led_defaults(const ImportSelection& s, const QString& service, QString& light,
                  QString& pattern);
