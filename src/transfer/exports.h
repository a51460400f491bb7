#pragma once
// The Export menu's files: the open favorites lists as a small text file ("Fav data"), and an
// editing grid as comma-separated lines ("To CSV").

#include <QString>
#include <QStringList>

class FlexGrid;
struct ListTables;

// "[Zorm CSV FILE]" and one record per open list of lists, lists 1 to 99 in order.
QStringList fav_data_lines(const ListTables& lists);

// The header row, then every row whose first data cell (column 1) holds text, cells joined
// by "," (a cell's own commas written as ";").
QStringList grid_csv_lines(const FlexGrid& grid);

// Writes lines aside and replaces path; on failure the old file stays and a message says so.
bool write_export_file(const QString& path, const QStringList& lines);
