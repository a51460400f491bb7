#pragma once
// Helpers for data that comes from outside: the web service's trunked-system type names and
// attribute values of the scanner's XML replies.

#include <QString>
#include <QStringList>

// The web service's names by number, kept program-wide (program_state<RrLookupTables>()).
struct RrLookupTables {
    static constexpr int kTrunkTypeCount = 200;    // type numbers 0 to 199
    static constexpr int kTrunkFlavorCount = 100;  // flavor numbers 0 to 99
    QStringList rr_trunk_types = QStringList(kTrunkTypeCount);
    // Filled by the web-service client from the service's list of flavors.
    QStringList rr_trunk_flavors = QStringList(kTrunkFlavorCount);
};
RrLookupTables& rr_lookup_tables();

// Writes the known trunked-system type names (other entries are left as they are) and
// empties every flavor name.
void fill_trunk_type_names();
// The type name of a type number; "" for a number without a name or outside 0 to 199.
QString rr_trunk_type_name(int type_number);

// The value of an attribute of the first element whose tag starts with "<" + element, or
// "---" when anything is missing. The caller's xml loses its CR and LF and has "," replaced by
// ";". The attribute name is found anywhere in the tag, so "Name=" also matches inside
// "ShortName=" when that comes first; callers pass the name with its "=". With decode not 0,
// "&amp;" in the value becomes "&".
QString get_xml_attribute(QString& xml, const QString& element, const QString& attribute,
                          int decode);
