#pragma once
// The File menu's commands on list files, profiles and unit-ID files, without any window:
// the main window wires its menu items to them and shows their captions from one table.

#include <QString>
#include <vector>

class FlexGrid;
struct ListDocument;
struct ListFileState;
struct ListSettings;

enum class FileCommand {
    OpenList,
    AddList,
    SaveList,
    SaveListAs,
    SaveAll,
    CloseList,
    CloseSystem,
    CloseAll,
    QuickSave,
    OpenProfile,
    SaveProfile,
    OpenUnitIds,
    SaveUnitIds,
    OpenConfig,
    ConvertSentinelExport,
    Exit,
};

struct FileMenuItem {
    FileCommand command;
    QString caption;
};

// The items in menu order with their captions.
const std::vector<FileMenuItem>& file_menu_items();
QString file_menu_caption(FileCommand command);

// Each command commits the open editors first when it changes or saves the store, asks
// through the prompter and shows its progress through the list-file sink. The save commands
// return whether every file they wrote was written.
void file_open_list(ListDocument doc);
void file_add_list(ListDocument doc);
bool file_save_list(ListDocument doc);
bool file_save_list_as(ListDocument doc);
bool file_save_all(ListDocument doc);
void file_close_list(ListDocument doc);
void file_close_system(ListDocument doc);
void file_close_all(ListDocument doc);
void file_open_profile(ListDocument doc);
void file_save_profile(ListDocument doc);
// grid is the unit-ID editor's grid; p gives the file dialog its start folder and keeps its
// filter.
void file_open_unit_ids(ListFileState& files, FlexGrid& grid, ListSettings& p);
void file_save_unit_ids(const ListFileState& files, FlexGrid& grid, ListSettings& p);
void file_open_config(ListDocument doc);
// Unpacks an export archive into a fresh folder under the temp folder and opens each list file
// in it, in name order, as Open does.
void file_convert_sentinel_export(ListDocument doc);
