/*
 * Runs an import into the chosen scanner model. Command2_Click prepares the import, finds the
 * model's family in a table, makes that family's checks and then runs its list of steps for a
 * trunked or a conventional import. A step mostly calls one builder of the BuilderSet; the others
 * are handled in run_step. The steps share the ImportContext, and a step that returns false ends
 * the import. While the steps run, commas in the service's texts are replaced, except for the
 * family with its own builders.
 */
#include "rr/other_models/import_command.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/list_settings.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/import_command.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "store/free_numbers.h"
#include "store/store_state.h"

namespace {

// One statement of a family's run.
enum class Step {
    ResetSystem,     // import_system := -1
    ResetSiteFreqs,  // site_freq_count := 0
    Data396,
    Sites396,     // create_site396 for every checked site
    BrowserTree,  // the main window's create_browser_tree
    Detemp396,
    Data330,    // create_data330 on the import's system number, from 0
    Site330s,   // on a copy of that number
    Sites330,   // create_site330 for every checked site
    Groups250,  // build_groupienumbers250
    Detemp330,
    Data250,
    Site250,
    Detemp250,
    Timer1,  // the work form's Timer1 started
    Site96,
    Data96,
    Site1030,
    Detemp,
    Detemp83,
    Detemp433,
    Group500,  // the 500 group's copies
    Detemp500,
    Own,  // this system's own builders
};

// One row of the family table: the model codes it serves, the checks made before an import and the
// steps of either kind. The table fills the fields by position, so their order here must match it.
// A null message means that the check is not made, or for trunk_refusal that trunked imports are
// accepted.
struct Family {
    std::vector<int> codes;
    bool node_check = false;  // the store's room before either kind of import
    int ltr_refused = -1;     // the model code that refuses LTR systems before anything else
    const char* trunk_refusal = nullptr;
    const char* bank_check_trunk = nullptr;  // the message when no bank is chosen
    const char* bank_check_conv = nullptr;
    std::vector<Step> trunked, conventional;
};

const char* const kNotSupported = "Not supported by this scanner model";
const char* const kFirstBank = "Please first select a bank for import";

const std::vector<Family>& families() {
    using S = Step;
    // Built once and never changed, so the pointers that family_of returns stay valid. A model
    // code should stand in one row, because the search stops at the first match.
    static const std::vector<Family> table = {
        {{396},
         true,
         -1,
         nullptr,
         nullptr,
         nullptr,
         {S::ResetSystem, S::Data396, S::Sites396, S::BrowserTree},
         {S::Detemp396}},
        {{230, 330},
         false,
         -1,
         nullptr,
         nullptr,
         nullptr,
         {S::ResetSystem, S::Data330, S::Site330s},
         {S::Groups250, S::Detemp330}},
        {{996},
         false,
         -1,
         nullptr,
         nullptr,
         nullptr,
         {S::ResetSystem, S::Data330, S::Sites330},
         {S::Groups250, S::Detemp330}},
        {{250, 433},
         false,
         -1,
         nullptr,
         nullptr,
         nullptr,
         {S::ResetSiteFreqs, S::Data250, S::Site250, S::Timer1},
         {S::Groups250, S::Detemp250, S::Timer1}},
        {{96, 160, 300},
         false,
         96,
         nullptr,
         nullptr,
         nullptr,
         {S::ResetSiteFreqs, S::Site96, S::Data96},
         {S::Detemp}},
        {{101, 125, 260, 705, 1030},
         false,
         -1,
         nullptr,
         kFirstBank,
         kFirstBank,
         {S::ResetSiteFreqs, S::Site1030},
         {S::Detemp}},
        {{83}, false, -1, kNotSupported, nullptr, kFirstBank, {}, {S::Detemp83}},
        {{95}, false, -1, kNotSupported, nullptr, kFirstBank, {}, {S::Detemp433}},
        {{75, 100, 135, 137, 200, 370, 1005, 1006, 1020, 1500, 2300, 5001, 8200},
         false,
         -1,
         kNotSupported,
         nullptr,
         "Please select a bank for import",
         {},
         {S::Detemp}},
        {{0}, false, -1, nullptr, nullptr, nullptr, {S::Group500}, {S::Groups250, S::Detemp500}},
        {{245}, false, -1, nullptr, nullptr, nullptr, {S::Own}, {S::Own}},
    };
    return table;
}

// Returns nullptr for a model code that no row holds; the caller reports it.
const Family* family_of(int model_code) {
    for (const Family& f : families())
        for (const int code : f.codes)
            if (code == model_code) return &f;
    return nullptr;
}

template <typename F, typename... A>
void run(const F& builder, A&&... args) {
    // A builder that is not set is skipped, and the step still counts as done, so the import goes
    // on with the next one.
    if (builder) builder(std::forward<A>(args)...);
}

bool motorola_flag(const ImportSelection& s, int row, int column) {
    // The column counts only for a Motorola system, in any letter case, and only when its text is
    // exactly "1"; for other system types the flag is false whatever the column holds.
    return s.Label2[0].toUpper() == u"MOTOROLA" && s.ListView4.text(row, column) == u"1";
}

// The 500 group: one copy of the system per started block of 32 control channels. False when
// the user declines the copies.
bool group500(ImportContext& c, const BuilderSet& b) {
    ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    // Cleared first because the count below is made for two system types only; the others stay at
    // 0 and get a single copy.
    t.checked_cc_count = 0;
    const QString type = s.Label2[0].toUpper();
    if (type == u"MOTOROLA" || type == u"PROJECT 25") run(b.count_cc_500, c);
    int copies = 1;
    // Rounds up to whole blocks of 32: 32 channels give 31 / 32 + 1 = 1 copy, 33 give 32 / 32 + 1
    // = 2, and 65 give 3.
    if (t.checked_cc_count > 31) copies = (t.checked_cc_count - 1) / 32 + 1;
    if (copies > 1 &&
        msg_box(QStringLiteral("Warning: You selected more then 32 trunk frequencies.\r"
                               "Do you want to create multiple copies of this trunk system with "
                               "duplicate talkgroups?"),
                MsgButtons::YesNo) == MsgAnswer::No) {
        msg_box(QStringLiteral("Please decrease the number of sites and try again."));
        return false;
    }
    // The first checked site decides for the whole system; the flags of later checked sites are
    // not looked at. With no site checked it stays false.
    bool rebanded = false;
    for (int r = 0; r < s.ListView4.count(); ++r)
        if (s.ListView4.row(r).checked) {
            rebanded = motorola_flag(s, r, lv4::kReband);
            break;
        }
    // Set once before the copies and not again for each, so what the builders store here carries
    // over from one copy to the next.
    t.site_freq_count = -1;
    t.filled_copy = -1;
    // Stands outside both loops, so it is not restarted at a new site or a new copy.
    int n = 0;
    for (int copy = 0; copy < copies; ++copy) {
        t.copy_number = copy;
        // The system's data come before its sites in each copy, and copy_number is set ahead of
        // both so that the builders can tell which copy they are filling.
        run(b.create_data500, c, rebanded);
        for (int r = 0; r < s.ListView4.count(); ++r)
            if (s.ListView4.row(r).checked)
                run(b.create_site500, c, n, 0, s.ListView4.text(r, lv4::kNumber));
    }
    // Done once, after the last copy; a window without this procedure is left alone and the result
    // is ignored.
    c.w.call(EditorMember::count_objects);
    return true;
}

// The builder a step runs on the import and nothing besides; nullptr for a step that does
// more.
BuilderSet::Plain BuilderSet::*plain_builder(Step step) {
    // There is no default case: the steps that do more are listed, so that a compiler that warns
    // about unhandled enumerators points out a new step missing here.
    switch (step) {
        case Step::Data396:
            return &BuilderSet::create_data396;
        case Step::Detemp396:
            return &BuilderSet::maak_detemp396;
        case Step::Groups250:
            return &BuilderSet::build_groupienumbers250;
        case Step::Detemp330:
            return &BuilderSet::maak_detemp330;
        case Step::Data250:
            return &BuilderSet::create_data250;
        case Step::Site250:
            return &BuilderSet::create_site250;
        case Step::Detemp250:
            return &BuilderSet::maak_detemp250;
        case Step::Site96:
            return &BuilderSet::create_site96;
        case Step::Data96:
            return &BuilderSet::create_data96;
        case Step::Site1030:
            return &BuilderSet::create_site1030;
        case Step::Detemp:
            return &BuilderSet::maak_detemp;
        case Step::Detemp83:
            return &BuilderSet::maak_detemp83;
        case Step::Detemp433:
            return &BuilderSet::maak_detemp433;
        case Step::Detemp500:
            return &BuilderSet::maak_detemp500;
        case Step::ResetSystem:
        case Step::ResetSiteFreqs:
        case Step::Sites396:
        case Step::BrowserTree:
        case Step::Data330:
        case Step::Site330s:
        case Step::Sites330:
        case Step::Timer1:
        case Step::Group500:
        case Step::Own:
            break;
    }
    return nullptr;
}

// Runs one step of a family; sys is the system number the 330 builders share. False when the
// step stops the import.
bool run_step(ImportContext& c, const BuilderSet& b, Step step, int& sys) {
    // Plain steps are dealt with here and cannot stop the import. A null member pointer means that
    // the switch below handles the step.
    if (const BuilderSet::Plain BuilderSet::*builder = plain_builder(step)) {
        run(b.*builder, c);
        return true;
    }
    ImportSelection& s = c.s;
    switch (step) {
        case Step::ResetSystem:
            c.run.b.import_system_number = -1;
            break;
        case Step::ResetSiteFreqs:
            c.t.site_freq_count = 0;
            break;
        case Step::Sites396:
            // The number passed is the row's place in the whole list, counted from 1 with
            // unchecked rows included: with rows 0 and 2 checked the builder gets 1 and 3.
            for (int r = 0; r < s.ListView4.count(); ++r)
                if (s.ListView4.row(r).checked)
                    run(b.create_site396, c, r + 1, s.ListView4.text(r, lv4::kSite),
                        motorola_flag(s, r, lv4::kReband), motorola_flag(s, r, lv4::kSplinter));
            break;
        case Step::BrowserTree:
            // The hook may be unset, and then the tree is not rebuilt.
            if (c.to.store.hooks.create_browser_tree)
                c.to.store.hooks.create_browser_tree(QString());
            break;
        case Step::Data330:
            run(b.create_data330, c, sys);
            break;
        case Step::Site330s: {
            // The builder is handed the copy, so a change it makes to the number does not reach
            // sys.
            int copy = sys;
            run(b.create_site330s, c, copy);
            break;
        }
        case Step::Sites330:
            // Sites are numbered as in Sites396, by their place in the list, and all get the same
            // sys.
            for (int r = 0; r < s.ListView4.count(); ++r)
                if (s.ListView4.row(r).checked)
                    run(b.create_site330, c, sys, r + 1, s.ListView4.text(r, lv4::kSite));
            break;
        case Step::Timer1:
            // Does nothing when the binding registered no Timer1. In the table this step comes
            // last, so the timer is not started before the builders have run.
            c.w.set_value(EditorMember::Timer1, 0, 1);
            break;
        case Step::Group500:
            // False when the user declines the copies, which ends the import.
            return group500(c, b);
        case Step::Own:
            // This builder set takes the run, the selection and the target instead of the
            // ImportContext, and its result decides whether the import counts as done.
            return import245(c.run, s, c.to);
        default:
            break;
    }
    return true;
}

// The other models' record lines hold no comma inside a field: the service's commas go into
// them as ";", as those models' files have always had them. The service texts of the lists are
// changed for the run and put back after it, so the window keeps them as the service sent them;
// the system's name (Text1 and the name the builders take) keeps its ";" as the window shows it.
class ModelCommas {
  public:
    // Replaces the commas at once, so the object must exist before the first builder reads a text:
    // "Fire, East" becomes "Fire; East". The original texts are stored column by column in the
    // order of columns().
    ModelCommas(ImportSelection& s, RrBuilderState& b) : s_(s) {
        s_.Text1.replace(u',', u';');
        b.import_system_name.replace(u',', u';');
        for (QString& category : b.checked_tg_categories) category.replace(u',', u';');
        for (const Column& c : columns()) {
            DataList& list = s_.*c.list;
            QStringList& kept = kept_.emplace_back();
            for (int r = 0; r < list.count(); ++r) {
                const QString text = list.text(r, c.column);
                // Texts without a comma are stored too, so that position r in the kept list is row
                // r of the data list when the texts are put back.
                kept << text;
                if (text.contains(u',')) list.set(r, c.column, QString(text).replace(u',', u';'));
            }
        }
    }
    // Runs however the steps end, also when one of them stops the import. It walks columns() in
    // the same order as the constructor, which is what pairs kept_[k] with its column.
    ~ModelCommas() {
        size_t k = 0;
        for (const Column& c : columns()) {
            DataList& list = s_.*c.list;
            const QStringList& kept = kept_[k++];
            // If rows were added or removed during the run, the kept texts no longer line up with
            // the rows, so the column is left as it is.
            if (list.count() != kept.size()) continue;
            for (int r = 0; r < list.count(); ++r)
                if (list.text(r, c.column) != kept[r]) list.set(r, c.column, kept[r]);
        }
    }
    // A copy would put the texts back a second time when it is destroyed.
    ModelCommas(const ModelCommas&) = delete;
    ModelCommas& operator=(const ModelCommas&) = delete;

  private:
    // A column is named by a pointer to the list inside ImportSelection and the column's number,
    // so one static table serves any selection.
    struct Column {
        DataList ImportSelection::*list;
        int column;
    };
    // Add a column here if its text comes from the service and can end up in a record line;
    // replacing and putting back both follow this table.
    static const std::vector<Column>& columns() {
        static const std::vector<Column> kColumns = {
            {&ImportSelection::ListView1, lv1::kDescription},
            {&ImportSelection::ListView1, lv1::kDisplay},
            {&ImportSelection::ListView1, lv1::kGroup},
            {&ImportSelection::ListView2, lv2::kSite},
            {&ImportSelection::ListView3, lv3::kDescription},
            {&ImportSelection::ListView3, lv3::kDisplay},
            {&ImportSelection::ListView3, lv3::kSubcategory},
            {&ImportSelection::ListView3, lv3::kSubcatCat},
            {&ImportSelection::ListView4, lv4::kSite},
            {&ImportSelection::ListView5, lv5::kGroups},
        };
        return kColumns;
    }
    // A reference, so the selection must outlive this object.
    ImportSelection& s_;
    std::vector<QStringList> kept_;
};

// Runs a family's steps; false when one stops the import.
bool run_steps(ImportContext& c, const BuilderSet& b, const std::vector<Step>& steps) {
    // Starts at 0 for each import and goes to the steps by reference, so a number set by one step
    // is what the next one sees.
    int sys = 0;
    for (const Step step : steps)
        if (!run_step(c, b, step, sys)) return false;
    return true;
}

}  // namespace

namespace other_models {

void Command2_Click(ImportContext& c, const BuilderSet& builders) {
    ImportSelection& s = c.s;
    // What an earlier import left behind is cleared before anything can return.
    c.t.reset_refused();
    // The 500 group's count and collected channels belong to one import only.
    c.t.collected_cc_freqs.clear();
    c.t.checked_cc_count = 0;
    // A false result ends the import here, before the model is looked up and without marking
    // unsaved changes.
    if (!prepare_import(c.run, s, c.to.settings, c.m.dynamic_memory)) return;
    const Family* f = family_of(c.m.model_code);
    const bool trunked = s.view_type == 0;
    if (!f) {
        msg_box(QStringLiteral("not defined ") + QString::number(c.m.model_code));
    } else {
        // A store with exactly kMaxStoreNodes nodes still passes; the import is refused from one
        // more on.
        if (f->node_check && c.to.store.tv_data.count() > kMaxStoreNodes) {
            msg_box(storage_limit_message());
            return;
        }
        // Compares with one model code and not the family: in the row of 96, 160 and 300, only 96
        // refuses LTR. The default of -1 turns the check off.
        if (c.m.model_code == f->ltr_refused && s.Label2[0].toUpper() == u"LTR") {
            msg_box(QStringLiteral("trunk system type not supported by this scanner model"));
            return;
        }
        if (trunked && f->trunk_refusal) {
            msg_box(QString::fromLatin1(f->trunk_refusal));
            return;
        }
        // A family may ask for a bank in one kind of import and not in the other; Combo7 at -1
        // means that none is chosen.
        const char* bank_check = trunked ? f->bank_check_trunk : f->bank_check_conv;
        if (bank_check && s.Combo7 == -1) {
            msg_box(QString::fromLatin1(bank_check));
            return;
        }
        const std::vector<Step>& steps = trunked ? f->trunked : f->conventional;
        // This system's own builders take the service's texts as they are.
        const bool own = std::find(steps.begin(), steps.end(), Step::Own) != steps.end();
        // Optional, because the replacement is conditional but must last until the steps are over.
        // It ends with this block or with the return below, and the lists then have their texts
        // back.
        std::optional<ModelCommas> commas;
        if (!own) commas.emplace(s, c.run.b);
        // An import stopped by a step returns here and does not reach the line that marks unsaved
        // changes.
        if (!run_steps(c, builders, steps)) return;
    }
    c.to.settings.unsaved_changes = 1;
    if (c.m.model_code == 101 && s.Combo7 == -1)
        msg_box(QStringLiteral("Please select a bank for import!"));
}

}  // namespace other_models
