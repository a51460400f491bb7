#pragma once
// Finds fields named by a number where their names exist: the program reads its record lines
// and tables by named positions, so that a moved field is moved in one place.

#include <QString>
#include <vector>

struct FieldNumber {
    QString file;  // relative to the source root
    int line = 0;  // the line of the field argument
    QString what;  // the access as "set_csv_field(line, v, card_copy ? 11 : 3)" or "row[2]"
};

// Every access under source_root whose field is given by a digit outside a nested call: the
// field argument of the record-line accessors (csv_field, set_csv_field, set_record_field and
// the like) on anything; of cell and set_cell on a log table, known by a variable the file (or
// its header) declares of the type; and the index into a recording's information, a log row,
// the hit fields (ldat) and the display fields. A cast of a digit (size_t(3)) counts as the
// digit; a position function (line_text(13)) names its field.
std::vector<FieldNumber> literal_field_numbers(const QString& source_root);
