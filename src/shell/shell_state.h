#pragma once
// The main window's program-wide values: the selection labels other windows read by name,
// the editors' ownership, folders, the GPS defaults and the start-up constants.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "core/hook_slots.h"
#include "platform/flex_grid.h"
#include "platform/node_tree.h"
#include "store/key_flags.h"

struct ToolbarButton;
class QToolButton;
class QWidget;

// The hidden labels of the main window: decimal texts, read and written by name.
struct Selection {
    QString Label1 = QStringLiteral("0");    // site the site editor still holds
    QString Label7 = QStringLiteral("-1");   // department the grid still holds
    QString Label8 = QStringLiteral("-1");   // favorites list of the selection
    QString Label16;                         // kind: "FAV", "UID", "SYSTEM", "GROUP", "SITE"
    QString Label19 = QStringLiteral("0");   // site of the selection
    QString Label20 = QStringLiteral("-1");  // system of the selection
    QString Label21 = QStringLiteral("-1");  // department of the selection
    QString Label24 = QStringLiteral("1");   // edit_system when the last display began
};

// The number a label holds; an empty or non-numeric label reads 0.
int label_number(const QString& label);

// What the main window needs of the subsystems above it. Each is set once when the program
// starts; an unset one does nothing.
struct ShellHooks {
    std::function<void()> display_data;
    std::function<void()> show_system;  // Command11_Click: the current system into the editors
    // The editors show again what the store holds of the system and site they hold.
    std::function<void()> show_held_records;
    std::function<void()> hide_forms;
    std::function<void()> valideer;
    std::function<void(TreeNode*)> node_click;      // the browser's node click
    std::function<void()> create_editors;           // the editor windows, created once
    std::function<void()> setup_editor_grids;       // the editors' grids from their layouts
    std::function<void()> save_department_grid;     // the shown department's grid to its file
    std::function<void()> reload_department_grid;   // the shown department's file into its grid
    std::function<FlexGrid*()> unit_id_grid;        // the unit-ID editor's grid
    std::function<void(int list)> list_file_shown;  // the list editor shows the list's file anew
    std::function<void()> empty_department_grids;   // after the selection was reset
    // An open in-cell edit stored as leaving its cell stores it, before a command runs.
    std::function<void()> end_cell_edit;
    // A toolbar button loaded with its stored look; the shell gives it its command.
    std::function<QToolButton*(const ToolbarButton&, QWidget* parent)> make_toolbar_button;

    std::vector<HookSlot> slots() const {
        return {ZORM_HOOK_SLOT(display_data),
                ZORM_HOOK_SLOT(show_system),
                ZORM_HOOK_SLOT(show_held_records),
                ZORM_HOOK_SLOT(hide_forms),
                ZORM_HOOK_SLOT(valideer),
                ZORM_HOOK_SLOT(node_click),
                ZORM_HOOK_SLOT(create_editors),
                ZORM_HOOK_SLOT(setup_editor_grids),
                ZORM_HOOK_SLOT(save_department_grid),
                ZORM_HOOK_SLOT(reload_department_grid),
                ZORM_HOOK_SLOT(unit_id_grid),
                ZORM_HOOK_SLOT(empty_department_grids),
                ZORM_HOOK_SLOT(end_cell_edit),
                ZORM_HOOK_SLOT(make_toolbar_button)};
    }
};

struct ShellState {
    // The main window, and the editor window the grid engine works in (the department editor
    // until another is chosen).
    QPointer<QWidget> main_form;
    QPointer<QWidget> work_form;

    NodeTree TreeView2;  // the favorites browser
    NodeTree sorttree;   // the browser's sorted rebuild works in it
    Selection labels;

    int edit_system = 0;
    int edit_site = 0;
    int edit_fav_list = 0;
    QString selected_node_key;
    QString current_group_key;
    bool building_editor = false;
    bool suppress_width_save = false;
    int suppress_enter_cell = 0;

    // Start-up constants.
    QString version_text = QStringLiteral("2.6 - Build 1");
    int product_variant = 2;
    QString tag_column = QStringLiteral("Alpha Tag");
    QString comments_column = QStringLiteral("Comments");
    int group_panel_top = 560;
    int editor_pic_top = 60;
    int editor_pic_left = 30;
    bool has_trunk_grids = true;
    bool dynamic_memory = true;
    bool keep_grid_top = true;
    bool has_mode_am = true;
    bool has_mode_nfm = true;
    bool has_ctcss_mode = true;
    bool has_dcs_mode = true;
    int channel_limit = 0;
    int num_offs = 1;
    int channel_numbering = 1;
    int num_banks = 0;
    int num_bank_grids = 0;
    QStringList legacy_bandplan_table = QStringList(25, QString());
    bool grid_redraw = true;
    QuickKeyFlags sys_qkey_flags = QuickKeyFlags::all(true);  // the systems' quick keys

    // Set before a card window opens: 0 write, 3 read, 4 service search.
    int patrol_mode = 0;
    int justify_mode = 0;
    int find_mode = 0;
    bool sds_detected = false;
    bool hp2_model = false;
    QString current_file;

    // Folders (no trailing separator, but for the session folder in ListSettings).
    QString recordings_folder;
    QString work_folder;
    QString service_search_folder;
    QString sentinel_db_folder;
    QString rr_work_folder;
    qint64 session_stamp = 0;

    // Settings kept by the main window.
    QString comport = QStringLiteral("1");
    QString baudrate = QStringLiteral("115200");
    QString update_check = QStringLiteral("1");
    QString version_url;
    int tree_sort = 0;
    int splitter = 0;
    QString def_lat, def_long, def_range = QStringLiteral("10");
    int def_ena[4] = {1, 1, 1, 1};
    QString default_gps;

    // Hidden grids: record layouts between files and editors, and one copy of each
    // department's grid for the system being saved.
    FlexGrid opengrid, savegrid, topengrid, tsavegrid;
    std::array<FlexGrid, 20> tempgridc, tempgridt;

    // The hidden trace list; capped, because nothing ever reads it.
    QStringList List1;

    ShellHooks hooks;
};

// Appends a line to the trace list of shell, dropping the oldest beyond its cap.
void trace(ShellState& shell, const QString& line);
