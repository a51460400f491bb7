#include "card_ui/install_card.h"

#include "card_ui/card_window_slot.h"
#include "card_ui/frm_patrol.h"
#include "card_ui/frm_patrol2.h"
#include "card_ui/frm_system_saver.h"
#include "card_ui/frm_system_selector.h"
#include "card_ui/system_importer_window.h"
#include "shell/windows.h"

void install_card() {
    register_window(QStringLiteral("frm_patrol"), {show_patrol_window, unload_patrol_window});
    register_window(QStringLiteral("frm_patrol2"), {show_patrol2_window, unload_patrol2_window});
    install_system_importer();
    register_window(QStringLiteral("frm_system_saver"),
                    {show_card_window<frm_system_saver>, unload_card_window<frm_system_saver>});
    register_window(
        QStringLiteral("frm_system_selector"),
        {show_card_window<frm_system_selector>, unload_card_window<frm_system_selector>});
}
