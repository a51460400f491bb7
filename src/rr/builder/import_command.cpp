/*
 * Runs an import in two stages. prepare_import normalises the selection in place and refuses one
 * that cannot be imported; import245 then builds either a trunked system with its checked sites
 * (view type 0) or a conventional system (the other view types), and reports what was left out.
 * Command2_Click joins the two and marks the lists as unsaved only when both return true. The
 * counters in the run's state link the builders to the report, so they are reset before building
 * starts.
 */
#include "rr/builder/import_command.h"

#include <QStringList>
#include <algorithm>

#include "core/list_settings.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "store/free_numbers.h"
#include "store/limits.h"
#include "store/store_state.h"

namespace {

// One message for what the import left out, so that a partial import does not look complete,
// and for the sites whose channel numbers the import counted itself: a scanner that follows a
// call by its LCN needs them checked.
void report_import(const RrBuilderState& b) {
    // Both notices can apply to the same import, so they are gathered and shown in a single box,
    // and no box appears when there is nothing to tell.
    QStringList lines;
    if (b.skipped_items > 0 || b.skipped_site_freqs > 0) {
        QStringList parts;
        if (b.skipped_items > 0)
            parts << QStringLiteral("%1 item(s) past the limit of %2 departments")
                         .arg(b.skipped_items)
                         .arg(limits::kLastGroup + 1);
        if (b.skipped_site_freqs > 0)
            parts << QStringLiteral("%1 site frequency(ies) past a site's limit")
                         .arg(b.skipped_site_freqs);
        lines << QStringLiteral("Import incomplete, left out: ") +
                     parts.join(QStringLiteral("; ")) + u'.';
    }
    if (!b.counted_lcn_sites.isEmpty())
        lines << QStringLiteral(
                     "The web service gave no LCN for some frequencies; they were "
                     "numbered in list order. Check the LCNs of the sites: ") +
                     b.counted_lcn_sites.join(QStringLiteral(", ")) + u'.';
    if (!lines.isEmpty()) msg_box(lines.join(u'\r'));
}

}  // namespace

// Changes made to s, such as the name in Text1 and rows checked here, remain even when a later
// test returns false.
bool prepare_import(ImportRun& run, ImportSelection& s, ListSettings& p, bool dynamic_memory) {
    RrBuilderState& b = run.b;
    sync_listviews(s);
    p.current_fav_list = 0;
    // Refused only when both boxes still show their prompt; a choice in either one is enough.
    if (s.CboSystem.contains(QStringLiteral("> Select")) &&
        s.CboCounty.contains(QStringLiteral(">  Select"))) {
        beep();
        beep();
        return false;
    }
    s.Text1.clear();
    if (s.view_type == 0 || s.view_type == 2 || s.view_type == 3) s.Text1 = s.CboSystem;
    if (s.view_type == 1) s.Text1 = s.CboCounty;
    s.Text1 = service_name(s.Text1);
    b.checked_tg_categories.fill(QString());
    create_systekst(b, s, p.tag_width);
    if (!s.check8[0] && !s.check8[1]) s.check8[3] = true;
    // Counting starts at 1, so entry 0 stays empty: the 20th category goes into entry 20, and the
    // 21st fails the test 21 < 21.
    int categories = 0;
    for (int r = 0; r < s.ListView5.count(); ++r) {
        if (!s.ListView5.row(r).checked) continue;
        // Past the twentieth the categories are counted and left out.
        if (++categories < int(b.checked_tg_categories.size()))
            b.checked_tg_categories[size_t(categories)] = s.ListView5.text(r, lv5::kGroups);
    }
    // A system with a single site needs no choice, so the site and all its frequencies are
    // checked. This must come before the count below, which would otherwise ask for a site.
    if (s.view_type == 0 && s.ListView4.count() == 1) {
        s.ListView4.set_checked(0, true);
        for (int r = 0; r < s.ListView2.count(); ++r) s.ListView2.set_checked(r, true);
    }
    if (s.view_type == 0 && count_checked_listitems(s.ListView4) == 0) {
        msg_box(QStringLiteral("Please select at least one site."));
        return false;
    }
    // The other views import from ListView3, so that is the list that needs a checked row.
    if (s.view_type != 0 && count_checked_listitems(s.ListView3) == 0) {
        msg_box(QStringLiteral("Please select at least one frequency for import."));
        return false;
    }
    if (s.view_type == 0 &&
        std::none_of(s.Check12.begin(), s.Check12.end(), [](bool on) { return on; })) {
        msg_box(QStringLiteral("Error: all tg filters are disabled"));
        return false;
    }
    // This is only a warning and the import goes on after it. Command2_Click passes dynamic_memory
    // as true, so it does not appear on that path.
    const QString type = s.Label2[0].toUpper();
    if (count_checked_listitems(s.ListView4) > 1 && (type == u"LTR" || type == u"EDACS") &&
        !s.sites_only_model && !dynamic_memory)
        msg_box(QStringLiteral("Warning: You selected more than one site, your scanner may not "
                               "trunk this system properly.\rPlease select only one site."),
                MsgButtons::Ok, MsgIcon::None, QStringLiteral("Edacs/LTR LCN warning"));
    return true;
}

bool import245(ImportRun& run, ImportSelection& s, ImportTarget to) {
    RrBuilderState& b = run.b;
    StoreState& st = to.store;
    // Tested once, before anything is built: a store holding exactly kMaxStoreNodes nodes still
    // passes, and the nodes added by this import are not checked here.
    if (st.tv_data.count() > kMaxStoreNodes) {
        msg_box(storage_limit_message());
        return false;
    }
    // Reset for each run, or the report would repeat the omissions of an earlier import made with
    // the same state.
    b.skipped_items = 0;
    b.skipped_site_freqs = 0;
    b.counted_lcn_sites.clear();
    if (s.view_type != 0) {
        maak_detemp245(run, s, to);
    } else {
        // The number must not linger from an earlier import, as create_data245 leaves it at -1
        // when it is refused. Clearing site_rows_ready makes the first site gather the frequency
        // rows anew from the current selection.
        b.import_system_number = -1;
        b.site_rows_ready = false;
        // The system comes first because create_site245 puts each site under the system just
        // built.
        create_data245(run, s, to, false);
        // n counts from 1, as create_site245 expects, while the list's rows count from 0; hence n
        // - 1 in the reads.
        for (int n = 1; n <= s.ListView4.count(); ++n) {
            if (!s.ListView4.row(n - 1).checked) continue;
            const QString invoername = s.ListView4.text(n - 1, lv4::kSite);
            // The reband and splinter columns count only for Motorola systems; for other types
            // both flags are false whatever the columns hold.
            const bool motorola = s.Label2[0].toUpper() == u"MOTOROLA";
            const bool rebent = motorola && s.ListView4.text(n - 1, lv4::kReband) == u"1";
            const bool splint = motorola && s.ListView4.text(n - 1, lv4::kSplinter) == u"1";
            create_site245(run, s, n, invoername, rebent, splint, st);
        }
        if (st.hooks.create_browser_tree) st.hooks.create_browser_tree(QString());
    }
    report_import(b);
    return true;
}

// The || stops at the first failure, so import245 does not run on a refused selection, and
// unsaved_changes is then left untouched.
void Command2_Click(ImportRun& run, ImportSelection& s, ImportTarget to) {
    // This system's model keeps its systems in lists of any length.
    if (!prepare_import(run, s, to.settings, true) || !import245(run, s, to)) return;
    to.settings.unsaved_changes = 1;
}
