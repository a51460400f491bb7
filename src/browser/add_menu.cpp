/*
 * Files a command under the Add menu's name for each caption, and runs one when its item is
 * chosen. A click arrives as an index, which is turned into the caption at that place in the menu
 * table, and the caption finds the command. A caption registered here must therefore match the
 * menu table's text exactly.
 */
#include "browser/add_menu.h"

#include <functional>

#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "browser/new_objects.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_session.h"
#include "shell/menus.h"
#include "shell/store_calls.h"

namespace {

const QString kAddMenu = QStringLiteral("mnu_add1");

// Every item stores the open editors first, so the rebuild that follows loses nothing.
void add_item(const BrowserSessions& s, const QString& caption, std::function<void()> action) {
    // The command keeps a reference to the store, not a copy, so the store must outlive the
    // registered command.
    register_command(s.commands, kAddMenu, caption,
                     [&st = s.list.store, action = std::move(action)](int) {
                         Command12_Click(st);
                         action();
                     });
}

const MenuEntry* add_menu() {
    for (const MenuEntry& top : main_menus())
        if (top.name == kAddMenu) return &top;
    return nullptr;
}

}  // namespace

void register_add_menu(const BrowserSessions& s) {
    add_item(s, QStringLiteral("New Favourite"), [s] { add_new_favourite(s); });
    for (const NewSystemKind& kind : new_system_kinds())
        add_item(s, kind.caption, [s, kind] { add_new_system(s, kind); });
    // With no add_row hook set, this item only stores the open editors.
    add_item(s, QStringLiteral("New Channel"), [s] {
        if (s.browser.hooks.add_row) s.browser.hooks.add_row();
    });
    add_item(s, QStringLiteral("New Site"), [s] { add_new_site(s); });
    add_item(s, QStringLiteral("New Department"), [s] { add_new_department(s); });
    add_item(s, QStringLiteral("New File"), [s] { file_close_all(s.list.document()); });
}

void mnu_add1_Click(const BrowserSessions& s, int index) {
    const MenuEntry* menu = add_menu();
    // An index outside the menu, or a missing menu, runs nothing.
    if (!menu || index < 0 || index >= static_cast<int>(menu->children.size())) return;
    run_command(s.commands, s.shell, kAddMenu, menu->children[index].caption, index);
}
