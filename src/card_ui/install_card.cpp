#include "card_ui/install_card.h"

#include "card_ui/system_importer_window.h"

void install_card() {
    install_system_importer();
}
