// The steps of the import window's chooser: what each choice asks of the service and what it
// puts into the next list. Entries carry the service id and the list they came from, so a step
// resolves its choice by id whatever order the sorted lists show.

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/numbers.h"
#include "platform_ui/node_tree_model.h"
#include "rr/client/client_helpers.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
#include "rr/import/frequency_view.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_busy_scope.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_step_guard.h"

namespace {

// Leads the chooser from country through state, county and view to system. cascade_changed hands
// each choice to its handler, which requests records or reads those already held, then fills the
// next list with entries built from them. Answers stay in sessions_.rr.records, so the county and
// view steps read lists the state step fetched and must come after it. The country, state and
// county steps clear the lists below before asking, and a failed request ends the step through
// step_failed. Controls are switched through steps, which also answers whether one is meant to be
// on.
const QString kWait = QStringLiteral("Wait retrieving data from database");

// An id outside the table gives an empty name: with 5 types, id 4 gives the last one, while -1 and
// 5 give nothing and the line keeps its bare separator.
QString type_name(const RrLookupTables& lookup, qint32 id) {
    const QStringList& t = lookup.rr_trunk_types;
    return id >= 0 && id < t.size() ? t[id] : QString();
}

QString flavor_name(const RrLookupTables& lookup, qint32 id) {
    const QStringList& t = lookup.rr_trunk_flavors;
    return id >= 0 && id < t.size() ? t[id] : QString();
}

// Text that can't be read as a date is shown as it came.
QString short_date(const QString& text) {
    const QDate d = rr_read_date(text);
    return d.isValid() ? rr_short_date(d) : text;
}

// A number as text with "." for its decimals, whatever the locale: the form the records take.
QString plain_number(double v) {
    return plain_rr_number(v);
}

// The trunked systems of the county chosen, or of the state, with their type and date.
std::vector<CascadeEntry> trunk_system_entries(const RrSession& rr, bool county) {
    const RrRecords& rec = rr.records;
    std::vector<CascadeEntry> entries;
    const auto& list = county ? rec.rr_county.trsList : rec.rr_state.trsList;
    const int count = county ? rec.rr_county.trsCount : rec.rr_state.trsCount;
    // The count and the list are separate fields, so the loop stops at the smaller: a count of 5
    // with 3 stored records gives 3 entries.
    for (int i = 0; i < count && size_t(i) < list.size(); ++i) {
        const RrTrsRef& t = list[size_t(i)];
        QString line = t.sName + QStringLiteral(" / ") + type_name(rr.lookup, t.sType);
        if (county) line += QStringLiteral(" / ") + flavor_name(rr.lookup, t.sFlavor);
        line += QStringLiteral(" /Updated: ") + short_date(t.lastUpdated);
        // The index is the position in the records from 0, and the source tells which of the two
        // lists it belongs to.
        entries.push_back({line, {i, t.sid, county ? RrSource::County : RrSource::State}});
    }
    return entries;
}

// Leaves out the agencies whose id is in skip. An entry keeps its position in the source list, so
// skipping leaves gaps: with the middle one of three skipped, the indexes are 0 and 2.
std::vector<CascadeEntry> agencies_of(const std::vector<RrAgencyRef>& list, int count,
                                      RrSource source, const QSet<qint32>& skip = {}) {
    std::vector<CascadeEntry> out;
    for (int i = 0; i < count && size_t(i) < list.size(); ++i)
        if (!skip.contains(list[size_t(i)].aid))
            out.push_back({list[size_t(i)].aName, {i, list[size_t(i)].aid, source}});
    return out;
}

// The agencies of the county chosen, or of the state. The county "Statewide" adds the state's
// agencies: each agency once, every entry opening its own agency.
std::vector<CascadeEntry> agency_view_entries(const RrRecords& rec, bool county, bool statewide) {
    std::vector<CascadeEntry> entries;
    QSet<qint32> listed;
    if (county)
        entries =
            agencies_of(rec.rr_county.agencyList, rec.rr_county.agencyCount, RrSource::County);
    else
        entries = agencies_of(rec.rr_state.agencyList, rec.rr_state.agencyCount, RrSource::State);
    if (statewide) {
        // The ids already listed are collected first, so a state agency that the county has too
        // isn't added again. County ids 7 and 9 with state ids 9 and 12 give 7, 9, 12, and 9 keeps
        // its county source.
        for (const CascadeEntry& e : entries) listed.insert(e.item.id);
        const auto more =
            agencies_of(rec.rr_state.agencyList, rec.rr_state.agencyCount, RrSource::State, listed);
        entries.insert(entries.end(), more.begin(), more.end());
    }
    return entries;
}

// The entries of the country's agency list.
std::vector<CascadeEntry> country_agency_entries(const RrRecords& rec) {
    std::vector<CascadeEntry> entries;
    for (int i = 0; i < rec.rr_country_agency_count && size_t(i) < rec.rr_country_agencies.size();
         ++i) {
        // Agencies come in the same record type as states, so stateName and stid hold the agency's
        // name and id here.
        const RrStateRef& a = rec.rr_country_agencies[size_t(i)];
        entries.push_back({a.stateName, {i, a.stid, RrSource::CountryAgencies}});
    }
    return entries;
}

}  // namespace

void FrmImportRR::cascade_changed(const CascadeSelection& s) {
    switch (s.changed) {
        case CascadeLevel::Country:
            return cmb_country_Click();
        case CascadeLevel::State:
            return CboState_Click();
        case CascadeLevel::County:
            return CboCounty_Click();
        case CascadeLevel::View:
            return TypeOpt_Click(s.view);
        case CascadeLevel::System:
            return CboSystem_Click();
    }
}

// Switches off views 0 to 2, so that a step turns on only those its new records can fill. View 3
// is left alone, as it shows the country's agencies.
void FrmImportRR::clear_view_choice() {
    for (int i = 0; i < 3; ++i) steps->enable(TypeOpt[i], false);
    cascade->clear_view();
}

void FrmImportRR::cmb_country_Click() {
    conv_freqs_loaded = false;
    // While the window loads, the step ends here and no request goes out.
    if (IsLoading) return;
    steps->enable(Command2, true);
    if (!cascade->country_chosen()) return;
    const ImportBusyScope busy(this);
    cascade->clear(CascadeLevel::State);
    set_status(QStringLiteral("Reading States for Country ") +
               cascade->list(CascadeLevel::Country)->currentText());
    RrRecords& rec = sessions_.rr.records;
    // Set to 0 before the request, so that the previous country's count can't pass for a new
    // answer when the call brings no states.
    rec.rr_state_count = 0;
    if (!rr_get_country_info(sessions_.rr, cascade->item(CascadeLevel::Country).id).ok()) {
        step_failed();
        return;
    }
    if (rec.rr_state_count <= 0) return;
    set_status(QStringLiteral("Please select State."));
    std::vector<CascadeEntry> states;
    for (int i = 0; i < rec.rr_state_count && size_t(i) < rec.rr_state_list.size(); ++i) {
        const RrStateRef& s = rec.rr_state_list[size_t(i)];
        states.push_back(
            {s.stateCode + QStringLiteral(" / ") + s.stateName, {i, s.stid, RrSource::Country}});
    }
    cascade->fill(CascadeLevel::State, QStringLiteral(">>>  Select State <<<"), std::move(states));
    set_combo_enabled(CboState, true);
    cascade->choose(CascadeLevel::State, 0);
}

void FrmImportRR::CboState_Click() {
    clear_view_choice();
    QCoreApplication::processEvents();
    conv_freqs_loaded = false;
    steps->enable(Command2, true);
    // The choice is read after processEvents, since events handled there may have changed it.
    const CascadeItem chosen = cascade->item(CascadeLevel::State);
    // state_item counts from 1 and the entry's index from 0: the first state gives 1, while an
    // index of -1 gives 0 and ends the step before any request.
    state_item = chosen.index + 1;
    if (state_item <= 0) return;
    const ImportBusyScope busy(this);
    set_status(kWait + QStringLiteral(".."));
    setCursor(Qt::WaitCursor);
    // Agency tells whose agencies are in play: 0 the country's, 1 the state's, 2 the county's.
    // View 1 sets it to 3.
    Agency = 1;
    cascade->clear(CascadeLevel::County);
    cascade->clear(CascadeLevel::System);
    reset_selection();
    Text1->clear();
    Label18[0]->setText(QStringLiteral("---"));
    Label18[1]->setText(QStringLiteral("---"));
    ProgressBar2->setValue(0);
    set_combo_enabled(CboSystem, false);
    clear_tags();
    // Kept for comparison below: a changed counter means something failed while the counties were
    // put up, and then no view is opened.
    const int failures = failures_;
    if (!rr_get_state_info(sessions_.rr, chosen.id).ok()) {
        unsetCursor();
        step_failed();
        return;
    }
    const RrState& st = sessions_.rr.records.rr_state;
    if (st.countyCount > 0) {
        set_status(QStringLiteral("Please select County or Agency:"));
        // A county's index starts at 1, unlike a state's or a system's, because CboCounty_Click
        // uses it as county_item without adding 1. An index of 0 would end that step at once.
        std::vector<CascadeEntry> counties;
        for (int i = 0; i < st.countyCount && size_t(i) < st.countyList.size(); ++i)
            counties.push_back({st.countyList[size_t(i)].countyName,
                                {i + 1, st.countyList[size_t(i)].ctid, RrSource::State}});
        cascade->fill(CascadeLevel::County, QStringLiteral(">>>  Select  <<<"),
                      std::move(counties));
        set_combo_enabled(CboCounty, true);
        cascade->choose(CascadeLevel::County, 0);
    }
    unsetCursor();
    if (failures_ != failures) return;
    // The options come on only after the county row is chosen, because CboCounty_Click begins by
    // switching them off.
    if (st.trsCount > 0) steps->enable(TypeOpt[0], true);
    if (st.agencyCount > 0) steps->enable(TypeOpt[2], true);
    // Agencies go before trunked systems: with no agencies and 4 systems view 0 opens, and with
    // neither no view is chosen.
    if (steps->meant_enabled(TypeOpt[2]))
        cascade->choose_view(2);
    else if (steps->meant_enabled(TypeOpt[0]))
        cascade->choose_view(0);
}

// Fetches the chosen county and turns on the views it has records for. An index below 1 sends no
// request and leaves Agency as it was, though row 0 can still offer the state's agencies.
void FrmImportRR::CboCounty_Click() {
    clear_view_choice();
    QCoreApplication::processEvents();
    conv_freqs_loaded = false;
    for (QLabel* l : Label10) l->clear();
    Label18[2]->setText(QStringLiteral("---"));
    steps->enable(Command7[3], false);
    const RrState& st = sessions_.rr.records.rr_state;
    const CascadeSelection chosen = cascade->selection(CascadeLevel::County);
    if (chosen.county_row == 0 && st.agencyCount > 0) steps->enable(TypeOpt[2], true);
    if (chosen.county_row >= 1) steps->enable(Command7[3], true);
    steps->enable(Command2, true);
    county_item = chosen.county.index;
    if (county_item < 1) return;
    const ImportBusyScope busy(this);
    set_status(kWait + QStringLiteral("..."));
    // The cursor is set by hand, so every way out after this line has to unset it.
    setCursor(Qt::WaitCursor);
    Agency = 2;
    cascade->clear(CascadeLevel::System);
    reset_selection();
    Text1->clear();
    ProgressBar2->setValue(0);
    set_combo_enabled(CboSystem, false);
    QCoreApplication::processEvents();
    if (!rr_get_county_info(sessions_.rr, chosen.county.id).ok()) {
        unsetCursor();
        step_failed();
        return;
    }
    const RrCounty& c = sessions_.rr.records.rr_county;
    Label17->setText(c.lastUpdated);
    cascade->fill(CascadeLevel::System, QStringLiteral(">>>  Select  <<<"), {});
    set_status(kWait + QStringLiteral("...."));
    if (c.trsCount > 0) steps->enable(TypeOpt[0], true);
    if (c.catCount > 0) steps->enable(TypeOpt[1], true);
    if (c.agencyCount > 0) steps->enable(TypeOpt[2], true);
    // The county named Statewide also reaches the state's agencies, so they can switch on option 2
    // when the county has none of its own, and Agency goes back to 1.
    if (cascade->selection().county_text == u"Statewide") {
        if (st.agencyCount > 0) steps->enable(TypeOpt[2], true);
        if (steps->meant_enabled(TypeOpt[2])) {
            Agency = 1;
            std::vector<CascadeEntry> agencies;
            for (int i = 0; i < st.agencyCount && size_t(i) < st.agencyList.size(); ++i)
                agencies.push_back({st.agencyList[size_t(i)].aName,
                                    {i, st.agencyList[size_t(i)].aid, RrSource::State}});
            cascade->add(CascadeLevel::System, agencies);
        }
    }
    Label10[0]->setText(plain_number(c.lat));
    Label10[1]->setText(plain_number(c.lon));
    Label10[2]->setText(plain_number(c.range));
    // Once both coordinates have text, a range that counts as 0 becomes 25, while 12.5 stays.
    // import_selection reads these labels, so the import gets the 25 too.
    if (!Label10[0]->text().isEmpty() && !Label10[1]->text().isEmpty() &&
        val(Label10[2]->text()) == 0)
        Label10[2]->setText(QStringLiteral("25"));
    unsetCursor();
    set_status(QStringLiteral("Done"));
}

// Shows the chosen view and fills the system list for it. tv2 is hidden first, even when the check
// below ends the call, and view 0 shows it again.
void FrmImportRR::TypeOpt_Click(int Index) {
    choose_tree_widths(layout_, false);
    show_tv2(false);
    apply_layout();
    if (Index < 0 || Index > 3 || !cascade->view_checked(Index)) return;
    const ImportBusyScope busy(this);
    QCoreApplication::processEvents();
    conv_channel_count = 0;
    FrqChanLbl->setText(QStringLiteral("0"));
    view_type = qint16(Index);
    Frame1->setVisible(Index == 0);
    Frame2->setVisible(Index != 0);
    cascade->clear(CascadeLevel::System);
    set_combo_enabled(CboSystem, false);
    // View 1 has no system to choose, so its list stays empty and disabled and ShowConv is called
    // directly. The other views get the prompt first and their entries after it.
    if (Index != 1) {
        set_combo_enabled(CboSystem, true);
        cascade->fill(CascadeLevel::System, QStringLiteral("   >>> Select <<<"), {});
        cascade->choose(CascadeLevel::System, 0);
    }
    const RrRecords& rec = sessions_.rr.records;
    const bool county = cascade->selection().county_row > 0;
    std::vector<CascadeEntry> entries;
    switch (Index) {
        case 0:
            choose_tree_widths(layout_, true);
            show_tv2(true);
            apply_layout();
            entries = trunk_system_entries(sessions_.rr, county);
            for (int l = 0; l <= 9; ++l) Label2[l]->clear();
            cascade->set_system_caption(QStringLiteral("Trunk Systems:"));
            break;
        case 1:
            QCoreApplication::processEvents();
            Agency = 3;
            conv_channel_count = 0;
            cascade->set_system_caption(QStringLiteral("Agency:"));
            FrqChanLbl->setText(QString::number(conv_channel_count));
            ShowConv();
            // show_tv2(false) above has hidden this button, so view 1 has to show it again.
            Command1[8]->show();
            break;
        case 2: {
            cascade->set_system_caption(QStringLiteral("Agency:"));
            const bool statewide = cascade->selection().county_text == u"Statewide";
            // Statewide is a county row but counts as the state here: an ordinary county gives 2,
            // Statewide or no county gives 1.
            Agency = county && !statewide ? 2 : 1;
            entries = agency_view_entries(rec, county, statewide);
            break;
        }
        case 3:
            cascade->set_system_caption(QStringLiteral("Agency:"));
            Agency = 0;
            entries = country_agency_entries(rec);
            break;
    }
    if (!entries.empty()) cascade->add(CascadeLevel::System, entries);
    // Row 0 is chosen again now that the entries are in. View 1 left the list disabled, so nothing
    // is chosen there.
    if (steps->meant_enabled(CboSystem)) cascade->choose(CascadeLevel::System, 0);
}

// Loads and shows the chosen system or agency. view_type, set by TypeOpt_Click, decides: 0 reads a
// trunked system, 2 and 3 an agency, and 1 requests nothing.
void FrmImportRR::CboSystem_Click() {
    const CascadeSelection chosen_now = cascade->selection(CascadeLevel::System);
    steps->enable(Command7[6], false);
    if (chosen_now.system_row > 0) steps->enable(Command7[6], true);
    if (chosen_now.system_row < 0) return;
    QCoreApplication::processEvents();
    steps->enable(Command2, true);
    const CascadeItem chosen = cascade->item(CascadeLevel::System);
    // The first entry has index 0 and gives 1. An index of -1 gives 0: the old details are
    // cleared, but no request goes out.
    system_item = chosen.index + 1;
    reset_selection();
    Text1->clear();
    ProgressBar2->setValue(0);
    Label18[2]->setText(QStringLiteral("---"));
    if (system_item > 0) {
        const ImportBusyScope busy(this);
        setCursor(Qt::WaitCursor);
        set_status(kWait + QStringLiteral("....."));
        auto failed = [this] {
            unsetCursor();
            step_failed();
        };
        if (view_type == 0) {
            site_channel_count = 0;
            SiteChnLbl->setText(QStringLiteral("0"));
            group_id_count = 0;
            GrpIdLbl->setText(QStringLiteral("0"));
            selected_sid = chosen.id;
            // The requests run in this order and the first failure stops the rest, so the details
            // are shown only when all three have succeeded.
            for (auto call : {rr_get_trs_sites, rr_get_trs_details, rr_get_trs_talkgroup_cats})
                if (!call(sessions_.rr, selected_sid).ok()) return failed();
            ShowTrsDetails();
            QCoreApplication::processEvents();
            // No result comes back from ShowCountyTrs, so a changed counter tells of a failure.
            // Returning then keeps the closing "Done" from replacing the status text.
            const int failures = failures_;
            ShowCountyTrs();
            if (failures_ != failures) return unsetCursor();
        } else if (view_type == 2 || view_type == 3) {
            conv_channel_count = 0;
            FrqChanLbl->setText(QStringLiteral("0"));
            if (!rr_get_agency_info(sessions_.rr, chosen.id).ok()) return failed();
            const int failures = failures_;
            ShowAgency();
            if (failures_ != failures) return unsetCursor();
        }
        unsetCursor();
    }
    set_status(QStringLiteral("Done"));
}
