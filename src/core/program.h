#pragma once
// The program-wide values every window reaches. There is one Program object; the main window
// fills it at start-up and owns its life. Nothing else in the program keeps mutable globals.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>

class QWidget;

// The program options the code reads, by their number in Program::options (the settings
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

struct Program {
    static constexpr int kOptionCount = 51;  // options 0 to 50
    static constexpr int kSystemSlots = 1000;

    QPointer<QWidget> main_form;
    QPointer<QWidget> work_form;

    QString edition_name = QStringLiteral("Zorm536PRO");
    int model_code = 245;
    bool x36_edition = true;

    QStringList options = QStringList(kOptionCount, QString());
    QString data_folder;
    QString temp_folder;  // ends with "/"

    int unsaved_changes = 0;
    std::array<int, kSystemSlots> system_changed{};  // -1 = changed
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

    // The grid engine's shared scratch: the column count the grid set-up left behind, and
    // column widths in twips by column 0 to 30 and table kind 0 to 5.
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

    // The state each subsystem keeps program-wide, in a type of its own folder (see
    // program_state); created on first use and dropped with the Program.
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts;
};

Program& program();
// A fresh Program with every start-up default (tests start from it).
void reset_program();

// The program-wide state of one subsystem, T being a type of that subsystem's folder.
template <typename T>
T& program_state() {
    auto& slot = program().parts[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

// Marks the store changed, and the current system with it when one is selected.
void mark_current_system_changed();
// The same in p, for a model function given the program it changes.
void mark_current_system_changed(Program& p);
// Marks the store changed when systems names any, and each system it names.
void mark_systems_changed(const QList<int>& systems);
// The same in p, for a model function given the program it changes.
void mark_systems_changed(Program& p, const QList<int>& systems);
