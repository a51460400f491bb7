#pragma once
// The quick-key windows as the shell reaches them by name.

// Registers "frm_qkview" and "frm_qkey_browser".
void install_quickkeys();
