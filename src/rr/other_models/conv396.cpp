// The conventional system of model code 396 in the store: the system, its trunk-settings and
// QGL placeholders, a department per subcategory (at most 20) and a node per checked frequency.

#include <array>

#include "checks/text_cleaners.h"
#include "core/list_settings.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/conv_tones.h"
#include "store/free_numbers.h"
#include "store/store_state.h"

namespace {

// Department numbers run from 0 to 19 and become the two-digit part of the GRP and FRQ keys.
constexpr int kDepartments = 20;

// The position comes from the most specific source that has one: the subcategory's own, then the
// three Label10 parts, then the model's default. The Label10 parts count only when the first two
// are filled; the third may be empty, which leaves a trailing comma.
QString location396(const ImportContext& c, const QString& subcategory_gps) {
    QString loc = c.m.default_gps;
    if (!c.s.Label10[0].isEmpty() && !c.s.Label10[1].isEmpty())
        loc = c.s.Label10[0] + u',' + c.s.Label10[1] + u',' + c.s.Label10[2];
    // Zeros, an empty text and bare commas all mean that no position was given, so they must not
    // replace the fallback.
    if (subcategory_gps != u"0,0,0" && !subcategory_gps.isEmpty() && subcategory_gps != u",,")
        loc = subcategory_gps;
    return loc;
}

// Blanks are dropped only from a description longer than width, and before the cut, so more
// letters survive. With width 16 and Check3 on, "Fire Dispatch North" (19) becomes
// "FireDispatchNorth" (17) and is cut to "FireDispatchNort"; with Check3 off the cut gives "Fire
// Dispatch No". The list's display text wins over this when Check5 is on and it is not empty.
QString channel_tag396(const ImportSelection& s, int row, int width) {
    QString description = s.ListView3.text(row, lv3::kDescription);
    const bool keep = s.Check6 && description.size() <= width;
    if (!keep && s.Check3 && description.size() > width) description.remove(u' ');
    QString tag = s.ListView3.text(row, lv3::kDisplay);
    if (tag.isEmpty() || !s.Check5) tag = description;
    tag = tag.left(width);
    tag = tag_case(s, tag);
    return filter_sp(tag);
}

// Each branch must yield the same 18 comma-separated fields, counting FRQ as the first: the tone
// is field 5, "Auto" field 8, the audio type field 14 and "On" field 18.
QString channel_line396(const ImportSelection& s, int row, const QString& tag) {
    const ReadTone tone = read_tone(s.ListView3.text(row, lv3::kSubtone),
                                    s.ListView3.text(row, lv3::kMode), tone_rules396());
    const QString head =
        QStringLiteral("FRQ,") + s.ListView3.text(row, lv3::kFrequency) + u',' + tag + u',' + u',';
    if (tone.kind == u"CTCSS" || tone.kind == u"DCS")
        return head + tone.matched() + QStringLiteral(",,,Auto,,,,,,Analog,,,0,On");
    if (tone.kind == u"SEARCH") return head + QStringLiteral("Search,,,Auto,,,,,,Analog,,,0,On");
    // The P25 value belongs in field 15, after "Digital", so field 5 stays empty and one comma
    // fewer follows the value.
    if (tone.kind == u"P25")
        return head + QStringLiteral(",,,Auto,,,,,,Digital,") + tone.value +
               QStringLiteral(",,0,On");
    // The colour code is read from its own list column, not from the tone text.
    if (tone.kind == u"DMR")
        return head + QStringLiteral("CC ") + s.ListView3.text(row, lv3::kColorCode) +
               QStringLiteral(",,,Auto,,,,,,Digital,,,0,On");
    if (tone.kind == u"RAN")
        return head + QStringLiteral("RAN ") + tone.value +
               QStringLiteral(",,,Auto,,,,,,Digital,,,0,On");
    return head + tone.matched() + QStringLiteral(",,,Auto,,,,,,All,,,0,On");
}

}  // namespace

// Nodes are added parent first: the system, its placeholders, then each department when its first
// checked row turns up, and that row's frequency below it.
void maak_detemp396(ImportContext& c) {
    ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    ListSettings& p = c.to.settings;
    StoreState& st = c.to.store;
    NodeTree& tv = st.tv_data;
    const int width = c.m.tag_width;

    s.Text1 = s.Text1.left(width);
    // The name ends up in a comma-separated line, hence the semicolons. Text past width is already
    // gone before the blanks are removed, so it does not come back.
    if (s.option1 == 1) {
        s.Text1.remove(u' ');
        s.Text1.replace(u',', u';');
        s.Text1 = s.Text1.left(width);
    } else if (s.option1 == 2) {
        s.Text10 = clean_name(s.Text10).left(width);
    }
    for (int g = 0; g <= kDepartments; ++g) t.conv_group_names.set({g}, QString());
    // A row is taken once its department exists, whatever its name: an empty subcategory is a
    // department of its own, not a free row that the next subcategory would reuse.
    std::array<bool, kDepartments> taken{};
    // Frequencies are numbered per department here when Check9 is on; otherwise running numbers
    // them across the whole import.
    std::array<int, kDepartments> counters{};
    int running = 0;

    const int n = g_n_i(QStringLiteral("system"), tv, 0, p, st.system_table);
    if (n < 1) {
        // Without a system number every node would go under a key that names no system.
        msg_box(QStringLiteral("Error, can not create new system: ") + QString::number(n));
        return;
    }
    if (n < int(p.system_changed.size())) p.system_changed[size_t(n)] = -1;
    if (SystemRow* row = st.system_table.edit(n)) row->in_use = true;

    QString name = QStringLiteral("New System: ") + QString::number(n);
    if (s.option1 == 1) name = s.Text1;
    // A comma in the custom name would shift every later field of the system line.
    if (s.option1 == 2) name = QString(s.Text10).replace(u',', u';');
    const QString sss = pad_number(n, 3);
    const QString system_key = QStringLiteral("SYS-") + sss;
    tv.add(QString(), system_key,
           QStringLiteral("SIN,Conventional,") + name + u',' + s.Combo8 +
               QStringLiteral(",0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400"),
           1, 1);
    tv.add(system_key, QStringLiteral("TRN-") + sss, QStringLiteral("TRN data:"), 1, 2);
    tv.add(system_key, QStringLiteral("QGL-") + sss, QStringLiteral("QGL data:"), 1, 2);

    const DataList& l = s.ListView3;
    for (int row = 0; row < l.count(); ++row) {
        if (!l.row(row).checked) continue;
        ++running;
        const QString subcategory = l.text(row, lv3::kSubcategory);
        int g = -1;
        // Only taken slots are compared, because a cleared name would otherwise match an empty
        // subcategory.
        for (int k = 0; k < kDepartments && g < 0; ++k)
            if (taken[size_t(k)] && t.conv_group_names.at({k}) == subcategory) g = k;
        for (int k = 0; k < kDepartments && g < 0; ++k)
            if (!taken[size_t(k)]) {
                g = k;
                taken[size_t(k)] = true;
                t.conv_group_names.set({k}, subcategory);
                // The node shows 16 characters, but the table keeps the full name, so
                // subcategories that differ only later stay separate. The position is that of the
                // row that opens the department; later rows do not change it.
                tv.add(system_key, QStringLiteral("GRP-") + sss + u'-' + pad_number(k, 2),
                       QStringLiteral("GIN,type,") + subcategory.left(16) +
                           QStringLiteral(",1,0,") + location396(c, l.text(row, lv3::kGps)),
                       1, 2);
            }
        // With all 20 departments taken, a 21st subcategory joins the last one, number 19, instead
        // of losing its frequencies.
        if (g < 0) g = kDepartments - 1;

        const QString line = channel_line396(s, row, channel_tag396(s, row, width));
        if (s.Check9) {
            const int number = ++counters[size_t(g)];
            const QString group = sss + u'-' + pad_number(g, 2);
            tv.add(QStringLiteral("GRP-") + group,
                   QStringLiteral("FRQ-") + group + u'-' + pad_number(number, 4), line, 1, 2);
        } else {
            // Department 00 exists by now, since the first checked row opens it. The other
            // departments are still created but get no frequencies.
            tv.add(QStringLiteral("GRP-") + sss + QStringLiteral("-00"),
                   QStringLiteral("FRQ-") + sss + QStringLiteral("-00-") + pad_number(running, 4),
                   line, 1, 2);
        }
    }
    if (st.hooks.create_browser_tree) st.hooks.create_browser_tree(QString());
}
