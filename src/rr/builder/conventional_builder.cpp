/*
 * Turns the checked rows of ListView3 into one conventional system: a system node in the store, a
 * department for each distinct subcategory, and a channel line for each row in that department's
 * file. maak_detemp245 drives it and relies on department_slot, add_department and
 * append_channel_line for slots and files, while the line functions only build text from the
 * selection. The order is fixed: system number, system node, department, channel, as each step
 * uses what the one before it made. Rows that find no department slot are counted in the run's
 * state for the closing report.
 */
#include <QHash>
#include <QStringList>

#include "checks/imported_rows.h"
#include "checks/text_cleaners.h"
#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/builder/departments.h"
#include "rr/builder/import_helpers.h"
#include "rr/builder/tone_rules.h"
#include "rr/client/client_helpers.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"
#include "store/channel_rows.h"
#include "store/free_numbers.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "vocabulary/service_types.h"
#include "vocabulary/squelch_modes.h"

// read_tone sorts the tone text into a kind, and the kind decides where the code comes from: the
// tone's own value, the colour code, or a plain search.
ToneSquelch conventional_squelch(const QString& tone, const QString& rr_mode,
                                 const QString& colour_code) {
    const ReadTone t = read_tone(tone, rr_mode, tone_rules245());
    const QString& mode = t.kind;
    const SquelchCode search{SquelchKind::Search, QStringLiteral("Search")};
    if (mode == u"CTCSS" || mode == u"DCS" || mode == u"P25")
        return {mode, {squelch_kind_of_mode(mode), record_field(t.value)}};
    if (mode == u"DMR") {
        // DMR takes its code from the colour code column, not the tone. Without one the mode stays
        // DMR and the code is a search.
        if (colour_code.isEmpty()) return {mode, search};
        return {mode, {SquelchKind::ColourCode, record_field(colour_code)}};
    }
    // Blanks are skipped wherever they stand, so "1 2" reads as 12, and neither an exponent nor a
    // radix prefix is accepted.
    if (mode == u"RAN") {
        LeadingNumberRules rules;
        rules.skip = LeadingNumberRules::Skip::BlanksAnywhere;
        rules.exponent = false;
        rules.radix_prefix = false;
        return {mode, {SquelchKind::Ran, plain_rr_number(read_leading_number(t.value, rules))}};
    }
    // The kind read is dropped here: whatever is not handled above becomes "All" with a search.
    return {QStringLiteral("All"), search};
}

namespace {

QString conventional_alpha_tag(const ImportSelection& s, int row, int tag_width) {
    return record_field(conventional_tag(s, row, tag_width));
}

// Three sources, the later overriding the earlier: a fixed zero position, the selection's Label10
// texts when the first two are filled, then the row's own GPS text.
QString conventional_location(const ImportSelection& s, const QString& gps) {
    QString loc = QStringLiteral("0.000000,-00.000000,0.0");
    if (!s.Label10[0].isEmpty() && !s.Label10[1].isEmpty())
        loc = record_field(s.Label10[0]) + u',' + record_field(s.Label10[1]) + u',' +
              record_field(s.Label10[2]);
    const QStringList parts = gps.split(u',');
    // The row's text counts only with exactly three parts; "0,0,0", ",," and an empty text mean no
    // position, and the location chosen above stays.
    if (gps != u"0,0,0" && !gps.isEmpty() && gps != u",," && parts.size() == 3)
        loc =
            record_field(parts[0]) + u',' + record_field(parts[1]) + u',' + record_field(parts[2]);
    return loc;
}

}  // namespace

// Fields not set below stay empty but keep their commas, so each field holds its place. name_field
// goes in as it is and must already be fit for a record, since a comma in it would shift the
// fields after it.
QString conventional_system_line(const QString& name_field, int list) {
    // "Don't change" writes the whole record too, so that every field can be replaced later.
    QStringList f(system_field::kCount);
    f[system_field::kTag] = QStringLiteral("SIN");
    f[system_field::kType] = QStringLiteral("Conventional");
    f[system_field::kId] = QStringLiteral("0");
    f[system_field::kParent] = QStringLiteral("StateId=0");
    f[system_field::kName] = name_field;
    f[system_field::kAvoid] = QStringLiteral("Off");
    f[system_field::kLastChanged] = QStringLiteral("01/01/2010 10:00:00");
    f[system_field::kFamily] = QStringLiteral("Conventional");
    f[system_field::kList] = QString::number(list);
    return f.join(u',');
}

// The name is cut to 64 characters only here, while slots are chosen by the full subcategory, so
// two long names that differ after the 64th character give two departments with the same name.
QString conventional_department_line(const ImportSelection& s, int row, int d) {
    return department_record(d, record_field(s.ListView3.text(row, lv3::kSubcategory).left(64)),
                             conventional_location(s, s.ListView3.text(row, lv3::kGps)),
                             QStringLiteral("Circle"), FilterField::Omitted);
}

QString conventional_channel_line(const ImportSelection& s, int row, const QString& number,
                                  const ListSettings& p) {
    const QString freq = format_freq5(val(s.ListView3.text(row, lv3::kFrequency)));
    // The value is bounded as a double before the cast, so that a huge number cannot overflow int:
    // 150000 becomes 99999.
    int tag = int(qBound(-1.0, val(s.ListView3.text(row, lv3::kTag)), 99999.0));
    // Combo2[0] replaces only a tag that names no service type; when it is below 1 the service
    // stays empty.
    if (service_types().value(tag).isEmpty() && s.Combo2[0] >= 1) tag = s.Combo2[0];
    const QString service = service_types().value(tag);
    const ToneSquelch sq = conventional_squelch(s.ListView3.text(row, lv3::kSubtone),
                                                s.ListView3.text(row, lv3::kMode),
                                                s.ListView3.text(row, lv3::kColorCode));
    ChannelRow line;
    line.number = int(val_int(number));
    line.frequency = freq;
    line.alpha_tag = field_value(conventional_alpha_tag(s, row, p.tag_width));
    line.sq_mode = sq.mode;
    line.sq_code = sq.code;
    line.service_type = service;
    led_defaults(s, service, line.alert_light, line.alert_pattern);
    return imported_line(line, p);
}

void maak_detemp245(ImportRun& run, ImportSelection& s, ImportTarget to) {
    ListSettings& p = to.settings;
    StoreState& st = to.store;
    RrBuilderState& b = run.b;
    const int width = p.tag_width;

    // For option 1 the cut comes before the blanks are removed, so they use up width: "AB CD EF"
    // at width 5 becomes "AB CD", then "ABCD".
    s.Text1 = s.Text1.left(width);
    QString name = QStringLiteral("New System");
    if (s.option1 == 1) {
        s.Text1.remove(u' ');
        s.Text1 = s.Text1.left(width);
        name = s.Text1;
    } else if (s.option1 == 2) {
        s.Text10 = clean_name(s.Text10).left(width);
        name = s.Text10;
    }
    // The slots and taken must start empty together, because department_slot derives the next slot
    // number from the size of taken.
    for (ImportDepartment& d : b.import_conv_departments) d = ImportDepartment{};
    QHash<QString, int> taken;

    // Numbers below 1 mean failure. The function then leaves before it adds a system node, a
    // department or a channel file.
    const int sss = g_n_i(QStringLiteral("system"), st.tv_data, 0, p, st.system_table);
    if (sss < 1) {
        msg_box(QStringLiteral("Error, can not create new system: ") + QString::number(sss));
        return;
    }
    p.system_changed[size_t(sss)] = -1;
    SystemRow& row = *st.system_table.edit(sss);
    row.in_use = true;
    // The department editor and the list writer read a system's channel files as
    // conventional channels only when its kind code is 0.
    row.type_code = 0;
    // The system node has to exist before the loop, since add_department hangs each department
    // under this key.
    st.tv_data.add(QString(), sys_key(sss),
                   conventional_system_line(system_name_field(s, name), p.current_fav_list), 1, 2);

    // After prepare_import current_fav_list is 0, so the new system's record names the list whose
    // entry is filled in here.
    FavListEntry& unsaved = *to.lists.edit_fav(0);
    unsaved.in_use = true;
    unsaved.list_name = QStringLiteral("RR import");
    unsaved.location = p.options.value(Option::LocationControl) == u"1";

    for (int row = 0; row < s.ListView3.count(); ++row) {
        if (!s.ListView3.row(row).checked) continue;
        const QString sub = s.ListView3.text(row, lv3::kSubcategory);
        bool created = false;
        const int d = department_slot(b.import_conv_departments, taken, sub, created);
        // Full slots refuse only new names: later rows of a subcategory that already has its slot
        // are still imported.
        if (d < 0) {
            ++b.skipped_items;
            continue;
        }
        // Only the first checked row of a subcategory gets here, so the department takes its
        // location from that row. Doing this again for a later row would empty the channel file
        // and lose the lines already written.
        if (created)
            add_department(sss, d, conventional_department_line(s, row, d), st, p.temp_folder);
        ImportDepartment& dep = b.import_conv_departments[size_t(d)];
        // Raised before the line is built, so the first channel of a department gets number 1.
        dep.count = QString::number(dep.count.toInt() + 1);
        append_channel_line(sss, d, conventional_channel_line(s, row, dep.count, p), p.temp_folder);
    }
    // The tree is rebuilt once, after the last row, and only when a hook is set.
    if (st.hooks.create_browser_tree) st.hooks.create_browser_tree(QString());
}
