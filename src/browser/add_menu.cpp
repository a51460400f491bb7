#include "browser/add_menu.h"

#include <functional>

#include "browser/browser_state.h"
#include "browser/new_objects.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/store_calls.h"

namespace {

const QString kAddMenu = QStringLiteral("mnu_add1");

// Every item stores the open editors first, so the rebuild that follows loses nothing.
void add_item(const QString& caption, std::function<void()> action) {
    register_command(kAddMenu, caption, [action = std::move(action)](int) {
        Command12_Click();
        action();
    });
}

const MenuEntry* add_menu() {
    for (const MenuEntry& top : main_menus())
        if (top.name == kAddMenu) return &top;
    return nullptr;
}

}  // namespace

void register_add_menu() {
    add_item(QStringLiteral("New Favourite"), add_new_favourite);
    for (const NewSystemKind& kind : new_system_kinds())
        add_item(kind.caption, [kind] { add_new_system(kind); });
    add_item(QStringLiteral("New Channel"), [] {
        if (browser().hooks.add_row) browser().hooks.add_row();
    });
    add_item(QStringLiteral("New Site"), add_new_site);
    add_item(QStringLiteral("New Department"), add_new_department);
    add_item(QStringLiteral("New File"), [] { file_close_all(document()); });
}

void mnu_add1_Click(int index) {
    const MenuEntry* menu = add_menu();
    if (!menu || index < 0 || index >= static_cast<int>(menu->children.size())) return;
    run_command(kAddMenu, menu->children[index].caption, index);
}
