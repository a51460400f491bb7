#pragma once
// The find subsystem's windows as the shell reaches them by name.

// Registers "frm_find" and "frm_find_enh".
void install_find();
