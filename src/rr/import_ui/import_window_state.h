#pragma once
// The running program's hooks, timer intervals and surroundings of the import window.

#include "rr/import/import_window_hooks.h"

ImportWindowHooks& import_window_hooks();
ImportTimings& import_timings();
ImportSurroundings& import_surroundings();
