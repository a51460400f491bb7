#pragma once
// System types: the spelling of the favorites-list file, the entry of the system editor's
// type list and the type code the system table keeps (0 = conventional).

#include <QString>
#include <span>

struct SystemType {
    QString internal;  // record field 1
    int code = 0;      // the system table's type code
};

// A known type as the file spells it, as record field 1 holds it and its code.
struct SystemTypeRow {
    const char* file;
    const char* internal;
    int code;
};
std::span<const SystemTypeRow> system_type_rows();

// The type of a file's system-type text, compared without case. An unknown text is kept as
// it stands, as a trunked type (code 1).
SystemType read_system_type(const QString& file_text);
// The file spelling of a system record's type: field 1 when it is a known type, else field 7
// when that is not empty, else field 1 as it stands.
QString write_system_type(const QString& type_field, const QString& family_field);

// A conventional system writes "Conventional" records and "C-Group" departments.
bool is_conventional_type(const QString& type_field);
// The NXDN types show a site frequency's RAN column, the DMR types its colour-code column.
bool is_nxdn_type(const QString& type_field);
bool is_dmr_type(const QString& type_field);
