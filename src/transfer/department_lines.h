#pragma once
// The channel and talkgroup rows an import gathers for the department files of the systems it
// adds, each written as an imported row's line (checks/imported_rows.h): every field a new row
// has is filled. Each file is written once at the end, starting empty, so an index reused from
// a deleted system never keeps that system's channels.

#include <QString>
#include <QStringList>
#include <map>
#include <utility>

#include "store/channel_rows.h"
#include "transfer/import_report.h"

struct ListSettings;

class DepartmentLines {
  public:
    // p gives the new rows' defaults (its default service type) and the session folder the
    // files go to.
    explicit DepartmentLines(const ListSettings& p) : p_(p) {}
    void append(int system, int group, const ChannelRow& row);
    void append(int system, int group, const TalkgroupRow& row);
    // Writes every gathered file into the session folder, each aside and then replacing the
    // old one; a file that cannot be written is reported (its old contents stay).
    void write_all(ImportReport& report) const;

  private:
    const ListSettings& p_;
    std::map<std::pair<int, int>, QStringList> files_;
};
