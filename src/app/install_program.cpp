#include "app/install_program.h"

#include "browser/browser_commands.h"
#include "card_ui/install_card.h"
#include "editors/editor_windows.h"
#include "grid/check_hooks.h"
#include "grid/grid_commands.h"
#include "rr/client/install_rr_client.h"
#include "rr/import_ui/install_rr_import.h"
#include "shell/hub.h"
#include "shell/main_sink.h"
#include "shell/shell_commands.h"
#include "transfer_ui/install_transfer.h"

void install_program() {
    register_shell_commands();
    install_hub_procedures();
    install_main_sink();
    install_grid_checks();
    install_browser();
    install_grid_commands();
    install_editors();
    install_card();
    install_rr_client();
    install_rr_import();
    install_transfer();
}
