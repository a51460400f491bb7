#pragma once
// The channel-list tools' windows as the shell reaches them by name.

#include "tools_ui/tools_session.h"

// Registers "frm_calc", "frm_justify", "frm_efill", "frm_motplan" and "frm_groupies", each
// made from the sessions it reads.
void install_tools(const ToolsSessions& s);
