#pragma once
// The Export menu's files: the open favorites lists as a small text file ("Fav data"), and an
// editing grid or a whole system's departments as comma-separated lines ("To CSV").

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/text_file.h"

class FlexGrid;
struct ListTables;

// "[Zorm CSV FILE]" and one record per open list of lists, lists 1 to 99 in order.
QStringList fav_data_lines(const ListTables& lists);

// A cell as a CSV field: in double quotes (its own doubled) when it holds a ",", a quote or a
// line break, so every spreadsheet reads the text as it is; else as it stands.
QString csv_export_field(const QString& text);
// The header row, then every row whose first data cell (column 1) holds text, each cell a
// field.
QStringList grid_csv_lines(const FlexGrid& grid);
// A system's departments in one file: "Department" and the first grid's header row, then each
// department's rows, each after the department's name.
QStringList system_csv_lines(const std::vector<std::pair<QString, const FlexGrid*>>& departments);

// Writes lines in encoding aside and replaces path; on failure the old file stays and a message
// says so. A character Windows-1252 cannot hold is written as "?" and a message counts them.
bool write_export_file(const QString& path, const QStringList& lines, TextEncoding encoding);
