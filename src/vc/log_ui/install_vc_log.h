#pragma once
// Registers the virtual-control windows "frm_sds100" and "frm_vc536" with the shell.

class frm_sds100;
class frm_vc536;

void install_vc_log();

// The loaded window, nullptr when it is not loaded.
frm_sds100* loaded_sds_window();
frm_vc536* loaded_vc536_window();
