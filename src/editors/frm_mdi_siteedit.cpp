/*
 * Edits one site: its fields, its band plan and its grid of frequencies. show_site loads the three
 * from the store's tree, and store_site writes them back as the site's record, a band plan record
 * under its own key, and one child node per frequency. The target is passed as a system and site
 * number: cmd_opslaan_Click takes the shell's edit pair, cmd_nu_opslaan_Click the current pair of
 * the settings. Buttons that open another window, delete or add a site store first, so what was
 * typed is in the tree before they act.
 */
#include "editors/frm_mdi_siteedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "browser/browser_state.h"
#include "checks/row_commit.h"
#include "core/csv_fields.h"
#include "core/key_filters.h"
#include "core/position_entry.h"
#include "core/settings_store.h"
#include "core/text_shaping.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/kept_values.h"
#include "editors/location_handover.h"
#include "editors/mdi_child.h"
#include "editors/site_grid_editor.h"
#include "editors/site_records.h"
#include "editors/user_edits.h"
#include "editors/web_links.h"
#include "grid/cell_keys.h"
#include "grid/grid_navigation.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/limits.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary_ui/combo_selection.h"
#include "vocabulary_ui/option_combos.h"

namespace {

// The columns after it are addressed by number throughout: 2 is the LCN, 3 the colour code and 4
// the RAN, as show_frequency_columns takes them.
constexpr int kFrequencyColumn = 1;
constexpr int kLastKeyRow = limits::kKeyNumber;  // site-frequency keys carry three digits
constexpr int kShownColumnWidth = 1200;

// Takes the line breaks and tabs out of a box, which a record line cannot hold; its commas
// stay, as the record line keeps them.
void clean_box(QLineEdit* box) {
    const QString clean = single_line_text(box->text());
    // The box is set only when cleaning altered it, so an ordinary text causes no change signal
    // while storing.
    if (clean != box->text()) show_stored_text(box, clean);
}

// Writes the row numbers into column 0. Callers pass 1, which leaves the header row alone, or the
// first row just added.
void number_rows(FlexGrid& g, int from) {
    for (int r = from; r < g.Rows(); ++r) g.setTextMatrix(r, 0, QString::number(r));
}

}  // namespace

frm_mdi_siteedit::frm_mdi_siteedit(const EditorSessions& sessions, QWidget* parent)
    : QWidget(parent), sessions_(sessions) {
    setWindowTitle(QStringLiteral("Site Editor"));
    build();
    define_combos();
    on_user_edits(Picture1[0], [this] { mark_current_system_changed(sessions_.list); });
    systab1_Click(0);
    limit_typing(txt_sysname, sessions_.list.settings.tag_width);
    // Without headers there is nothing to lay the grid out from, so it is left as it is here;
    // setup_grid can be run once they are loaded.
    if (!sessions_.grid_headers.site_freq_headers[1].isEmpty()) setup_grid();
}

FlexGrid& frm_mdi_siteedit::grid() {
    return convgrid[0]->grid();
}

void frm_mdi_siteedit::setup_grid() {
    setup_fgrid(grid(), sessions_.grid_headers, sessions_.list.settings, sessions_.settings);
}

void frm_mdi_siteedit::define_combos() {
    fill_option_list(cmb_mode, QStringLiteral("modext"), 0, 100);
    fill_option_list(cmb_mtype, QStringLiteral("sitetype_m2"), 0, 100);
    fill_option_list(cmb_etype, QStringLiteral("sitetype_e"), 0, 100);
    fill_option_list(s_filter, QStringLiteral("ufilter"), 0, 100, QString(), 1);
    cmb_loctype->clear();
    cmb_loctype->addItems({QStringLiteral("Circle"), QStringLiteral("Rectangles")});
    select_combo_index(cmb_loctype, 0);
    for (QComboBox* box : Combo1) {
        box->clear();
        box->addItems(band_plan_steps());
        // Adding items to an empty combo selects the first one. Index -1 undoes that, since no
        // selection stands for a band plan row without a step.
        box->setCurrentIndex(-1);
    }
    fill_option_list(cmb_p25_wait, QStringLiteral("p25wait"), 0, 104);
    fill_option_list(cmb_p25_mode, QStringLiteral("P25_thres"), 0, 100);
    fill_option_list(cmb_p25_level, QStringLiteral("Scanlijst"), 6, 108);
    fill_option_list(cmb_qkey, QStringLiteral("range99"), 1, 100);
}

// Puts every field into its default state. show_site runs it before filling in a record, so
// nothing of the site shown before stays behind. The range becomes empty here and is turned into
// "0" when stored.
void frm_mdi_siteedit::cmd_default_Click() {
    drop_stored_values(this);
    txt_sysname->clear();
    chk_lo->setChecked(false);
    for (QComboBox* box : {cmb_mode, cmb_mtype, cmb_etype}) select_combo_index(box, 0);
    lat_text->clear();
    long_text->clear();
    cmb_range->clear();
    select_combo_index(cmb_loctype, 0);
    chk_att->setChecked(false);
    select_combo_text(cmb_p25_level, QStringLiteral("8"));
    select_combo_text(cmb_p25_mode, QStringLiteral("Auto"));
    select_combo_text(cmb_p25_wait, QStringLiteral("400"));
    select_combo_text(cmb_qkey, QStringLiteral("None"));
    txt_site_nac->clear();
    select_combo_index(s_filter, 0);
    const BandPlan& plan = default_band_plan();
    for (int i = 0; i < kBandPlanRows; ++i) {
        Text1[i]->setText(plan[i].lower);
        Text2[i]->setText(plan[i].upper);
        Text3[i]->setText(plan[i].offset);
        // Every row's step is reset, so no step of the site shown before is carried over.
        select_combo_text(Combo1[i], plan[i].step);
    }
}

void frm_mdi_siteedit::show_site(int system, int site) {
    using namespace site_field;
    vul_tfreq(system, site);
    // Must come before the fields are shown: it drops the kept values, and run later it would drop
    // those of this site and overwrite its fields with defaults.
    cmd_default_Click();
    NodeTree& tv = sessions_.list.store.tv_data;
    const QStringList f = record_values(get_record(site_key(system, site), tv));
    // value() gives an empty string for a position past the end, so a record with fewer fields
    // than expected loads without an index check.
    const auto field = [&f](int n) { return f.value(n); };
    show_stored_text(txt_sysname, field(kName));
    show_stored_flag(chk_lo, field(kAvoid));
    lat_text->setText(field(kLatitude));
    long_text->setText(field(kLongitude));
    cmb_range->setText(field(kRange));
    show_stored_text(cmb_mode, field(kModulation));
    show_stored_text(cmb_mtype, field(kMotBand));
    show_stored_text(cmb_etype, field(kEdacsType));
    show_stored_text(cmb_loctype, field(kLocationType));
    show_stored_flag(chk_att, field(kAttenuator));
    show_stored_text(cmb_p25_wait, field(kP25Waiting));
    show_stored_text(cmb_p25_mode, field(kP25Mode));
    show_stored_text(cmb_p25_level, field(kP25Level));
    show_stored_text(cmb_qkey, field(kQuickKey));
    show_stored_text(txt_site_nac, field(kNac));
    show_stored_text(s_filter, field(kFilter));

    // A site without a band plan of its own (a standard site read from a list, a pasted one)
    // shows six empty rows, not the defaults, so that leaving it gives it none.
    const QStringList p = get_record(band_plan_key(system, site), tv).split(u',');
    // The plan's fields run lower, upper, step, offset for each row, so the step is field 2 and
    // Text3, the offset, is field 3. A short or empty record gives empty strings here as well.
    for (int i = 0; i < kBandPlanRows; ++i) {
        Text1[i]->setText(p.value(band_plan_field(i, 0)));
        Text2[i]->setText(p.value(band_plan_field(i, 1)));
        // A row the plan leaves empty shows no step, so storing keeps it empty.
        const QString step = p.value(band_plan_field(i, 2));
        if (step.isEmpty())
            Combo1[i]->setCurrentIndex(-1);
        else
            show_stored_text(Combo1[i], step);
        Text3[i]->setText(p.value(band_plan_field(i, 3)));
    }
}

void frm_mdi_siteedit::cmd_opslaan_Click() {
    const ShellState& s = sessions_.shell;
    // Zero means no site is being edited. delete_site sets edit_site to 0 for this reason, which
    // turns a later commit into a no-op.
    if (s.edit_system <= 0 || s.edit_site <= 0) return;
    store_site(s.edit_system, s.edit_site);
}

void frm_mdi_siteedit::cmd_nu_opslaan_Click() {
    store_site(sessions_.list.settings.current_system, sessions_.list.settings.current_site);
}

// Writes the record, then the band plan, then the frequencies. When the tree has no such site, no
// record is made, a band plan under its key is removed and the frequencies are skipped, so storing
// does not create a site.
void frm_mdi_siteedit::store_site(int system, int site) {
    using namespace site_field;
    // An empty range is stored as "0", whichever operation stores.
    if (cmb_range->text().isEmpty()) cmb_range->setText(QStringLiteral("0"));
    for (QLineEdit* box : {txt_sysname, lat_text, long_text, cmb_range, txt_site_nac})
        clean_box(box);
    NodeTree& tv = sessions_.list.store.tv_data;
    TreeNode* node = tv.find(site_key(system, site));
    if (node) {
        // The old line is copied before set_text replaces it, because the two ids are read back
        // out of it.
        const QString old = node->text;
        // The site and trunk ids are not edited here; they stay what the store holds, empty
        // ones too (a list file may leave them out).
        QStringList f(kCount);
        // The list starts with kCount empty strings, so a field not assigned below still holds its
        // place in the line and the later fields keep their positions.
        f[kTag] = QStringLiteral("SIF");
        f[kKind] = QStringLiteral("Site");
        f[kSiteId] = csv_field(old, kSiteId);
        f[kTrunkId] = csv_field(old, kTrunkId);
        f[kName] = txt_sysname->text();
        // The two flags are spelled differently in the record: avoid as "On" or "Off", the
        // attenuator as "1" or "0".
        f[kAvoid] = stored_or_flag(chk_lo, QStringLiteral("On"), QStringLiteral("Off"));
        f[kLatitude] = finished_position_text(lat_text->text());
        f[kLongitude] = finished_position_text(long_text->text());
        f[kRange] = finished_position_text(cmb_range->text());
        f[kModulation] = stored_or_current(cmb_mode);
        f[kMotBand] = stored_or_current(cmb_mtype);
        f[kEdacsType] = stored_or_current(cmb_etype);
        f[kLocationType] = stored_or_current(cmb_loctype);
        f[kAttenuator] = stored_or_flag(chk_att, QStringLiteral("1"), QStringLiteral("0"));
        f[kP25Waiting] = stored_or_current(cmb_p25_wait);
        f[kP25Mode] = stored_or_current(cmb_p25_mode);
        f[kP25Level] = stored_or_current(cmb_p25_level);
        f[kQuickKey] = stored_or_current(cmb_qkey);
        f[kNac] = txt_site_nac->text();
        f[kFilter] = stored_or_current(s_filter);
        tv.set_text(node, record_line(f));
    }
    // The site's existence is passed on as a flag. store_frequencies looks the node up again by
    // its key and returns when there is none.
    store_band_plan(system, site, node != nullptr);
    store_frequencies(system, site);
}

void frm_mdi_siteedit::store_band_plan(int system, int site, bool site_exists) {
    NodeTree& tv = sessions_.list.store.tv_data;
    const QString key = band_plan_key(system, site);
    // A band plan lives only as long as its site: none is written for a site not stored.
    if (!site_exists) {
        remove_node(tv, key);
        return;
    }
    BandPlan plan;
    for (int i = 0; i < kBandPlanRows; ++i) {
        for (QLineEdit* box : {Text1[i], Text2[i], Text3[i]}) clean_box(box);
        // The order here is lower, upper, step, offset, which is not the order of the boxes: Text3
        // comes last, after the step combo.
        plan[i] = {Text1[i]->text(), Text2[i]->text(), stored_or_current(Combo1[i]),
                   Text3[i]->text()};
    }
    TreeNode* n = tv.find(key);
    // Rows left empty give a site without a band plan none: its list keeps no record of one.
    if (!n && is_empty_band_plan(plan)) return;
    const QString line = band_plan_line(plan);
    // A site that already has a plan record gets it rewritten even when all rows are now empty. A
    // new record is added under the system, not under the site, so removing the site's node does
    // not take it along; delete_site removes it by its own key.
    if (n)
        tv.set_text(n, line);
    else
        tv.add(sys_key(system), key, line, 1, 2);
}

void frm_mdi_siteedit::store_frequencies(int system, int site) {
    NodeTree& tv = sessions_.list.store.tv_data;
    TreeNode* node = tv.find(site_key(system, site));
    if (!node) return;
    FlexGrid& g = grid();
    // Updates are off while the children are replaced. There is no return between this and the
    // call that turns them on again, and a new exit in between would have to restore them.
    tv.set_visible(false);
    // The children go one by one, so the site keeps its place among the system's sites.
    while (!node->children.empty()) tv.remove(node->children.back());
    // Row 0 holds the headers. The row number goes into the key, so gaps survive: frequencies in
    // rows 1 and 4 get keys for 1 and 4 and load into those rows again. A row without a frequency
    // is not stored, whatever its other columns hold.
    for (int r = 1; r < g.Rows(); ++r) {
        const QString frequency = g.TextMatrix(r, kFrequencyColumn);
        if (frequency.isEmpty()) continue;
        tv.add_under(node, site_freq_key(system, site, r),
                     site_frequency_line(frequency, g.TextMatrix(r, 2), g.TextMatrix(r, 3),
                                         g.TextMatrix(r, 4)),
                     1, 2);
    }
    tv.set_visible(true);
}

void frm_mdi_siteedit::vul_tfreq(int system, int site) {
    FlexGrid& g = grid();
    g.setRedraw(false);
    // One row more than the number of frequencies, for the header: a maximum of 50 gives 51 rows.
    // A grid that grew for an earlier site is brought back to this size.
    const int standard_rows = sessions_.list.settings.max_site_freqs + 1;
    if (g.Rows() != standard_rows) {
        g.setRows(standard_rows);
        number_rows(g, 1);
    }
    // Column 0 is left out, so the row numbers stay.
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c) g.setTextMatrix(r, c, QString());
    // The cursor goes to the first data cell; the minimum keeps it inside a grid that has just a
    // header row or column.
    g.set_cursor(std::min(1, g.Rows() - 1), std::min(1, g.Cols() - 1));

    const TreeNode* node = sessions_.list.store.tv_data.find(site_key(system, site));
    std::vector<const TreeNode*> unplaced;
    // The highest row filled so far. Records without a row of their own go below it, and place()
    // raises it each time: with rows 1, 2 and 5 used, two such records land in 6 and 7.
    int last_used = 0;
    const auto place = [&g, &last_used](int row, const QString& line) {
        // Grows the grid to take the row and numbers the new rows: row 60 in a grid of 51 rows
        // gives 61 rows, with 51 to 60 numbered.
        if (row >= g.Rows()) {
            const int old_rows = g.Rows();
            g.setRows(row + 1);
            number_rows(g, old_rows);
        }
        g.setTextMatrix(row, kFrequencyColumn,
                        site_frequency_text(csv_field(line, site_freq_field::kFrequency)));
        // Columns 2 to 4 have the same numbers as their fields in the record, so one index serves
        // both; the frequency is converted for display separately.
        for (int c = 2; c <= 4; ++c) g.setTextMatrix(row, c, csv_field(line, c));
        last_used = std::max(last_used, row);
    };
    if (node) {
        for (const TreeNode* child : node->children) {
            if (!child->key.startsWith(QStringLiteral("TFQ-"))) continue;
            // The row is read from the key's last three characters, with positions counted from 1:
            // in a key of 15 characters, 13 to 15.
            const int row = key_number(child->key, child->key.size() - 2, 3);
            // A row is free while its frequency cell is empty. When two records name the same row,
            // the first with a frequency keeps it and the other is placed below the rest.
            if (row >= 1 && row <= kLastKeyRow && g.TextMatrix(row, kFrequencyColumn).isEmpty())
                place(row, child->text);
            else
                unplaced.push_back(child);
        }
        // A record whose key names no data row still loads, below the others, so the next
        // store keeps it.
        for (const TreeNode* child : unplaced) place(last_used + 1, child->text);
    }
    g.setRedraw(true);
}

void frm_mdi_siteedit::show_frequency_columns(bool lcn, bool colour_code, bool ran) {
    FlexGrid& g = grid();
    // Indexed by column minus 2. A column is hidden by width 0, so its cells keep their text and
    // store_frequencies still stores it. A shown one is at least kShownColumnWidth wide: a fitted
    // width of 900 becomes 1200, while 1500 stays.
    const bool shown[] = {lcn, colour_code, ran};
    for (int c = 2; c <= 4; ++c)
        g.setColWidth(c, shown[c - 2]
                             ? std::max(kShownColumnWidth,
                                        fitted_column_width(g.TextMatrix(0, c),
                                                            sessions_.list.settings.tag_width))
                             : 0);
}

void frm_mdi_siteedit::cmb_mtype_Click() {
    // This button opens the frm_motplan window, so it is offered for the custom band type and
    // hidden for the others.
    Command4[1]->hide();
    if (cmb_mtype->currentText() == QStringLiteral("Custom/Rebanded")) Command4[1]->show();
}

void frm_mdi_siteedit::name_changed() {
    // The count includes leading and trailing spaces, while the main window's label and the
    // browser get the trimmed name: " Main" counts 5 and shows as "Main". Only the browser's
    // record changes here; the store's tree gets the name in store_site.
    const QString name = txt_sysname->text();
    Label2->setText(name.isEmpty() ? QString() : QString::number(name.size()));
    const QString trimmed = name.trimmed();
    if (mdi_editor_patrol* w = main_window(sessions_.shell)) w->lbl_site->setText(trimmed);
    const ListSettings& p = sessions_.list.settings;
    if (p.current_system > 0 && p.current_site > 0)
        put_record(site_key(p.current_system, p.current_site), trimmed, sessions_.shell.TreeView2);
}

void frm_mdi_siteedit::Picture14_Click(int index) {
    QString name = txt_sysname->text();
    // Kept for the comparison below, so that aligning a name that is already aligned does not mark
    // the system as changed.
    const QString before = name;
    show_stored_text(txt_sysname,
                     justify_text(name, index, justify_field_width(sessions_.list.settings)));
    if (txt_sysname->text() != before) mark_current_system_changed(sessions_.list);
}

void frm_mdi_siteedit::Label1_Click(int index) {
    if (index == 10) open_quick_key_manager(sessions_.list.store, sessions_.windows);
}

void frm_mdi_siteedit::systab1_Click(int index) {
    Picture1[0]->setVisible(index != 1);
    Picture1[2]->setVisible(index == 1);
}

bool frm_mdi_siteedit::delete_site() {
    ListSettings& p = sessions_.list.settings;
    // Both numbers are copied first, because current_site is cleared further down while the site's
    // number is still being compared and used for keys.
    const int system = p.current_system;
    const int site = p.current_site;
    const MsgAnswer a =
        msg_box(QStringLiteral("This will delete the current site, data will be lost! Continue?"),
                MsgButtons::YesNo, MsgIcon::Exclamation);
    if (a != MsgAnswer::Yes) return false;
    NodeTree& tv = sessions_.list.store.tv_data;
    // Two removals are needed: the band plan is a separate record, not a child of the site,
    // whereas the frequencies are children of the site's node.
    remove_node(tv, site_key(system, site));
    remove_node(tv, band_plan_key(system, site));
    // Nothing may store into the deleted site any more: a later store would bring back its
    // band plan without it, or give its data to a new site of the same number.
    ShellState& s = sessions_.shell;
    if (s.edit_system == system && s.edit_site == site) s.edit_site = 0;
    if (label_number(s.labels.Label19) == site) s.labels.Label19 = QStringLiteral("0");
    if (label_number(s.labels.Label1) == site) s.labels.Label1 = QStringLiteral("0");
    // With 0 as the current site, name_changed no longer writes a browser record for the deleted
    // one.
    p.current_site = 0;
    return true;
}

void frm_mdi_siteedit::Command4_Click(int index) {
    // Stored before any button acts. A site about to be deleted is stored too, so answering No
    // loses nothing typed, and "New Site" leaves the present site's edits in the tree.
    cmd_nu_opslaan_Click();
    EditorState& e = sessions_.family.state;
    e.gps_target_form = this;
    switch (index) {
        case 1:
            show_window(sessions_.windows, QStringLiteral("frm_motplan"), true);
            break;
        case 3:
            delete_site();
            break;
        case 5:
            show_window(sessions_.windows, QStringLiteral("frm_gpslookup"), false);
            break;
        case 6:
            // As the department's Paste: a packed position becomes decimal degrees, and what
            // is no position is refused with a message.
            if (const auto lat = pasted_position(e.gps_clip_lat, PositionField::Latitude))
                lat_text->setText(*lat);
            // Latitude and longitude are checked separately, so one can be taken while the other
            // is refused. The store at the top has already run, so a pasted position reaches the
            // record with the next store.
            if (const auto lon = pasted_position(e.gps_clip_long, PositionField::Longitude))
                long_text->setText(*lon);
            break;
        case 7:
            open_web_page(map_url(lat_text->text(), long_text->text()));
            break;
        case 8: {
            // The new site is made by running the menu's own command, with its index looked up
            // from the names, so button and menu take the same path.
            const QString menu = QStringLiteral("mnu_add1");
            const QString item = QStringLiteral("New Site");
            run_command(sessions_.commands, sessions_.shell, menu, item, menu_index(menu, item));
            break;
        }
        default:
            break;
    }
}

void frm_mdi_siteedit::cmd_edit_gps_Click() {
    cmd_nu_opslaan_Click();
    // Set before the window is shown, so the location editor has this window as its target when it
    // opens.
    sessions_.family.state.gps_target_form = this;
    show_window(sessions_.windows, QStringLiteral("frm_gps"), true);
}

void frm_mdi_siteedit::end_cell_edit() {
    // There may be no cell editor yet, in which case nothing is open and there is nothing to end.
    if (cell_editor_) cell_editor_->close(true);
}

bool frm_mdi_siteedit::commit_cell(int row, int column, const QString& typed) {
    // Read by its column's rule, as every cell of the program's grids is.
    const CellsCommit done = commit_cells(sessions_.list, grid(), row, row, column,
                                          single_line_text(typed), EntryFrom::Typed);
    if (!done.taken) tell_refusal(sessions_.grid, done.refusal);
    return done.taken;
}

bool frm_mdi_siteedit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Mouse presses on a scrolling view arrive at its viewport, so that is the widget compared
    // here.
    if (watched == convgrid[0]->viewport() && type == QEvent::MouseButtonPress) {
        // The grid becomes current on any button, so the popup's commands act on it even
        // when it never had the focus.
        sessions_.family.state.current_site_grid = 0;
        sessions_.grid.current_grid = &grid();
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The cell under the pointer is selected before the menu opens, so its commands work
            // on the cell clicked. Returning true keeps the right press from the grid; a left
            // press goes on to it as usual.
            convgrid[0]->select_for_popup(mouse->position().toPoint());
            if (mdi_editor_patrol* w = main_window(sessions_.shell))
                w->show_grid_popup(mouse->globalPosition().toPoint());
            return true;
        }
    } else if ((type == QEvent::FocusIn || type == QEvent::FocusOut) &&
               qobject_cast<QLineEdit*>(watched)) {
        // The focus event is passed on and then still handled normally, as the filter does not
        // return true for it.
        text_box_focus_event(grid_sessions(sessions_), static_cast<QWidget*>(watched), event);
    } else if (watched == Label1[10] && type == QEvent::MouseButtonRelease) {
        Label1_Click(10);
    }
    return QWidget::eventFilter(watched, event);
}

frm_mdi_siteedit& site_editor(const EditorSessions& s) {
    return editor_window<frm_mdi_siteedit>(s);
}
