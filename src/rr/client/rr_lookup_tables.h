#pragma once
// The web service's trunked-system type and flavor names by number.

#include <QString>
#include <QStringList>

struct RrLookupTables {
    static constexpr int kTrunkTypeCount = 200;    // type numbers 0 to 199
    static constexpr int kTrunkFlavorCount = 100;  // flavor numbers 0 to 99
    QStringList rr_trunk_types = QStringList(kTrunkTypeCount);
    // Filled by the web-service client from the service's list of flavors.
    QStringList rr_trunk_flavors = QStringList(kTrunkFlavorCount);
};

// Writes the known trunked-system type names (other entries are left as they are) and
// empties every flavor name.
void fill_trunk_type_names(RrLookupTables& t);
// The type name of a type number; "" for a number without a name or outside 0 to 199.
QString rr_trunk_type_name(const RrLookupTables& t, int type_number);
