#include "app/program_sessions.h"

#include "core_ui/program.h"

void hold_program_sessions(ProgramSessions& s) {
    hold_session(s.list);
    hold_session(s.rr);
    hold_session(s.print);
    hold_session(s.grid_headers);
    hold_session(s.shell);
    hold_session(s.browser);
}
