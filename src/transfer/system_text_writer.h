#pragma once
// Writing one system of the store as a system text file (".qxf"), in the layout the import
// reads back: header lines, the system line, trunk and QGL records, the sites with their
// frequencies and band plans, then every department in use with its channels.

#include <QString>
#include <QStringList>
#include <map>

class FlexGrid;
struct FileWriteError;
struct GridHeaders;
struct ListSettings;
struct StoreState;

// The system's records and one grid per department in use (rows from 1, the row number in
// column 0 and the channel fields of the department file after it).
struct SystemTextSource {
    QString sys_record;
    QString trn_record;
    QString qgl_record;
    std::map<int, const FlexGrid*> departments;
};

// The lines of the file for system of the store s, headed with p's edition and capacity; the
// departments' grids hold their columns in the order of the header arrays of headers.
QStringList system_text_lines(int system, const SystemTextSource& source,
                              const GridHeaders& headers, const ListSettings& p,
                              const StoreState& s);

// Writes the file aside and replaces path with it; false, the old file kept and the reason in
// error (when given), when it cannot be written.
bool save_qxf_file(const QString& path, int system, const SystemTextSource& source,
                   const GridHeaders& headers, const ListSettings& p, const StoreState& s,
                   FileWriteError* error = nullptr);
