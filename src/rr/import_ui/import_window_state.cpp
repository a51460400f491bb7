#include "rr/import_ui/import_window_state.h"

#include "core_ui/program.h"

ImportWindowHooks& import_window_hooks() {
    return program_state<ImportWindowHooks>();
}

ImportTimings& import_timings() {
    return program_state<ImportTimings>();
}

ImportSurroundings& import_surroundings() {
    return program_state<ImportSurroundings>();
}
