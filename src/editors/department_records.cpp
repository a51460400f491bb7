/*
 * Turns a department's comma-separated record line into DepartmentValues and back, and stores a
 * system's values in the node tree. Loading resets most values before it reads the record;
 * group_record_line lays the edited values over the stored line, and commit_department_records
 * calls it for each department in use. The two choice lists supply both the blanks and the check
 * on a loaded quick key.
 */
#include "editors/department_records.h"

#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "vocabulary/option_lists.h"

namespace {

QStringList option_texts(const QString& list, int prefix_kind) {
    QStringList out;
    for (const OptionItem& item : option_list_items(list, prefix_kind)) out << item.text;
    return out;
}

// The first choice stands in for a text the list lacks; value(0) gives an empty string when the
// list itself is empty.
QString choice_or_first(const QString& text, const QStringList& choices) {
    return choices.contains(text) ? text : choices.value(0);
}

}  // namespace

const QStringList& quick_key_choices() {
    static const QStringList choices = option_texts(QStringLiteral("range99"), 1);
    return choices;
}

const QStringList& filter_choices() {
    static const QStringList choices = option_texts(QStringLiteral("ufilter"), 0);
    return choices;
}

void load_group_record(const QString& record, DepartmentValues& v, bool show_filter) {
    using namespace group_field;
    // These resets come before the test for an empty record, so a new department does not show the
    // previous name or choices. Latitude, longitude and range are not reset: with an empty record
    // they stay as v held them.
    v.name.clear();
    v.avoid = false;
    v.quick_key = quick_key_choices().value(0);
    v.filter = filter_choices().value(0);
    v.filter_shown = show_filter;
    if (record.isEmpty()) return;
    v.avoid = csv_field(record, kAvoid) == QStringLiteral("On");
    v.name = csv_field(record, kName);
    v.latitude = csv_field(record, kLatitude);
    v.longitude = csv_field(record, kLongitude);
    v.range = csv_field(record, kRange);
    v.quick_key = choice_or_first(csv_field(record, kQuickKey), quick_key_choices());
    // A filter the list does not offer is kept, as the other editors keep such texts: it is
    // stored back unchanged unless the user chooses another.
    const QString filter = csv_field(record, kFilter);
    if (show_filter && !filter.isEmpty()) v.filter = filter;
}

QString group_record_line(const QString& stored, const DepartmentValues& v, bool conventional) {
    using namespace group_field;
    // Splitting an empty string would give one empty field, so a new record starts from an empty
    // list and stored_fields is 0.
    QStringList f = stored.isEmpty() ? QStringList() : stored.split(u',');
    // Counted before the padding, which would hide what the stored line lacked. With 3 stored
    // fields, indexes 0 to 2 are kept and keep() fills from 3 on.
    const qsizetype stored_fields = f.size();
    while (f.size() < kCount) f << QString();
    // A field the stored line has is carried over as it is, empty ones too: the list file
    // read may leave an id empty, and showing the department must not fill it in.
    const auto keep = [&f, stored_fields](int n, const char* fallback) {
        if (n >= stored_fields) f[n] = QString::fromLatin1(fallback);
    };
    f[kTag] = QStringLiteral("GIN");
    keep(kKind, conventional ? "C-Group" : "T-Group");
    keep(kGroupId, conventional ? "CGroupId=0" : "TGroupId=0");
    keep(kAgencyId, "AgencyId=0");
    f[kName] = to_field_text(v.name);
    f[kAvoid] = v.avoid ? QStringLiteral("On") : QStringLiteral("Off");
    f[kLatitude] = to_field_text(v.latitude);
    f[kLongitude] = to_field_text(v.longitude);
    f[kRange] = to_field_text(v.range);
    keep(kLocationType, "Circle");
    f[kQuickKey] = v.quick_key;
    f[kFilter] = v.filter;
    return f.join(u',');
}

void commit_department_records(NodeTree& tree, const GroupTable& table, const SystemTable& systems,
                               int system, std::map<int, DepartmentValues>& sets,
                               int max_loaded_group) {
    if (system <= 0) return;
    const bool conventional = is_conventional(system, systems);
    for (auto& [g, v] : sets) {
        // The map is in ascending order, so the first number above the limit ends the walk: with
        // sets 0, 1 and 5 and a limit of 2, only 0 and 1 are stored.
        if (g > max_loaded_group) break;
        const QString key = group_key(system, g);
        TreeNode* node = tree.find(key);
        if (!table.row(system, g).in_use) {
            if (node) tree.remove(node);
            continue;
        }
        // The node's present text goes in as the stored line, so its unedited fields survive; a
        // new node passes an empty one and gets the defaults.
        if (node)
            tree.set_text(node, group_record_line(node->text, v, conventional));
        else
            tree.add(sys_key(system), key, group_record_line(QString(), v, conventional), 1, 2);
    }
}
