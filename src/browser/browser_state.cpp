#include "browser/browser_state.h"

#include "core/program.h"

BrowserState& browser() {
    return program_state<BrowserState>();
}
