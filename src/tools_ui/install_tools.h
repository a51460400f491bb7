#pragma once
// The channel-list tools' windows as the shell reaches them by name.

// Registers "frm_calc", "frm_justify" and "frm_efill".
void install_tools();
