#include "card_ui/install_card.h"

#include "card_ui/frm_patrol.h"
#include "card_ui/system_importer_window.h"
#include "shell/windows.h"

void install_card() {
    register_window(QStringLiteral("frm_patrol"), {show_patrol_window, unload_patrol_window});
    install_system_importer();
}
