/*
 * Builds the menu trees, the two popups and the toolbar table once each, on first use, and keeps
 * them unchanged for the rest of the run. Lookups walk those trees by menu name and caption and
 * hand out pointers into them, so the pointers stay good as long as the tables do. Commands live
 * apart from the tables, in a registry the caller passes in, and the two meet only through equal
 * strings. Running a command looks up its handler, ends the open cell edit and then calls the
 * handler with an index. Changing a name or caption here therefore also means changing the
 * registrations and lookups that spell it.
 */
#include "shell/menus.h"

#include <QHash>

#include "listfiles/file_menu.h"
#include "shell/shell_state.h"

namespace {

// Makes a leaf: its name and children stay empty, which is how the searches below tell it from a
// submenu. To hide an item that has no shortcut, an empty string has to be passed for the shortcut
// first.
MenuEntry item(const QString& caption, const QString& shortcut = QString(), bool hidden = false) {
    MenuEntry e;
    e.caption = caption;
    e.shortcut = shortcut;
    e.hidden = hidden;
    return e;
}

// A separator is an ordinary entry in its menu's children, so it takes up an index like any item.
MenuEntry sep() {
    return item(QStringLiteral("-"));
}

// The name is what lookups match, while the caption is only shown: "mnu_editt" and "mnu_edit2"
// both show "&Edit" and stay distinct. A menu starts out visible, as there is no parameter for
// hiding it.
MenuEntry menu(const QString& name, const QString& caption, std::vector<MenuEntry> children) {
    MenuEntry e;
    e.name = name;
    e.caption = caption;
    e.children = std::move(children);
    return e;
}

// Finding and removing duplicates offer the same three captions, so only the menu name keeps their
// commands apart: "mnu_find_dup|In All Systems (TGid)" and "mnu_remove_dup|In All Systems (TGid)"
// are two keys.
MenuEntry duplicates_menu(const QString& name, const QString& caption) {
    return menu(name, caption,
                {item("In Current System"), item("In All Systems (Frequencies)"),
                 item("In All Systems (TGid)")});
}

// Builds the whole menu bar by value, in the order shown. Since handlers receive positions, moving
// or inserting an item shifts the index of everything after it in the same menu.
std::vector<MenuEntry> build_menus() {
    std::vector<MenuEntry> m;
    // The File menu's own captions live with its commands, in one table.
    std::vector<MenuEntry> file;
    const auto caption = [](FileCommand c) { return file_menu_caption(c); };
    // The order of this list matters beyond looks: the shortcuts are assigned further down by
    // position, counting on OpenList at 0 and SaveList at 2.
    for (FileCommand c : {FileCommand::OpenList, FileCommand::AddList, FileCommand::SaveList,
                          FileCommand::SaveListAs, FileCommand::SaveAll})
        file.push_back(item(caption(c)));
    file.push_back(sep());
    for (FileCommand c : {FileCommand::CloseList, FileCommand::CloseSystem, FileCommand::CloseAll})
        file.push_back(item(caption(c)));
    file.push_back(sep());
    file.push_back(item(caption(FileCommand::QuickSave)));
    file.push_back(sep());
    file.push_back(item(caption(FileCommand::OpenProfile)));
    file.push_back(item(caption(FileCommand::SaveProfile)));
    file.push_back(sep());
    file.push_back(item(caption(FileCommand::OpenUnitIds)));
    file.push_back(item(caption(FileCommand::SaveUnitIds)));
    file.push_back(sep());
    file.push_back(item(caption(FileCommand::OpenConfig)));
    file.push_back(item(caption(FileCommand::ConvertSentinelExport)));
    file.push_back(sep());
    // "Batch Import" is a menu of its own inside this one, so its "HPD Files" item is found under
    // "mnu_imp1" and not under "mnu_ex_csv".
    file.push_back(
        menu("mnu_ex_csv", "Import",
             {item("Import Zorm396/996 File"), item("Import Zorm XT File"), item("Import CSV File"),
              menu("mnu_imp1", "Batch Import", {item("HPD Files")}), sep(),
              item("Conv. Systems from HPD file"), item("Trunk Systems from HPD file"),
              item("DataBase File"), item("Import System(s) from Database"),
              item(QStringLiteral("Find in Database\u2026"), QStringLiteral("Ctrl+Shift+F"))}));
    file.push_back(menu("mnu_exp", "Export", {item("Fav data"), item("To CSV")}));
    file.push_back(menu("mnu_ex_csv1", "HTML", {item("Create HTML of Group")}));
    file.push_back(menu("mnu_print1", "Print",
                        {item("Current Grid"), item("Current System"), item("All Systems")}));
    file.push_back(sep());
    file.push_back(item(caption(FileCommand::Exit)));
    // These positions come from the first loop: OpenList 0, AddList 1, SaveList 2. An entry put in
    // ahead of them would move Ctrl+O and Ctrl+S to other commands without any error. Entries
    // added after SaveList do no harm here.
    file[0].shortcut = "Ctrl+O";
    file[2].shortcut = "Ctrl+S";
    m.push_back(menu("mnu_file", "&File", std::move(file)));
    m.push_back(menu("mnu_editt", "&Edit",
                     {item("Cut", "Ctrl+X"),
                      item("Copy", "Ctrl+C"),
                      item("Paste", "Ctrl+V"),
                      sep(),
                      item("Cut Line"),
                      item("Copy Line"),
                      item("Paste Line"),
                      sep(),
                      item("Delete", "Del"),
                      sep(),
                      item("Select All", "Ctrl+A"),
                      sep(),
                      item("Shift Up"),
                      item("Shift Down"),
                      sep(),
                      item("Copy ID/Freq to Alpha Tag"),
                      item("Clear Current Grid"),
                      item("Paste Frequencies"),
                      sep(),
                      item("Find", "Ctrl+F"),
                      item("Replace")}));
    // Takes the grid Edit menu's place while a text box of an editor has the focus.
    MenuEntry text_edit = menu("mnu_edit2", "&Edit",
                               {item("Cut"), item("Copy"), item("Paste"), sep(), item("Delete")});
    // Set on the finished entry because menu() takes no hidden flag, and before the entry is moved
    // into the list.
    text_edit.hidden = true;
    m.push_back(std::move(text_edit));
    // Items two levels down belong to the innermost menu: "Center" is keyed under
    // "mnu_justify_group", not "mnu_justify". Captions must match to the letter, so "Advanced >"
    // and "Advanced>" differ by their space as well as by their menus.
    m.push_back(menu("mnu_options1", "&Options",
                     {item("Insert Empty Line"),
                      item("Clear Selected Line(s)"),
                      item("Cleanup Grid"),
                      item("Clear LockOut Channels"),
                      item("Unlock All Channels"),
                      item("Remove Empty Line(s)"),
                      sep(),
                      item("Fill Down", "Ctrl+D"),
                      item("Fill Series"),
                      sep(),
                      menu("mnu_justify", "Justify Alpha Tags",
                           {menu("mnu_justify_group", "Current Group",
                                 {item("Center"), item("Left"), item("Right")}),
                            sep(), item("Advanced >")}),
                      menu("mnu_case", "Alpha Tags",
                           {menu("mnu_case_group", "Current Department",
                                 {item("Upper Case"), item("Lower Case")}),
                            item("Advanced>")}),
                      sep(),
                      duplicates_menu("mnu_find_dup", "Find Duplicates"),
                      duplicates_menu("mnu_remove_dup", "Remove Duplicates"),
                      sep(),
                      item("Bulk Channel Edit"),
                      item("Easy Fill Channels"),
                      item("Save Individual Systems as HPD file"),
                      sep(),
                      item("Copy QuickKey In Names"),
                      item("Remove QuickKey From Names"),
                      sep(),
                      item("Settings...")}));
    m.push_back(menu("mnu_setup1", "Set&up",
                     {item("QuickKey Manager"), item("GPS Home"), item("GPS Defaults"),
                      item("Department Setup"), item("System Selector", QString(), true)}));
    // Hidden items keep their places. "Manage Full Database" has index 5 although three of the
    // five entries before it are hidden.
    m.push_back(menu("mnu_scanner_misc", "BCDx36HP scanner",
                     {item("Read"), item("Write"), item("Backup HP1 Data", QString(), true),
                      item("Edit Favorites Configuration", QString(), true),
                      item("Add Service Search", QString(), true), item("Manage Full Database"),
                      item("QuickKey Overview"), sep(), item("Virtual Control SDS series"),
                      item("Virtual Control BCDx36HP")}));
    m.push_back(menu("mnu_tools1", "&Tools",
                     {item("RadioReference Frequency Search"), item("DEC HEX Converter"),
                      item("GPS Location Search"), item("RadioReference Import")}));
    // The separators count here too: "New Conventional System" is 2, "New Rebanded Trunk System"
    // is 4 and "New Motorola Trunk System" is 6.
    m.push_back(menu("mnu_add1", "&Add",
                     {item("New Favourite"),
                      sep(),
                      item("New Conventional System"),
                      item("New Trunk System"),
                      item("New Rebanded Trunk System"),
                      sep(),
                      item("New Motorola Trunk System"),
                      item("New Edacs Trunk System"),
                      item("New LT Trunk System"),
                      item("New P25 Trunk System"),
                      item("New X2 TDMA Trunk System"),
                      item("New MotoTRBO Trunk System"),
                      item("New DMR One Frequency System"),
                      item("New Nxdn Trunk System"),
                      item("New Nxdn One Frequency System"),
                      sep(),
                      item("New Channel"),
                      sep(),
                      item("New Site"),
                      item("New Department"),
                      item("New File")}));
    m.push_back(menu("mnu_browser", "&Browser",
                     {menu("mnu_tree_sort", "Sort",
                           {item("No Sort"), item("Sort By Name"), item("Sort By SystemType"),
                            item("Sort By QuickKey")}),
                      item("Sort Sites By Name"),
                      menu("mnu_highlight", "HighLight",
                           {item("Changed Systems"), item("Systems"), item("LockOut Systems"),
                            item("Groups")})}));
    m.push_back(menu("mnu_help", "&Help", {item("Manual", "F1")}));
    return m;
}

// Joins both parts into one hash key, for example "mnu_help|Manual". The bar keeps the parts apart
// as long as no menu name contains one. Registering, asking and running all go through here, so
// they cannot disagree on the form.
QString command_key(const QString& menu, const QString& caption) {
    return menu + u'|' + caption;
}

// Searches depth first and returns the first match. A menu whose name fits is checked for the
// caption among its direct children only; when that fails, the search goes on into its submenus
// and then its siblings instead of giving up. The result points into the given tree, so the tree
// must outlive it.
const MenuEntry* find_in(const std::vector<MenuEntry>& entries, const QString& menu,
                         const QString& caption) {
    for (const MenuEntry& e : entries) {
        // Leaves have nothing to search. They are compared only as children of a menu whose name
        // matches.
        if (e.children.empty()) continue;
        if (e.name == menu)
            for (const MenuEntry& c : e.children)
                if (c.caption == caption) return &c;
        if (const MenuEntry* f = find_in(e.children, menu, caption)) return f;
    }
    return nullptr;
}

// Finds the menu itself rather than an item in it, parents before their children. An empty name
// would match the first leaf, which has no children, so menu_index still ends at -1.
const MenuEntry* find_menu(const std::vector<MenuEntry>& entries, const QString& menu) {
    for (const MenuEntry& e : entries) {
        if (e.name == menu) return &e;
        if (const MenuEntry* f = find_menu(e.children, menu)) return f;
    }
    return nullptr;
}

}  // namespace

// The local static is built on the first call and returned by reference, so the pointers from the
// searches remain valid between calls.
const std::vector<MenuEntry>& main_menus() {
    static const std::vector<MenuEntry> menus = build_menus();
    return menus;
}

const MenuEntry& browser_popup_menu() {
    static const MenuEntry popup =
        menu("mnu_ppop_tree", "popup",
             {item("Copy System"), item("Copy Department"), item("Copy Site"), sep(),
              item("Paste System"), item("Paste Department"), item("Paste Site"), sep(),
              item("Delete Department"), item("Edit Departments"), item("Delete Site"),
              item("Delete System"), item("Delete Multiple Systems", QString(), true), sep(),
              item("Close HPD File")});
    return popup;
}

const MenuEntry& grid_popup_menu() {
    // The grid engine shows and enables the case, conversion and comments items by column.
    static const MenuEntry popup = menu("mnu_pop", "popup",
                                        {item("Edit  (F2)"),
                                         item("Cut"),
                                         item("Copy"),
                                         item("Paste"),
                                         item("Paste Frequencies"),
                                         item("Fill Down"),
                                         item("Fill Series"),
                                         item("Cut Line"),
                                         item("Copy Line"),
                                         item("Paste Line"),
                                         sep(),
                                         item("Insert Empty Line"),
                                         item("Clear Selected Line(s)"),
                                         item("Shift Up"),
                                         item("Shift Down"),
                                         sep(),
                                         item("Copy ID/Freq to Alpha Tag"),
                                         item("Lower Case"),
                                         item("Upper Case"),
                                         item("Special Case (Sample Text)"),
                                         sep(),
                                         item("Delete"),
                                         item("Select All"),
                                         sep(),
                                         item("Convert Decimal", QString(), true),
                                         item("Convert AFS", QString(), true),
                                         item("Split Comments", QString(), true),
                                         sep(),
                                         item("Find this frequency in the database", {}, true),
                                         item("Find this talkgroup", {}, true)});
    return popup;
}

// The popup menus, which stand outside the menu bar.
static const MenuEntry* popup_menu(const QString& menu) {
    // Both popups are flat, so comparing their own names is enough and no descent is needed.
    for (const MenuEntry* m : {&browser_popup_menu(), &grid_popup_menu()})
        if (m->name == menu) return m;
    return nullptr;
}

// The rows stand in an order of their own, not by index: the first is 17 and the fourth is 0.
// Commands go by the last column, so button 0 runs what is registered for "Read Data", not for
// "Read HP-1".
const std::vector<ToolbarButton>& toolbar_buttons() {
    static const std::vector<ToolbarButton> buttons = {
        {17, "Open", "Open"},
        {18, "Save", "Save"},
        {1, "SaveAll", "SaveAll"},
        {0, "Read HP-1", "Read Data"},
        {28, "Send HP-1", "Write Data"},
        {19, "Cut", "Cut"},
        {20, "Copy", "Copy"},
        {21, "Paste", "Paste"},
        {22, "Cut Line", "Cut Line"},
        {23, "CopyLine", "CopyLine"},
        {24, "PasteLine", "PasteLine"},
        {25, "Delete", "Delete"},
        {26, "Fill", "Fill"},
        {32, "Down", "Down"},
        {33, "Up", "Up"},
        {29, "Check", "Check"},
        {31, "Trunk", "Trunk"},
        {30, "RR", "RR"},
        {27, "BCD", "BCD"},
        {2, "SDS", "SDS"},
    };
    return buttons;
}

// Registering the same menu and caption again replaces the earlier handler. The caption is not
// checked against the tables, so a misspelt one is stored without complaint and its menu item
// finds no command.
void register_command(CommandRegistry& commands, const QString& menu, const QString& caption,
                      const MenuHandler& handler) {
    commands.handlers.insert(command_key(menu, caption), handler);
}

bool has_command(const CommandRegistry& commands, const QString& menu, const QString& caption) {
    return commands.handlers.contains(command_key(menu, caption));
}

// The index is passed on as given, without a check against the menu. True means a handler was
// called, not that it succeeded, since handlers return nothing.
bool run_command(const CommandRegistry& commands, const ShellState& shell, const QString& menu,
                 const QString& caption, int index) {
    auto it = commands.handlers.constFind(command_key(menu, caption));
    // Leaves before the edit is ended, so an item without a command does not disturb the cell
    // being typed in.
    if (it == commands.handlers.constEnd()) return false;
    // Copying before the edit hook runs also covers a hook that changes the registry: the iterator
    // may then be stale, but the copy still holds.
    const MenuHandler h = *it;  // a handler may register or clear commands
    // A toolbar button or a shortcut takes no focus from the cell being edited, yet the
    // command must find the typed value checked and stored.
    if (const auto& end_edit = shell.hooks.end_cell_edit) end_edit();
    h(index);
    return true;
}

// Buttons share the registry under the menu name "toolbar", which no menu in the tables uses. The
// handler always gets 0, not the button's own index.
bool run_toolbar_command(const CommandRegistry& commands, const ShellState& shell,
                         const QString& caption) {
    return run_command(commands, shell, "toolbar", caption, 0);
}

void clear_commands(CommandRegistry& commands) {
    commands.handlers.clear();
}

// A popup's name is settled by that popup alone, without a search of the menu bar. For the caption
// "-" the first separator of the menu is returned.
const MenuEntry* find_menu_entry(const QString& menu, const QString& caption) {
    if (const MenuEntry* popup = popup_menu(menu)) {
        for (const MenuEntry& c : popup->children)
            if (c.caption == caption) return &c;
        return nullptr;
    }
    return find_in(main_menus(), menu, caption);
}

// Counts hidden entries as well as separators. In "mnu_ppop_tree", "Close HPD File" is 14, with
// separators at 3, 7 and 13 and a hidden item at 12.
int menu_index(const QString& menu, const QString& caption) {
    const MenuEntry* m = popup_menu(menu);
    if (!m) m = find_menu(main_menus(), menu);
    // An unknown menu gives the same -1 as an unknown caption, so a caller cannot tell the two
    // apart.
    if (!m) return -1;
    for (size_t i = 0; i < m->children.size(); ++i)
        if (m->children[i].caption == caption) return static_cast<int>(i);
    return -1;
}
