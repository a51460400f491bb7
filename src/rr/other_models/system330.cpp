// The trunked system of the 330 family: its node and group nodes in the editor's tree, its
// settings in the system tables and the import file with one line per checked talkgroup.

#include "core/list_settings.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/family330.h"
#include "rr/other_models/legacy_import_file.h"
#include "rr/other_models/shared_rules.h"
#include "store/store_state.h"

namespace {

// Builds one trunked system: create_data330 works out a type code, stores it in the system row,
// adds the system and its group nodes to the tree and writes the import file line by line. The
// talkgroups are gone through twice, first to give new categories a group and count their rows,
// then to write the CHN lines, because the counts stand before those lines in the file. The group
// tables are shared state and have to be reset before the first pass. create_site330 reads the
// type code stored here, so the system has to be made before its sites.
constexpr int kGroups = kGroups330, kTalkgroups = 500;

// The tests run in rising priority, a later match replacing the code of an earlier one, so their
// order matters. An EDACS system whose Label20 is VHF gets 9 and then 6; PROJECT 25 is tested last
// and gives 13 whatever the band. With no match the code stays 3.
int type_code330(const ImportContext& c) {
    const ImportSelection& s = c.s;
    const QString type = upper_type(s);
    int code = 3;
    if (s.Label2[1] == u"Type I" || s.Label2[1] == u"Type IIi") code = 1;
    if (type == u"LTR") code = 11;
    if (type == u"EDACS") code = 9;
    if (s.Label20 == u"VHF") code = 6;
    if (s.Label20 == u"UHF") code = 7;
    if (type == u"PROJECT 25") code = 13;
    return code;
}

// The values after the kind word of a talkgroup line: how many empty values stand between
// tag and description, by product variant; none for a variant without talkgroup values.
int talkgroup_line_blanks(int variant) {
    // With 1246 the values are id, tag, two empty ones and the description. The default is -1 and
    // not 0, because a count of 0 would still make the caller write the three texts.
    switch (variant) {
        case 1230:
        case 1246:
            return 2;
        case 1396:
            return 4;
        case 1996:
            return 6;
        default:
            return -1;
    }
}

}  // namespace

void create_data330(ImportContext& c, int& sys) {
    ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    SystemTable& systems = c.to.store.system_table;
    SystemRow& row = *systems.edit(sys);
    NodeTree* tree = c.w.tree(EditorMember::TreeView1);
    const QString n = QString::number(sys);
    const QString system_key = QStringLiteral("SYSTEM") + n;
    // Column 0 holds the category that owns each group, and an empty cell marks a free group, so
    // names left by an earlier import have to go before the search below.
    for (int r = 0; r <= kGroups; ++r) t.tg_group_table.set({r, 0}, QString());
    if (s.Label2[1] == u"Type I" || s.Label2[1] == u"Type IIi") {
        t.legacy_system_table.set({7, sys}, QStringLiteral("17"));
        t.legacy_system_table.set({8, sys}, s.Label24[0] + s.Label24[1] + s.Label24[2] +
                                                s.Label24[3] + s.Label24[4] + s.Label24[5] +
                                                s.Label24[6] + s.Label24[7]);
    }
    if (s.Label20 == u"UHF" || s.Label20 == u"VHF")
        for (int r = 0; r < 3; ++r) {
            // Three fields per band: r = 0 fills 9 to 11, r = 1 fills 12 to 14 and r = 2 fills 15
            // to 17. Label23 goes in the middle, before Label22.
            t.legacy_system_table.set({9 + 3 * r, sys}, s.Label21[size_t(r)]);
            t.legacy_system_table.set({10 + 3 * r, sys}, s.Label23[size_t(r)]);
            t.legacy_system_table.set({11 + 3 * r, sys}, s.Label22[size_t(r)]);
        }
    const int code = type_code330(c);
    row.type_code = code;
    const auto [image, selected] = system_images330(code);
    if (tree) tree->add(QString(), system_key, c.run.b.import_system_name, image, selected);
    // Has to come before the talkgroup pass, which writes the values of the groups in use over
    // these defaults.
    reset_groups330(t, sys);
    LegacyImportFile file(c.m.work_folder_copy, sys);
    file.line(QStringLiteral("T"), QStringList(kGroups, QStringLiteral("250")));
    // One element more than there are groups, so that group numbers from 1 up index it directly;
    // element 0 stays 0.
    std::array<int, kGroups + 1> counts{};
    for_checked_talkgroups(s, kTalkgroups, [&](int r) {
        const QString category = s.ListView1.text(r, lv1::kGroup);
        int j = 0;
        // An empty category is kept out of this search, since it would equal the first unused cell
        // and pass for an existing group. Rows with the categories Fire, Police, Fire get groups
        // 1, 2, 1, which makes the counts 2 and 1.
        for (int g = 1; g <= kGroups && !j; ++g)
            if (!category.isEmpty() && t.tg_group_table.at({g, 0}) == category) j = g;
        for (int g = 1; g <= kGroups && !j; ++g)
            if (t.tg_group_table.at({g, 0}).isEmpty()) {
                j = g;
                t.tg_group_table.set({g, 0}, category);
                const QString values[] = {category, QStringLiteral("10"), QStringLiteral("0"),
                                          QStringLiteral("0"), QStringLiteral("1")};
                for (int f = 1; f <= 5; ++f) t.legacy_group_table.set({f, g, sys}, values[f - 1]);
                if (tree)
                    tree->add(
                        system_key,
                        QStringLiteral("group-") + n + QStringLiteral("- ") + QString::number(g),
                        category, 7, 8);
            }
        // A 21st category finds no group and is not counted.
        if (j) ++counts[size_t(j)];
    });
    QStringList count_values;
    for (int g = 1; g <= kGroups; ++g) count_values << QString::number(counts[size_t(g)]);
    file.line(QStringLiteral("T"), count_values);
    const int blanks = talkgroup_line_blanks(c.m.product_variant);
    for_checked_talkgroups(s, kTalkgroups, [&](int r) {
        const TalkgroupText tg = talkgroup_text(s, r, c.m.tag_width, TagFinish::FilterUpper);
        QStringList values;
        if (blanks >= 0)
            values << tg.id << tg.tag << QStringList(blanks, QString()) << tg.description;
        file.line(QStringLiteral("CHN"), values);
    });
    file.write();
    create_systekst(c.run.b, s, c.to.settings.tag_width);
    row.name = c.run.b.import_system_name;
    // Without this an old key would survive when the selection sets none.
    row.quick_key.clear();
    store_quick_key330(c, sys);
    t.legacy_system_table.set({3, sys}, QStringLiteral("1"));
    t.legacy_system_table.set({4, sys}, QStringLiteral("0"));
    t.legacy_system_table.set({6, sys}, QStringLiteral("1"));
}

// The ranges also take codes that type_code330 does not give, such as 0 and 8. A code outside
// them, such as 12, gets {0, 0}.
std::pair<int, int> system_images330(int code) {
    if (code == 0) return {1, 2};
    if (code >= 1 && code <= 7) return {12, 13};
    if (code >= 8 && code <= 10) return {14, 15};
    if (code == 11) return {10, 11};
    if (code == 13) return {20, 21};
    return {0, 0};
}

// Writes all five fields of every group, so that a group no category takes holds these defaults
// and not the values of a system stored earlier under the same number.
void reset_groups330(OtherModelTables& t, int sys) {
    for (int g = 1; g <= kGroups; ++g) {
        const char* reset[] = {"", "0", "", "0", "0"};
        for (int f = 1; f <= 5; ++f)
            t.legacy_group_table.set({f, g, sys}, QString::fromLatin1(reset[f - 1]));
    }
}

// Each assignment may replace the one before. Index 1 gives "1", which on variants 1246 and 1230
// becomes the text of Combo8 and finally "10"; index 3 on these two ends as the text. An index of
// 0 or less leaves the key as it was.
void store_quick_key330(const ImportContext& c, int sys) {
    const ImportSelection& s = c.s;
    SystemRow& row = *c.to.store.system_table.edit(sys);
    const bool ten_keys = c.m.product_variant == 1246 || c.m.product_variant == 1230;
    if (s.Combo8_index > 0) row.quick_key = QString::number(s.Combo8_index);
    if (s.Combo8_index > 0 && ten_keys) row.quick_key = s.Combo8;
    if (s.Combo8_index == 1 && ten_keys) row.quick_key = QStringLiteral("10");
}
