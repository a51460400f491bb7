#include "browser/browser_state.h"

#include "core_ui/program.h"

BrowserState& browser() {
    return program_state<BrowserState>();
}
