#pragma once
// The channel-list tools' windows as the shell reaches them by name.

// Registers "frm_calc" and "frm_justify".
void install_tools();
