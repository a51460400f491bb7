#pragma once
// The channel lines an import gathers for the department files of the systems it adds. Each
// file is written once at the end, starting empty, so an index reused from a deleted system
// never keeps that system's channels.

#include <QString>
#include <QStringList>
#include <map>
#include <utility>

#include "transfer/import_report.h"

class DepartmentLines {
  public:
    void append(int system, int group, const QString& line) { files_[{system, group}] << line; }
    // Writes every gathered file into the session folder temp_folder, each aside and then
    // replacing the old one; a file that cannot be written is reported (its old contents stay).
    void write_all(ImportReport& report, const QString& temp_folder) const;

  private:
    std::map<std::pair<int, int>, QStringList> files_;
};
