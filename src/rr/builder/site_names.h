#pragma once
// The names the sites of one import are saved under. A system may hold several sites of one
// name in different places; saved under that one name, the user could not tell them apart in
// the list or on the scanner. When more than one of them is imported, each is saved as its name
// followed by its number.

#include <QString>
#include <vector>

#include "rr/import/data_list.h"

struct RrRecords;

// For each row of the site list, what follows its name in the saved name: "" for a site that
// keeps its name, " (310011)" for one of several checked sites of one name. The number is the
// service's site number when it tells those sites apart, else that number with the site's zone
// (" (1 Zone 3 Region 3)"), else the service's site id (rec's rr_sites, row for row), else the
// row's number from 1.
std::vector<QString> site_name_suffixes(const DataList& sites, const RrRecords& rec);

// The saved name: the cleaned name cut so that the suffix still fits in width characters,
// then the suffix.
QString saved_site_name(const QString& name, const QString& suffix, int width);
