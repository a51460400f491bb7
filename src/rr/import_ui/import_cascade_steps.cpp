// The steps of the import window's chooser: what each choice asks of the service and what it
// puts into the next list, the views it opens and the controls it enables on the way.

#include "rr/import_ui/import_cascade_steps.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/numbers.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
#include "rr/import/cascade_entries.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_view_data.h"
#include "rr/import_ui/import_busy_scope.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_selection_trees.h"
#include "rr/import_ui/import_step_guard.h"
#include "rr/import_ui/import_step_status.h"
#include "rr/import_ui/import_views.h"

namespace {

// Each step adds its own number of dots, from two for a state to five for a system, so the status
// shows how far the chain has come.
const QString kWait = QStringLiteral("Wait retrieving data from database");

}  // namespace

// Only the view's number is taken from the snapshot; the other steps read the chooser again and so
// work on what is chosen when they run.
void ImportCascadeSteps::changed(const CascadeSelection& s) {
    switch (s.changed) {
        case CascadeLevel::Country:
            return country();
        case CascadeLevel::State:
            return state();
        case CascadeLevel::County:
            return county();
        case CascadeLevel::View:
            return view(s.view);
        case CascadeLevel::System:
            return system();
    }
}

// Closes the three views that depend on a state or county. The fourth, NationWide, is enabled by
// the login and is not disabled here.
void ImportCascadeSteps::clear_view_choice() {
    for (int i = 0; i < 3; ++i) c_.steps->enable(c_.TypeOpt[i], false);
    c_.cascade->clear_view();
}

// Runs for a choice in the list and is also called directly after a login. It does nothing while
// the window is loading or with the Select entry current. A successful reply fills the state list
// and chooses its Select entry, which leaves the next real choice to the user.
void ImportCascadeSteps::country() {
    progress_.conv_freqs_loaded = false;
    if (progress_.IsLoading) return;
    c_.steps->enable(c_.Command2, true);
    if (!c_.cascade->country_chosen()) return;
    const ImportBusyScope busy(c_.steps);
    c_.cascade->clear(CascadeLevel::State);
    report_.set_status(QStringLiteral("Reading States for Country ") +
                       c_.cascade->list(CascadeLevel::Country)->currentText());
    RrRecords& rec = s_.rr.records;
    // Zeroed before the call so that a count left from the previous country can't pass for this
    // reply's.
    rec.rr_state_count = 0;
    if (!rr_get_country_info(s_.rr, c_.cascade->item(CascadeLevel::Country).id).ok()) {
        report_.failed();
        return;
    }
    if (rec.rr_state_count <= 0) return;
    report_.set_status(QStringLiteral("Please select State."));
    c_.cascade->fill(CascadeLevel::State, QStringLiteral(">>>  Select State <<<"),
                     state_entries(rec));
    set_list_enabled(c_.CboState, true);
    c_.cascade->choose(CascadeLevel::State, 0);
}

// Drops everything that hung on the previous state, asks for the new one, fills the counties and
// then opens a view by itself. The old views are closed first, so they stay closed if no state is
// chosen or the request fails.
void ImportCascadeSteps::state() {
    clear_view_choice();
    QCoreApplication::processEvents();
    progress_.conv_freqs_loaded = false;
    c_.steps->enable(c_.Command2, true);
    const CascadeItem chosen = c_.cascade->item(CascadeLevel::State);
    // The entry's index counts from 0 and state_item from 1: index 4 gives 5, while -1, no real
    // state, gives 0 and ends the step before anything is asked.
    progress_.state_item = chosen.index + 1;
    if (progress_.state_item <= 0) return;
    const ImportBusyScope busy(c_.steps);
    report_.set_status(kWait + QStringLiteral(".."));
    // Nothing restores this cursor automatically, so every way out below has to unset it.
    window_->setCursor(Qt::WaitCursor);
    // Agency tells whose agencies are in use: 1 the state's, 2 a county's. The view step also sets
    // 3 for conventional frequencies and 0 for nationwide.
    progress_.Agency = 1;
    c_.cascade->clear(CascadeLevel::County);
    c_.cascade->clear(CascadeLevel::System);
    trees_.reset();
    c_.Text1->clear();
    c_.Label18[0]->setText(QStringLiteral("---"));
    c_.Label18[1]->setText(QStringLiteral("---"));
    c_.ProgressBar2->setValue(0);
    set_list_enabled(c_.CboSystem, false);
    c_.service_tags->name_tags();
    // Steps return nothing, so a failure in one started from here shows only as a changed count.
    // The number is kept now and compared before a view is opened.
    const int failures = report_.failures();
    if (!rr_get_state_info(s_.rr, chosen.id).ok()) {
        window_->unsetCursor();
        report_.failed();
        return;
    }
    const RrState& st = s_.rr.records.rr_state;
    if (st.countyCount > 0) {
        report_.set_status(QStringLiteral("Please select County or Agency:"));
        c_.cascade->fill(CascadeLevel::County, QStringLiteral(">>>  Select  <<<"),
                         county_entries(st));
        set_list_enabled(c_.CboCounty, true);
        // Choosing the Select row starts the county step, which resets the county labels and ends
        // before any request because no county is chosen.
        c_.cascade->choose(CascadeLevel::County, 0);
    }
    window_->unsetCursor();
    if (report_.failures() != failures) return;
    // Has to follow the choice of a county row above: the county step begins by disabling these
    // views and would undo the enabling.
    if (st.trsCount > 0) c_.steps->enable(c_.TypeOpt[0], true);
    if (st.agencyCount > 0) c_.steps->enable(c_.TypeOpt[2], true);
    // Agencies win over trunked systems: a state with both opens view 2, one with 12 systems and
    // no agency opens view 0, and one with neither opens none. The guard is asked what is meant,
    // since the busy scope keeps the controls themselves disabled at this point.
    if (c_.steps->meant_enabled(c_.TypeOpt[2]))
        c_.cascade->choose_view(2);
    else if (c_.steps->meant_enabled(c_.TypeOpt[0]))
        c_.cascade->choose_view(0);
}

// Clears what belonged to the previous county, asks for the chosen one and enables the views it
// has data for. Unlike the state step it opens no view; the user picks one. With the Select row
// current it only resets the labels and offers the state's agencies.
void ImportCascadeSteps::county() {
    clear_view_choice();
    QCoreApplication::processEvents();
    progress_.conv_freqs_loaded = false;
    for (QLabel* l : c_.Label10) l->clear();
    c_.Label18[2]->setText(QStringLiteral("---"));
    c_.steps->enable(c_.Command7[3], false);
    const RrState& st = s_.rr.records.rr_state;
    const CascadeSelection chosen = c_.cascade->selection(CascadeLevel::County);
    // Row 0 means a state without a county, so the state's own agencies can still be shown.
    if (chosen.county_row == 0 && st.agencyCount > 0) c_.steps->enable(c_.TypeOpt[2], true);
    if (chosen.county_row >= 1) c_.steps->enable(c_.Command7[3], true);
    c_.steps->enable(c_.Command2, true);
    // Used without the 1 added for states and systems, so an index of 0 ends the step here as -1
    // does.
    progress_.county_item = chosen.county.index;
    if (progress_.county_item < 1) return;
    const ImportBusyScope busy(c_.steps);
    report_.set_status(kWait + QStringLiteral("..."));
    window_->setCursor(Qt::WaitCursor);
    progress_.Agency = 2;
    c_.cascade->clear(CascadeLevel::System);
    trees_.reset();
    c_.Text1->clear();
    c_.ProgressBar2->setValue(0);
    set_list_enabled(c_.CboSystem, false);
    // Lets the emptied lists and trees be repainted before the request; the busy scope is already
    // in place, so the step controls are disabled meanwhile.
    QCoreApplication::processEvents();
    if (!rr_get_county_info(s_.rr, chosen.county.id).ok()) {
        window_->unsetCursor();
        report_.failed();
        return;
    }
    const RrCounty& c = s_.rr.records.rr_county;
    c_.Label17->setText(c.lastUpdated);
    // Puts the Select entry in even though no view is open yet, because add keeps such an entry
    // first but doesn't create one.
    c_.cascade->fill(CascadeLevel::System, QStringLiteral(">>>  Select  <<<"), {});
    report_.set_status(kWait + QStringLiteral("...."));
    if (c.trsCount > 0) c_.steps->enable(c_.TypeOpt[0], true);
    if (c.catCount > 0) c_.steps->enable(c_.TypeOpt[1], true);
    if (c.agencyCount > 0) c_.steps->enable(c_.TypeOpt[2], true);
    // The entry named "Statewide" stands for the whole state, so the state's agencies are offered
    // with it and Agency goes back to 1. They come from the record the state step loaded.
    if (c_.cascade->selection().county_text == u"Statewide") {
        if (st.agencyCount > 0) c_.steps->enable(c_.TypeOpt[2], true);
        if (c_.steps->meant_enabled(c_.TypeOpt[2])) {
            progress_.Agency = 1;
            c_.cascade->add(CascadeLevel::System, state_agency_entries(st));
        }
    }
    c_.Label10[0]->setText(plain_rr_number(c.lat));
    c_.Label10[1]->setText(plain_rr_number(c.lon));
    c_.Label10[2]->setText(plain_rr_number(c.range));
    // A place with both coordinates but a range that reads as 0 is shown with 25; without
    // coordinates the range stays as it came.
    if (!c_.Label10[0]->text().isEmpty() && !c_.Label10[1]->text().isEmpty() &&
        val(c_.Label10[2]->text()) == 0)
        c_.Label10[2]->setText(QStringLiteral("25"));
    window_->unsetCursor();
    report_.set_status(QStringLiteral("Done"));
}

// Switches the window to one view and fills the system list with what that view chooses from. The
// number must be that of the checked button, so -1 or a view cleared meanwhile ends the step, with
// the talkgroups already hidden.
void ImportCascadeSteps::view(int Index) {
    show_talkgroups_(false);
    if (Index < 0 || Index > 3 || !c_.cascade->view_checked(Index)) return;
    const ImportBusyScope busy(c_.steps);
    QCoreApplication::processEvents();
    progress_.conv_channel_count = 0;
    c_.FrqChanLbl->setText(QStringLiteral("0"));
    progress_.view_type = qint16(Index);
    c_.Frame1->setVisible(Index == 0);
    c_.Frame2->setVisible(Index != 0);
    c_.cascade->clear(CascadeLevel::System);
    set_list_enabled(c_.CboSystem, false);
    // Conventional frequencies have no system to choose, so view 1 leaves the list empty and
    // disabled. For the others the Select row is chosen at once, and the system step then clears
    // the trees and labels of the previous view.
    if (Index != 1) {
        set_list_enabled(c_.CboSystem, true);
        c_.cascade->fill(CascadeLevel::System, QStringLiteral("   >>> Select <<<"), {});
        c_.cascade->choose(CascadeLevel::System, 0);
    }
    const RrRecords& rec = s_.rr.records;
    const bool county = c_.cascade->selection().county_row > 0;
    std::vector<CascadeEntry> entries;
    switch (Index) {
        case 0:
            show_talkgroups_(true);
            entries = trunk_system_entries(rec, s_.rr.lookup, county);
            for (int l = 0; l <= 9; ++l) c_.Label2[l]->clear();
            c_.cascade->set_system_caption(QStringLiteral("Trunk Systems:"));
            break;
        case 1:
            QCoreApplication::processEvents();
            progress_.Agency = 3;
            progress_.conv_channel_count = 0;
            c_.cascade->set_system_caption(QStringLiteral("Agency:"));
            c_.FrqChanLbl->setText(QString::number(progress_.conv_channel_count));
            views_.conventional();
            c_.Command1[8]->show();
            break;
        case 2: {
            c_.cascade->set_system_caption(QStringLiteral("Agency:"));
            const bool statewide = c_.cascade->selection().county_text == u"Statewide";
            // The Select row and "Statewide" both use the state's agencies and give 1; any other
            // county gives 2.
            progress_.Agency = county && !statewide ? 2 : 1;
            entries = agency_view_entries(rec, county, statewide);
            break;
        }
        case 3:
            c_.cascade->set_system_caption(QStringLiteral("Agency:"));
            progress_.Agency = 0;
            entries = country_agency_entries(rec);
            break;
    }
    if (!entries.empty()) c_.cascade->add(CascadeLevel::System, entries);
    // Adding entries dropped the choice made above, so the Select row is chosen once more. View 1
    // is left out, its list being meant to stay disabled.
    if (c_.steps->meant_enabled(c_.CboSystem)) c_.cascade->choose(CascadeLevel::System, 0);
}

// Loads and shows the chosen system or agency. With no current row it stops after disabling the
// button; with the Select row it clears the trees and reports "Done" without asking the service.
void ImportCascadeSteps::system() {
    const CascadeSelection chosen_now = c_.cascade->selection(CascadeLevel::System);
    c_.steps->enable(c_.Command7[6], false);
    if (chosen_now.system_row > 0) c_.steps->enable(c_.Command7[6], true);
    if (chosen_now.system_row < 0) return;
    QCoreApplication::processEvents();
    c_.steps->enable(c_.Command2, true);
    // Read after the waiting events have run, so it is the entry current now, not necessarily the
    // one in chosen_now.
    const CascadeItem chosen = c_.cascade->item(CascadeLevel::System);
    progress_.system_item = chosen.index + 1;
    trees_.reset();
    c_.Text1->clear();
    c_.ProgressBar2->setValue(0);
    c_.Label18[2]->setText(QStringLiteral("---"));
    if (progress_.system_item > 0) {
        const ImportBusyScope busy(c_.steps);
        window_->setCursor(Qt::WaitCursor);
        report_.set_status(kWait + QStringLiteral("....."));
        auto failed = [this] {
            window_->unsetCursor();
            report_.failed();
        };
        // The view step left view_type behind, and it decides what the chosen id means: a trunked
        // system for 0, an agency for 2 and 3.
        if (progress_.view_type == 0) {
            progress_.site_channel_count = 0;
            c_.SiteChnLbl->setText(QStringLiteral("0"));
            progress_.group_id_count = 0;
            c_.GrpIdLbl->setText(QStringLiteral("0"));
            progress_.selected_sid = chosen.id;
            // The first failing call ends the step, so the views are only built once sites,
            // details and talkgroup categories have all arrived.
            for (auto call : {rr_get_trs_sites, rr_get_trs_details, rr_get_trs_talkgroup_cats})
                if (!call(s_.rr, progress_.selected_sid).ok()) return failed();
            views_.trunk_details();
            QCoreApplication::processEvents();
            const int failures = report_.failures();
            views_.trunk_system();
            // A view that failed has counted its failure already; leaving here keeps "Done" from
            // replacing what it reported.
            if (report_.failures() != failures) return window_->unsetCursor();
        } else if (progress_.view_type == 2 || progress_.view_type == 3) {
            progress_.conv_channel_count = 0;
            c_.FrqChanLbl->setText(QStringLiteral("0"));
            if (!rr_get_agency_info(s_.rr, chosen.id).ok()) return failed();
            const int failures = report_.failures();
            views_.agency();
            if (report_.failures() != failures) return window_->unsetCursor();
        }
        window_->unsetCursor();
    }
    report_.set_status(QStringLiteral("Done"));
}

// Brings the chooser back to its state before any country's data, without starting a step: the
// lists are cleared with their signals blocked.
void ImportCascadeSteps::reset() {
    clear_view_choice();
    for (QComboBox* b : {c_.CboState, c_.CboCounty, c_.CboSystem}) {
        const QSignalBlocker block(b);
        b->clear();
        set_list_enabled(b, false);
        // The tooltip normally follows the current text, but the blocked signal doesn't reach it,
        // so it is emptied by hand.
        b->setToolTip(QString());
    }
    for (int i = 0; i <= 15; ++i) c_.Label2[i]->clear();
    lists_.LV1.clear();
    trees_.reset();
    c_.Text1->clear();
    c_.ProgressBar2->setValue(0);
    RrCounty& county = s_.rr.records.rr_county;
    // The lists get one default element each instead of staying empty, so element 0 exists in all
    // three.
    county = RrCounty{};
    county.countyHeader = QStringLiteral("0");
    county.agencyList.assign(1, RrAgencyRef{});
    county.trsList.assign(1, RrTrsRef{});
    county.cats.assign(1, RrCategory{});
    c_.steps->enable(c_.Command7[3], false);
    c_.steps->enable(c_.Command7[6], false);
}

// The background follows what is meant, not the momentary state: the colour is set for all palette
// groups, so a list that is only disabled while a step runs stays white.
void ImportCascadeSteps::set_list_enabled(QComboBox* box, bool on) {
    c_.steps->enable(box, on);
    QPalette p = box->palette();
    p.setColor(QPalette::Base,
               on ? QColor(255, 255, 255) : window_->palette().color(QPalette::Window));
    box->setPalette(p);
}
