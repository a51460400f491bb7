/*
 * Fills the table of type names and looks names up in it. Filling also drops the flavor names read
 * from the service, so it belongs before the flavor list is read, not after.
 */
#include "rr/client/rr_lookup_tables.h"

#include <QList>
#include <QPair>

void fill_trunk_type_names(RrLookupTables& t) {
    static const QList<QPair<int, QString>> kNames{
        {0, QStringLiteral("Motorola")},    {1, QStringLiteral("Motorola")},
        {2, QStringLiteral("Edacs")},       {3, QStringLiteral("LTR")},
        {4, QStringLiteral("MPT-1327")},    {5, QStringLiteral("TETRA")},
        {6, QStringLiteral("Midland CMS")}, {7, QStringLiteral("OpenSky")},
        {8, QStringLiteral("Project 25")},  {9, QStringLiteral("iDEN")},
        {10, QStringLiteral("SmarTrunk")},  {11, QStringLiteral("NXDN")},
        {12, QStringLiteral("DMR")},        {90, QStringLiteral("Other")},
        {91, QStringLiteral("Unknown")},
    };
    // The index is not checked here: number 91 needs at least 92 entries, which the default size
    // of 200 gives.
    for (const auto& [number, name] : kNames) t.rr_trunk_types[number] = name;
    for (QString& flavor : t.rr_trunk_flavors) flavor.clear();
}

QString rr_trunk_type_name(const RrLookupTables& t, int type_number) {
    const QStringList& types = t.rr_trunk_types;
    // Tested against the list's real size, so a resized table is still read within its bounds.
    if (type_number < 0 || type_number >= types.size()) return QString();
    return types[type_number];
}
