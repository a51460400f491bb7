/*
 * Ties menu captions, toolbar buttons and browser buttons to the work they start, by registering a
 * lambda for each under a menu name and a caption. The lambdas copy ShellSessions, which holds
 * only references, so the sessions must outlive the command registry's use of them. Settings,
 * selection and hooks are looked up when a command runs, not when it is registered. Windows learn
 * their task from mode fields in the shell state, which are therefore set before show_window. Most
 * toolbar buttons do no work themselves but run a menu command by its name.
 */
#include "shell/shell_commands.h"

#include "core/desktop_utils.h"
#include "core/text_shaping.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/prompter.h"
#include "shell/frm_options.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "store/node_primitives.h"
#include "store/quick_keys.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

// Index 0 searches the current system, 1 the frequencies of all systems and 2 the talkgroup IDs of
// all systems. The records are loaded and find_mode is set before the window opens, as both are
// its input: 10 or 11 for one system, 12 and 13 for all.
void find_duplicates(const ShellSessions& g, int index) {
    Command12_Click(g.list.store);
    unload_window(g.windows, QStringLiteral("frm_find_enh"));
    ListSettings& p = g.list.settings;
    ShellState& s = g.shell;
    if (index == 0) {
        // One system needs a selection, so 0 or less ends here with a message. By then the old
        // search window is already unloaded. The all-systems searches pass 0 as the system and
        // need no selection.
        const int cs = p.current_system;
        if (cs <= 0) {
            msg_box(QStringLiteral("Please click on a system first."));
            return;
        }
        // The system's kind decides what is compared: a conventional one loads "FRQ-" records with
        // mode 10, another loads "TID-" records with mode 11.
        const bool conventional = is_conventional(cs, g.list.store.system_table);
        laad_van_tempie(conventional ? QStringLiteral("FRQ-") : QStringLiteral("TID-"), cs,
                        g.list.store, g.list.settings.temp_folder);
        s.find_mode = conventional ? 10 : 11;
    } else if (index == 1) {
        laad_van_tempie(QStringLiteral("FRQ-"), 0, g.list.store, g.list.settings.temp_folder);
        s.find_mode = 12;
    } else if (index == 2) {
        laad_van_tempie(QStringLiteral("TID-"), 0, g.list.store, g.list.settings.temp_folder);
        s.find_mode = 13;
    }
    show_window(g.windows, QStringLiteral("frm_find_enh"), true);
    goto_def(g.list.store);
}

// Every department of the current system that is in use.
template <typename F>
void for_each_department(const ShellSessions& g, F&& f) {
    const ListSettings& p = g.list.settings;
    // The upper bound is included: a max_groups of 20 tests rows 0 to 20, which is 21 rows.
    for (int group = 0; group <= p.max_groups; ++group)
        if (g.list.store.group_table.row(p.current_system, group).in_use) f(group);
}

// Changes the departments' files rather than the grid, so the order matters. The shown grid is
// saved first, or its unsaved edits would be missing from the file and lost on reloading. It is
// reloaded last, or it would still show the old texts and write them back at its next save. Either
// hook may be unset and is then skipped.
void retag_departments(const ShellSessions& g, const std::function<void(int group)>& retag) {
    ShellState& s = g.shell;
    if (s.hooks.save_department_grid) s.hooks.save_department_grid();
    for_each_department(g, retag);
    if (s.hooks.reload_department_grid) s.hooks.reload_department_grid();
}

// The window comes first, as show_window takes it.
void open_tool(const QString& window, int justify_mode, const ShellSessions& g) {
    // One window serves both tools, and justify_mode tells it which: 0 for justifying, 1 for upper
    // and lower case. The mode must be set before the window is shown.
    Command12_Click(g.list.store);
    g.shell.justify_mode = justify_mode;
    show_window(g.windows, window, true);
    goto_def(g.list.store);
}

void register_options_menu(const ShellSessions& g) {
    // Both menus run the same search. find_duplicates tells the captions apart by index alone, so
    // their order here must stay 0, 1, 2 as it expects.
    for (const char* menu : {"mnu_find_dup", "mnu_remove_dup"})
        for (const char* caption :
             {"In Current System", "In All Systems (Frequencies)", "In All Systems (TGid)"})
            register_command(g.commands, menu, caption,
                             [g](int index) { find_duplicates(g, index); });
    register_command(g.commands, "mnu_options1", "Bulk Channel Edit", [g](int) {
        Command12_Click(g.list.store);
        show_window(g.windows, "frm_superedit", true);
        goto_def(g.list.store);
    });
    register_command(g.commands, "mnu_options1", "Easy Fill Channels",
                     [g](int) { show_window(g.windows, "frm_efill", true); });
    register_command(g.commands, "mnu_options1", "Save Individual Systems as HPD file", [g](int) {
        Command12_Click(g.list.store);
        show_window(g.windows, "frm_system_saver", true);
    });
    // Shared by the two commands below, which copy this lambda and so keep their own sessions. The
    // names change in the store first, then the tree is rebuilt from it, then the editors are
    // refreshed.
    auto quick_key_names = [g](bool add) {
        command10_Click(g.list.store);
        // New names are an edit like any other: unmarked, they would be lost without a
        // question at exit.
        mark_systems_changed(g.list, add ? add_qkey_prefixes(g.list.store.tv_data)
                                         : remove_qkey_prefixes(g.list.store.tv_data));
        create_browser_tree(g.list.store);
        // The editors still hold the names from before; their next commit would put them back.
        if (const auto& show = g.shell.hooks.show_held_records) show();
    };
    register_command(g.commands, "mnu_options1", "Copy QuickKey In Names",
                     [=](int) { quick_key_names(true); });
    register_command(g.commands, "mnu_options1", "Remove QuickKey From Names",
                     [=](int) { quick_key_names(false); });
    // The dialog is built anew at each use and lives only until exec returns.
    register_command(g.commands, "mnu_options1", "Settings...", [g](int) {
        frm_options dlg(g, main_window(g.shell));
        dlg.exec();
    });
    // The mode is copied into the command, which runs long after this loop has ended. The inner
    // lambda may hold references, since retag_departments is done with it before returning.
    for (const char* mode : {"Center", "Left", "Right"}) {
        const QString m = QString::fromLatin1(mode);
        register_command(g.commands, "mnu_justify_group", m, [g, m](int) {
            retag_departments(g, [&](int group) {
                justify_tmpfile(g.list.settings.current_system, group, m, QString(),
                                g.list.settings.temp_folder, justify_field_width(g.list.settings));
            });
        });
    }
    // The current system is read for each department when the command runs, so the command follows
    // the selection.
    register_command(g.commands, "mnu_case_group", "Upper Case", [g](int) {
        retag_departments(g, [&g](int group) {
            case_tmpfile(g.list.settings.current_system, group, "up", QString(),
                         g.list.settings.temp_folder);
        });
    });
    register_command(g.commands, "mnu_case_group", "Lower Case", [g](int) {
        retag_departments(g, [&g](int group) {
            case_tmpfile(g.list.settings.current_system, group, "low", QString(),
                         g.list.settings.temp_folder);
        });
    });
    // This caption has a space before the sign and the one in the case menu has none. Commands are
    // run by menu and caption, so the two spellings are not interchangeable.
    register_command(g.commands, "mnu_justify", "Advanced >",
                     [g](int) { open_tool("frm_justify", 0, g); });
    register_command(g.commands, "mnu_case", "Advanced>",
                     [g](int) { open_tool("frm_justify", 1, g); });
}

void register_setup_menu(const ShellSessions& g) {
    register_command(g.commands, "mnu_setup1", "QuickKey Manager",
                     [g](int) { open_quick_key_manager(g); });
    register_command(g.commands, "mnu_setup1", "GPS Home",
                     [g](int) { show_window(g.windows, "frm_gps_home", true); });
    register_command(g.commands, "mnu_setup1", "GPS Defaults",
                     [g](int) { show_window(g.windows, "frm_gps_defaults", true); });
    register_command(g.commands, "mnu_setup1", "Department Setup",
                     [g](int) { show_window(g.windows, "frm_mdi_editor.Command4", true); });
    register_command(g.commands, "mnu_setup1", "System Selector", [g](int) {
        Command12_Click(g.list.store);
        show_window(g.windows, "frm_system_selector", true);
    });
}

void register_scanner_menu(const ShellSessions& g) {
    // The card window of the edition; the other edition's window also when forced.
    auto card = [g](const std::function<void()>& before, const std::function<void()>& after = {},
                    bool other_edition = false) {
        // Builds a command that unloads the card window, lets before set the mode, shows the
        // window and then runs after. The window is chosen at each run: with x36_edition set, Read
        // opens frm_patrol and Backup, which forces the other, opens frm_patrol2; with it unset
        // both open frm_patrol2. An empty after is skipped, but before is called unchecked and
        // must be given.
        return [g, before, after, other_edition](int) {
            const char* window =
                g.list.settings.x36_edition && !other_edition ? "frm_patrol" : "frm_patrol2";
            unload_window(g.windows, window);
            before();
            show_window(g.windows, window, true);
            if (after) after();
        };
    };
    register_command(g.commands, "mnu_scanner_misc", "Read",
                     card([g] { g.shell.patrol_mode = 3; },
                          [g] {
                              // Runs once show_window has returned, so the title takes
                              // current_file as it stands then. Without a main window nothing
                              // happens.
                              if (mdi_editor_patrol* w = main_window(g.shell))
                                  w->setWindowTitle(g.list.settings.edition_name +
                                                    " - file: " + g.shell.current_file);
                          }));
    // valideer comes after the mode is set and before the window is shown.
    register_command(g.commands, "mnu_scanner_misc", "Write", card([g] {
                         Command12_Click(g.list.store);
                         g.shell.patrol_mode = 0;
                         valideer(g.shell);
                     }));
    // The empty braces stand for no after step, needed only to reach the last argument, which
    // forces frm_patrol2. The mode is 1.
    register_command(g.commands, "mnu_scanner_misc", "Backup HP1 Data",
                     card(
                         [g] {
                             Command12_Click(g.list.store);
                             g.shell.patrol_mode = 1;
                         },
                         {}, true));
    // The index editor belongs to the other edition's window only.
    const auto edit_index = card([g] {
        Command12_Click(g.list.store);
        g.shell.patrol_mode = 2;
    });
    // The edition is tested when the command runs; with x36_edition set, choosing it does nothing.
    // Otherwise it opens frm_patrol2 in mode 2.
    register_command(g.commands, "mnu_scanner_misc", "Edit Favorites Configuration",
                     [g, edit_index](int i) {
                         if (!g.list.settings.x36_edition) edit_index(i);
                     });
    register_command(g.commands, "mnu_scanner_misc", "Add Service Search",
                     card([g] { g.shell.patrol_mode = 4; }));
    // For windows that take no mode. Only the database manager is modal; the others leave the main
    // window usable.
    auto plain = [g](const char* window, bool modal) {
        const QString w = QString::fromLatin1(window);
        return [g, w, modal](int) {
            unload_window(g.windows, "frm_patrol");
            show_window(g.windows, w, modal);
        };
    };
    register_command(g.commands, "mnu_scanner_misc", "Manage Full Database",
                     plain("frm_dbase_superedit", true));
    register_command(g.commands, "mnu_scanner_misc", "QuickKey Overview",
                     plain("frm_qkey_browser", false));
    register_command(g.commands, "mnu_scanner_misc", "Virtual Control SDS series",
                     plain("frm_sds100", false));
    register_command(g.commands, "mnu_scanner_misc", "Virtual Control BCDx36HP",
                     plain("frm_vc536", false));
}

void register_tools_and_help(const ShellSessions& g) {
    register_command(g.commands, "mnu_tools1", "RadioReference Frequency Search",
                     [g](int) { show_window(g.windows, "frm_rr_search", false); });
    register_command(g.commands, "mnu_tools1", "DEC HEX Converter",
                     [g](int) { show_window(g.windows, "frm_calc", false); });
    register_command(g.commands, "mnu_tools1", "GPS Location Search",
                     [g](int) { show_window(g.windows, "frm_gpslookup", false); });
    register_command(g.commands, "mnu_tools1", "RadioReference Import", [g](int) {
        unload_window(g.windows, "FrmImportRR");
        show_window(g.windows, "FrmImportRR", false);
    });
    register_command(g.commands, "mnu_help", "Manual", [](int) { open_manual(); });
}

void register_file_menu(const ShellSessions& g) {
    // The caption comes from file_menu_caption, so the registered name follows the menu's own
    // text. The index is dropped, as no file command needs it.
    const auto on = [g](FileCommand c, const std::function<void()>& f) {
        register_command(g.commands, "mnu_file", file_menu_caption(c), [f](int) { f(); });
    };
    // The commands are given the program's document when they run.
    const auto on_document = [g, on](FileCommand c, auto f) {
        on(c, [g, f] { f(g.list.document()); });
    };
    on_document(FileCommand::OpenList, file_open_list);
    on_document(FileCommand::AddList, file_add_list);
    on_document(FileCommand::SaveList, file_save_list);
    on_document(FileCommand::SaveListAs, file_save_list_as);
    on_document(FileCommand::SaveAll, file_save_all);
    on_document(FileCommand::CloseList, file_close_list);
    on_document(FileCommand::CloseSystem, file_close_system);
    on_document(FileCommand::CloseAll, file_close_all);
    on_document(FileCommand::OpenProfile, file_open_profile);
    on_document(FileCommand::SaveProfile, file_save_profile);
    on_document(FileCommand::OpenConfig, file_open_config);
    on_document(FileCommand::ConvertSentinelExport, file_convert_sentinel_export);
    // The unit-ID grid belongs to an editor that may not exist yet: with the hook unset or no grid
    // returned, opening and saving unit IDs quietly do nothing.
    const auto with_unit_grid = [g](const std::function<void(FlexGrid&)>& f) {
        return [g, f] {
            if (!g.shell.hooks.unit_id_grid) return;
            if (FlexGrid* grid = g.shell.hooks.unit_id_grid()) f(*grid);
        };
    };
    on(FileCommand::OpenUnitIds, with_unit_grid([g](FlexGrid& grid) {
           file_open_unit_ids(g.list.files, grid, g.list.settings);
       }));
    on(FileCommand::SaveUnitIds, with_unit_grid([g](FlexGrid& grid) {
           file_save_unit_ids(g.list.files, grid, g.list.settings);
       }));
    // Goes through the window's close(), so a close handler can still refuse and the program stays
    // open.
    on(FileCommand::Exit, [g] {
        if (mdi_editor_patrol* w = main_window(g.shell)) w->close();
    });
}

void register_browser_buttons(const ShellSessions& g) {
    // Expanding and collapsing touch only the shown tree; "<>" builds it again from the store.
    register_command(g.commands, "Command6", "+", [g](int) { expand_all(g.shell.TreeView2); });
    register_command(g.commands, "Command6", "-", [g](int) { collapse_all(g.shell.TreeView2); });
    register_command(g.commands, "Command6", "<>", [g](int) {
        Command12_Click(g.list.store);
        create_browser_tree(g.list.store);
    });
}

void register_toolbar(const ShellSessions& g) {
    struct Route {
        const char* caption;
        const char* menu;
        const char* item;
    };
    // The item must match a registered menu caption exactly. "Write Data", for example, runs
    // "Write" of mnu_scanner_misc, so renaming a menu item means changing its row here too.
    static const Route routes[] = {
        {"Read Data", "mnu_scanner_misc", "Read"},
        {"Write Data", "mnu_scanner_misc", "Write"},
        {"SaveAll", "mnu_file", "Save All HPD Files"},
        {"Open", "mnu_file", "Open HPD File"},
        {"Save", "mnu_file", "Save HPD File"},
        {"Cut", "mnu_editt", "Cut"},
        {"Copy", "mnu_editt", "Copy"},
        {"Paste", "mnu_editt", "Paste"},
        {"Cut Line", "mnu_editt", "Cut Line"},
        {"CopyLine", "mnu_editt", "Copy Line"},
        {"PasteLine", "mnu_editt", "Paste Line"},
        {"Delete", "mnu_editt", "Delete"},
        {"Fill", "mnu_options1", "Fill Down"},
        {"Down", "mnu_editt", "Shift Down"},
        {"Up", "mnu_editt", "Shift Up"},
        {"RR", "mnu_tools1", "RadioReference Import"},
        {"Trunk", "mnu_add1", "New Trunk System"},
        {"SDS", "mnu_scanner_misc", "Virtual Control SDS series"},
        {"BCD", "mnu_scanner_misc", "Virtual Control BCDx36HP"},
    };
    // The menu command is looked up at the press, not here, so it may be registered after the
    // toolbar. Its index is passed along because some handlers choose their work by it.
    for (const Route& r : routes) {
        const QString menu = QString::fromLatin1(r.menu), item = QString::fromLatin1(r.item);
        register_command(g.commands, "toolbar", QString::fromLatin1(r.caption),
                         [g, menu, item](int) {
                             run_command(g.commands, g.shell, menu, item, menu_index(menu, item));
                         });
    }
    // Calls valideer directly, so this button has no row in the table.
    register_command(g.commands, "toolbar", "Check", [g](int) { valideer(g.shell); });
}

}  // namespace

// Nothing runs a command during registration, so these calls do not depend on one another's
// results.
void register_shell_commands(const ShellSessions& g) {
    register_file_menu(g);
    register_options_menu(g);
    register_setup_menu(g);
    register_scanner_menu(g);
    register_tools_and_help(g);
    register_browser_buttons(g);
    register_toolbar(g);
}
