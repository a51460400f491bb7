/*
 * Turns the checked talkgroup rows of an import selection into one trunked system: a system node,
 * a UID node, department nodes and channel lines appended to files in the temp folder.
 * create_data245 drives the work. It resets the per-import state, lets trunk_kind classify the
 * system, takes a free system number and only then adds nodes, parents before children. Its row
 * loop maps each category to a department slot and builds a talkgroup line for every checked row
 * that gets one. Selection, settings, store and builder state are changed in place, so whatever
 * was set before an early return stays set.
 */
#include <QFile>
#include <QHash>
#include <QStringList>

#include "checks/imported_rows.h"
#include "core/afs_text.h"
#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/builder/departments.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "store/channel_files.h"
#include "store/channel_rows.h"
#include "store/free_numbers.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "vocabulary/service_types.h"

namespace {

// The row's own coordinates win, then the Label10 values, then a fixed default. The "0,0,0" test
// compares text, so "0.0,0.0,0" still counts as a real location. Of the Label10 values only the
// first two must be filled; the third is not tested.
QString department_location(const ImportSelection& s, const QString& gps) {
    // The list's text is taken as it stands only when it holds the three fields.
    const QStringList parts = gps.split(u',');
    if (!gps.isEmpty() && gps != u"0,0,0" && parts.size() == 3)
        return record_field(parts[0]) + u',' + record_field(parts[1]) + u',' +
               record_field(parts[2]);
    if (!s.Label10[0].isEmpty() && !s.Label10[1].isEmpty())
        return record_field(s.Label10[0]) + u',' + record_field(s.Label10[1]) + u',' +
               record_field(s.Label10[2]);
    return QStringLiteral("0.000000,-00.000000,0.0");
}

QString talkgroup_alpha_tag(const ImportSelection& s, int row, int width) {
    QString desc = s.ListView1.text(row, lv1::kDescription);
    // This replacement has to come first: "&amp;quot;" becomes "&quot;" here and is then removed
    // by the next line. Only the description is cleaned this way, not the display text.
    desc.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    desc.remove(QStringLiteral("&quot;"));
    desc.replace(u'"', u'\'');
    QString tag = s.ListView1.text(row, lv1::kDisplay);
    // The display text survives only when it is not empty and Check5 is set; otherwise the cleaned
    // description is used.
    if (tag.isEmpty()) tag = desc;
    if (!s.Check5) tag = desc;
    // Spaces are dropped before the cut so that more letters fit. With width 16, "Fire Dispatch
    // North" (19 characters) becomes "FireDispatchNorth" and is cut to "FireDispatchNort".
    if (s.Check3 && tag.size() > width) tag.remove(u' ');
    tag = service_name(tag.left(width));
    return record_field(tag_case(s, tag));
}

}  // namespace

// The rules run from general to specific and the last one that holds decides the kind. A type of
// "DMR" with the flavor "Conventional Networked" first gets "MotoTRBO", then "DMR One Frequency",
// and so code 9. The type is compared in upper case, the flavor exactly as written.
TrunkKind trunk_kind(const ImportSelection& s) {
    const QString type = s.Label2[0].toUpper();
    const QString& flavor_id = s.Label2[16];
    const QString& flavor = s.Label2[1];
    QString kind = QStringLiteral("MOT 800/900");
    bool tags = true;
    // A later rule replaces the kind but cannot turn tags back on: once a matching rule has
    // cleared it, it stays false even if a rule with off == false matches afterwards.
    const auto rule = [&](bool holds, const char* k, bool off) {
        if (!holds) return;
        kind = QString::fromLatin1(k);
        if (off) tags = false;
    };
    rule(type == u"LTR", "LTR", true);
    rule(type == u"EDACS", "EDACS STANDARD", true);
    rule(type == u"EDACS" && flavor_id == u"10", "EDACS NARROW", true);
    rule(type == u"EDACS" && flavor_id == u"11", "EDACS NARROW", true);
    rule(type == u"DMR", "MotoTRBO", true);
    rule(type == u"NXDN", "Nxdn", true);
    rule(s.Label20 == u"VHF", "MOT VHF/UHF", false);
    rule(s.Label20 == u"UHF", "MOT VHF/UHF", false);
    rule(type == u"PROJECT 25", "P25 AUTO", false);
    // Has to follow the "PROJECT 25" rule, which would otherwise overwrite "P25 X2" with "P25
    // AUTO".
    rule(flavor_id == u"33", "P25 X2", false);
    rule(type == u"DMR" && flavor == u"Conventional Networked", "DMR One Frequency", true);
    rule(type == u"NXDN" && flavor == u"Conventional Networked", "Nxdn One Frequency", true);

    struct Row {
        const char* kind;
        const char* type;
        const char* family;
        int code;
    };
    // Each kind that the rules above can produce needs a row with exactly the same spelling;
    // without one, type, family and code would keep the defaults of TrunkKind.
    static const Row rows[] = {
        {"MOT 800/900", "Motorola", "Motorola", 1},
        {"MOT VHF/UHF", "Motorola", "Motorola", 1},
        {"EDACS STANDARD", "Edacs Narrow/Wide", "Edacs Narrow/Wide", 2},
        {"EDACS NARROW", "Edacs Narrow/Wide", "Edacs Narrow/Wide", 2},
        {"LTR", "LTR", "LTR", 4},
        {"P25 AUTO", "P25 Standard", "P25 Standard", 5},
        {"P25 X2", "P25 X2 TDMA", "P25 X2 TDMA", 7},
        {"MotoTRBO", "MotoTRBO", "DMR", 8},
        {"DMR One Frequency", "DMR One Frequency", "DMR", 9},
        {"Nxdn", "Nxdn", "Nxdn", 10},
        {"Nxdn One Frequency", "Nxdn One Frequency", "Nxdn", 11},
    };
    TrunkKind out;
    out.name = kind;
    out.tag_filters = tags;
    for (const Row& r : rows)
        if (kind == QLatin1String(r.kind)) {
            out.type = QString::fromLatin1(r.type);
            out.family = QString::fromLatin1(r.family);
            out.code = r.code;
        }
    return out;
}

// An LTR id of four or five characters is padded to six, "1234" to "001234". Flavor id 36 puts a
// dash after the second digit, adding a leading zero to five characters: "12345" gives "01-2345"
// and "123456" gives "12-3456". Other lengths pass unchanged.
QString talkgroup_id_text(const QString& id, const QString& upper_type, const QString& flavor_id) {
    QString t = id;
    if (upper_type == u"LTR" && (t.size() == 4 || t.size() == 5)) t = t.rightJustified(6, u'0');
    if (flavor_id == u"36") {
        if (t.size() == 5)
            t = u'0' + t.left(1) + u'-' + t.mid(1);
        else if (t.size() == 6)
            t = t.left(2) + u'-' + t.mid(2);
    }
    return t;
}

// The first checked entry for the service wins. Without a match light and pattern are left
// untouched, so talkgroup_line can ignore the result and keep the row's defaults.
bool led_defaults(const ImportSelection& s, const QString& service, QString& light,
                  QString& pattern) {
    for (size_t k = 0; k < s.Check13.size(); ++k)
        if (s.Check13[k] && s.Combo3[k] == service) {
            light = record_field(s.Combo4[k]);
            pattern = record_field(s.Combo5[k]);
            return true;
        }
    return false;
}

QString trunk_system_line(const ImportSelection& s, const TrunkKind& kind, const QString& name,
                          int list) {
    // The list starts with kCount empty strings, so fields not set below still produce their
    // commas and the later ones keep their positions.
    QStringList f(system_field::kCount);
    f[system_field::kTag] = QStringLiteral("SIN");
    f[system_field::kType] = kind.type;
    f[system_field::kId] = QString::number(s.selected_sid);
    f[system_field::kParent] = QStringLiteral("StateId=0");
    f[system_field::kName] = system_name_field(s, name);
    f[system_field::kAvoid] = QStringLiteral("Off");
    f[system_field::kLastChanged] = record_field(s.Label2[4]);
    f[system_field::kFamily] = kind.family;
    f[system_field::kList] = QString::number(list);
    return f.join(u',');
}

QString trunk_department_line(const ImportSelection& s, int row, int g) {
    return department_record(g, record_field(s.ListView1.text(row, lv1::kGroup)),
                             department_location(s, s.ListView1.text(row, lv1::kGps)), QString(),
                             FilterField::Empty);
}

QString talkgroup_line(const ImportSelection& s, int row, const QString& number,
                       const ListSettings& p) {
    const QString type = s.Label2[0].toUpper();
    const bool edacs = type == u"EDACS";
    QString id = s.ListView1.text(row, lv1::kTalkgroup);
    // An empty or "0" talkgroup falls back to the subfleet column.
    if (id.isEmpty() || id == u"0") id = s.ListView1.text(row, lv1::kSubfleet);
    id = talkgroup_id_text(id, type, s.Label2[16]);

    // Bounding before the cast keeps the conversion to int defined for very large numbers in the
    // text.
    int tag = int(qBound(-1.0, val(s.ListView1.text(row, lv1::kTag)), 99999.0));
    // A tag without a service name is replaced by Combo2[1] when that is above 0; otherwise the
    // service name stays empty.
    if (service_types().value(tag).isEmpty() && s.Combo2[1] > 0) tag = s.Combo2[1];
    const QString service = service_types().value(tag);

    const QString mode = s.ListView1.text(row, lv1::kMode).toUpper();
    TalkgroupRow line;
    line.number = int(val_int(number));
    line.audio_type = QStringLiteral("All");
    // Only the exact letters A, D and T narrow the audio type; any other mode text stays "All".
    if (mode == u"A") line.audio_type = QStringLiteral("Analog");
    if (mode == u"D" || mode == u"T") line.audio_type = QStringLiteral("Digital");
    if (edacs && s.Check9) {
        // The value must fit 16 bits before the cast, so "40000" is held at 32767.
        const double v = qBound(-32768.0, val(id), 32767.0);
        line.talkgroup = decimal_to_afs(std::int16_t(v));
    } else {
        line.talkgroup = field_value(record_field(id));
    }
    line.alpha_tag = field_value(talkgroup_alpha_tag(s, row, p.tag_width));
    line.service_type = service;
    led_defaults(s, service, line.alert_light, line.alert_pattern);
    return imported_line(line, p);
}

void create_data245(ImportRun& run, ImportSelection& s, ImportTarget to, bool) {
    ListSettings& p = to.settings;
    StoreState& st = to.store;
    RrBuilderState& b = run.b;
    if (p.current_fav_list < 0) p.current_fav_list = 0;
    // The old slots are cleared along with the new, empty lookup, so that departments and channel
    // counts of an earlier import do not carry over.
    for (ImportDepartment& d : b.import_departments) d = ImportDepartment{};
    QHash<QString, int> taken;
    b.site_rows_ready = false;
    FavListEntry& unsaved = *to.lists.edit_fav(0);
    unsaved.in_use = true;
    unsaved.list_name = QStringLiteral("RR import");
    unsaved.location = p.options.value(Option::LocationControl) == u"1";
    // Check2 is set anew for each import and cleared again for kinds without tag filters. The
    // change is made in the caller's selection and outlasts this call.
    s.Check2 = true;

    const TrunkKind kind = trunk_kind(s);
    if (!kind.tag_filters) s.Check2 = false;

    // A number below 1 means no system could be allotted. This and the node limit are checked
    // before any node is added.
    const int sss = g_n_i(QStringLiteral("system"), st.tv_data, 0, p, st.system_table);
    if (sss < 1) {
        msg_box(QStringLiteral("Error, can not create new system: ") + QString::number(sss));
        return;
    }
    if (st.tv_data.count() > kMaxStoreNodes) {
        msg_box(storage_limit_message());
        return;
    }
    // Must precede trunk_system_line, which copies Label2[4] into the last-changed field.
    if (s.Label2[4].isEmpty()) s.Label2[4] = QStringLiteral("10-10-2001 10:10:10");

    if (SystemRow* row = st.system_table.edit(sss)) {
        row->in_use = true;
        row->type_code = kind.code;
    }
    b.import_system_number = sss;

    // The system node goes in first because the UID node and the departments name its key as their
    // parent.
    st.tv_data.add(QString(), sys_key(sss),
                   trunk_system_line(s, kind, b.import_system_name, p.current_fav_list), 1, 2);
    st.tv_data.add(sys_key(sss), uid_list_key(sss), QStringLiteral("UID,UID Editor"), 1, 2);
    p.system_changed[size_t(sss)] = -1;

    int checked = 0;
    for (int row = 0; row < s.ListView1.count(); ++row) {
        if (!s.ListView1.row(row).checked) continue;
        // Counts rows before a slot is sought, so skipped rows also keep the empty department
        // below from being added.
        ++checked;
        const QString category = s.ListView1.text(row, lv1::kGroup);
        bool created = false;
        // A negative slot means the category got no department; the row is counted as skipped and
        // the loop goes on.
        const int g = department_slot(b.import_departments, taken, category, created);
        if (g < 0) {
            ++b.skipped_items;
            continue;
        }
        // The department is added when its first row arrives, before that row's channel line is
        // appended.
        if (created) add_department(sss, g, trunk_department_line(s, row, g), st, p.temp_folder);
        ImportDepartment& dep = b.import_departments[size_t(g)];
        // The count is kept as text and doubles as the channel's number, so each department
        // numbers its channels 1, 2, 3 in row order.
        dep.count = QString::number(dep.count.toInt() + 1);
        append_channel_line(sss, g, talkgroup_line(s, row, dep.count, p), p.temp_folder);
    }

    if (checked == 0) {
        // The empty department has no channel file; one left from before would show as its.
        st.tv_data.add(sys_key(sss), group_key(sss, 0),
                       QStringLiteral("GIN,C-Group,CGroupId=0,AgencyId=0,Department: 1 "
                                      ",Off,0.000000,-00.000000,0.0,,,"),
                       1, 2);
        const QString path = group_file_path(sss, 0, p.temp_folder);
        if (!path.isEmpty()) QFile::remove(path);
    }
    // The hook is optional and runs last, once all nodes of the import are in the store.
    if (st.hooks.create_browser_tree) st.hooks.create_browser_tree(QString());
}
