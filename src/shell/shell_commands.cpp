#include "shell/shell_commands.h"

#include "core/desktop_utils.h"
#include "core/text_shaping.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/prompter.h"
#include "shell/frm_options.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "store/node_primitives.h"
#include "store/quick_keys.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

void find_duplicates(int index) {
    Command12_Click();
    unload_window(QStringLiteral("frm_find_enh"));
    ListSettings& p = list_settings();
    ShellState& s = shell();
    if (index == 0) {
        const int cs = p.current_system;
        if (cs <= 0) {
            msg_box(QStringLiteral("Please click on a system first."));
            return;
        }
        const bool conventional = is_conventional(cs, store().system_table);
        laad_van_tempie(conventional ? QStringLiteral("FRQ-") : QStringLiteral("TID-"), cs, store(),
                        list_settings().temp_folder);
        s.find_mode = conventional ? 10 : 11;
    } else if (index == 1) {
        laad_van_tempie(QStringLiteral("FRQ-"), 0, store(), list_settings().temp_folder);
        s.find_mode = 12;
    } else if (index == 2) {
        laad_van_tempie(QStringLiteral("TID-"), 0, store(), list_settings().temp_folder);
        s.find_mode = 13;
    }
    show_window(QStringLiteral("frm_find_enh"), true);
    goto_def();
}

// Every department of the current system that is in use.
template <typename F>
void for_each_department(F&& f) {
    const ListSettings& p = list_settings();
    for (int g = 0; g <= p.max_groups; ++g)
        if (store().group_table.row(p.current_system, g).in_use) f(g);
}

void retag_departments(const std::function<void(int group)>& retag) {
    ShellState& s = shell();
    if (s.hooks.save_department_grid) s.hooks.save_department_grid();
    for_each_department(retag);
    if (s.hooks.reload_department_grid) s.hooks.reload_department_grid();
}

void open_tool(const QString& window, int justify_mode) {
    Command12_Click();
    shell().justify_mode = justify_mode;
    show_window(window, true);
    goto_def();
}

void register_options_menu() {
    for (const char* menu : {"mnu_find_dup", "mnu_remove_dup"})
        for (const char* caption :
             {"In Current System", "In All Systems (Frequencies)", "In All Systems (TGid)"})
            register_command(menu, caption, find_duplicates);
    register_command("mnu_options1", "Bulk Channel Edit", [](int) {
        Command12_Click();
        show_window("frm_superedit", true);
        goto_def();
    });
    register_command("mnu_options1", "Easy Fill Channels",
                     [](int) { show_window("frm_efill", true); });
    register_command("mnu_options1", "Save Individual Systems as HPD file", [](int) {
        Command12_Click();
        show_window("frm_system_saver", true);
    });
    auto quick_key_names = [](bool add) {
        command10_Click();
        // New names are an edit like any other: unmarked, they would be lost without a
        // question at exit.
        mark_systems_changed(add ? add_qkey_prefixes(store().tv_data)
                                 : remove_qkey_prefixes(store().tv_data));
        create_browser_tree();
        // The editors still hold the names from before; their next commit would put them back.
        if (const auto& show = shell().hooks.show_held_records) show();
    };
    register_command("mnu_options1", "Copy QuickKey In Names", [=](int) { quick_key_names(true); });
    register_command("mnu_options1", "Remove QuickKey From Names",
                     [=](int) { quick_key_names(false); });
    register_command("mnu_options1", "Settings...", [](int) {
        frm_options dlg(main_window());
        dlg.exec();
    });
    for (const char* mode : {"Center", "Left", "Right"}) {
        const QString m = QString::fromLatin1(mode);
        register_command("mnu_justify_group", m, [m](int) {
            retag_departments([&](int g) {
                justify_tmpfile(list_settings().current_system, g, m, QString(),
                                list_settings().temp_folder, justify_field_width(list_settings()));
            });
        });
    }
    register_command("mnu_case_group", "Upper Case", [](int) {
        retag_departments([](int g) {
            case_tmpfile(list_settings().current_system, g, "up", QString(),
                         list_settings().temp_folder);
        });
    });
    register_command("mnu_case_group", "Lower Case", [](int) {
        retag_departments([](int g) {
            case_tmpfile(list_settings().current_system, g, "low", QString(),
                         list_settings().temp_folder);
        });
    });
    register_command("mnu_justify", "Advanced >", [](int) { open_tool("frm_justify", 0); });
    register_command("mnu_case", "Advanced>", [](int) { open_tool("frm_justify", 1); });
}

void register_setup_menu() {
    register_command("mnu_setup1", "QuickKey Manager", [](int) { open_quick_key_manager(); });
    register_command("mnu_setup1", "GPS Home", [](int) { show_window("frm_gps_home", true); });
    register_command("mnu_setup1", "GPS Defaults",
                     [](int) { show_window("frm_gps_defaults", true); });
    register_command("mnu_setup1", "Department Setup",
                     [](int) { show_window("frm_mdi_editor.Command4", true); });
    register_command("mnu_setup1", "System Selector", [](int) {
        Command12_Click();
        show_window("frm_system_selector", true);
    });
}

void register_scanner_menu() {
    // The card window of the edition; the other edition's window also when forced.
    auto card = [](const std::function<void()>& before, const std::function<void()>& after = {},
                   bool other_edition = false) {
        return [before, after, other_edition](int) {
            const char* window =
                list_settings().x36_edition && !other_edition ? "frm_patrol" : "frm_patrol2";
            unload_window(window);
            before();
            show_window(window, true);
            if (after) after();
        };
    };
    register_command("mnu_scanner_misc", "Read",
                     card([] { shell().patrol_mode = 3; },
                          [] {
                              if (mdi_editor_patrol* w = main_window())
                                  w->setWindowTitle(list_settings().edition_name +
                                                    " - file: " + shell().current_file);
                          }));
    register_command("mnu_scanner_misc", "Write", card([] {
                         Command12_Click();
                         shell().patrol_mode = 0;
                         valideer();
                     }));
    register_command("mnu_scanner_misc", "Backup HP1 Data",
                     card(
                         [] {
                             Command12_Click();
                             shell().patrol_mode = 1;
                         },
                         {}, true));
    // The index editor belongs to the other edition's window only.
    const auto edit_index = card([] {
        Command12_Click();
        shell().patrol_mode = 2;
    });
    register_command("mnu_scanner_misc", "Edit Favorites Configuration", [edit_index](int i) {
        if (!list_settings().x36_edition) edit_index(i);
    });
    register_command("mnu_scanner_misc", "Add Service Search",
                     card([] { shell().patrol_mode = 4; }));
    auto plain = [](const char* window, bool modal) {
        const QString w = QString::fromLatin1(window);
        return [w, modal](int) {
            unload_window("frm_patrol");
            show_window(w, modal);
        };
    };
    register_command("mnu_scanner_misc", "Manage Full Database",
                     plain("frm_dbase_superedit", true));
    register_command("mnu_scanner_misc", "QuickKey Overview", plain("frm_qkey_browser", false));
    register_command("mnu_scanner_misc", "Virtual Control SDS series", plain("frm_sds100", false));
    register_command("mnu_scanner_misc", "Virtual Control BCDx36HP", plain("frm_vc536", false));
}

void register_tools_and_help() {
    register_command("mnu_tools1", "RadioReference Frequency Search",
                     [](int) { show_window("frm_rr_search", false); });
    register_command("mnu_tools1", "DEC HEX Converter",
                     [](int) { show_window("frm_calc", false); });
    register_command("mnu_tools1", "GPS Location Search",
                     [](int) { show_window("frm_gpslookup", false); });
    register_command("mnu_tools1", "RadioReference Import", [](int) {
        unload_window("FrmImportRR");
        show_window("FrmImportRR", false);
    });
    register_command("mnu_help", "Manual", [](int) { open_manual(); });
}

void register_file_menu() {
    const auto on = [](FileCommand c, const std::function<void()>& f) {
        register_command("mnu_file", file_menu_caption(c), [f](int) { f(); });
    };
    // The commands are given the program's document when they run.
    const auto on_document = [on](FileCommand c, auto f) { on(c, [f] { f(document()); }); };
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
    const auto with_unit_grid = [](const std::function<void(FlexGrid&)>& f) {
        return [f] {
            if (!shell().hooks.unit_id_grid) return;
            if (FlexGrid* g = shell().hooks.unit_id_grid()) f(*g);
        };
    };
    on(FileCommand::OpenUnitIds, with_unit_grid([](FlexGrid& grid) {
           file_open_unit_ids(list_files(), grid, list_settings());
       }));
    on(FileCommand::SaveUnitIds, with_unit_grid([](FlexGrid& grid) {
           file_save_unit_ids(list_files(), grid, list_settings());
       }));
    on(FileCommand::Exit, [] {
        if (mdi_editor_patrol* w = main_window()) w->close();
    });
}

void register_browser_buttons() {
    register_command("Command6", "+", [](int) { expand_all(shell().TreeView2); });
    register_command("Command6", "-", [](int) { collapse_all(shell().TreeView2); });
    register_command("Command6", "<>", [](int) {
        Command12_Click();
        create_browser_tree();
    });
}

void register_toolbar() {
    struct Route {
        const char* caption;
        const char* menu;
        const char* item;
    };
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
    for (const Route& r : routes) {
        const QString menu = QString::fromLatin1(r.menu), item = QString::fromLatin1(r.item);
        register_command("toolbar", QString::fromLatin1(r.caption),
                         [menu, item](int) { run_command(menu, item, menu_index(menu, item)); });
    }
    register_command("toolbar", "Check", [](int) { valideer(); });
}

}  // namespace

void register_shell_commands() {
    register_file_menu();
    register_options_menu();
    register_setup_menu();
    register_scanner_menu();
    register_tools_and_help();
    register_browser_buttons();
    register_toolbar();
}
