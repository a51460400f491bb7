#pragma once
// The channel-list tools' windows as the shell reaches them by name.

// Registers "frm_calc", "frm_justify", "frm_efill" and "frm_motplan".
void install_tools();
