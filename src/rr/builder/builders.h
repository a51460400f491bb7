#pragma once
// The record builders of an import: the trunked system with its departments and talkgroups,
// each checked site of it, and the conventional system of checked frequencies. Each reads the
// selection and the client's records and writes the store and the department files of the
// target it is given.

#include <QString>
#include <vector>

#include "core/squelch_code.h"
#include "rr/builder/import_target.h"
#include "rr/import/import_selection.h"

struct ImportRun;
struct ListSettings;
struct RrBuilderState;
struct RrRecords;

// The trunked system in to: sets the run's import_system_number (left -1 when refused).
void create_data245(ImportRun& run, ImportSelection& s, ImportTarget to, bool dmroft = false);

// The site of ListView4 row index2 (from 1) under the system just built, in store st.
void create_site245(ImportRun& run, ImportSelection& s, int index2, const QString& invoername,
                    bool rebent, bool splint, StoreState& st);

// The conventional system of the checked rows of ListView3, in to.
void maak_detemp245(ImportRun& run, ImportSelection& s, ImportTarget to);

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
    int code = 0;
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

// Squelch mode and code of a conventional frequency's tone text, mode and colour code: the
// code of the kind the service's reply names.
struct ToneSquelch {
    QString mode;
    SquelchCode code;
};
ToneSquelch conventional_squelch(const QString& tone, const QString& rr_mode,
                                 const QString& colour_code);

// The LED table's light and pattern for a service type; false when no enabled row names it.
bool led_defaults(const ImportSelection& s, const QString& service, QString& light,
                  QString& pattern);

// The record lines the builders write, one function per kind of record, each from the
// selection as the builder reads it.
// The trunked system's record ("SIN"), in favorites list list.
QString trunk_system_line(const ImportSelection& s, const TrunkKind& kind, const QString& name,
                          int list);
// The record ("GIN") of the department made for ListView1 row row, in department slot g.
QString trunk_department_line(const ImportSelection& s, int row, int g);
// The talkgroup line of ListView1 row row, number its place in its department (from 1), as an
// imported row's (checks/imported_rows.h, the defaults p's); its alpha tag is cut to p's tag
// width.
QString talkgroup_line(const ImportSelection& s, int row, const QString& number,
                       const ListSettings& p);
// The record ("SIF") of the site of ListView4 row index2 (from 1). It may look up the site's
// county, and gathers the frequency list's rows for the import's sites on the first call.
QString trunk_site_line(ImportRun& run, ImportSelection& s, int index2, const QString& invoername,
                        bool rebent, bool splint);
// The band plan ("MCP") of the site of ListView4 row index2 (from 1); "" when it has none.
QString trunk_site_band_plan_line(const RrRecords& rec, int index2, bool rebent);
// The frequency lines ("TFQ") of the site of ListView4 row index2 (from 1): line n is the
// site's frequency n. Each checked row left out for the limit counts in skipped_site_freqs; a
// site with a frequency numbered in list order, for want of the service's number, is named in
// counted_lcn_sites.
std::vector<QString> trunk_site_frequency_lines(ImportRun& run, ImportSelection& s, int index2);
// The conventional system's record ("SIN") named name_field (system_name_field), in favorites
// list list.
QString conventional_system_line(const QString& name_field, int list);
// The record ("GIN") of the department made for ListView3 row row, in department slot d.
QString conventional_department_line(const ImportSelection& s, int row, int d);
// The channel line of ListView3 row row, number its place in its department (from 1), as an
// imported row's (checks/imported_rows.h, the defaults p's); its alpha tag is cut to p's tag
// width.
QString conventional_channel_line(const ImportSelection& s, int row, const QString& number,
                                  const ListSettings& p);
