#pragma once
// The bulk editors' windows as the shell reaches them by name.

// Registers "frm_superedit" and "frm_dbase_superedit".
void install_bulk();
