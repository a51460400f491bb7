// The conventional system of the 330 family: system and group nodes in the editor's tree, the
// group and system tables, and the import file with one line per checked frequency, group by
// group.

#include "platform/prompter.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/conv_tones.h"
#include "rr/other_models/family330.h"
#include "rr/other_models/legacy_import_file.h"
#include "store/store_state.h"

namespace {

constexpr int kTagLength = 16;

struct Abbreviation {
    const char* text;
    const char* short_form;
};
// In this order: "Chan." must not be met before "Channel" has become "Ch.".
constexpr Abbreviation kAbbreviations[] = {
    {"East", "E"},    {"West", "W"},         {"North", "N"},         {"South", "S"},
    {"Police", "PD"}, {"Fire", "FD"},        {"Tactical", "Tac"},    {"Channel", "Ch."},
    {"Chan.", "Ch."}, {"Dispatch", "Disp."}, {"Operations", "Ops."},
};

// The description without double quotes; one too long for a tag loses its blanks when the
// window says so and is shortened word by word.
QString channel_description(const ImportSelection& s, int row) {
    QString d = s.ListView3.text(row, lv3::kDescription);
    d.remove(u'"');
    if (d.size() <= kTagLength) return d;
    if (s.Check3) d.remove(u' ');
    for (const Abbreviation& a : kAbbreviations)
        d.replace(QLatin1String(a.text), QLatin1String(a.short_form), Qt::CaseSensitive);
    return d;
}

QString channel_tag(const ImportSelection& s, int row, const QString& description) {
    QString tag = s.ListView3.text(row, lv3::kDisplay);
    if (tag.isEmpty() || !s.Check5) tag = description;
    tag = tag.left(kTagLength);
    tag = tag_case(s, tag);
    return filter_sp(tag);
}

struct ChannelTone {
    QString code, mode;
};

// The family writes a CTCSS or DCS code as the list gives it and no code for P25.
ChannelTone channel_tone(const QString& subtone) {
    const ReadTone tone = read_tone(subtone, QString(), tone_rules330());
    ChannelTone t{tone.value, QString()};
    if ((tone.kind == u"CTCSS" && !t.code.isEmpty()) || tone.kind == u"DCS")
        t.mode = QStringLiteral("Analog");
    if (tone.kind == u"P25") t.mode = QStringLiteral("Digital");
    return t;
}

// A channel line's layout by product variant: the empty values after the tone, whether two
// "Auto" and an empty value follow, and whether the mode does.
struct ChannelLayout {
    int variant;
    int blanks;
    bool autos;
    bool mode;
};
constexpr ChannelLayout kLayouts[] = {
    {1230, 4, true, false},
    {1246, 3, true, false},
    {1396, 7, false, false},
    {1996, 8, false, true},
};

const ChannelLayout* layout_of(int variant) {
    for (const ChannelLayout& l : kLayouts)
        if (l.variant == variant) return &l;
    return nullptr;
}

QStringList channel_values(const ChannelLayout& l, const QString& freq, const QString& tag,
                           const ChannelTone& tone, const QString& description) {
    QStringList v{freq, tag, QString(), tone.code};
    v << QStringList(l.blanks, QString());
    if (l.autos) v << QStringLiteral("Auto") << QStringLiteral("Auto") << QString();
    if (l.mode) v << tone.mode;
    v << tag + u'/' + description;
    return v;
}

}  // namespace

void maak_detemp330(ImportContext& c) {
    constexpr int sys = 0;
    ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    const TextTable<2>& groups = t.import_group_table;
    NodeTree* tree = c.w.tree(EditorMember::TreeView1);
    const QString system_key = QStringLiteral("SYSTEM") + QString::number(sys);
    s.Text1 = s.Text1.left(kTagLength);
    const auto [image, selected] = system_images330(0);
    if (tree) tree->add(QString(), system_key, s.Text1, image, selected);
    reset_groups330(t, sys);
    int running = 0;
    for (int j = 1; j <= kGroups330; ++j) {
        if (groups.at({j, 0}).toInt() <= 0) continue;
        if (++running > 10) running = 1;
        QString name = groups.at({j, 1});
        name = name.remove(u' ').left(kTagLength);
        const QString values[] = {name, QStringLiteral("10"), QString::number(running),
                                  QStringLiteral("0"), QStringLiteral("1")};
        for (int f = 1; f <= 5; ++f) t.legacy_group_table.set({f, j, sys}, values[f - 1]);
        if (tree)
            tree->add(system_key,
                      QStringLiteral("group-") + QString::number(sys) + QStringLiteral("- ") +
                          QString::number(j),
                      name, 7, 8);
    }
    SystemTable& systems = c.to.store.system_table;
    SystemRow& row = *systems.edit(sys);
    row.name = s.Text1;
    row.quick_key.clear();
    store_quick_key330(c, sys);
    row.type_code = 0;

    LegacyImportFile file(c.m.work_folder_copy, sys);
    QStringList room, counts;
    for (int j = 1; j <= kGroups330; ++j) {
        const int n = groups.at({j, 0}).toInt();
        room << QString::number(n + 5);
        counts << QString::number(n);
    }
    file.line(QStringLiteral("C"), room);
    file.line(QStringLiteral("C"), counts);
    const ChannelLayout* layout = layout_of(c.m.product_variant);
    bool told = false;
    const DataList& list = s.ListView3;
    for (int j = 1; j <= kGroups330; ++j) {
        const QString key = groups.at({j, 1});
        for (int r = 0; r < list.count(); ++r) {
            if (!list.row(r).checked || list.text(r, lv3::kSubcatCat) != key) continue;
            const QString description = channel_description(s, r);
            const QString tag = channel_tag(s, r, description);
            const QString freq = list.text(r, lv3::kFrequency);
            if (layout) {
                file.line(QStringLiteral("CHN"),
                          channel_values(*layout, freq, tag,
                                         channel_tone(list.text(r, lv3::kSubtone)), description));
                continue;
            }
            // A variant without a layout says so once, not at every line of a long list.
            if (!told) msg_box(QStringLiteral("not defined"));
            told = true;
            file.line(QStringLiteral("CHN"), {freq + tag + u'/' + description});
        }
    }
    file.write();
}
