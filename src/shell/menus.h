#pragma once
// The main window's menus and toolbar as data. Every item is dispatched by its menu's name
// and its exact caption, so a command can be found, run and tested without the window.

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

struct ShellState;

struct MenuEntry {
    QString name;     // the menu array's name ("mnu_file", "mnu_add1", ...), for submenus
    QString caption;  // "-" for a separator
    QString shortcut;
    bool hidden = false;
    std::vector<MenuEntry> children;
};

// The menu bar, in order.
const std::vector<MenuEntry>& main_menus();
// The browser's popup menu.
const MenuEntry& browser_popup_menu();
// The editing grids' popup menu ("mnu_pop"), shown on a right click in a grid.
const MenuEntry& grid_popup_menu();

struct ToolbarButton {
    int index;
    QString stored_caption;  // the caption as designed
    QString caption;         // the caption shown in this edition
};
const std::vector<ToolbarButton>& toolbar_buttons();

// The commands behind the captions. A handler gets the item's index within its menu.
using MenuHandler = std::function<void(int index)>;
// The registered commands, keyed by menu and caption.
struct CommandRegistry {
    QHash<QString, MenuHandler> handlers;
};
void register_command(CommandRegistry& commands, const QString& menu, const QString& caption,
                      const MenuHandler& handler);
bool has_command(const CommandRegistry& commands, const QString& menu, const QString& caption);
// Runs the command of a menu item, first ending the edit open in a cell of shell's editors;
// false when no command is registered for it.
bool run_command(const CommandRegistry& commands, const ShellState& shell, const QString& menu,
                 const QString& caption, int index = 0);
// Runs the command of a toolbar button by its shown caption.
bool run_toolbar_command(const CommandRegistry& commands, const ShellState& shell,
                         const QString& caption);
// Forgets every registered command (tests start from nothing).
void clear_commands(CommandRegistry& commands);

// Finds a menu entry by menu name and caption, searching every menu and submenu.
const MenuEntry* find_menu_entry(const QString& menu, const QString& caption);
// The index of a caption within its menu, counting separators; -1 when absent.
int menu_index(const QString& menu, const QString& caption);
