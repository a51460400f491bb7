/*
 * Gives callers a reference to the RrSession obtained from held_session.
 */
#include "rr/client_ui/rr_program_session.h"

#include "core_ui/program.h"

RrSession& rr_session() {
    return held_session<RrSession>();
}
