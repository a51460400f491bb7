#pragma once
// The system records the importers build: the head a file gives, completed with the fields a
// new system of that type has, so every imported system carries the full record.

#include <QString>
#include <optional>

#include "store/record_fields.h"

// A system type as the store spells it, and the type code the system table keeps.
struct ImportedSystemType {
    QString type;
    int code = 0;
};

// The type of a system text file's system line: "SIN," and one of the seven names of that
// format found anywhere in the line, else one of the store's other type names standing
// exactly at position 2. nullopt for a line of no known type.
std::optional<ImportedSystemType> system_text_type(const QString& line, const QString& position2);

// A type as the store spells it, which this program's own system text files write: one of the
// store's types with its code; nullopt for another name.
std::optional<ImportedSystemType> store_system_type(const QString& type);
// The same, a type of another name (a list's "dPMR", or none) kept as it stands and taken as
// trunked, as the list file's reader takes it.
ImportedSystemType stored_system_type(const QString& type);

// "SIN," type ",0,StateId=0," name ",Off,01/01/2010 10:00:00": the head both importers write.
QString system_record_head(const QString& type, const QString& name);

// record with the fields after its last one taken from a new system of its type (field 1),
// and the list field "0".
QString complete_system_record(const QString& record);

// The record of a system text file's system: a conventional system's own fixed trailer, the
// other types completed as above.
QString system_text_record(const ImportedSystemType& type, const QString& name);

// The band plan record the importers add beside the sites and systems they make.
QString imported_band_plan_record();

// The site record's fields version 3 of this program's own layout of a system text file holds
// after a site line's format cells, in order (system_text_layout.h); version 4 holds the whole
// record there.
inline constexpr int kOwnSiteFields[] = {
    site_field::kAvoid,      site_field::kModulation,   site_field::kMotBand,
    site_field::kEdacsType,  site_field::kLocationType, site_field::kAttenuator,
    site_field::kP25Waiting, site_field::kP25Mode,      site_field::kP25Level,
    site_field::kQuickKey,   site_field::kNac,          site_field::kFilter,
};
