#pragma once
// Registers the virtual-control windows "frm_sds100" and "frm_vc536" with the shell.

class frm_sds100;
class frm_vc536;
struct VcLogSession;

void install_vc_log();

// The session the hit logs and recorders of the program's windows share.
VcLogSession& vc_log_session();

// The loaded window, nullptr when it is not loaded.
frm_sds100* loaded_sds_window();
frm_vc536* loaded_vc536_window();
