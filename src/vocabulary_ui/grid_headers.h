#pragma once
// The grid headers of the running program, which every editing grid is built from.

#include "vocabulary/grid_layouts.h"

// The program's one header set, filled at start-up; a fresh program gives an empty one.
GridHeaders& grid_headers();
