/*
 * Brings the main window from bare to usable by running a list of steps in order, then schedules a
 * few delayed actions. The steps hand data to each other through the session state: the stamp
 * feeds the folder names, the model set-up feeds the grids, and the stored settings decide the
 * data folder. Moving a step therefore means checking what it reads and which earlier step wrote
 * it. Subsystems take part through hooks, and a hook that is not set is passed over.
 */
#include "shell/startup.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTime>
#include <QTimer>

#include "core/file_helpers.h"
#include "core/settings_store.h"
#include "listfiles/list_document.h"
#include "listfiles/list_session.h"
#include "listfiles/profiles.h"
#include "shell/hub.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/paths.h"
#include "shell/settings_io.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"
#include "shell/splash.h"
#include "shell/tree_sort_menu.h"
#include "shell/version_check.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "store/limits.h"
#include "store/store_state.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/service_types.h"
#include "vocabulary/tone_tables.h"

void set_scanner(const ShellSessions& given) {
    ListSettings& p = given.list.settings;
    ShellState& s = given.shell;
    p.max_systems = limits::kSystems;
    p.max_sites = limits::kSites;
    p.max_groups = limits::kLastGroup;
    p.num_chan = 10;
    p.max_site_freqs = 256;
    p.num_trunk_banks = 1;
    p.trunk_bank_size = 10;
    s.num_offs = 1;
    s.channel_numbering = 1;
    s.has_trunk_grids = true;
    s.num_banks = 0;
    // Follows num_banks, so a change to the line above carries over to the number of bank grids.
    s.num_bank_grids = s.num_banks;
    // Loaded last, once the model values above are in place; the grid set-up later in the load
    // reads these headers.
    load_grid_headers(given.grid_headers);
}

namespace {

// Prepares the grids held in the shell state itself. The temporary ones take their headers from
// grid_headers, so set_scanner must have run before.
void setup_hidden_grids(const ShellSessions& given) {
    ShellState& s = given.shell;
    setup_conv_record_grid(2, s.opengrid);
    setup_conv_record_grid(2, s.savegrid);
    setup_trunk_record_grid(2, s.topengrid);
    setup_trunk_record_grid(2, s.tsavegrid);
    for (auto& g : s.tempgridc)
        setup_grid(g, given.grid_headers, given.list.settings, given.settings);
    for (auto& g : s.tempgridt)
        setup_tgrid(g, given.grid_headers, given.list.settings, given.settings);
}

}  // namespace

void run_auto_load(const ShellSessions& s) {
    startup_auto_load(s.list.document());
}

void run_auto_virtual_control(const ShellSessions& s) {
    // Any stored text other than exactly "1", an empty one included, leaves the window closed.
    if (s.list.settings.options[Option::AutoOpenVirtualControl] == QStringLiteral("1"))
        show_window(s.windows, QStringLiteral("frm_vc536"), false);
}

std::vector<StartupStep> startup_steps(mdi_editor_patrol& w) {
    // Each step captures its own copy of this object, because the steps run after this function
    // has returned and the local is gone. The window is captured by reference and must outlive the
    // list.
    const ShellSessions g = w.sessions();
    return {
        {"session stamp",
         [g] { g.shell.session_stamp = QTime::currentTime().msecsSinceStartOfDay() / 100; }},
        {"main form",
         [g, &w] {
             g.shell.main_form = &w;
             // Stays 1 through the whole load, while grids are filled and set up; the last step
             // puts it back to 0.
             g.shell.suppress_enter_cell = 1;
         }},
        {"edition",
         [g, &w] {
             ListSettings& p = g.list.settings;
             p.x36_edition = true;
             p.edition_name = kEditionName;
             w.setWindowTitle(p.edition_name);
             // Needs the stamp of the first step, which counts tenths of a second since midnight:
             // at 01:00:00.250 it is 3600250 / 100 = 36002.
             compute_folders(g, g.shell.session_stamp);
         }},
        {"value tables",
         [g] {
             fill_service_types();
             fill_ctcss_list();
             init_qkey_flags(g.shell);
             g.list.settings.model_code = kModelCode;
             fill_dcs_list();
             build_tone_code_table();
             g.list.settings.tag_width = 64;
             g.list.settings.justify_width = 30;
             set_scanner(g);
         }},
        {"editors",
         [g] {
             if (g.shell.hooks.create_editors) g.shell.hooks.create_editors();
         }},
        {"splash", [g] { show_splash(g); }},
        {"settings",
         [g] {
             read_settings(g);
             // The browser is built only when a list opens; its Sort menu shows the stored
             // choice from the start.
             show_tree_sort_checks(g.shell);
         }},
        {"colours and captions", [] {}},
        {"editor grids",
         [g] {
             setup_hidden_grids(g);
             if (g.shell.hooks.setup_editor_grids) g.shell.hooks.setup_editor_grids();
         }},
        {"folders",
         [g] {
             create_folders(g);
             ListSettings& p = g.list.settings;
             // A data folder read from the settings wins; only an empty one takes the default.
             // This is why the settings step comes before this one.
             if (p.options[Option::DataFolder].isEmpty())
                 p.options[Option::DataFolder] = p.data_folder;
         }},
        {"window placement", [g] { restore_window_placement(g.shell, g.settings); }},
        {"leftover temporary files",
         [g] {
             // Clears the .tmp files in this session's own folder; the call after it deals with
             // the folders other sessions left behind.
             kill_tempies("all", g.list.settings.temp_folder);
             remove_abandoned_session_folders(g);
         }},
        {"hide editors",
         [g] {
             if (g.shell.hooks.hide_forms) g.shell.hooks.hide_forms();
             g.shell.labels.Label19 = QStringLiteral("0");
         }},
        {"editing allowed", [g] { g.shell.suppress_enter_cell = 0; }},
    };
}

void MDIForm_Load(mdi_editor_patrol& w, bool start_timers) {
    for (const StartupStep& step : startup_steps(w)) step.run();
    const ShellSessions& g = w.sessions();
    // Only marks the splash for deletion; it goes when the event loop runs again, after this
    // function.
    close_splash(g.splash);
    if (!start_timers) return;
    // The window is the context object of all three timers, so none fires once it is destroyed.
    // The delays put the list load (200 ms) ahead of the virtual control (400 ms) and the version
    // check (1000 ms) last.
    QTimer::singleShot(1000, &w, [g] { check_for_new_version(g.shell); });
    QTimer::singleShot(200, &w, [g] { run_auto_load(g); });
    QTimer::singleShot(400, &w, [g] { run_auto_virtual_control(g); });
}
