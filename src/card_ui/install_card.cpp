#include "card_ui/install_card.h"

void install_card() {}
