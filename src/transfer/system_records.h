#pragma once
// The system records the importers build: the head a file gives, completed with the fields a
// new system of that type has, so every imported system carries the full record.

#include <QString>
#include <optional>

// A system type as the store spells it, and the type code the system table keeps.
struct ImportedSystemType {
    QString type;
    int code = 0;
};

// The type of a system text file's system line: "SIN," and one of the seven names of that
// format found anywhere in the line, else one of the store's other type names standing
// exactly at position 2. nullopt for a line of no known type.
std::optional<ImportedSystemType> system_text_type(const QString& line, const QString& position2);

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
