// The trunked system of the web service's replies as the import shows and imports it: the
// view the import window builds from the replies, then the import's builders run on it as
// the window's "Import" runs them, every site and talkgroup ticked, and the store they made
// saved as a list file.

#include <QDate>

#include "core/lookup_helpers.h"
#include "outputs.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_records.h"
#include "rr/client/wsdl.h"
#include "rr/import/data_list.h"
#include "rr/import/trunk_view.h"
#include "workspace.h"

namespace {

using Reader = RrCallResult (*)(QByteArrayView);

void data_list_outputs(const QString& name, const DataList& list, Outputs& out) {
    for (int r = 0; r < list.count(); ++r) {
        const DataRow& row = list.row(r);
        out.field(QStringLiteral("%1 %2%3").arg(name, row.key, row.checked ? " [x]" : ""),
                  row.columns.join(QStringLiteral(" | ")));
    }
}

void tree_outputs(const QString& name, const NodeTree& tree, Outputs& out) {
    tree.for_each([&](const TreeNode* n) {
        out.field(QStringLiteral("%1 %2%3").arg(name, n->key, n->checked ? " [x]" : ""), n->text);
    });
}

// The trunked system's view as the import window holds it: its trees and rows.
struct TrunkView {
    NodeTree sites, groups;
    DataList site_rows, freq_rows, group_rows, tg_rows, recent;
    QStringList site_names;
    TrunkViewCounts counts;
    QString type_name;
};

// The trunked system's replies as the import window shows them: its details, sites and
// talkgroup categories read, each category's talkgroups fetched, and the view the import's
// builders read built from the records (every type and no service filter ticked).
bool build_view(const WalkFolders& folders, TrunkView& v, Outputs& out) {
    const QString rr = folders.fixtures + QStringLiteral("/rr/");
    fill_trunk_type_names();
    for (const auto& [file, read] : std::initializer_list<std::pair<const char*, Reader>>{
             {"getTrsType.xml", rr_read_trs_type},
             {"getTrsFlavor.xml", rr_read_trs_flavor},
             {"getTrsVoice.xml", rr_read_trs_voice},
             {"getTrsDetails.xml", rr_read_trs_details},
             {"getTrsSites.xml", rr_read_trs_sites},
             {"getTrsTalkgroupCats.xml", rr_read_trs_talkgroup_cats}}) {
        const RrCallResult r = read(file_bytes(rr + QLatin1String(file)));
        out.field(QLatin1String(file),
                  QStringLiteral("status %1: %2").arg(int(r.status)).arg(r.message));
    }
    const QByteArray talkgroups = file_bytes(rr + QStringLiteral("getTrsTalkgroups.xml"));
    const TrunkViewTarget to{&v.sites,      &v.groups,  &v.site_rows, &v.freq_rows,
                             &v.group_rows, &v.tg_rows, &v.recent,    &v.site_names};
    TrunkViewSettings how;
    how.types.fill(true);
    const RrRecords& rec = rr_records();
    const int type = rec.rr_trs_details.sType > rec.rr_type_count ? 1 : rec.rr_trs_details.sType;
    how.type_name = v.type_name = rr_lookup_tables().rr_trunk_types.value(type);
    how.today = QDate(2026, 1, 2);
    const auto fetch = [&](int slot) {
        const RrCallResult r = rr_read_trs_talkgroups(talkgroups, slot);
        out.field(QStringLiteral("talkgroups of slot %1").arg(slot),
                  QStringLiteral("status %1: %2").arg(int(r.status)).arg(r.message));
        return r.ok();
    };
    const auto progress = [&](const QString& text) { out.field(QStringLiteral("progress"), text); };
    out.field(QStringLiteral("type name"), how.type_name);
    return build_trunk_view(to, how, v.counts, fetch, progress);
}

void view_outputs(const WalkFolders& folders, const WsdlTables& wsdl, Outputs& out) {
    out.begin(QStringLiteral("replies"), QStringLiteral("rr/trunked system view"));
    const Workspace w(folders, out);
    rr_client().wsdl = wsdl;
    TrunkView v;
    out.field(QStringLiteral("complete"), build_view(folders, v, out) ? 1 : 0);
    QStringList types, services;
    for (const int n : v.counts.types) types << QString::number(n);
    for (const int n : v.counts.services) services << QString::number(n);
    out.field(QStringLiteral("type counts"), types.join(u' '));
    out.field(QStringLiteral("service counts"), services.join(u' '));
    out.field(QStringLiteral("talkgroups"), v.counts.talkgroups);
    tree_outputs(QStringLiteral("site tree"), v.sites, out);
    tree_outputs(QStringLiteral("talkgroup tree"), v.groups, out);
    data_list_outputs(QStringLiteral("site row"), v.site_rows, out);
    data_list_outputs(QStringLiteral("frequency row"), v.freq_rows, out);
    data_list_outputs(QStringLiteral("category row"), v.group_rows, out);
    data_list_outputs(QStringLiteral("talkgroup row"), v.tg_rows, out);
    data_list_outputs(QStringLiteral("recent row"), v.recent, out);
    out.field(QStringLiteral("site names"), v.site_names.join(QStringLiteral(" | ")));
}

}  // namespace

void walk_trunked_system(const WalkFolders& folders, const WsdlTables& wsdl, Outputs& out) {
    view_outputs(folders, wsdl, out);
}
