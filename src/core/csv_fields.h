#pragma once
// Access to the fields of comma-separated record lines. Fields are counted from 0 and taken
// exactly as they stand between the commas; there is no quoting. A comma inside a value is
// held as a TAB (kValueComma): the record lines are the comma form of TAB-separated files,
// whose values can hold no TAB, so a TAB stands for nothing else and a value keeps both its
// "," and its ";". The readers below give a field's value (its TABs back as ","), the writers
// take a value (its "," held as TAB); only csv_field_views gives the fields as held.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

constexpr char16_t kValueComma = u'\t';

// A field as held in a line (its commas as TAB) and the value it holds, both ways.
QString field_value(QStringView field);
QString field_text(QStringView value);
// The record line of a file line whose values are separated by TAB, and the file line of a
// record line: the two separators trade places, so every byte of the file line comes back.
QString swap_tabs_and_commas(QStringView line);

// Every field's value, and the line of values (each value's commas held as TAB).
QStringList record_values(const QString& line);
QString record_line(const QStringList& values);

// Field n of the line; "" when the line has no field n. CR and LF are removed from the
// caller's line first.
QString get_csv_field(QString& line, int n);
// The same for a line the caller does not need shortened.
QString csv_field(const QString& line, int n);
// Fields 0 to count - 1 of the line in one pass, as views into it (as held: field_value gives
// a value); "" for those it lacks.
std::vector<QStringView> csv_field_views(QStringView line, int count);

// Field n without a pair of double quotes enclosing it (a quote at one end alone stays). The line
// is split as given; CR and LF are removed from the caller's line afterwards. With expected > 0 and
// a last field number other than expected, the result is "0".
QString get_csv_field_unquoted(QString& line, int n, int expected = 0);

// The field distance places before the last one (0 = last); only fields 0 to 50 are seen.
QString get_csv_field_from_end(QString& line, int distance);

// The line with field n holding value (one field, whatever commas it has); nullopt when the
// line has no field n.
std::optional<QString> replace_csv_field(const QString& line, const QString& value, int n);
// Replaces field n in place; the line stays as it was when it has no field n.
bool set_csv_field(QString& line, const QString& value, int n);

// How many positions of text hold c (a one-character text).
int count_char(const QString& text, const QString& c);

// value when the list holds it (exact compare), else the list's entry at default_index;
// "" for an empty list, nullopt for a default index outside a non-empty list.
std::optional<QString> pick_list_value(const QString& value, int default_index,
                                       const QStringList& list);

// A text typed or pasted as a value can hold it: CR, LF and TAB go, its commas stay.
QString single_line_text(const QString& text);
// The same made a field: single_line_text with its commas held as TAB.
QString to_field_text(const QString& value);
// A value an import takes from another program's file or the web service, made a field: every
// control character (TAB among them) and what the code page cannot hold go, as from a typed or
// pasted name (clean_file_text), and its commas are held as TAB.
QString imported_field_text(const QString& value);
