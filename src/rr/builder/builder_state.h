#pragma once
// What the import command and its builders keep during one import, and the run that carries
// it with the client's session whose records they read.

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "rr/client/rr_session.h"
#include "store/limits.h"

// One department slot of an import: taken or free, the name it was taken for (which may be
// empty) and its channel count as text.
struct ImportDepartment {
    bool taken = false;
    QString name;
    QString count = QStringLiteral("0");
};

inline constexpr int kImportDepartments = limits::kLastGroup + 1;  // slots 0 to kLastGroup

struct RrBuilderState {
    // The system the trunked builder made in this import; -1 while none.
    int import_system_number = -1;
    QString import_system_name;
    std::array<ImportDepartment, kImportDepartments> import_departments;
    std::array<ImportDepartment, kImportDepartments> import_conv_departments;

    // What an import left out for lack of room: items of categories past the 400th
    // department, site frequencies past a site's limit.
    int skipped_items = 0;
    int skipped_site_freqs = 0;

    // The site frequencies of each site (row numbers of ListView2 by site position) and the
    // checked control channels of all sites, gathered once per import for every site.
    bool site_rows_ready = false;
    QHash<int, std::vector<int>> checked_rows_by_site;
    int checked_control_rows = 0;
    // What follows each ListView4 row's name in its saved name, gathered with the rows: ""
    // unless other checked sites share its name (site_names.h).
    std::vector<QString> site_name_suffixes;

    // The saved names of the sites some of whose frequencies the service gave no channel
    // number, so that they were numbered in list order; the import's report names them.
    QStringList counted_lcn_sites;

    // The names of the first 20 checked talkgroup categories, from entry 1.
    std::array<QString, 21> checked_tg_categories;
};

// One import: the client's session whose records the builders read (and whose county lookup
// the site builder asks), and the builders' state, fresh for the run. Whoever starts the import
// owns it for the run.
struct ImportRun {
    RrSession& rr;
    RrBuilderState b;
};

// Fills rr.records.rr_county with a county's data: the session's county_lookup when set, else
// the web-service call.
RrCallResult import_county_lookup(RrSession& rr, qint32 ctid);
