#include "shell/startup.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTime>
#include <QTimer>

#include "core/file_helpers.h"
#include "core_ui/program.h"
#include "core_ui/program_settings.h"
#include "listfiles/list_document.h"
#include "listfiles/profiles.h"
#include "listfiles_ui/program_session.h"
#include "shell/hub.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/paths.h"
#include "shell/settings_io.h"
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
#include "vocabulary_ui/grid_headers.h"

void set_scanner() {
    ListSettings& p = list_settings();
    ShellState& s = shell();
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
    s.num_bank_grids = s.num_banks;
    load_grid_headers(grid_headers());
}

namespace {

void setup_hidden_grids() {
    ShellState& s = shell();
    setup_conv_record_grid(2, s.opengrid);
    setup_conv_record_grid(2, s.savegrid);
    setup_trunk_record_grid(2, s.topengrid);
    setup_trunk_record_grid(2, s.tsavegrid);
    for (auto& g : s.tempgridc) setup_grid(g, grid_headers(), list_settings(), settings_store());
    for (auto& g : s.tempgridt) setup_tgrid(g, grid_headers(), list_settings(), settings_store());
}

}  // namespace

void run_auto_load() {
    startup_auto_load(document());
}

void run_auto_virtual_control() {
    if (list_settings().options[Option::AutoOpenVirtualControl] == QStringLiteral("1"))
        show_window(QStringLiteral("frm_vc536"), false);
}

std::vector<StartupStep> startup_steps(mdi_editor_patrol& w) {
    return {
        {"session stamp",
         [] { shell().session_stamp = QTime::currentTime().msecsSinceStartOfDay() / 100; }},
        {"main form",
         [&w] {
             program().main_form = &w;
             shell().suppress_enter_cell = 1;
         }},
        {"edition",
         [&w] {
             ListSettings& p = list_settings();
             p.x36_edition = true;
             p.edition_name = kEditionName;
             w.setWindowTitle(p.edition_name);
             compute_folders(shell().session_stamp);
         }},
        {"value tables",
         [] {
             fill_service_types();
             fill_ctcss_list();
             init_qkey_flags();
             list_settings().model_code = kModelCode;
             fill_dcs_list();
             build_tone_code_table();
             list_settings().tag_width = 64;
             list_settings().justify_width = 30;
             set_scanner();
         }},
        {"editors",
         [] {
             if (shell().hooks.create_editors) shell().hooks.create_editors();
         }},
        {"splash", [] { show_splash(); }},
        {"settings",
         [] {
             read_settings(settings_store());
             // The browser is built only when a list opens; its Sort menu shows the stored
             // choice from the start.
             show_tree_sort_checks();
         }},
        {"colours and captions", [] {}},
        {"editor grids",
         [] {
             setup_hidden_grids();
             if (shell().hooks.setup_editor_grids) shell().hooks.setup_editor_grids();
         }},
        {"folders",
         [] {
             create_folders();
             ListSettings& p = list_settings();
             if (p.options[Option::DataFolder].isEmpty())
                 p.options[Option::DataFolder] = p.data_folder;
         }},
        {"window placement", [] { restore_window_placement(settings_store()); }},
        {"leftover temporary files",
         [] {
             kill_tempies("all", list_settings().temp_folder);
             remove_abandoned_session_folders();
         }},
        {"hide editors",
         [] {
             if (shell().hooks.hide_forms) shell().hooks.hide_forms();
             shell().labels.Label19 = QStringLiteral("0");
         }},
        {"editing allowed", [] { shell().suppress_enter_cell = 0; }},
    };
}

void MDIForm_Load(mdi_editor_patrol& w, bool start_timers) {
    for (const StartupStep& step : startup_steps(w)) step.run();
    close_splash();
    if (!start_timers) return;
    QTimer::singleShot(1000, &w, [] { check_for_new_version(); });
    QTimer::singleShot(200, &w, [] { run_auto_load(); });
    QTimer::singleShot(400, &w, [] { run_auto_virtual_control(); });
}
