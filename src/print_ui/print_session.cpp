#include "print_ui/print_session.h"

#include "core/program.h"

PrintState& print_state() {
    return program_state<PrintState>();
}
