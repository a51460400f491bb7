#pragma once
// Finds a list file's record fields read by number: the program reads its record lines by
// named positions, so that a moved field is moved in one place. The other fields it keeps
// (the hit fields, the display fields) are types whose fields have names only, so that
// reading one by number does not compile.

#include <QString>
#include <vector>

struct FieldNumber {
    QString file;  // relative to the source root
    int line = 0;  // the line of the field argument
    QString what;  // the access as "set_csv_field(line, v, card_copy ? 11 : 3)"
};

// Every call under source_root of a record-line accessor (csv_field, set_csv_field,
// set_record_field and the like) whose field argument is a digit outside a nested call. A cast
// of a digit (size_t(3)) counts as the digit; a position function (channel_field(3)) names its
// field.
std::vector<FieldNumber> literal_field_numbers(const QString& source_root);
