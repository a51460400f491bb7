#pragma once

// Registers the card windows and binds their menu commands.
void install_card();
