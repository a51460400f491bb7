/*
 * Hands out the running program's single print job, kept by held_session.
 */
#include "print_ui/print_session.h"

#include "core_ui/program.h"

PrintState& print_state() {
    return held_session<PrintState>();
}
