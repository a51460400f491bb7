/*
 * Moves one system between the list's store and a form, and rearranges the form to suit the system
 * type. Showing a system first resets the controls, then lays the stored record over them and
 * remembers the type it found. Storing builds a whole new record from the controls, but takes the
 * parent id and owning list from the record already stored, and then writes the fleet map as a
 * record of its own. A newly chosen type passes a refusal check, then changes the layout here, in
 * the site editor and in the department grids, and is recorded last. While loading_ is set, a type
 * change counts as the program's, and both the check and the recording are skipped.
 */
#include "editors/frm_mdi_systemedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/browser_display.h"
#include "core/csv_fields.h"
#include "core/desktop_utils.h"
#include "core/key_filters.h"
#include "core/number_text.h"
#include "core/text_shaping.h"
#include "editors/editor_hooks.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/kept_values.h"
#include "editors/mdi_child.h"
#include "editors/user_edits.h"
#include "editors/web_links.h"
#include "grid/grid_navigation.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/quick_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "vocabulary_ui/combo_selection.h"
#include "vocabulary_ui/option_combos.h"

namespace {

// Compared as text with what fleet_map_line builds, so it must match that line exactly: the tag
// and one "0" for each of the eight boxes.
const QString kZeroFleetMap = QStringLiteral("FMP,0,0,0,0,0,0,0,0");

// While alive, entries chosen in the lists are the program's, not the user's.
class ProgramChoice {
  public:
    // The former value is kept and put back, not simply false, so that guards can nest.
    // show_system holds one while cmd_default_Click makes and drops its own, and loading_ must
    // still be true after that. The flag is held by reference and has to outlive the guard.
    explicit ProgramChoice(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~ProgramChoice() { flag_ = old_; }

  private:
    bool& flag_;
    bool old_;
};

// Starts at 1 to skip the tag. An empty field counts as zero, so "FMP,0,,0" gives true and
// "FMP,0,3" gives false; the test is on text, so "00" is not taken for zero.
bool all_codes_zero(const QString& line) {
    const QStringList f = line.split(u',');
    for (int i = 1; i < f.size(); ++i)
        if (!f[i].isEmpty() && f[i] != QStringLiteral("0")) return false;
    return true;
}

// The owning list as three digits; a text that is no number is kept as it stands.
QString list_field(const QString& text) {
    // The empty text has to leave here: the digit loop finds nothing wrong with it, and it would
    // be padded as if it were a number. "7" becomes "007", while "7a" comes back unchanged.
    if (text.isEmpty()) return text;
    for (const QChar c : text)
        if (!c.isDigit()) return text;
    return pad_number(val_int(text), 3);
}

// Takes the line breaks and tabs out of a box, which a record line cannot hold; its commas
// stay, as the record line keeps them.
void clean_box(QLineEdit* box) {
    const QString clean = single_line_text(box->text());
    if (clean != box->text()) show_stored_text(box, clean);
}

}  // namespace

// build comes first because the calls after it work on the controls it makes.
frm_mdi_systemedit::frm_mdi_systemedit(const EditorSessions& sessions, QWidget* parent)
    : QWidget(parent), sessions_(sessions) {
    setWindowTitle(QStringLiteral("System Editor"));
    build();
    define_combos();
    on_user_edits(this, [this] { mark_current_system_changed(sessions_.list); });
    Picture1[0]->show();
    Picture1[1]->hide();
    Picture1[3]->show();
    Picture1[4]->show();
    limit_typing(txt_sysname, sessions_.list.settings.tag_width);
}

void frm_mdi_systemedit::define_combos() {
    // Adding entries to an empty combo box makes the first one current, which must not pass for a
    // type chosen by the user.
    ProgramChoice program_choice(loading_);
    fill_option_list(cmb_systype, QStringLiteral("System Type BC536"), 0, 100);
    fill_option_list(cmb_alert, QStringLiteral("Alert Tone"), 0, 100);
    fill_option_list(cmb_level, QStringLiteral("Alert Level"), 0, 100);
    fill_option_list(cmb_nac, QStringLiteral("NAC_S"), 0, 100);
    fill_option_list(cmb_qkey, QStringLiteral("range99"), 1, 100);
    fill_option_list(cmb_endcode, QStringLiteral("mot_end1"), 0, 101);
    fill_option_list(cmb_p25_wait, QStringLiteral("p25wait"), 0, 104);
    fill_option_list(cmb_p25_mode, QStringLiteral("P25_thres"), 0, 100);
    fill_option_list(cmb_p25_level, QStringLiteral("Scanlijst"), 6, 108);
    for (QComboBox* box : cmb_fl) fill_option_list(box, QStringLiteral("sizecode"), 0, 100);
    fill_option_list(cmb_fleet, QStringLiteral("Fleetmap"), 0, 116);
}

// Changes the form alone: the store is not written and the list is not marked as changed.
// show_system and load_defaults_keeping_type both start from this state and then put back what
// they need.
void frm_mdi_systemedit::cmd_default_Click() {
    ProgramChoice program_choice(loading_);
    // Dropped before the defaults go in, so that a later store does not pick up a value kept from
    // the system shown before.
    drop_stored_values(this);
    // These four describe the type of the system in view as it was stored. With system 0 and index
    // -1, cmd_opslaan_Click cannot take the type for kept, nor can cmb_systype_Click take a choice
    // for a return to the stored type.
    shown_system_ = 0;
    shown_type_index_ = -1;
    shown_type_code_.reset();
    shown_family_.clear();
    systab1->setCurrentIndex(0);
    systab1_Click();
    select_combo_text(cmb_systype, QStringLiteral("Conventional"));
    txt_sysname->clear();
    for (QCheckBox* box : {chk_lo, chk_idsearch, chk_prio, chk_statusb, chk_ana_agc, chk_dig_agc})
        box->setChecked(false);
    select_combo_text(cmb_alert, QStringLiteral("Off"));
    select_combo_text(cmb_level, QStringLiteral("Auto"));
    select_combo_text(cmb_nac, QStringLiteral("Search"));
    txt_id->clear();
    txt_lu->clear();
    select_combo_text(cmb_fleet, QStringLiteral("Custom"));
    for (QComboBox* box : cmb_fl) select_combo_text(box, QStringLiteral("0"));
    // id_changed only shows this button and never hides it, so the reset has to.
    Command2->hide();
    select_combo_text(cmb_qkey, QStringLiteral("None"));
    txt_numtag->setText(QStringLiteral("Off"));
    txt_hold->setText(QStringLiteral("0"));
    select_combo_text(cmb_endcode, QStringLiteral("Analog"));
    select_combo_text(cmb_p25_level, QStringLiteral("8"));
    select_combo_text(cmb_p25_mode, QStringLiteral("Auto"));
    select_combo_text(cmb_p25_wait, QStringLiteral("400"));
    lbl_hpd->clear();
}

// The type is read before the reset, which selects "Conventional" and sets shown_system_ to 0, and
// is put back afterwards. Without a shown system or a shown type the plain defaults remain.
// shown_family_ stays empty, so the next store writes the type as the family too.
void frm_mdi_systemedit::load_defaults_keeping_type() {
    const int system = shown_system_;
    const QString shown = cmb_systype->currentText();
    const QString type = stored_or_current(cmb_systype);
    cmd_default_Click();
    if (system <= 0 || shown.isEmpty()) return;
    ProgramChoice program_choice(loading_);
    show_stored_text(cmb_systype, type, shown);
    if (cmb_systype->currentIndex() == 0) cmb_systype->hide();
    shown_system_ = system;
    shown_type_index_ = cmb_systype->currentIndex();
    shown_type_code_ = sessions_.list.store.system_table.row(system).type_code;
}

// A system without a record leaves the form as it was, because the test comes before the reset.
// The guard is taken before cmd_default_Click and lasts to the end, so neither the defaults nor
// the stored values count as the user's choices.
void frm_mdi_systemedit::show_system(int system) {
    using namespace system_field;
    const QString record = get_record(sys_key(system), sessions_.list.store.tv_data);
    if (record.isEmpty()) return;
    ProgramChoice program_choice(loading_);
    cmd_default_Click();
    const QStringList f = record_values(record);
    // value(n) gives an empty string past the end of the list, so a record with fewer fields shows
    // blanks and does not fail.
    auto field = [&f](int n) { return f.value(n); };

    // Must follow cmd_default_Click, which has just set these members to "nothing shown".
    shown_system_ = system;
    shown_type_code_ = sessions_.list.store.system_table.row(system).type_code;
    // A list may hold a trunked system without a type: it is shown by an entry of its own and
    // stored back without one, never as the first entry's type.
    show_stored_text(cmb_systype, field(kType),
                     field(kType).isEmpty() ? QStringLiteral("(no type)") : field(kType));
    if (cmb_systype->currentIndex() == 0) cmb_systype->hide();
    // Read back from the box after the type is shown, because a type may be shown by an entry of
    // its own whose position is not known beforehand.
    shown_type_index_ = cmb_systype->currentIndex();
    shown_family_ = field(kFamily);
    show_stored_text(txt_sysname, field(kName));
    show_stored_text(txt_id, field(kId));
    txt_parid->setText(field(kParent));
    txt_lu->setText(field(kLastChanged));
    show_stored_flag(chk_lo, field(kAvoid));
    show_stored_flag(chk_idsearch, field(kIdSearch));
    show_stored_text(cmb_alert, field(kAlertTone));
    show_stored_text(cmb_level, field(kAlertLevel));
    show_stored_flag(chk_statusb, field(kStatusBit));
    // The quotes are taken off the shown text only; the stored form is handed over with them.
    show_stored_text(cmb_nac, field(kNac), without_quotes(field(kNac)));
    lbl_filename->setText(sessions_.list.lists.system_file(system));
    lbl_filename->setToolTip(lbl_filename->text());
    show_stored_text(cmb_qkey, field(kQuickKey));
    txt_numtag->setText(field(kNumberTag));
    show_stored_text(txt_hold, field(kHoldTime));
    show_stored_flag(chk_prio, field(kPriorityScan));
    show_stored_text(cmb_endcode, field(kEndCode));
    show_stored_flag(chk_ana_agc, field(kAnalogAgc));
    show_stored_flag(chk_dig_agc, field(kDigitalAgc));
    // Every type keeps its P25 values: a trunked system's are shown and stored like the rest.
    show_stored_text(cmb_p25_wait, field(kP25Waiting));
    show_stored_text(cmb_p25_mode, field(kP25Mode));
    show_stored_text(cmb_p25_level, field(kP25Level));
    lbl_hpd->setText(field(kList));
    lbl_hpd->setToolTip(lbl_hpd->text());
    const QString fleet = get_record(fleet_map_key(system), sessions_.list.store.tv_data);
    // Without a fleet map record the zeros set by the defaults stay. Field 0 is the tag, so code k
    // belongs to box k - 1: field 1 goes to cmb_fl[0] and field 8 to cmb_fl[7].
    if (!fleet.isEmpty()) {
        const QStringList codes = fleet.split(u',');
        for (int k = 1; k <= 8; ++k) show_stored_text(cmb_fl[k - 1], codes.value(k));
    }
}

// Writes to edit_system, which is not necessarily the system last shown; the type_kept test below
// compares the two. With no system being edited, nothing is written.
void frm_mdi_systemedit::cmd_opslaan_Click() {
    using namespace system_field;
    const int system = sessions_.shell.edit_system;
    if (system <= 0) return;
    for (QLineEdit* box : {txt_sysname, txt_id, txt_lu, txt_numtag, txt_hold}) clean_box(box);

    NodeTree& tv = sessions_.list.store.tv_data;
    const QString key = sys_key(system);
    const QString old = get_record(key, tv);
    // True while the box still stands on the entry the system was shown with. Then the family is
    // written back as it was read, even where it differs from the type. If the system was shown at
    // entry 3 and the user chose entry 5, the family becomes the text of the new type.
    const bool type_kept = system == shown_system_ && shown_type_index_ >= 0 &&
                           cmb_systype->currentIndex() == shown_type_index_;
    // Starts with kCount empty fields, so the record has its full length and a field not assigned
    // below is written empty.
    QStringList f(kCount);
    f[kTag] = QStringLiteral("SIN");
    f[kType] = stored_or_current(cmb_systype);
    f[kId] = txt_id->text();
    // The parent id is not edited here; it stays what the store holds.
    f[kParent] = old.isEmpty() ? txt_parid->text() : csv_field(old, kParent);
    f[kName] = txt_sysname->text();
    f[kAvoid] = stored_or_flag(chk_lo, QStringLiteral("1"), QStringLiteral("0"));
    f[kLastChanged] = txt_lu->text();
    f[kFamily] = type_kept && !shown_family_.isEmpty() ? shown_family_ : f[kType];
    f[kIdSearch] = stored_or_flag(chk_idsearch, QStringLiteral("1"), QStringLiteral("0"));
    f[kAlertTone] = stored_or_current(cmb_alert);
    f[kAlertLevel] = stored_or_current(cmb_level);
    f[kStatusBit] = stored_or_flag(chk_statusb, QStringLiteral("1"), QStringLiteral("0"));
    f[kNac] = stored_or_current(cmb_nac);
    f[kQuickKey] = stored_or_current(cmb_qkey);
    f[kNumberTag] = txt_numtag->text();
    f[kHoldTime] = txt_hold->text();
    f[kPriorityScan] = stored_or_flag(chk_prio, QStringLiteral("1"), QStringLiteral("0"));
    f[kEndCode] = stored_or_current(cmb_endcode);
    f[kAnalogAgc] = stored_or_flag(chk_ana_agc, QStringLiteral("1"), QStringLiteral("0"));
    f[kDigitalAgc] = stored_or_flag(chk_dig_agc, QStringLiteral("1"), QStringLiteral("0"));
    f[kP25Waiting] = stored_or_current(cmb_p25_wait);
    f[kP25Mode] = stored_or_current(cmb_p25_mode);
    f[kP25Level] = stored_or_current(cmb_p25_level);
    // The owning list is no setting of this editor: "Load Defaults" empties its label, and a
    // save may have moved the system to another list since it was shown.
    f[kList] = old.isEmpty() ? list_field(lbl_hpd->text()) : csv_field(old, kList);
    // The system's record goes in first, since store_fleet_map adds the map as a child of the
    // system's key.
    put_record(key, record_line(f), tv);
    store_fleet_map(system);
}

// The order of the boxes is the order of the fields, and show_system relies on it when it reads
// the codes back.
QString frm_mdi_systemedit::fleet_map_line() const {
    QString line = QStringLiteral("FMP");
    for (const QComboBox* box : cmb_fl) line += u',' + stored_or_current(box);
    return line;
}

void frm_mdi_systemedit::store_fleet_map(int system) {
    NodeTree& tv = sessions_.list.store.tv_data;
    const QString key = fleet_map_key(system);
    const QString line = fleet_map_line();
    const TreeNode* node = tv.find(key);
    if (node && node->text == line) return;
    // Take eight boxes at 0. A stored "FMP,0,,0,0,0,0,0,0" differs as text but means the same and
    // is kept. A stored map with a 2 in it is removed and nothing takes its place. With no stored
    // map, none is added.
    const bool zero = line == kZeroFleetMap;
    // A fleet map of zeros is not written, but one the store already holds is kept.
    if (zero && node && all_codes_zero(node->text)) return;
    // node may point to the record removed here, so it must not be used from this line on.
    remove_node(tv, key);
    if (!zero) tv.add(sys_key(system), key, line, 1, 2);
}

// layout_index_ is the entry whose layout is in force, and is negative before there is one. Only a
// step between conventional and trunked can be refused; going from one trunked type to another
// passes without a look at the channels.
bool frm_mdi_systemedit::type_change_refused(int index) {
    if (layout_index_ < 0 || index == layout_index_) return false;
    const int system = sessions_.list.settings.current_system;
    const std::optional<int> code = sessions_.list.store.system_table.row(system).type_code;
    const bool to_conventional =
        system_type_layout(cmb_systype->itemText(index), code).conventional;
    if (to_conventional == layout_.conventional) return false;
    // The hook may be empty, so it is tested before the call. Rows in the department grid block
    // the change even if the store holds no channels for the system, or if no system is current.
    const auto& grid_rows = sessions_.family.hooks.department_grid_has_rows;
    const bool holds = (system > 0 && system_holds_channels(sessions_.list.settings, system)) ||
                       (grid_rows && grid_rows());
    if (!holds) return false;
    msg_box(QStringLiteral("The departments of this system hold channels.\r"
                           "A system with channels cannot change between conventional and "
                           "trunked; move or delete its channels first."),
            MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
}

// Three steps in a fixed order: the refusal check against the old layout, the new layout, then the
// recording of the type. Setting loading_ leaves just the middle one.
void frm_mdi_systemedit::cmb_systype_Click() {
    const int index = cmb_systype->currentIndex();
    if (index < 0) return;
    if (!loading_ && type_change_refused(index)) {
        // Going back to the former entry can run this method again. The guard makes that run stop
        // before the recording, which would otherwise write the entry's index over the type code
        // in the system table.
        ProgramChoice program_choice(loading_);
        select_combo_index(cmb_systype, layout_index_);
        return;
    }
    // A copy, because apply_layout overwrites layout_ and tell_hidden_site_codes needs both the
    // old and the new one.
    const SystemTypeLayout before = layout_;
    apply_layout(cmb_systype->currentText());
    layout_index_ = index;
    // Only a choice of the user records the type; Load Defaults and showing a system leave
    // the system table's code alone.
    const int system = sessions_.list.settings.current_system;
    if (loading_ || system <= 0) return;
    tell_hidden_site_codes(system, before, cmb_systype->currentText());
    // A stored code need not equal the entry's index. For a system shown at entry 4 with code 7,
    // choosing entry 2 records 2, and going back to entry 4 records 7 again, not 4.
    const bool back_to_stored =
        system == shown_system_ && index == shown_type_index_ && shown_type_code_.has_value();
    if (SystemRow* row = sessions_.list.store.system_table.edit(system))
        row->type_code = back_to_stored ? *shown_type_code_ : index;
}

// A type whose site frequencies show neither a colour code nor a RAN still writes what they
// hold: the user hears of codes the former type showed, so none is kept unseen.
void frm_mdi_systemedit::tell_hidden_site_codes(int system, const SystemTypeLayout& before,
                                                const QString& type) const {
    // layout_ already holds the new type here, so this must be called after apply_layout.
    const SystemTypeLayout& after = layout_;
    // A message is due only if the former type showed at least one of the two codes and the new
    // one shows neither. A change from a colour code to a RAN type stays silent.
    if (after.colour_code || after.ran || !(before.colour_code || before.ran)) return;
    int held = 0;
    if (const TreeNode* sys = sessions_.list.store.tv_data.find(sys_key(system)))
        for (const TreeNode* site : sys->children)
            for (const TreeNode* freq : site->children) {
                // The walk goes through all children of the system, so the key decides what is a
                // site frequency. One that holds both codes counts once.
                if (!freq->key.startsWith(QStringLiteral("TFQ-"))) continue;
                if (!csv_field(freq->text, site_freq_field::kColourCode).isEmpty() ||
                    !csv_field(freq->text, site_freq_field::kRan).isEmpty())
                    ++held;
            }
    if (held == 0) return;
    msg_box(QStringLiteral("Site frequencies of this system hold a colour code or RAN, which a "
                           "%1 system does not show: %2. The list file keeps them as they are; "
                           "choose the former type again to see or clear them.")
                .arg(type)
                .arg(held),
            MsgButtons::Ok, MsgIcon::Information);
}

// Sets the visibility of this form's controls, the site editor and the department grids in one go.
// site_editor creates the site window if there is none yet, so this can be the call that makes it.
void frm_mdi_systemedit::apply_layout(const QString& type) {
    const SystemTypeLayout l = system_type_layout(
        type,
        sessions_.list.store.system_table.row(sessions_.list.settings.current_system).type_code);
    frm_mdi_siteedit& site = site_editor(sessions_);
    site.show_frequency_columns(l.lcn, l.colour_code, l.ran);
    // The layout changes which grids and columns are in view, so no grid may stay the current one.
    sessions_.grid.current_conv_grid = -1;
    sessions_.grid.current_trunk_grid = -1;
    sessions_.family.state.current_site_grid = -1;

    // Each of these gets its final state further down; a control added here needs a setVisible
    // there as well, or it stays hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{
             chk_statusb, caption_statusb, cmb_nac, caption_nac, Command9, caption_fleetmap,
             cmb_alert, caption_alert, cmb_level, caption_level})
        w->hide();
    caption_systype->setVisible(!l.conventional);
    // A conventional layout hides the caption but leaves the box as it is. The box is hidden where
    // a system's type is put into it and turns out to be the first entry.
    if (!l.conventional) cmb_systype->show();
    // The three P25 rows belong to conventional systems only.
    for (QWidget* row : p25_rows) row->setVisible(l.conventional);
    if (sessions_.family.hooks.show_department_grids)
        sessions_.family.hooks.show_department_grids(l.conventional);
    site.Frame2->setVisible(l.site_nac);

    Picture1[1]->setVisible(l.fleet_map);
    caption_fleetmap->setVisible(l.fleet_map);
    Picture1[2]->setVisible(l.trunk_panel);
    for (QWidget* w : std::initializer_list<QWidget*>{cmb_alert, caption_alert, cmb_level,
                                                      caption_level, Command9})
        w->setVisible(l.alert);
    chk_statusb->setVisible(l.status_bit);
    caption_statusb->setVisible(l.status_bit);
    cmb_nac->setVisible(l.nac);
    caption_nac->setVisible(l.nac);
    // The leading :: is needed because the member of the same name hides the function.
    // name_changed puts this tag before the name in the browser.
    system_type_tag = ::system_type_tag(type);
    layout_ = l;
}

// Runs on the text as it stands and updates what is visible: the character count, the main
// window's label and the browser tree. The record in tv_data keeps the old name until
// cmd_opslaan_Click.
void frm_mdi_systemedit::name_changed() {
    const QString name = txt_sysname->text();
    Label2->setText(name.isEmpty() ? QString() : QString::number(name.size()));
    if (mdi_editor_patrol* w = main_window(sessions_.shell)) w->set_lbl_sys(name);
    const int system = sessions_.list.settings.current_system;
    if (system <= 0) return;
    // Sorted by type, the browser shows the type tag followed by the name; in other sort orders it
    // shows the name alone.
    const bool by_type =
        browser_display(QString(), sessions_.shell.tree_sort) == BrowserDisplay::ByType;
    put_record(sys_key(system), by_type ? system_type_tag + name : name, sessions_.shell.TreeView2);
}

void frm_mdi_systemedit::id_changed() {
    if (val_int(txt_id->text()) > 0 && cmb_systype->currentIndex() >= 0) Command2->show();
}

void frm_mdi_systemedit::Command2_Click() {
    open_web_page(rr_history_url(txt_id->text()));
}

void frm_mdi_systemedit::Command3_Click() {
    ListSettings& p = sessions_.list.settings;
    if (p.current_system <= 0) return;
    const MsgAnswer a =
        msg_box(QStringLiteral("This will delete the selected System from the "
                               "browser.\rIf not saved, data is lost!\rContinue?"),
                MsgButtons::YesNoCancel, MsgIcon::Critical, QStringLiteral("Warning"));
    // No and Cancel end the same way: only Yes goes on to the deletion.
    if (a != MsgAnswer::Yes) return;
    // The store changed: the lists must be saved again to keep the deletion.
    p.unsaved_changes = 1;
    delete_system(p.current_system, sessions_.list.store.tv_data, false, p, sessions_.list.store,
                  sessions_.list.lists);
}

// Picks the lowest free quick key. Storing first makes the key now in the box count as used. With
// 0, 1 and 3 taken it selects 2; with all hundred taken the selection stays. The new key is only
// selected in the box and reaches the record with the next store.
void frm_mdi_systemedit::Command4_Click(int index) {
    if (index != 0) return;
    cmd_opslaan_Click();
    count_system_qkeys(sessions_.list.store.tv_data, sessions_.list.store);
    const auto& usage = sessions_.list.store.qkey_usage;
    for (int k = 0; k <= 99; ++k) {
        if (usage[k] == 0) {
            select_combo_text(cmb_qkey, QString::number(k));
            return;
        }
    }
}

void frm_mdi_systemedit::Command9_Click() {
    const int position = cmb_alert->currentIndex();
    // Entries 1 to 9 have a sound; entry 0, entries above 9 and an empty selection (-1) play
    // nothing.
    if (position >= 1 && position <= 9) play_alert_sound(position);
}

void frm_mdi_systemedit::Label1_Click(int index) {
    if (index == 5) open_web_page(rr_system_url(txt_id->text()));
    if (index == 21) open_quick_key_manager(sessions_.list.store, sessions_.windows);
}

void frm_mdi_systemedit::Picture14_Click(int index) {
    QString name = txt_sysname->text();
    const QString before = name;
    show_stored_text(txt_sysname,
                     justify_text(name, index, justify_field_width(sessions_.list.settings)));
    // Marked only if the alignment altered the name, so that aligning a name already in place does
    // not make the list count as changed.
    if (txt_sysname->text() != before) mark_current_system_changed(sessions_.list);
}

void frm_mdi_systemedit::systab1_Click() {
    Picture1[0]->show();
}

// An empty box stays empty and is not turned into a number. Other text is limited to 0 to 99 in
// the local copy and then written back.
void frm_mdi_systemedit::txt_numtag_LostFocus() {
    QString text = txt_numtag->text();
    if (text.isEmpty()) return;
    clamp_number_text(text, 0, 99, 0);
    txt_numtag->setText(text);
}

// Events are only watched here: the base class returns false, so each goes on to its control. The
// labels have no click signal, so a released mouse button stands for the click, and the key in
// Label1 is the number Label1_Click gets.
bool frm_mdi_systemedit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == txt_sysname) {
        text_box_focus_event(grid_sessions(sessions_), txt_sysname, event);
    } else if (watched == txt_numtag && type == QEvent::FocusOut) {
        txt_numtag_LostFocus();
    } else if (type == QEvent::MouseButtonRelease) {
        for (const auto& [index, label] : Label1)
            if (watched == label) Label1_Click(index);
    }
    return QWidget::eventFilter(watched, event);
}

frm_mdi_systemedit& system_editor(const EditorSessions& s) {
    return editor_window<frm_mdi_systemedit>(s);
}
