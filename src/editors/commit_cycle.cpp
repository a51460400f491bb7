/*
 * Stores what the editor windows hold when another node is chosen or a save runs, then shows the
 * editor of the chosen node. display_data compares the selected system with edit_system, the
 * system the editors hold: the same system stores only what the chosen kind needs, another one
 * stores every editor and loads the new system. Storing has to come before showing, because the
 * same windows are refilled for the next node. The selection labels carry the old and the new
 * numbers side by side, while edit_system, edit_site and held_site say whose data is on screen.
 * install_commit_cycle hangs these steps on the hooks of the shell, the grid and the store, which
 * is how the rest of the program reaches them.
 */
#include "editors/commit_cycle.h"

#include <QLabel>

#include "editors/editor_sessions.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "editors/mdi_child.h"
#include "editors/quick_save.h"
#include "grid/grid_state.h"
#include "listfiles/file_menu.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/store_state.h"

namespace {

QString group_tab_key(int group) {
    return QStringLiteral("GRP-999-") + pad_number(group, 3);
}

// Writes the department grid to the channel file of (system, group).
void save_department_grid(const EditorSessions& es, int system, int group) {
    dept_editor(es).save_tmpfile(system, group, false);
}

void commit_site(const EditorSessions& es, int site) {
    ShellState& s = es.shell;
    // cmd_opslaan_Click takes no argument, so the site to store is handed over in edit_site, which
    // has to be set first and keeps the number afterwards.
    s.edit_site = site;
    site_editor(es).cmd_opslaan_Click();
    trace(es.shell, QStringLiteral("nieuwe system, site opslaan: ") + QString::number(s.edit_site));
}

// The department grid belongs to the system the editors hold; with no system held, or
// another one selected, writing it would put stale rows into a file.
void save_selected_department_grid(const EditorSessions& es) {
    // With system 4 held and a node of system 5 selected nothing is written; with 4 in both places
    // the grid is stored.
    const ShellState& s = es.shell;
    if (s.edit_system >= 1 && s.edit_system == label_number(s.labels.Label20))
        dept_editor(es).Command5_Click();
}

void set_status_labels_empty(const EditorSessions& es) {
    if (mdi_editor_patrol* w = main_window(es.shell)) {
        w->set_lbl_sys(QString());
        w->lbl_grp->clear();
        w->lbl_site->clear();
    }
}

void select_department_tab(const EditorSessions& es, int group) {
    ShellState& s = es.shell;
    // building_editor is up just while the tab changes. current_group_key follows only when
    // select_tab succeeds, so a department without a tab leaves the previous key in place.
    s.building_editor = true;
    const QString key = group_tab_key(group);
    if (dept_editor(es).select_tab(key)) s.current_group_key = key;
    s.building_editor = false;
}

// No editor with a grid is on screen: the grid tools have none to act on.
void no_grid_shown(const EditorSessions& es) {
    GridState& g = es.grid;
    g.current_conv_grid = -1;
    g.current_trunk_grid = -1;
    g.current_grid = nullptr;
    // An index below 0 also makes the active_site_grid hook answer nullptr.
    es.family.state.current_site_grid = -1;
}

}  // namespace

void hide_forms(const EditorSessions& es) {
    set_form_visible(&dept_editor(es), false);
    set_form_visible(&system_editor(es), false);
    set_form_visible(&site_editor(es), false);
    set_form_visible(&uid_editor(es), false);
    set_form_visible(&fav_editor(es), false);
}

// n picks the window: 1 site, 3 system, 7 department, 8 unit IDs, 9 favourites. Each case sets the
// grid state before its window is shown, because showing can put the focus into a grid, and the
// focus handler of the in-cell controls compares that grid with current_grid.
void laatzien(const EditorSessions& es, int n) {
    ShellState& p = es.shell;
    GridState& g = es.grid;
    EditorState& e = es.family.state;
    mdi_editor_patrol* w = main_window(es.shell);
    auto set_delete = [w](bool on) {
        if (w)
            if (QAction* a = w->menu_action("mnu_editt", "Delete")) a->setEnabled(on);
    };
    // Delete on and the department editor as work form are the defaults; the cases below take back
    // what does not fit. Delete stays on for 7 alone among the handled numbers, and work_form
    // changes for 8 and 9, so the site and system windows leave it on the department editor.
    set_delete(true);
    p.work_form = &dept_editor(es);
    trace(es.shell, QStringLiteral("lz:") + QString::number(n));
    switch (n) {
        case 1:
            hide_forms(es);
            g.current_conv_grid = -1;
            g.current_trunk_grid = -1;
            // Index 0 is what lets the active_site_grid hook hand out the site editor's grid.
            e.current_site_grid = 0;
            g.current_grid = &site_editor(es).grid();
            set_delete(false);
            set_form_visible(&site_editor(es), true);
            break;
        case 3:
            no_grid_shown(es);
            set_delete(false);
            hide_forms(es);
            set_form_maximized(&system_editor(es), false);
            set_form_visible(&system_editor(es), true);
            break;
        case 7:
            e.current_site_grid = -1;
            // Runs even when the window is already up, since another department's grid may have
            // come to the front in it. The break then spares the window being hidden and opened
            // again.
            dept_editor(es).make_shown_grid_current();
            if (form_visible(&dept_editor(es))) break;
            hide_forms(es);
            set_form_maximized(&dept_editor(es), true);
            set_form_visible(&dept_editor(es), true);
            break;
        case 8:
            hide_forms(es);
            g.current_conv_grid = 0;
            g.current_trunk_grid = -1;
            e.current_site_grid = -1;
            g.current_grid = &uid_editor(es).grid();
            set_delete(false);
            set_form_maximized(&uid_editor(es), true);
            set_form_visible(&uid_editor(es), true);
            p.work_form = &uid_editor(es);
            break;
        case 9:
            hide_forms(es);
            no_grid_shown(es);
            set_delete(false);
            set_form_maximized(&fav_editor(es), true);
            set_form_visible(&fav_editor(es), true);
            p.work_form = &fav_editor(es);
            break;
        default:
            break;
    }
}

namespace {

// A node (of kind K) of the system S the editors hold was chosen: the department grid they
// show is stored, and what the kind needs besides: a new department's grid opened, the site
// left stored.
void store_edits_within_system(const EditorSessions& es, int S, const QString& K) {
    ShellState& s = es.shell;
    Selection& l = s.labels;
    // Label7 names the department being left and Label21 the one chosen. Going from department 2
    // to 5 in system 4 stores (4, 2), opens (4, 5) and selects the tab of 5; the save comes first
    // so the old rows are written before another file is opened.
    if (K == QStringLiteral("GROUP")) {
        trace(es.shell, QStringLiteral("zelfde system, nieuwe group"));
        save_department_grid(es, S, label_number(l.Label7));
        dept_editor(es).open_tmpfile(S, label_number(l.Label21));
        select_department_tab(es, label_number(l.Label21));
    }
    if (K == QStringLiteral("SYSTEM")) {
        trace(es.shell, QStringLiteral("zelfde system, klik op systeem "));
        save_department_grid(es, S, label_number(l.Label7));
    }
    if (K == QStringLiteral("SITE")) {
        trace(es.shell, QStringLiteral("dd2"));
        trace(es.shell, QStringLiteral("zelfde system, nieuwe site vorig:") + l.Label1);
        save_department_grid(es, S, label_number(l.Label7));
        // Label1 is the site being left and goes into edit_site before the save. cmd_default_Click
        // follows only once the site is stored, and clearing held_site keeps a later save from
        // storing it again; show_chosen_editor then records the new site.
        s.edit_site = label_number(l.Label1);
        site_editor(es).cmd_opslaan_Click();
        site_editor(es).cmd_default_Click();
        es.family.held_site = {};
    }
    if (K == QStringLiteral("UID")) {
        trace(es.shell, QStringLiteral("dd2uid"));
        save_department_grid(es, S, label_number(l.Label7));
    }
}

// A node of system S, not the system E the editors hold, was chosen (of kind K): every editor
// stores what it holds of E, and S becomes the system in work.
void change_system(const EditorSessions& es, int S, int E, const QString& K) {
    ListSettings& p = es.list.settings;
    ShellState& s = es.shell;
    Selection& l = s.labels;
    trace(es.shell, QStringLiteral("dd3"));
    set_status_labels_empty(es);
    // The saves run while edit_system is still E. The department grid is given E outright further
    // down, because Label20 already names S.
    system_editor(es).cmd_opslaan_Click();
    dept_editor(es).cmd_opslaan_Click();
    // When a site was chosen, Label19 already holds the new one, so the site being left is taken
    // from Label1. For other kinds Label19 has not been reset yet and still gives the old site.
    s.edit_site = K == QStringLiteral("SITE") ? label_number(l.Label1) : label_number(l.Label19);
    trace(es.shell, QStringLiteral("nieuwe system, site opslaan: ") + QString::number(s.edit_site));
    site_editor(es).cmd_opslaan_Click();
    es.family.held_site = {};
    uid_editor(es).Command2_Click();
    save_department_grid(es, E, label_number(l.Label7));
    if (K == QStringLiteral("UID") || K == QStringLiteral("SYSTEM") ||
        K == QStringLiteral("GROUP")) {
        // These kinds name no site. Left standing, the number of a site of E would be read as a
        // site of S by the next save.
        l.Label19 = QStringLiteral("0");
        p.current_site = 0;
    }
    // Command11_Click takes the system from the settings, not from an argument, so current_system
    // must be changed before the call.
    p.current_system = S;
    s.edit_system = S;
    p.current_group = label_number(l.Label21);
    Command11_Click(es);
    // No grid counts as current after the reload; laatzien sets one again for the editors that
    // have a grid.
    es.grid.current_grid = nullptr;
}

// The editor of the chosen node's kind K, shown with the node.
void show_chosen_editor(const EditorSessions& es, int S, const QString& K) {
    ListSettings& p = es.list.settings;
    ShellState& s = es.shell;
    Selection& l = s.labels;
    if (K == QStringLiteral("SYSTEM")) {
        trace(es.shell, QStringLiteral("dd4"));
        laatzien(es, 3);
    }
    if (K == QStringLiteral("SITE")) {
        trace(es.shell, QStringLiteral("dd5"));
        laatzien(es, 1);
        const int site = label_number(l.Label19);
        // The site is filled in after its window is up, and held_site then records the pair whose
        // edits the editor holds. Command12_Click_procedure and show_held_records go by that pair.
        site_editor(es).show_site(S, site);
        es.family.held_site = {S, site};
    }
    if (K == QStringLiteral("GROUP")) {
        trace(es.shell, QStringLiteral("dd6"));
        // Kept up while the control sets are swapped and moved, so that layout changes made here
        // are not taken for widths to save.
        s.suppress_width_save = true;
        frm_mdi_editor& d = dept_editor(es);
        // Every loaded set is hidden before the chosen one is shown, which leaves one department
        // in view whatever was there before. Group numbers may have gaps, hence the
        // has_control_set test.
        for (int i = 0; i <= es.list.store.max_loaded_group; ++i)
            if (d.has_control_set(i)) d.group_set(i).setVisible(false);
        const int g = label_number(l.Label21);
        if (d.has_control_set(g)) d.group_set(g).setVisible(true);
        d.move_controls(g);
        s.suppress_width_save = false;
        // Comes after the swap, because laatzien makes the shown grid the current one and would
        // otherwise pick the previous department's.
        laatzien(es, 7);
    }
    if (K == QStringLiteral("UID")) laatzien(es, 8);
    if (K == QStringLiteral("FAV")) {
        laatzien(es, 9);
        fav_editor(es).show_fav_list(p.current_fav_list);
    }
}

}  // namespace

// Stores first and shows last. With system 4 held, a department of 4 goes through
// store_edits_within_system and one of 6 through change_system; a selected system of -1 takes
// neither path.
void display_data(const EditorSessions& es) {
    ShellState& s = es.shell;
    Selection& l = s.labels;
    const int S = label_number(l.Label20);
    const QString K = l.Label16;
    // Kept in a local because change_system overwrites edit_system; the two comparisons below must
    // judge the same old value, or both branches could run for one click.
    const int E = s.edit_system;
    l.Label24 = QString::number(E);

    if (S == E) store_edits_within_system(es, S, K);
    // The list editor is stored also when the same list is chosen again: it is filled anew
    // from the table below, which would drop its edits otherwise.
    if (K == QStringLiteral("FAV")) {
        // Runs while edit_fav_list still names the list being left; the number of the chosen list
        // replaces it only afterwards.
        fav_editor(es).Command1_Click();
        s.edit_fav_list = label_number(l.Label8);
    }
    if (S != E && S >= 0) change_system(es, S, E, K);
    // A node of no editor (the sites branch) leaves every editor hidden.
    if (K.isEmpty()) no_grid_shown(es);
    show_chosen_editor(es, S, K);
}

// The store's commit hook: each editor writes back what it holds, and the windows are not refilled
// here.
void Command12_Click_procedure(const EditorSessions& es) {
    ListSettings& p = es.list.settings;
    ShellState& s = es.shell;
    system_editor(es).cmd_opslaan_Click();
    // With no system held, the current one is adopted before the site and department steps, which
    // compare against edit_system. With 0 held and current system 3 it becomes 3, and the
    // department grid is stored if system 3 is also the selected one.
    if (s.edit_system <= 0) s.edit_system = p.current_system;
    fav_editor(es).Command1_Click();
    dept_editor(es).cmd_opslaan_Click();
    // A site edit stays in the site editor when a department of the same system is chosen
    // next; it is stored here too, so a save never leaves it behind.
    const HeldSite held = es.family.held_site;
    if (s.labels.Label16 == QStringLiteral("SITE")) {
        commit_site(es, label_number(s.labels.Label19));
    } else if (held.site > 0 && held.system == s.edit_system) {
        // Both tests are needed: a held site 12 of system 4 is stored while 4 is being edited, but
        // not once edit_system is 5, where the number would mean another site.
        commit_site(es, held.site);
    }
    save_selected_department_grid(es);
    uid_editor(es).Command2_Click();
}

// The store's commit_all hook. Unlike Command12_Click_procedure it does not adopt the current
// system when none is held, so save_selected_department_grid then writes nothing.
void command10_Click_procedure(const EditorSessions& es) {
    ListSettings& p = es.list.settings;
    ShellState& s = es.shell;
    system_editor(es).cmd_opslaan_Click();
    dept_editor(es).cmd_opslaan_Click();
    fav_editor(es).Command1_Click();
    if (s.labels.Label16 == QStringLiteral("SITE")) {
        // With a site node selected, the number comes from Label1 and cmd_nu_opslaan_Click does
        // the storing; otherwise Label19 and the ordinary save are used. Either way edit_site must
        // be set before the call.
        s.edit_site = label_number(s.labels.Label1);
        site_editor(es).cmd_nu_opslaan_Click();
    } else {
        s.edit_site = label_number(s.labels.Label19);
        site_editor(es).cmd_opslaan_Click();
    }
    trace(es.shell, QStringLiteral("nieuwe system, site opslaan: ") + QString::number(s.edit_site));
    (void)p;
    save_selected_department_grid(es);
    uid_editor(es).Command2_Click();
}

// Reloads the system, unit-ID and department editors from the stored tables. The system editor and
// the group table go by current_system, the grids by Label20, so a caller must have both naming
// the same system.
void Command11_Click(const EditorSessions& es) {
    ListSettings& p = es.list.settings;
    ShellState& s = es.shell;
    const QString record = get_record(sys_key(p.current_system), es.list.store.tv_data);
    // A system without a record leaves the editors as they are, and returning here, before
    // suppress_width_save is raised, leaves no flag behind.
    if (record.isEmpty()) return;
    trace(es.shell, QStringLiteral("nieuwe system laten zien: cmd11 ") +
                        QString::number(p.current_system) + QStringLiteral(" / ") +
                        s.labels.Label21);
    s.suppress_width_save = true;
    system_editor(es).show_system(p.current_system);
    const int S = label_number(s.labels.Label20);
    uid_editor(es).vul_data_grid(S, uid_editor(es).grid());
    frm_mdi_editor& d = dept_editor(es);
    d.open_tmpfile(S, label_number(s.labels.Label21));
    // Group numbers run from 0 up to and including max_groups; only those in use for this system
    // are filled, and the captions and the selected tab follow once that is done.
    for (int g = 0; g <= p.max_groups; ++g)
        if (es.list.store.group_table.row(p.current_system, g).in_use) d.vul_group(S, g);
    d.update_tabcaption();
    select_department_tab(es, label_number(s.labels.Label21));
    s.suppress_width_save = false;
}

// Refills the editors from the tables without storing anything first. The system is reloaded only
// if the held one is also the current one, and the site only if it belongs to the held system, so
// records of another system do not appear among them.
void show_held_records(const EditorSessions& es) {
    const ShellState& s = es.shell;
    if (s.edit_system <= 0) return;
    if (s.edit_system == es.list.settings.current_system) Command11_Click(es);
    const HeldSite held = es.family.held_site;
    if (held.site > 0 && held.system == s.edit_system)
        site_editor(es).show_site(held.system, held.site);
}

void create_editors(const EditorSessions& es) {
    // The editors have to be made first, as the next line takes the address of one of them.
    make_editors(es);
    es.shell.work_form = &dept_editor(es);
}

void install_commit_cycle(const EditorSessions& es) {
    // The hooks keep the sessions (references to the program's, which outlive them).
    ShellState& s = es.shell;
    s.hooks.display_data = [es] { display_data(es); };
    s.hooks.hide_forms = [es] { hide_forms(es); };
    s.hooks.show_system = [es] { Command11_Click(es); };
    s.hooks.show_held_records = [es] { show_held_records(es); };
    s.hooks.create_editors = [es] { create_editors(es); };
    s.hooks.setup_editor_grids = [es] {
        dept_editor(es).setup_grids();
        uid_editor(es).setup_grid();
    };
    // The grid is looked up at each call, not when the hook is installed, so installing does not
    // itself need the unit-ID editor.
    s.hooks.unit_id_grid = [es] { return &uid_editor(es).grid(); };
    s.hooks.list_file_shown = [es](int list) { fav_editor(es).show_list_file(list); };
    s.hooks.empty_department_grids = [es] {
        // System -1 and department -1 stand for no department, which is how the grids are emptied.
        dept_editor(es).open_tmpfile(-1, -1);
        // With the lists closed the editor's tabs name no department of anything open.
        if (es.list.store.tv_data.empty()) dept_editor(es).forget_departments();
    };
    // Answers a grid only while current_site_grid is 0 or more, which laatzien sets for the site
    // editor and withdraws for the other editors; callers must expect nullptr.
    es.grid.active_site_grid = [es]() -> FlexGrid* {
        return es.family.state.current_site_grid >= 0 ? &site_editor(es).grid() : nullptr;
    };
    register_command(es.commands, QStringLiteral("mnu_file"),
                     file_menu_caption(FileCommand::QuickSave), [es](int) { quick_save(es); });
    StoreState& st = es.list.store;
    st.hooks.commit = [es] { Command12_Click_procedure(es); };
    st.hooks.commit_all = [es] { command10_Click_procedure(es); };
}
