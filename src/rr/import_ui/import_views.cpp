/*
 * Fills the import window's trees, lists and labels from radio reference records: frequencies by
 * category for a county or an agency, and the details and contents of a trunked system. The views
 * that build trees first empty what the last view left, take their filters from the controls, then
 * hand the targets and callbacks to a builder that asks for data as it goes. A failed request ends
 * in report_.failed(), and the caller returns without reporting success. trunk_details must fill
 * the labels before trunk_system runs, since the latter reads the system type back from one of
 * them.
 */
#include "rr/import_ui/import_views.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_text.h"
#include "rr/import/import_view_data.h"
#include "rr/import/trunk_view.h"
#include "rr/import_ui/import_busy_scope.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_selection_trees.h"
#include "rr/import_ui/import_step_status.h"
#include "store/node_primitives.h"

// Shared by the county and agency views. On failure it has already restored the cursor and
// reported the error, so a caller only has to return. On success the caller sets the final status.
bool ImportViews::show_categories(std::vector<RrCategory>& cats, int count, bool agency) {
    window_->setCursor(Qt::WaitCursor);
    trees_.reset();
    std::array<int, kServiceBoxes> counts{};
    c_.service_tags->clear_counts();
    c_.Text1->clear();
    c_.ProgressBar2->setValue(0);
    FrequencyViewSettings how;
    how.agency = agency;
    // A valid date in the session state takes the place of the current date.
    how.today =
        s_.state.surroundings.today.isValid() ? s_.state.surroundings.today : QDate::currentDate();
    how.filter = c_.service_tags->filter();
    // These two boxes are not part of what filter() is relied on for here, so they are set on top
    // of its result.
    how.filter.skip_encrypted = c_.Check15->isChecked();
    how.filter.skip_telemetry = c_.Check16->isChecked();
    const FrequencyViewTarget to{&lists_.TV1, &lists_.ListView3, &lists_.ListView6,
                                 &lists_.ListView7, &counts};
    FrequencyViewSteps calls;
    // An agency view fetches each time. A county view fetches only until one has completed, after
    // which the frequencies held in the records are used again.
    calls.fetch_frequencies = agency || !progress_.conv_freqs_loaded;
    calls.fetch = [this](RrSubcategory& sub) { return rr_get_subcat_freqs(s_.rr, sub).ok(); };
    calls.category_begun = [this, agency](int percent) {
        if (!agency)
            report_.set_status(
                QStringLiteral("Wait retrieving data from database..... %1 %").arg(percent));
        // Only the bar is held to 0 to 100: a percent of 104 would fill the bar while the status
        // text still says 104.
        c_.ProgressBar2->setValue(qBound(0, percent, 100));
    };
    if (agency)
        calls.frequency_next = [this] {
            report_.set_status(QStringLiteral("Wait retrieving data from database......."));
        };
    if (!build_frequency_view(s_.rr.records, cats, count, to, how, calls)) {
        // No further requests in this view; the next one fetches anew.
        if (!agency) progress_.conv_freqs_loaded = false;
        window_->unsetCursor();
        report_.failed();
        return false;
    }
    c_.service_tags->show_counts(counts);
    c_.Timer4->start(s_.state.timings.count_delay);
    window_->unsetCursor();
    beep();
    c_.ProgressBar2->setValue(0);
    if (c_.Check17->isChecked()) expand_all(lists_.TV1);
    return true;
}

void ImportViews::conventional() {
    const ImportBusyScope busy(c_.steps);
    RrCounty& c = s_.rr.records.rr_county;
    if (!show_categories(c.cats, c.catCount, false)) return;
    // Set only after a complete build. Setting it earlier would let the next view skip fetching
    // with part of the frequencies absent.
    progress_.conv_freqs_loaded = true;
    report_.set_status(QStringLiteral("Done."));
}

void ImportViews::agency() {
    const ImportBusyScope busy(c_.steps);
    RrAgency& a = s_.rr.records.rr_agency;
    if (!show_categories(a.cats, a.catCount, true)) return;
    report_.set_status(QStringLiteral("Done...."));
}

void ImportViews::trunk_details() {
    window_->setCursor(Qt::WaitCursor);
    const RrTrsDetails& d = s_.rr.records.rr_trs_details;
    // The leading :: picks the free function; without it the name would find this method.
    const TrunkDetails t = ::trunk_details(s_.rr.records, s_.rr.lookup);
    c_.Label2[0]->setText(t.type);
    c_.Label2[1]->setText(t.flavor);
    c_.Label2[1]->setToolTip(t.flavor);
    c_.Label2[2]->setText(t.voice);
    c_.Label2[16]->setText(t.flavor_id);
    c_.Label20->clear();
    for (int k = 0; k < 8; ++k) c_.Label24[k]->setText(t.block_sizes[size_t(k)]);
    // Cleared for all three rows first, because the loop further down fills only as many as the
    // band plan has: one row leaves the other two blank.
    for (int i = 0; i < 3; ++i) {
        c_.Label21[i]->clear();
        c_.Label22[i]->clear();
        c_.Label23[i]->clear();
    }
    c_.Label2[3]->setText(t.fleet_map);
    c_.Label2[4]->setText(t.last_updated);
    c_.Label2[5]->setText(t.sysid);
    // The site and talkgroup counts are not known yet; trunk_system fills these two labels after a
    // complete build.
    c_.Label2[6]->clear();
    c_.Label2[7]->clear();
    c_.Label2[8]->setText(t.ct);
    c_.Label2[9]->setText(t.wacn);
    c_.Label2[10]->setText(t.lat);
    c_.Label2[11]->setText(t.lon);
    lists_.LV1.clear();
    for (int i = 0; i < t.band_plan_rows; ++i) {
        const RrBandPlanRow& b = d.bandplan[size_t(i)];
        const int r = lists_.LV1.add(QString(), b.base);
        lists_.LV1.set(r, 2, b.offset);
        lists_.LV1.set(r, 3, b.spacing);
        // Every row goes into the list, but the labels have room for the first three only.
        if (i < 3) {
            c_.Label21[i]->setText(b.base);
            c_.Label22[i]->setText(b.offset);
            c_.Label23[i]->setText(b.spacing);
        }
    }
    c_.Label20->setText(t.band);
    report_.set_status(QStringLiteral("Done.."));
    window_->unsetCursor();
}

void ImportViews::trunk_system() {
    const ImportBusyScope busy(c_.steps);
    window_->setCursor(Qt::WaitCursor);
    trees_.reset();
    // Clears the counts of the system shown before.
    c_.talkgroup_kinds->show_counts({});
    c_.service_tags->clear_counts();
    c_.Text1->clear();
    c_.ProgressBar2->setValue(0);
    TrunkViewSettings how;
    how.filter = c_.service_tags->filter();
    how.types = c_.talkgroup_kinds->kinds();
    // Taken from the label trunk_details wrote, so that method must have run for the same system,
    // or the build would use another system's type.
    how.type_name = c_.Label2[0]->text();
    how.today =
        s_.state.surroundings.today.isValid() ? s_.state.surroundings.today : QDate::currentDate();
    const TrunkViewTarget to{&lists_.TV1,       &lists_.tv2,       &lists_.ListView4,
                             &lists_.ListView2, &lists_.ListView5, &lists_.ListView1,
                             &lists_.ListView6, &lists_.List2};
    TrunkViewCounts counts;
    auto fetch = [this](int slot) {
        // The slot is the category's place in rr_tg_cats; it goes along with the request beside
        // the system and category ids.
        const RrTalkgroupCategory& c = s_.rr.records.rr_tg_cats[size_t(slot)];
        return rr_get_trs_talkgroups(s_.rr, slot, c.sid, c.tgCid, 0, 0).ok();
    };
    auto progress = [this](const QString& text) { report_.set_status(text); };
    const bool complete = build_trunk_view(s_.rr.records, to, how, counts, fetch, progress);
    // The counts are shown even when the build stopped early, so they may cover only part of the
    // system. The site and talkgroup labels below wait for a complete build.
    c_.talkgroup_kinds->show_counts(counts.types);
    c_.service_tags->show_counts(counts.services);
    int total = 0;
    // Counts of zero or less add nothing: 5, -1 and 2 give a total of 7.
    for (int n : counts.services)
        if (n > 0) total += n;
    c_.service_tags->show_total(total);
    window_->unsetCursor();
    if (!complete) {
        report_.failed();
        return;
    }
    c_.Label2[6]->setText(QString::number(s_.rr.records.rr_site_count));
    c_.Label2[7]->setText(QString::number(counts.talkgroups));
    if (c_.Check19->isChecked()) expand_all(lists_.TV1);
    if (c_.Check18->isChecked()) expand_all(lists_.tv2);
    c_.Timer4->start(s_.state.timings.count_delay);
    beep();
    report_.set_status(QStringLiteral("Done..."));
}
