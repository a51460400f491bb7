// The import window's views: the conventional and agency ones (one builder, two option sets)
// and the trunked one, built without widgets and shown in the window's labels and pages.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_text.h"
#include "rr/import/trunk_view.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_busy_scope.h"
#include "rr/import_ui/import_filter_pages.h"
#include "store/node_primitives.h"

// Builds the conventional, agency and trunked views from the session's records, fetching what is
// needed on the way. ShowConv and ShowAgency hand their categories to show_categories, which
// relies on them to hold the busy scope; ShowCountyTrs fills both trees with sites and talkgroups.
// The builders report through callbacks, and a failed fetch ends the view in step_failed without a
// "Done" status. ShowTrsDetails only fills labels and the band plan, but has to run before
// ShowCountyTrs, which reads the system type from one of those labels.
bool FrmImportRR::show_categories(std::vector<RrCategory>& cats, int count, bool agency) {
    setCursor(Qt::WaitCursor);
    reset_selection();
    std::array<int, kServiceBoxes> counts{};
    service_tags->clear_counts();
    Text1->clear();
    ProgressBar2->setValue(0);
    FrequencyViewSettings how;
    how.agency = agency;
    // A valid date from the surroundings replaces the system's date, so a view can be built as of
    // a fixed day.
    how.today = sessions_.state.surroundings.today.isValid() ? sessions_.state.surroundings.today
                                                             : QDate::currentDate();
    how.filter = service_tags->filter();
    // The filter is a copy of the page's settings; the two skip options come from check boxes
    // outside that page and are added here.
    how.filter.skip_encrypted = Check15->isChecked();
    how.filter.skip_telemetry = Check16->isChecked();
    const FrequencyViewTarget to{&TV1, &ListView3, &ListView6, &ListView7, &counts};
    FrequencyViewSteps steps;
    // Agency frequencies are fetched each time, conventional ones only until a complete view has
    // loaded them.
    steps.fetch_frequencies = agency || !conv_freqs_loaded;
    steps.fetch = [this](RrSubcategory& sub) {
        return rr_get_subcat_freqs(sessions_.rr, sub).ok();
    };
    steps.category_begun = [this, agency](int percent) {
        if (!agency)
            set_status(QStringLiteral("Wait retrieving data from database..... %1 %").arg(percent));
        // Keeps the bar within 0 to 100 whatever percentage the builder reports.
        ProgressBar2->setValue(qBound(0, percent, 100));
    };
    if (agency)
        steps.frequency_next = [this] {
            set_status(QStringLiteral("Wait retrieving data from database......."));
        };
    if (!build_frequency_view(sessions_.rr.records, cats, count, to, how, steps)) {
        // No further requests in this view; the next one fetches anew.
        if (!agency) conv_freqs_loaded = false;
        unsetCursor();
        step_failed();
        return false;
    }
    // Reached only after a complete build, so the page never shows counts from a view that broke
    // off.
    service_tags->show_counts(counts);
    Timer4->start(sessions_.state.timings.count_delay);
    unsetCursor();
    beep();
    ProgressBar2->setValue(0);
    if (Check17->isChecked()) expand_all(TV1);
    return true;
}

void FrmImportRR::ShowConv() {
    const ImportBusyScope busy(this);
    RrCounty& c = sessions_.rr.records.rr_county;
    if (!show_categories(c.cats, c.catCount, false)) return;
    // Set only once every category has been built. From then on a changed filter rebuilds the view
    // from the records, and a failure in show_categories clears the flag again.
    conv_freqs_loaded = true;
    set_status(QStringLiteral("Done."));
}

void FrmImportRR::ShowAgency() {
    const ImportBusyScope busy(this);
    RrAgency& a = sessions_.rr.records.rr_agency;
    if (!show_categories(a.cats, a.catCount, true)) return;
    set_status(QStringLiteral("Done...."));
}

void FrmImportRR::ShowTrsDetails() {
    setCursor(Qt::WaitCursor);
    const RrTrsDetails& d = sessions_.rr.records.rr_trs_details;
    const TrunkDetails t = trunk_details(sessions_.rr.records, sessions_.rr.lookup);
    Label2[0]->setText(t.type);
    Label2[1]->setText(t.flavor);
    Label2[1]->setToolTip(t.flavor);
    Label2[2]->setText(t.voice);
    Label2[16]->setText(t.flavor_id);
    Label20->clear();
    for (int k = 0; k < 8; ++k) Label24[k]->setText(t.block_sizes[size_t(k)]);
    // Cleared up front because a plan may have fewer than three rows: with two, the third set of
    // labels must not keep the previous system's values.
    for (int i = 0; i < 3; ++i) {
        Label21[i]->clear();
        Label22[i]->clear();
        Label23[i]->clear();
    }
    Label2[3]->setText(t.fleet_map);
    Label2[4]->setText(t.last_updated);
    Label2[5]->setText(t.sysid);
    // The site and talkgroup totals are unknown until ShowCountyTrs has finished, so old numbers
    // are removed here.
    Label2[6]->clear();
    Label2[7]->clear();
    Label2[8]->setText(t.ct);
    Label2[9]->setText(t.wacn);
    Label2[10]->setText(t.lat);
    Label2[11]->setText(t.lon);
    LV1.clear();
    // Every row goes into LV1, but only the first three have labels of their own: a plan of five
    // rows fills the labels with rows 0 to 2.
    for (int i = 0; i < t.band_plan_rows; ++i) {
        const RrBandPlanRow& b = d.bandplan[size_t(i)];
        const int r = LV1.add(QString(), b.base);
        LV1.set(r, 2, b.offset);
        LV1.set(r, 3, b.spacing);
        if (i < 3) {
            Label21[i]->setText(b.base);
            Label22[i]->setText(b.offset);
            Label23[i]->setText(b.spacing);
        }
    }
    Label20->setText(t.band);
    set_status(QStringLiteral("Done.."));
    unsetCursor();
}

void FrmImportRR::ShowCountyTrs() {
    const ImportBusyScope busy(this);
    setCursor(Qt::WaitCursor);
    reset_selection();
    talkgroup_kinds->show_counts({});
    service_tags->clear_counts();
    Text1->clear();
    ProgressBar2->setValue(0);
    TrunkViewSettings how;
    how.filter = service_tags->filter();
    how.types = talkgroup_kinds->kinds();
    // Taken from the label that ShowTrsDetails fills, so a stale label would build the view for
    // the wrong type.
    how.type_name = Label2[0]->text();
    how.today = sessions_.state.surroundings.today.isValid() ? sessions_.state.surroundings.today
                                                             : QDate::currentDate();
    const TrunkViewTarget to{&TV1,       &tv2,       &ListView4, &ListView2,
                             &ListView5, &ListView1, &ListView6, &List2};
    TrunkViewCounts counts;
    // The builder asks by slot, and the slot's category record supplies the system and category
    // ids for the request. Returning false makes the view incomplete.
    auto fetch = [this](int slot) {
        const RrTalkgroupCategory& c = sessions_.rr.records.rr_tg_cats[size_t(slot)];
        return rr_get_trs_talkgroups(sessions_.rr, slot, c.sid, c.tgCid, 0, 0).ok();
    };
    auto progress = [this](const QString& text) { set_status(text); };
    const bool complete = build_trunk_view(sessions_.rr.records, to, how, counts, fetch, progress);
    // Shown before the check for completeness, so after a failure the pages still tell what had
    // been counted.
    talkgroup_kinds->show_counts(counts.types);
    service_tags->show_counts(counts.services);
    int total = 0;
    for (int n : counts.services)
        if (n > 0) total += n;
    service_tags->show_total(total);
    unsetCursor();
    if (!complete) {
        step_failed();
        return;
    }
    // Written only for a complete view; after a failure both labels stay as they were.
    Label2[6]->setText(QString::number(sessions_.rr.records.rr_site_count));
    Label2[7]->setText(QString::number(counts.talkgroups));
    if (Check19->isChecked()) expand_all(TV1);
    if (Check18->isChecked()) expand_all(tv2);
    // The nodes are all in place by now, so the delayed count covers the finished tree.
    Timer4->start(sessions_.state.timings.count_delay);
    beep();
    set_status(QStringLiteral("Done..."));
}
