// The trunked system of model code 396 in the store: the system, its trunk settings, its
// departments (one per talkgroup category, at most 20) and a node per checked talkgroup.

#include "core/afs_text.h"
#include "core/list_settings.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"
#include "store/free_numbers.h"
#include "store/store_state.h"

namespace {

// Stores one trunked system as nodes of tv_data that each hold a line of text: the system, below
// it its settings and departments, and below those the talkgroups. create_data396 picks the type
// text, takes a system number and looks the text up in kTypes; its refusals all come before the
// first node is added. One pass over the checked talkgroups then opens a department when a new
// category turns up. During that pass tg_group_table holds the department names in column 0 and
// their talkgroup counts in column 1. Parents have to be added before their children, which name
// them by key.
constexpr int kDepartments = 20, kTalkgroups = 500;

// Links a text from type_text396 to what the store needs for it. A text with a null line_type ends
// the import with a message box.
struct Type396 {
    const char* text;
    const char* line_type;  // field 1 of the system line; nullptr: the type has no line
    int code;               // the system table's type code, for a type with a line
};

// The texts have to match those in type_text396 letter for letter, since the lookup compares them
// exactly. Entries may share a line type and code, as the two EDACS ones do.
constexpr Type396 kTypes[] = {
    {"MOT 800/900", "Motorola", 1},
    {"MOT VHF/UHF", "Motorola", 1},
    {"EDACS NARROW", "Edacs Narrow/Wide", 2},
    {"EDACS STANDARD", "Edacs Narrow/Wide", 2},
    {"LTR", "LTR", 4},
    {"P25 AUTO", "P25 Standard", 5},
    {"P25 X2", "P25 X2 TDMA", 6},
    {"Mototrbo", "Mototrbo", 7},
    {"DMR", "DMR", 8},
    {"NXDN", "NXDN", 9},
    {"Nxdn One Frequency", nullptr, 0},
};

// The type text; unchecks "Use Tag Filters" for the types that have no use for it.
QString type_text396(ImportSelection& s) {
    const QString type = upper_type(s);
    const QString flavor_id = s.Label2[16].toUpper();
    QString text = QStringLiteral("MOT 800/900");
    // Starts checked whatever the user chose; the rules below can only switch it off.
    s.Check2 = true;
    // Applies one rule, so the last rule that holds decides the text, while a filter switched off
    // by an earlier rule stays off. LTR with Label20 VHF ends as "MOT VHF/UHF" with Check2 false;
    // PROJECT 25 with flavor 33 becomes "P25 AUTO" and then "P25 X2".
    auto set = [&](bool holds, const char* t, bool filters_off) {
        if (!holds) return;
        text = QString::fromLatin1(t);
        if (filters_off) s.Check2 = false;
    };
    set(type == u"LTR", "LTR", true);
    set(type == u"EDACS", "EDACS STANDARD", true);
    set(type == u"EDACS" && (flavor_id == u"10" || flavor_id == u"11"), "EDACS NARROW", true);
    set(type == u"DMR", "Mototrbo", true);
    set(type == u"NXDN", "NXDN", true);
    set(s.Label20 == u"VHF" || s.Label20 == u"UHF", "MOT VHF/UHF", false);
    set(type == u"PROJECT 25", "P25 AUTO", false);
    set(flavor_id == u"33", "P25 X2", false);
    set(s.Label2[0] == u"DMR" && s.Label2[1] == u"Conventional Networked", "DMR", true);
    set(s.Label2[0] == u"NXDN" && s.Label2[1] == u"Conventional Networked", "Nxdn One Frequency",
        true);
    return text;
}

// Joins the blocks of Label24 as hexadecimal digits, one per block as long as its value is 0 to
// 15: "4" adds 4 and "12" adds C. Other flavors get eight zeros. The selection is not const
// because empty blocks are filled with "0" in place.
QString fleet_map_hex(ImportSelection& s) {
    const QString flavor = s.Label2[1].toUpper();
    if (flavor != u"TYPE I" && flavor != u"TYPE III HYBRID") return QStringLiteral("00000000");
    QString hex;
    for (QString& block : s.Label24) {
        if (block.isEmpty()) block = QStringLiteral("0");
        hex += QString::number(val_int(block), 16).toUpper();
    }
    return hex;
}

// Compares the whole text, in either case: "d" gives Digital, while an empty or longer mode such
// as "DE" gives All.
QString audio_type(const QString& mode) {
    const QString m = mode.toUpper();
    if (m == u"A") return QStringLiteral("Analog");
    if (m == u"D" || m == u"T") return QStringLiteral("Digital");
    return QStringLiteral("All");
}

// The alpha text is used only with Check5 on, and the description stands in when it is empty.
QString tag396(const ImportSelection& s, const QString& description, const QString& alpha,
               int tag_width) {
    QString tag = alpha.isEmpty() ? description : alpha;
    if (!s.Check5) {
        tag = description;
        const bool keep = s.Check6 && tag.size() <= tag_width;
        if (!keep && s.Check3 && tag.size() > tag_width) tag.remove(u' ');
    }
    // Cutting comes after the spaces are removed, so that more letters survive. At width 16 "Fire
    // Dispatch North" becomes "FireDispatchNort" with Check3 on and "Fire Dispatch No" without it,
    // before filtering and case.
    tag = filter_sp(tag.left(tag_width));
    return tag_case(s, tag);
}

}  // namespace

QString talkgroup396_line(const ImportContext& c, int r) {
    const ImportSelection& s = c.s;
    const DataList& l = s.ListView1;
    QString id = talkgroup_row_id(s, r);
    QString description = unescaped_description(l.text(r, lv1::kDescription));
    // The line's fields are separated by commas, so one inside the description would shift the
    // fields after it.
    description.replace(u',', u';');
    const QString tag = tag396(s, description, l.text(r, lv1::kDisplay), c.m.tag_width);
    if (upper_type(s) == u"EDACS") {
        // The bounds are those of int16_t, the type the id is cast to. Without Check9 the id stays
        // as it came.
        if (s.Check9) id = decimal_to_afs(std::int16_t(val_int(id, -32768, 32767)));
        return QStringLiteral("TID,") + id + u',' + tag + QStringLiteral(",,,,,,,") +
               audio_type(l.text(r, lv1::kMode));
    }
    return QStringLiteral("TID,") + id + u',' + tag + QStringLiteral(",,,,,,,") +
           audio_type(l.text(r, lv1::kMode)) + QStringLiteral(",,,,Any");
}

void create_data396(ImportContext& c) {
    ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    StoreState& st = c.to.store;
    NodeTree& tv = st.tv_data;
    for (int r = 0; r <= kDepartments; ++r) {
        t.tg_group_table.set({r, 0}, QString());
        t.tg_group_table.set({r, 1}, QStringLiteral("0"));
    }
    const QString text = type_text396(s);
    ListSettings& p = c.to.settings;
    // A number below 1 means that none could be had.
    const int n = g_n_i(QStringLiteral("system"), tv, 0, p, st.system_table);
    if (n < 1) {
        msg_box(QStringLiteral("Error, can not create new system: ") + QString::number(n));
        return;
    }
    if (tv.count() > kMaxStoreNodes) {
        msg_box(storage_limit_message());
        return;
    }
    const Type396* kind = nullptr;
    for (const Type396& k : kTypes)
        if (text == QString::fromLatin1(k.text)) kind = &k;
    if (!kind || !kind->line_type) {
        // No layout exists for this type: the name is shown and nothing is stored.
        msg_box(text);
        return;
    }
    const QString sss = pad_number(n, 3);
    const QString system_key = QStringLiteral("SYS-") + sss;
    const QString systekst = c.run.b.import_system_name;
    const QString line = QStringLiteral("SIN,") + QString::fromLatin1(kind->line_type) + u',' +
                         systekst + QStringLiteral(",.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400");
    if (SystemRow* row = st.system_table.edit(n)) {
        row->in_use = true;
        row->type_code = kind->code;
    }
    // Set only after the refusals above, so a refused import leaves the previous number in place.
    c.run.b.import_system_number = n;
    tv.add(QString(), system_key, line, 1, 1);
    if (n < int(p.system_changed.size())) p.system_changed[size_t(n)] = -1;
    tv.add(system_key, QStringLiteral("TRN-") + sss,
           QStringLiteral("TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,") +
               fleet_map_hex(s) + QStringLiteral(",1,2,3,4,5,6,7,8,9,10,False,Off,On,,0"),
           1, 2);
    tv.add(system_key, QStringLiteral("QGL-") + sss, QStringLiteral("QGL data:"), 1, 2);
    const DataList& l = s.ListView1;
    for_checked_talkgroups(s, kTalkgroups, [&](int r) {
        const QString category = l.text(r, lv1::kGroup);
        // Departments count from 0 here, so -1 stands for not found; the groups of the 330 family
        // count from 1.
        int g = -1;
        for (int k = 0; k < kDepartments && g < 0; ++k)
            if (!category.isEmpty() && t.tg_group_table.at({k, 0}) == category) g = k;
        for (int k = 0; k < kDepartments && g < 0; ++k)
            if (t.tg_group_table.at({k, 0}).isEmpty()) {
                g = k;
                t.tg_group_table.set({k, 0}, category);
                tv.add(system_key, QStringLiteral("GRP-") + sss + u'-' + pad_number(k, 2),
                       QStringLiteral("GIN,type,") + category + QStringLiteral(",.,0,") +
                           c.m.default_gps,
                       1, 2);
            }
        // A 21st category joins the last department.
        if (g < 0) g = kDepartments - 1;
        // Numbers the talkgroups from 1 within their department, which keeps the TID keys apart.
        // Talkgroups of surplus categories carry on the count of department 19 and so do not
        // repeat its keys.
        const int number = int(val_int(t.tg_group_table.at({g, 1}))) + 1;
        t.tg_group_table.set({g, 1}, QString::number(number));
        // Has to be built exactly like the key of the GRP node added above, since the talkgroup
        // finds its parent by it.
        const QString group_key = QStringLiteral("GRP-") + sss + u'-' + pad_number(g, 2);
        const QString tid_key =
            QStringLiteral("TID-") + sss + u'-' + pad_number(g, 2) + u'-' + pad_number(number, 4);
        tv.add(group_key, tid_key, talkgroup396_line(c, r), 1, 2);
    });
}
