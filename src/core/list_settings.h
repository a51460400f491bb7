#pragma once
// The program's values the model reads and changes: the edition and its model, the options,
// the session's folders, what is unsaved, the selection, the capacities and the widths the
// model's texts and grids take. The composition root fills them at start-up, the list session
// owns them, and a model function is given them (or the document that carries them).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

#include "core/settings_store.h"

// The program options the code reads, by their number in ListSettings::options (the settings
// section "options", values "optie" and the number).
namespace Option {
enum : int {
    OwnDataFolder = 1,           // "1": the user keeps the data in the folder of option 2
    DataFolder = 2,              // that folder
    AutoLoad = 4,                // "1": load the list or profile of option 5 at start-up
    AutoLoadFile = 5,            // that file
    AutoOpenVirtualControl = 6,  // "1": open the virtual control at start-up
    DefaultServiceType = 7,      // the service type empty cells of used rows take
    LocationControl = 21,        // "1": new lists get GPS location control
    Region = 22,                 // the frequency bands: "0" US, "1" Europe, "2" Australia
};
}

// The model code of the program's own scanner, which the start-up gives the settings.
inline constexpr int kModelCode = 245;

struct ListSettings {
    static constexpr int kOptionCount = 51;  // options 0 to 50
    static constexpr int kSystemSlots = 1000;

    QString edition_name = kEditionName;
    int model_code = kModelCode;
    bool x36_edition = true;

    QStringList options = QStringList(kOptionCount, QString());
    QString data_folder;
    QString temp_folder;  // ends with "/"

    int unsaved_changes = 0;
    std::array<int, kSystemSlots> system_changed{};  // -1 = changed
    // The selection: the system, department, site and list the editors show.
    int current_system = 0;
    int current_group = 0;
    int current_site = 0;
    int current_fav_list = 0;

    // The model's capacities, fixed at start-up.
    int max_systems = 999;
    int max_sites = 999;
    int max_groups = 399;
    int num_chan = 10;  // data rows of a fresh channel grid
    int max_site_freqs = 256;
    int num_trunk_banks = 1;
    int trunk_bank_size = 10;

    // The grid engine's shared scratch, which the grids' set-up fills: the column count the
    // grid set-up left behind, and column widths in twips by column 0 to 30 and table kind 0
    // to 5.
    int col_count = 0;
    std::array<std::array<int, 6>, 31> col_width_table{};

    int justify_width = 30;
    int tag_width = 64;
    int abort_wait = 0;

    // The shared file dialog remembers its filter between calls.
    QList<QPair<QString, QString>> dialog_filters;
    // The folder of the file the dialog gave last, where it starts next (the data folder
    // before the first).
    QString dialog_folder;
};

// Marks the store changed, and the current system with it when one is selected.
void mark_current_system_changed(ListSettings& s);
// Marks the store changed when systems names any, and each system it names.
void mark_systems_changed(ListSettings& s, const QList<int>& systems);
