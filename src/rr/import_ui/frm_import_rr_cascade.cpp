// The import window's selection cascade: country, state, county, view, then one trunked
// system or agency. Entries carry the service id and the list they came from, so a step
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
#include "rr/client_ui/rr_program_session.h"
#include "rr/import/frequency_view.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_busy_scope.h"

namespace {

const QString kWait = QStringLiteral("Wait retrieving data from database");

struct Entry {
    QString text;
    CascadeItem item;
};

// Fills a list anew: the Select entry first, the others sorted by text. Nothing is selected
// and no step runs.
void fill_sorted(QComboBox* box, const QString& select, std::vector<Entry> entries,
                 bool keep = false) {
    const QSignalBlocker block(box);
    if (!keep) box->clear();
    if (!select.isEmpty()) box->addItem(select, QVariant::fromValue(CascadeItem{}));
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    for (const Entry& e : entries) box->addItem(e.text, QVariant::fromValue(e.item));
    box->setCurrentIndex(-1);
}

// Adds entries to a filled list, keeping its Select entry first and the others sorted.
void add_sorted(QComboBox* box, const std::vector<Entry>& more) {
    std::vector<Entry> all = more;
    QString select;
    for (int i = 0; i < box->count(); ++i) {
        const CascadeItem it = box->itemData(i).value<CascadeItem>();
        if (i == 0 && it.source == RrSource::None)
            select = box->itemText(i);
        else
            all.push_back({box->itemText(i), it});
    }
    fill_sorted(box, select, std::move(all));
}

QString type_name(qint32 id) {
    const QStringList& t = rr_session().lookup.rr_trunk_types;
    return id >= 0 && id < t.size() ? t[id] : QString();
}

QString flavor_name(qint32 id) {
    const QStringList& t = rr_session().lookup.rr_trunk_flavors;
    return id >= 0 && id < t.size() ? t[id] : QString();
}

QString short_date(const QString& text) {
    const QDate d = rr_read_date(text);
    return d.isValid() ? rr_short_date(d) : text;
}

// A number as text with "." for its decimals, whatever the locale: the form the records take.
QString plain_number(double v) {
    return plain_rr_number(v);
}

// The trunked systems of the county chosen, or of the state, with their type and date.
std::vector<Entry> trunk_system_entries(const RrRecords& rec, bool county) {
    std::vector<Entry> entries;
    const auto& list = county ? rec.rr_county.trsList : rec.rr_state.trsList;
    const int count = county ? rec.rr_county.trsCount : rec.rr_state.trsCount;
    for (int i = 0; i < count && size_t(i) < list.size(); ++i) {
        const RrTrsRef& t = list[size_t(i)];
        QString line = t.sName + QStringLiteral(" / ") + type_name(t.sType);
        if (county) line += QStringLiteral(" / ") + flavor_name(t.sFlavor);
        line += QStringLiteral(" /Updated: ") + short_date(t.lastUpdated);
        entries.push_back({line, {i, t.sid, county ? RrSource::County : RrSource::State}});
    }
    return entries;
}

std::vector<Entry> agencies_of(const std::vector<RrAgencyRef>& list, int count, RrSource source,
                               const QSet<qint32>& skip = {}) {
    std::vector<Entry> out;
    for (int i = 0; i < count && size_t(i) < list.size(); ++i)
        if (!skip.contains(list[size_t(i)].aid))
            out.push_back({list[size_t(i)].aName, {i, list[size_t(i)].aid, source}});
    return out;
}

// The agencies of the county chosen, or of the state. The county "Statewide" adds the state's
// agencies: each agency once, every entry opening its own agency.
std::vector<Entry> agency_view_entries(const RrRecords& rec, bool county, bool statewide) {
    std::vector<Entry> entries;
    QSet<qint32> listed;
    if (county)
        entries =
            agencies_of(rec.rr_county.agencyList, rec.rr_county.agencyCount, RrSource::County);
    else
        entries = agencies_of(rec.rr_state.agencyList, rec.rr_state.agencyCount, RrSource::State);
    if (statewide) {
        for (const Entry& e : entries) listed.insert(e.item.id);
        const auto more =
            agencies_of(rec.rr_state.agencyList, rec.rr_state.agencyCount, RrSource::State, listed);
        entries.insert(entries.end(), more.begin(), more.end());
    }
    return entries;
}

// The entries of the country's agency list.
std::vector<Entry> country_agency_entries(const RrRecords& rec) {
    std::vector<Entry> entries;
    for (int i = 0; i < rec.rr_country_agency_count && size_t(i) < rec.rr_country_agencies.size();
         ++i) {
        const RrStateRef& a = rec.rr_country_agencies[size_t(i)];
        entries.push_back({a.stateName, {i, a.stid, RrSource::CountryAgencies}});
    }
    return entries;
}

}  // namespace

CascadeItem FrmImportRR::cascade_item(QComboBox* box) const {
    const int i = box->currentIndex();
    if (i < 0) return {};
    return box->itemData(i).value<CascadeItem>();
}

void FrmImportRR::select_and_run(QComboBox* box, int index) {
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(index);
    }
    if (box == CboState)
        CboState_Click();
    else if (box == CboCounty)
        CboCounty_Click();
    else if (box == CboSystem)
        CboSystem_Click();
    else if (box == cmb_country)
        cmb_country_Click();
}

void FrmImportRR::choose_view(int index) {
    TypeOpt[index]->setChecked(true);
    TypeOpt_Click(index);
}

void FrmImportRR::clear_view_choice() {
    for (int i = 0; i < 3; ++i) {
        enable(TypeOpt[i], false);
        // An exclusive option cannot be cleared by itself.
        TypeOpt[i]->setAutoExclusive(false);
        TypeOpt[i]->setChecked(false);
        TypeOpt[i]->setAutoExclusive(true);
    }
}

bool FrmImportRR::country_selected() const {
    return cmb_country->currentIndex() > 0;
}

void FrmImportRR::cmb_country_Click() {
    conv_freqs_loaded = false;
    if (IsLoading) return;
    enable(Command2, true);
    if (!country_selected()) return;
    const ImportBusyScope busy(this);
    {
        const QSignalBlocker block(CboState);
        CboState->clear();
    }
    set_status(QStringLiteral("Reading States for Country ") + cmb_country->currentText());
    RrRecords& rec = rr_session().records;
    rec.rr_state_count = 0;
    if (!rr_get_country_info(rr_session(), cascade_item(cmb_country).id).ok()) {
        step_failed();
        return;
    }
    if (rec.rr_state_count <= 0) return;
    set_status(QStringLiteral("Please select State."));
    std::vector<Entry> states;
    for (int i = 0; i < rec.rr_state_count && size_t(i) < rec.rr_state_list.size(); ++i) {
        const RrStateRef& s = rec.rr_state_list[size_t(i)];
        states.push_back(
            {s.stateCode + QStringLiteral(" / ") + s.stateName, {i, s.stid, RrSource::Country}});
    }
    fill_sorted(CboState, QStringLiteral(">>>  Select State <<<"), std::move(states));
    set_combo_enabled(CboState, true);
    select_and_run(CboState, 0);
}

void FrmImportRR::CboState_Click() {
    clear_view_choice();
    QCoreApplication::processEvents();
    conv_freqs_loaded = false;
    enable(Command2, true);
    const CascadeItem chosen = cascade_item(CboState);
    state_item = chosen.index + 1;
    if (state_item <= 0) return;
    const ImportBusyScope busy(this);
    set_status(kWait + QStringLiteral(".."));
    setCursor(Qt::WaitCursor);
    Agency = 1;
    for (QComboBox* b : {CboCounty, CboSystem}) {
        const QSignalBlocker block(b);
        b->clear();
    }
    reset_selection();
    Text1->clear();
    Label18[0]->setText(QStringLiteral("---"));
    Label18[1]->setText(QStringLiteral("---"));
    ProgressBar2->setValue(0);
    set_combo_enabled(CboSystem, false);
    clear_tags();
    const int failures = failures_;
    if (!rr_get_state_info(rr_session(), chosen.id).ok()) {
        unsetCursor();
        step_failed();
        return;
    }
    const RrState& st = rr_session().records.rr_state;
    if (st.countyCount > 0) {
        set_status(QStringLiteral("Please select County or Agency:"));
        std::vector<Entry> counties;
        for (int i = 0; i < st.countyCount && size_t(i) < st.countyList.size(); ++i)
            counties.push_back({st.countyList[size_t(i)].countyName,
                                {i + 1, st.countyList[size_t(i)].ctid, RrSource::State}});
        fill_sorted(CboCounty, QStringLiteral(">>>  Select  <<<"), std::move(counties));
        set_combo_enabled(CboCounty, true);
        select_and_run(CboCounty, 0);
    }
    unsetCursor();
    if (failures_ != failures) return;
    if (st.trsCount > 0) enable(TypeOpt[0], true);
    if (st.agencyCount > 0) enable(TypeOpt[2], true);
    if (intended_.value(TypeOpt[2]))
        choose_view(2);
    else if (intended_.value(TypeOpt[0]))
        choose_view(0);
}

void FrmImportRR::CboCounty_Click() {
    clear_view_choice();
    QCoreApplication::processEvents();
    conv_freqs_loaded = false;
    for (QLabel* l : Label10) l->clear();
    Label18[2]->setText(QStringLiteral("---"));
    enable(Command7[3], false);
    const RrState& st = rr_session().records.rr_state;
    if (CboCounty->currentIndex() == 0 && st.agencyCount > 0) enable(TypeOpt[2], true);
    if (CboCounty->currentIndex() >= 1) enable(Command7[3], true);
    enable(Command2, true);
    const CascadeItem chosen = cascade_item(CboCounty);
    county_item = chosen.index;
    if (county_item < 1) return;
    const ImportBusyScope busy(this);
    set_status(kWait + QStringLiteral("..."));
    setCursor(Qt::WaitCursor);
    Agency = 2;
    {
        const QSignalBlocker block(CboSystem);
        CboSystem->clear();
    }
    reset_selection();
    Text1->clear();
    ProgressBar2->setValue(0);
    set_combo_enabled(CboSystem, false);
    QCoreApplication::processEvents();
    if (!rr_get_county_info(rr_session(), chosen.id).ok()) {
        unsetCursor();
        step_failed();
        return;
    }
    const RrCounty& c = rr_session().records.rr_county;
    Label17->setText(c.lastUpdated);
    fill_sorted(CboSystem, QStringLiteral(">>>  Select  <<<"), {});
    set_status(kWait + QStringLiteral("...."));
    if (c.trsCount > 0) enable(TypeOpt[0], true);
    if (c.catCount > 0) enable(TypeOpt[1], true);
    if (c.agencyCount > 0) enable(TypeOpt[2], true);
    if (CboCounty->currentText() == u"Statewide") {
        if (st.agencyCount > 0) enable(TypeOpt[2], true);
        if (intended_.value(TypeOpt[2])) {
            Agency = 1;
            std::vector<Entry> agencies;
            for (int i = 0; i < st.agencyCount && size_t(i) < st.agencyList.size(); ++i)
                agencies.push_back({st.agencyList[size_t(i)].aName,
                                    {i, st.agencyList[size_t(i)].aid, RrSource::State}});
            add_sorted(CboSystem, agencies);
        }
    }
    Label10[0]->setText(plain_number(c.lat));
    Label10[1]->setText(plain_number(c.lon));
    Label10[2]->setText(plain_number(c.range));
    if (!Label10[0]->text().isEmpty() && !Label10[1]->text().isEmpty() &&
        val(Label10[2]->text()) == 0)
        Label10[2]->setText(QStringLiteral("25"));
    unsetCursor();
    set_status(QStringLiteral("Done"));
}

void FrmImportRR::TypeOpt_Click(int Index) {
    choose_tree_widths(layout_, false);
    show_tv2(false);
    apply_layout();
    if (Index < 0 || Index > 3 || !TypeOpt[Index]->isChecked()) return;
    const ImportBusyScope busy(this);
    QCoreApplication::processEvents();
    conv_channel_count = 0;
    FrqChanLbl->setText(QStringLiteral("0"));
    view_type = qint16(Index);
    Frame1->setVisible(Index == 0);
    Frame2->setVisible(Index != 0);
    {
        const QSignalBlocker block(CboSystem);
        CboSystem->clear();
    }
    set_combo_enabled(CboSystem, false);
    if (Index != 1) {
        set_combo_enabled(CboSystem, true);
        fill_sorted(CboSystem, QStringLiteral("   >>> Select <<<"), {});
        select_and_run(CboSystem, 0);
    }
    const RrRecords& rec = rr_session().records;
    const bool county = CboCounty->currentIndex() > 0;
    std::vector<Entry> entries;
    switch (Index) {
        case 0:
            choose_tree_widths(layout_, true);
            show_tv2(true);
            apply_layout();
            entries = trunk_system_entries(rec, county);
            for (int l = 0; l <= 9; ++l) Label2[l]->clear();
            Label1[6]->setText(QStringLiteral("Trunk Systems:"));
            break;
        case 1:
            QCoreApplication::processEvents();
            Agency = 3;
            conv_channel_count = 0;
            Label1[6]->setText(QStringLiteral("Agency:"));
            FrqChanLbl->setText(QString::number(conv_channel_count));
            ShowConv();
            Command1[8]->show();
            break;
        case 2: {
            Label1[6]->setText(QStringLiteral("Agency:"));
            const bool statewide = CboCounty->currentText() == u"Statewide";
            Agency = county && !statewide ? 2 : 1;
            entries = agency_view_entries(rec, county, statewide);
            break;
        }
        case 3:
            Label1[6]->setText(QStringLiteral("Agency:"));
            Agency = 0;
            entries = country_agency_entries(rec);
            break;
    }
    if (!entries.empty()) add_sorted(CboSystem, entries);
    if (intended_.value(CboSystem)) select_and_run(CboSystem, 0);
}

void FrmImportRR::CboSystem_Click() {
    enable(Command7[6], false);
    if (CboSystem->currentIndex() > 0) enable(Command7[6], true);
    if (CboSystem->currentIndex() < 0) return;
    QCoreApplication::processEvents();
    enable(Command2, true);
    const CascadeItem chosen = cascade_item(CboSystem);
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
            for (auto call : {rr_get_trs_sites, rr_get_trs_details, rr_get_trs_talkgroup_cats})
                if (!call(rr_session(), selected_sid).ok()) return failed();
            ShowTrsDetails();
            QCoreApplication::processEvents();
            const int failures = failures_;
            ShowCountyTrs();
            if (failures_ != failures) return unsetCursor();
        } else if (view_type == 2 || view_type == 3) {
            conv_channel_count = 0;
            FrqChanLbl->setText(QStringLiteral("0"));
            if (!rr_get_agency_info(rr_session(), chosen.id).ok()) return failed();
            const int failures = failures_;
            ShowAgency();
            if (failures_ != failures) return unsetCursor();
        }
        unsetCursor();
    }
    set_status(QStringLiteral("Done"));
}
