#pragma once
// The find subsystem's program-wide values.

struct FindState {
    // Set by the enhanced find window's "Done"; the current-system search stops on it.
    int find_stop = 0;
};
