#pragma once
// A department's record line (GRP-999-sss-ggg, "GIN,...") and the values the department editor
// holds for each department between loading and storing it.

#include <QString>
#include <QStringList>
#include <map>

#include "platform/node_tree.h"
#include "store/record_fields.h"

class SystemTable;

class GroupTable;

// One department's control set, as values: the one visible panel shows the department shown.
// Latitude and longitude are decimal degrees.
struct DepartmentValues {
    QString name;
    bool avoid = false;
    QString latitude = QStringLiteral("0.00");
    QString longitude = QStringLiteral("0.00");
    QString range = QStringLiteral("0");
    QString quick_key = QStringLiteral("None");  // an entry of quick_key_choices()
    QString filter = QStringLiteral("Global");   // an entry of filter_choices()
    bool filter_shown = false;                   // only while the channel grid is active
};

// "None", "0" to "99".
const QStringList& quick_key_choices();
// "Global", "Normal", ... "Off".
const QStringList& filter_choices();

// Loads a record into the values: name, avoid, quick key and filter start from their blanks;
// the location takes the record's fields. A quick key the list does not offer leaves the first
// entry; a filter the list does not offer is kept as it stands. With show_filter false the
// filter is hidden and stays "Global".
void load_group_record(const QString& record, DepartmentValues& v, bool show_filter);

// The record line to store: the editable fields from the values (commas held as TAB; a name
// longer than the name box lets a user type is kept whole, as the list held it), the fields
// the editor does not edit (kind, group id, agency id, location type, and any beyond the
// filter) carried over from the stored line as they are, empty or not; only fields the
// stored line lacks (all of them for a new one) take their defaults, a trunked system's kind
// ("T-Group") for the department of a trunked one.
QString group_record_line(const QString& stored, const DepartmentValues& v, bool conventional);

// Stores every department of the system that has values, 0 to max_loaded_group: a department
// in use gets its record in place (or a new node under its system, when it has none), keeping
// the children its node has; a department no longer in use loses its node. A department
// without values is left as it is.
void commit_department_records(NodeTree& tree, const GroupTable& table, const SystemTable& systems,
                               int system, std::map<int, DepartmentValues>& sets,
                               int max_loaded_group);
