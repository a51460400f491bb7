#include "rr/builder/site_names.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include "checks/text_cleaners.h"
#include "rr/client/rr_records.h"
#include "rr/import/import_columns.h"
#include "rr/import/trunk_view.h"

namespace {

// The labels tell the rows apart: none is empty or "0" and no two are equal.
bool distinct_labels(const QStringList& labels) {
    QSet<QString> seen;
    for (const QString& l : labels) {
        if (l.isEmpty() || l == u"0" || seen.contains(l)) return false;
        seen.insert(l);
    }
    return true;
}

// The labels of one name's checked rows: the first kind that tells them apart.
QStringList group_labels(const DataList& sites, const RrRecords& rec,
                         const std::vector<int>& rows) {
    QStringList numbers, zoned, ids, places;
    for (const int r : rows) {
        const QString number = sites.text(r, lv4::kSiteNumber).trimmed();
        const RrSite* site = r < int(rec.rr_sites.size()) ? &rec.rr_sites[size_t(r)] : nullptr;
        const QString zone = site ? rr_site_zone(*site) : QString();
        numbers << number;
        // Where site numbers count within zones, one number stands in several zones.
        zoned << (zone.isEmpty() || number.isEmpty() ? number + zone : number + u' ' + zone);
        ids << (site ? QString::number(site->siteId) : QString());
        places << QString::number(r + 1);
    }
    if (distinct_labels(numbers)) return numbers;
    if (distinct_labels(zoned)) return zoned;
    if (distinct_labels(ids)) return ids;
    return places;
}

}  // namespace

std::vector<QString> site_name_suffixes(const DataList& sites, const RrRecords& rec) {
    std::vector<QString> out(size_t(qMax(sites.count(), 0)));
    QHash<QString, std::vector<int>> checked_by_name;
    QStringList names;  // in the order of their first checked row, so the result is stable
    for (int r = 0; r < sites.count(); ++r) {
        if (!sites.row(r).checked) continue;
        const QString name = sites.text(r, lv4::kSite);
        std::vector<int>& rows = checked_by_name[name];
        if (rows.empty()) names << name;
        rows.push_back(r);
    }
    for (const QString& name : names) {
        const std::vector<int>& rows = checked_by_name.value(name);
        if (rows.size() < 2) continue;
        const QStringList labels = group_labels(sites, rec, rows);
        for (size_t i = 0; i < rows.size(); ++i)
            out[size_t(rows[i])] = QStringLiteral(" (") + labels[qsizetype(i)] + u')';
    }
    return out;
}

QString saved_site_name(const QString& name, const QString& suffix, int width) {
    return clean_name(name).left(qMax(width - int(suffix.size()), 0)) + suffix;
}
