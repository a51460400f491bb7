// The trunked system of the web service's replies as the import shows and imports it: the
// view the import window builds from the replies, then the import's builders run on it as
// the window's "Import" runs them, every site and talkgroup ticked, and the store they made
// saved as a list file.

#include <QDate>

#include "outputs.h"
#include "platform/numbers.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/import_command.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_lookup_tables.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_records.h"
#include "rr/client/wsdl.h"
#include "rr/import/data_list.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_selection.h"
#include "rr/import/import_text.h"
#include "rr/import/trunk_view.h"
#include "workspace.h"

namespace {

using Reader = RrCallResult (*)(RrSession&, QByteArrayView);

// One line per row in the list's own order: the list's name, the row's key and " [x]" when it is
// ticked, then the columns. A ticked row with key k and columns a and b gives "site row k [x]"
// with the value "a | b".
void data_list_outputs(const QString& name, const DataList& list, Outputs& out) {
    for (int r = 0; r < list.count(); ++r) {
        const DataRow& row = list.row(r);
        out.field(QStringLiteral("%1 %2%3").arg(name, row.key, row.checked ? " [x]" : ""),
                  row.columns.join(QStringLiteral(" | ")));
    }
}

// Writes the nodes in the order for_each visits them. A node's depth is not written; its key and
// text are all that tell where it belongs.
void tree_outputs(const QString& name, const NodeTree& tree, Outputs& out) {
    tree.for_each([&](const TreeNode* n) {
        out.field(QStringLiteral("%1 %2%3").arg(name, n->key, n->checked ? " [x]" : ""), n->text);
    });
}

// The trunked system's view as the import window holds it: its trees and rows.
struct TrunkView {
    // Owned by the caller and filled by build_view through pointers to these members. The import
    // later points into the two trees as well, so a TrunkView has to stay in place until the
    // import is done.
    NodeTree sites, groups;
    DataList site_rows, freq_rows, group_rows, tg_rows, recent;
    QStringList site_names;
    TrunkViewCounts counts;
    QString type_name;
};

// The trunked system's replies as the import window shows them: its details, sites and
// talkgroup categories read, each category's talkgroups fetched, and the view the import's
// builders read built from the records (every type and no service filter ticked).
bool build_view(const WalkFolders& folders, RrSession& rr, TrunkView& v, Outputs& out) {
    const QString replies = folders.fixtures + QStringLiteral("/rr/");
    // The type's name is looked up in this table further down, so it has to be filled before that.
    fill_trunk_type_names(rr.lookup);
    // Read in the order of the list. The code below compares the system's type with rr_type_count
    // and the view is built from the records, so all six must be read before either. A failed read
    // is written to the record but does not stop the others.
    for (const auto& [file, read] : std::initializer_list<std::pair<const char*, Reader>>{
             {"getTrsType.xml", rr_read_trs_type},
             {"getTrsFlavor.xml", rr_read_trs_flavor},
             {"getTrsVoice.xml", rr_read_trs_voice},
             {"getTrsDetails.xml", rr_read_trs_details},
             {"getTrsSites.xml", rr_read_trs_sites},
             {"getTrsTalkgroupCats.xml", rr_read_trs_talkgroup_cats}}) {
        const RrCallResult r = read(rr, file_bytes(replies + QLatin1String(file)));
        out.field(QLatin1String(file),
                  QStringLiteral("status %1: %2").arg(int(r.status)).arg(r.message));
    }
    const QByteArray talkgroups = file_bytes(replies + QStringLiteral("getTrsTalkgroups.xml"));
    // The pointers are matched by position, and several have the same type, so swapping two would
    // compile and put the rows into the wrong list.
    const TrunkViewTarget to{&v.sites,      &v.groups,  &v.site_rows, &v.freq_rows,
                             &v.group_rows, &v.tg_rows, &v.recent,    &v.site_names};
    TrunkViewSettings how;
    how.types.fill(true);
    RrRecords& rec = rr.records;
    // A type number above the count of known types falls back to 1: with five types, 7 becomes 1
    // while 5 stays 5. Numbers of zero or below pass unchanged.
    const int type = rec.rr_trs_details.sType > rec.rr_type_count ? 1 : rec.rr_trs_details.sType;
    how.type_name = v.type_name = rr.lookup.rr_trunk_types.value(type);
    // A fixed day instead of the clock's, so that what the view derives from today's date is the
    // same on every run.
    how.today = QDate(2026, 1, 2);
    // The one talkgroup reply answers for each category, so all slots asked for are filled from
    // the same bytes. The result tells the builder whether the fetch succeeded, and the line shows
    // which slots it asked for and in what order.
    const auto fetch = [&](int slot) {
        const RrCallResult r = rr_read_trs_talkgroups(rr, talkgroups, slot);
        out.field(QStringLiteral("talkgroups of slot %1").arg(slot),
                  QStringLiteral("status %1: %2").arg(int(r.status)).arg(r.message));
        return r.ok();
    };
    const auto progress = [&](const QString& text) { out.field(QStringLiteral("progress"), text); };
    out.field(QStringLiteral("type name"), how.type_name);
    return build_trunk_view(rec, to, how, v.counts, fetch, progress);
}

void view_outputs(const WalkFolders& folders, const WsdlTables& wsdl, Outputs& out) {
    out.begin(QStringLiteral("replies"), QStringLiteral("rr/trunked system view"));
    const Workspace w(folders, out);
    RrSession& rr = *w.rr;
    rr.client.wsdl = wsdl;
    TrunkView v;
    // build_view runs while the arguments are worked out, so its own lines come before "complete".
    // The view is written even when it is incomplete, in contrast to import_outputs, which stops
    // there.
    out.field(QStringLiteral("complete"), build_view(folders, rr, v, out) ? 1 : 0);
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

// The labels of the system's details as the import window fills them when the system is
// chosen, and the counts it shows after the view.
void detail_labels(const RrSession& rr, const TrunkView& v, ImportSelection& s) {
    const RrRecords& rec = rr.records;
    const RrTrsDetails& d = rec.rr_trs_details;
    // A voice number above the count becomes 1, as with the type in build_view: with three voices,
    // 9 becomes 1. A negative number stays as it is, and the range test below turns it into an
    // empty label.
    const int voice = d.sVoice > rec.rr_voice_count ? 1 : d.sVoice;
    s.Label2[0] = v.type_name;
    s.Label2[1] = rr.lookup.rr_trunk_flavors.value(d.sFlavor);
    s.Label2[2] = voice >= 0 && size_t(voice) < rec.rr_voices.size()
                      ? rec.rr_voices[size_t(voice)].name
                      : QString();
    s.Label2[16] = QString::number(d.sFlavor);
    s.Label24 = fleet_map_block_sizes(d);
    s.Label2[3] = fleet_map_text(d);
    s.Label2[4] = d.lastUpdated;
    // front() may not be called on an empty vector, so a system without a sysid row gets an empty
    // one and its labels the defaults.
    const RrSysid first = d.sysid.empty() ? RrSysid{} : d.sysid.front();
    s.Label2[5] = first.sysid;
    s.Label2[8] = first.ct;
    s.Label2[9] = first.wacn;
    s.Label2[10] = plain_rr_number(d.lat);
    s.Label2[11] = plain_rr_number(d.lon);
    // The smaller of the stated count and the rows really there, so that a count of 4 with two
    // rows reads two and not past the end.
    const int rows = qMin(int(d.bandplanCount), int(d.bandplan.size()));
    for (int i = 0; i < rows; ++i) {
        const RrBandPlanRow& b = d.bandplan[size_t(i)];
        // Only the first three rows have labels to go into; the loop still runs over the later
        // ones.
        if (i < 3) {
            s.Label21[size_t(i)] = b.base;
            s.Label22[size_t(i)] = b.offset;
            s.Label23[size_t(i)] = b.spacing;
        }
        // Looks at the first row's base on each turn, so later rows do not change the band. A base
        // of 150 gives "VHF"; 450 passes both tests and ends as "UHF"; below 136, or without rows,
        // Label20 keeps what it had.
        const double base = val(s.Label21[0]);
        if (base >= 136) s.Label20 = QStringLiteral("VHF");
        if (base >= 200) s.Label20 = QStringLiteral("UHF");
    }
    s.Label2[6] = QString::number(rec.rr_site_count);
    s.Label2[7] = QString::number(v.counts.talkgroups);
}

void import_outputs(const WalkFolders& folders, const WsdlTables& wsdl, Outputs& out) {
    out.begin(QStringLiteral("import"), QStringLiteral("rr/trunked system"));
    Workspace w(folders, out);
    RrSession& rr = *w.rr;
    rr.client.wsdl = wsdl;
    TrunkView v;
    // An import needs the whole view, so an incomplete one ends here, with the lines of the reads
    // already written.
    if (!build_view(folders, rr, v, out)) return;
    // Every site, frequency and talkgroup ticked in the trees.
    for (NodeTree* tree : {&v.sites, &v.groups})
        tree->for_each([](TreeNode* n) { n->checked = true; });
    // The category rows carry ticks of their own beside the tree's, so they are set separately.
    // Both have to be done before the selection is filled from the view.
    for (int r = 0; r < v.group_rows.count(); ++r) v.group_rows.set_checked(r, true);
    ImportSelection s;
    // These two point into v, so v has to live until Command2_Click has returned.
    s.TV1 = &v.sites;
    s.tv2 = &v.groups;
    s.ListView1 = v.tg_rows;
    s.ListView2 = v.freq_rows;
    s.ListView4 = v.site_rows;
    s.ListView5 = v.group_rows;
    s.List2 = v.site_names;
    s.view_type = 0;
    // The system's number is taken from its first talkgroup category, or is 0 when there is none,
    // as indexing an empty vector would be undefined.
    s.selected_sid = rr.records.rr_tg_cats.empty() ? 0 : rr.records.rr_tg_cats[0].sid;
    s.CboSystem = rr.records.rr_trs_details.sName;
    s.CboCounty = QStringLiteral(">>>  Select  <<<");
    s.Check12.fill(true);
    detail_labels(rr, v, s);
    const QByteArray county =
        file_bytes(folders.fixtures + QStringLiteral("/rr/getCountyInfo.xml"));
    // Answers each lookup with the same county reply, whatever number is asked for; the number
    // itself goes into the record. The lambda refers to locals of this function, so the hook is
    // good only while it runs.
    rr.county_lookup = [&](qint32 ctid) {
        out.field(QStringLiteral("county looked up"), ctid);
        return rr_read_county_info(rr, county);
    };
    ImportRun run{rr, {}};
    Command2_Click(run, s, ImportTarget{*w.program, *w.store, *w.lists});
    out.field(QStringLiteral("import system"), run.b.import_system_number);
    out.field(QStringLiteral("name text"), s.Text1);
    // Written only after the import has run: first the store it filled, then the list file saved
    // from that store.
    store_outputs(w, out);
    written_list_outputs(w, folders.scratch + QStringLiteral("/out/import.hpd"), 0, out);
}

}  // namespace

void walk_trunked_view(const WalkFolders& folders, const WsdlTables& wsdl, Outputs& out) {
    view_outputs(folders, wsdl, out);
}

// Runs apart from the view's walk and so reads the description for itself. A missing or empty one
// skips the whole import, without even a heading.
void walk_trunked_import(const WalkFolders& folders, Outputs& out) {
    const QByteArray description = file_bytes(folders.fixtures + QStringLiteral("/rr/wsdl.xml"));
    if (description.isEmpty()) return;
    import_outputs(folders, parse_wsdl(description), out);
}
